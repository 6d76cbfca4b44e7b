// How "Plaza" and "Bridge" end: the nights and the decoration menu.
//
//   local menu = finish.decoration('PlazaManager', [{ family: 'crowns', at: [0, 2] }, ...four in all]);
//
// `menu.places` go in the world, `menu.panels` on the canvas, `menu.cues` to the hand and `menu.fields` to the
// controller.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local art = (import 'art/building/decorations.json').part;

local families = {
  crowns: ['clock', 'dome', 'star_sign'],
  garlands: ['bunting', 'lights', 'flowers'],
  garden: ['fountain', 'blossom', 'ices'],
  sky: ['balloon', 'rainbow', 'kite'],
  boats: ['sailboat', 'duck', 'tug'],
};

// The controller slides the chosen grid to 200 left of the menu, and the others to 500 right of it. The grids'
// parent takes that to the opposite edge, which leaves the middle of the stage to the building, and squeezes the
// way so that a grid comes into view at once.
local menuAt = [-560, -52], gridAt = [545, 80], squeeze = 0.28;
local gridsAt = [gridAt[0] - squeeze * (menuAt[0] - 200), gridAt[1] - menuAt[1]];

local thumbnail(id, across) =
  local size = art[id].size, factor = across / std.max(size[0], size[1]);
  { name: id, Image: { sprite: art[id].sprite, size: [factor * length for length in size] } };

{
  // It is shown for a second at a time, and fades in and out within that second.
  // Dusk falls on the work and the vehicles too, though less than on the land, so that they still stand out.
  night(camera, ground, behind):
    local dusk = {
      name: 'dusk',
      order: 1000 + kit.order.foreground + 20,
      scale: [400, 40],
      SpriteRenderer: { sprite: 'effects/particles/flash', color: '#1a268f40' },
    };
    backdrops.nightfall(camera=camera, ground=ground, behind=behind) {
      name: 'NightLayer',
      hidden: true,
      children+: [dusk],
    }
    + kit.plays(1, [kit.track('alpha', [[0, 0], [0.35, 1], [0.65, 1], [1, 0]])]),

  tick(name, click, at=ui.places.right): ui.button(name, 'tick', click, at, 'green', 150) + kit.hidden + kit.pulses,

  // A place has a `family` and `at`, and may have `scale`, `order`, `repeat` (copies side by side) and `bobs`.
  decoration(controller, places):
    local indices = std.range(0, 3);
    local place(i) = 'Deco%d' % (i + 1), grid(i) = 'Grid%d' % i;
    local choices(i) = families[places[i].family];
    {
      places: kit.group('Decorations', [
        local own = { scale: 1, order: kit.order.dragged + 10, repeat: 1, bobs: false } + places[i];
        kit.group(own.family, at=own.at, children=[
          { name: place(i), hidden: true, SpriteRenderer: { repeat: own.repeat } }
          + if own.bobs then kit.plays(3, loop=true, tracks=[kit.track('angle', [[0, -4], [1.5, 4], [3, -4]])]) else {},
        ]) { scale: own.scale, order: own.order }
        for i in indices
      ]),
      panels: [
        kit.group('Grids', at=gridsAt, children=[
          ui.panel(grid(i), at=[menuAt[0] + 500, menuAt[1]], shape='rail', size=[170, 470], children=[
            thumbnail(choices(i)[n], 124) + ui.pressable('%s.changeDeco%d' % [controller, i + 1])
            + { at: [0, 144 * (1 - n)], Image+: { reach: [72 - length / 2 for length in super.size] } }
            for n in std.range(0, 2)
          ]) { scale: [1 / squeeze, 1], hidden: true }
          for i in indices
        ]) { scale: [squeeze, 1] },
        ui.panel('DecoGrid', at=menuAt, shape='rail', size=[144, 520], children=[
          ui.actionButton(
            '%d' % i,
            thumbnail(choices(i)[0], 78),
            controller + '.SelectDeco',
            at=[0, 183 - 122 * i],
            size=116,
            colour=['red', 'blue', 'green', 'purple'][i],
          )
          for i in indices
        ]) + kit.hidden + kit.popsIn(),
        // The menu makes way for a look at the finished work, before the panel covers it.
        $.tick('LevelDone', [{ hide: ['LevelDone', 'DecoGrid', 'Grids'] }, { show: 'Admiring' }], [gridAt[0], -258]),
        effects.celebration('Admiring') + effects.onShow + kit.hidden + audio.onShow('praise/wonderful')
        + kit.plays(2.5, [], events=[{ time: 2.5, actions: controller + '.LevelUPFunction' }]),
      ],
      cues: [
        hints.tap([grid(i) + '/*', 'DecoGrid/%d' % i]) + hints.unless(place(i))
        for i in indices
      ] + [hints.tap('LevelDone')],
      fields: {
        NightLayer: 'NightLayer',
        ApplyEffect: 'ApplyEffect',
        DecoGrid: 'DecoGrid',
        Grids: std.map(grid, indices),
        LevelDone: 'LevelDone',
        LevelUpPop: 'LevelUp',
      } + { ['deco%dObect' % (i + 1)]: place(i) for i in indices },
    },

  sparkle: effects.stars('ApplyEffect') { scale: 1.5 },
}
