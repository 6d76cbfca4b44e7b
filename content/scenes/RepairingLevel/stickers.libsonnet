// After the polish: stickers for the vehicle, and the ways on from there.
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local path(name) = '/Garage/Canvas/decoration/' + name;

local sticker(i, id) = kit.group('' + i, [ui.image('sticker', 'garage/stickers/' + id, scale=0.9)], [0, 256 - 128 * i]) {
  Image: { sprite: 'ui/panels/slot', size: [122, 122] },
} + ui.pressable('WashingManager.changeStickers');

{
  controls: kit.group('decoration', [
    ui.panel('stickers', std.mapWithIndex(sticker, ['star', 'heart', 'flower', 'flame', 'bolt']), [545, 4], 'rail', [156, 672]),
    kit.group('tick', [ui.image('mark', parts.tool('mended'), [42, -42], 0.6)]) + kit.hidden,
    ui.button('reset', 'replay', 'WashingManager.ResetDeco', [-564, 120], 'orange') + kit.hidden,
    ui.actionButton('wiggle', 'horn', 'WashingManager.punch', [-564, -20], colour='yellow', size=116) { AudioSource+: { clip: 'horn' } },
    ui.actionButton('out', 'door', [{ hide: '.' }, 'WashingManager.GoOut'], [-564, -160], colour='purple', size=116),
    ui.actionButton('race', 'flag', 'WashingManager.StartRaceWorking', [365, -258], colour='green') + kit.pulsesLater,
  ]) + kit.hidden,

  fields: {
    decoGrids: [path('') for vehicle in vehicles.all],
    tick: path('tick'),
    ResetButton: path('reset'),
    NextButton: path('race'),
  } + {
    ['DecoObects' + (if i == 0 then '' else i + 1)]: vehicles.each('rig/stickers/*')[i]
    for i in std.range(0, std.length(vehicles.all) - 1)
  },

  cues: [
    parts.whenShown(path(''), { hide: vehicles.each('rig/work/water') + vehicles.each('rig/work/gleam') }),
    // Home stays, also on the drive out and in the race.
    parts.whenGone('/Canvas/Home', { show: '/Canvas/Home' }),
  ],

  hints: [hints.tap(path('race')) + hints.pulsing, hints.tap(path('stickers/*'))],
}
