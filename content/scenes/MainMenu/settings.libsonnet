// The race's settings, for a grown-up.
local kit = import 'kit/kit.libsonnet';
local pages = import 'kit/race/pages.libsonnet';
local ui = import 'kit/ui.libsonnet';
local switch = import 'switch.libsonnet';

local row(name, y, sign, children) = kit.group(name, [sign { at: [-400, 0] }] + children, [0, y]);
local volume(name, y, sign, handler) = row(name + 'Row', y, sign, [ui.slider(name, [-100, 0], handler)]);

// Three steps, shown by one, two and three stars.
local choice(name, y, sign, handler, values) = row(name, y, sign, [
  ui.actionButton(std.toString(values[i]), kit.group('stars', [
    ui.image('star', 'ui/pictures/star', [22 * (star - i / 2), 0], 0.42)
    for star in std.range(0, i)
  ]), { call: handler, with: values[i] }, [-255 + 120 * i, 0], colour='blue', size=104)
  for i in std.range(0, 2)
] + [ui.text('label', '', [125, 0], 34)]);

// Shown only where the settings file asks for it.
local codeBox = ui.image('codeBox', 'ui/panels/counter', [300, 305]) {
  hidden: true,
  TextField: { label: 'typed' },
  children: [ui.text('typed', '', size=26), ui.button('Enter', 'tick', 'SettingsMenu.EnterCheat', [170, 0], 'green', 80)],
};

pages.page('Settings', 'Front', [
  ui.panel('board', [
    volume('engineVolume', 185, ui.image('sign', 'race/menu/engine', scale=0.7), 'SettingsMenu.SetEngineVolume'),
    volume('musicVolume', 75, ui.icon('note', 0.9, '#a678f0'), 'SettingsMenu.SetMusicVolume'),
    choice('resolution', -50, ui.image('sign', 'race/menu/screen', scale=0.9), 'SettingsMenu.SetResolution', [0, 1, 2]),
    choice('quality', -175, ui.image('sign', 'ui/pictures/paint'), 'SettingsMenu.SetQualityLevel', [0, 3, 5]),
    switch('showDistance', 'race/menu/chequered_flag', 'SettingsMenu.SetShowDistance', [350, 110]),
    switch('coinAudio', 'ui/pictures/coin', 'SettingsMenu.SetCoinAudio', [350, -80]),
  ], [20, -35], size=[1020, 570]),
  codeBox,
]) {
  SettingsMenu: { [field]: field for field in ['engineVolume', 'musicVolume', 'showDistance', 'coinAudio'] } + {
    cheatBox: 'codeBox',
    currentResolution: 'resolution/label',
    currentQuality: 'quality/label',
  },
}
