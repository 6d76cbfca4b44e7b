// After the polish: stickers for the vehicle, and the ways on from there.
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local path(name) = '/Garage/Canvas/decoration/' + name;

local sticker(i, id) = kit.group('' + i, [ui.image('sticker', 'garage/stickers/' + id, scale=0.9)], [128 * (i - 2), 0]) {
  Image: { sprite: 'ui/panels/slot', size: [122, 122] },
} + ui.pressable('WashingManager.changeStickers');
local stickers = std.mapWithIndex(sticker, ['star', 'heart', 'flower', 'flame', 'bolt']);

{
  controls: kit.group('decoration', [
    kit.group('stickers', stickers, ui.places.bar),
    kit.group('tick', [ui.image('mark', parts.tool('mended'), [42, -42], 0.6)]) + kit.hidden,
    ui.button('reset', 'replay', 'WashingManager.ResetDeco', ui.places.topRight, 'orange', 104) + kit.hidden,
    ui.actionButton('wiggle', 'horn', 'WashingManager.punch', ui.places.left, colour='yellow') {
      AudioSource+: { clip: 'horn' },
    },
    ui.actionButton('out', 'door', [{ hide: '..' }, 'WashingManager.GoOut'], ui.places.above, colour='purple'),
    ui.actionButton('race', 'flag', 'WashingManager.StartRaceWorking', colour='green') + kit.pulsesLater,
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
