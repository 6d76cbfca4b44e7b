// Two roads made good, litter into the bin, and long grass cut.
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local yard = import 'yard.libsonnet';

// The controller is done after 495 steps of contact, which at this speed are as long as the roadworks.
local roadSpeed = 0.045, roadLength = 22, roadEnd = 24;
local tiled(id, from, tiles=11) = yard.prop(id, 'roads/' + id, [from, yard.ground], kit.order.ground - 10) {
  SpriteRenderer+: { repeat: tiles },
};
// The controller fades all of a road at once, so it gets the roadside, where tape gives way to flowers. The
// surface changes from `before` to `after` at the tool, `toolX` ahead of the truck's root.
local road(before, after, toolX) = [
  tiled(after, -9),
  tiled(before, toolX + roadLength - 24, 6) { SpriteRenderer+: { mask: 'inside', maskedBy: 'ahead' } },
  kit.group('ahead', at=[toolX, yard.ground], children=[
    { name: 'mask', at: [8, 0], scale: [16 / 0.64, 4], SpriteMask: { sprite: 'effects/particles/flash' } },
  ]) { Follower: { target: 'truck', lead: toolX, onwardOnly: true } },
  tiled('tape', -9) {
    name: 'road',
    tag: 'road',
    at: [-9, yard.ground + 1],
    children: [kit.picture('verge', 'lifter/roads/verge') { SpriteRenderer+: { repeat: 11, color: '#ffffff00' } }],
  } + yard.zone(0, 44),
];
// Whoever drove to and fro has left some of the road undone.
local finishRoad(actions) = {
  length: 2,
  tracks: [kit.track('x', [[0, 8], [1.2, 16]], 'ahead/mask')],
  events: [yard.at(0.5, actions)],
};
local roadworks = [
  yard.common(if i % 3 == 1 then 'barrier' else 'cone', 3 + 4.5 * i, yard.ground + 1.05)
  for i in std.range(0, 5)
];

{
  rolling:
    local x = -1.5;
    local stone(i) = kit.group('stone', at=[4 + 1.7 * i, yard.ground - [0.05, 0.3, 0.15][i % 3]], children=[
      kit.picture('picture', 'props/common/' + ['rock_small', 'heap_small', 'rock_small'][i % 3]) { order: 60 },
    ]) + yard.zone(-x - 1.9, 1) + yard.whenReached([
      yard.on('.', 'BoxCollider.disable'),
      { hide: 'picture' },
      effects.play('truck/crumbs'),
      yard.sound('bump'),
    ]);
    {
      place: 'field',
      truck: yard.truck(fleet.roller('rig', mover=false), [0, -2.6], x, to=roadEnd, speed=roadSpeed) + kit.closed + {
        children+: [effects.clods('crumbs', [x + 1.9, 0.7], '#b4b4c8')],
      } + yard.meets('road', yard.call('SmoothRoad'), 'stay'),
      props: road('rough', 'smooth', x + 1.3) + [kit.group('stones', std.makeArray(11, stone))] + roadworks,
      ending: finishRoad({ hide: 'stones' }),
      fields: { RoughRoads: 'site/road' },
    },

  paving:
    local x = 3, brushX = -4.5, dashes = 21;
    local painter = implements.linePainter('painter') { angle: -24 };
    // It is there only while the tractor moves, and takes effect once the painter is down.
    local brush = kit.area('brush', [0.1, 1], [brushX, 0]) + kit.closed + kit.tagged('brush')
                  + yard.meets('road', yard.call('SmoothRoad19'), 'stay');
    local rig = fleet.tractor('rig', mover=false, children=[brush], parts={ hitch: { children: [painter] } });
    local truck = yard.truck(rig { UnderWay: { shows: 'brush' } }, [0, -2.6], x, to=roadEnd, speed=roadSpeed);
    local dash(i) = kit.mark('dash', [-1.6 + 1.5 * i, yard.ground]) + kit.box([0.1, 2], [0.4, 0])
                    + yard.meets('brush', { show: 'paint' }) + {
      children: [yard.prop('paint', 'building/dash', [0, 0], kit.order.ground) + kit.hidden],
    };
    {
      place: 'street',
      opening: [],
      truck: truck {
        Animation: {
          clip: {
            length: 0.6,
            tracks: [kit.track('angle', [[0, painter.angle], [0.6, 0]], truck.part('hitch') + '/painter', 'outBounce')],
            events: [
              yard.at(0.3, yard.sound('clank')),
              yard.at(0.6, [yard.on('rig/brush', 'BoxCollider.enable'), yard.offerArrows]),
            ],
          },
        },
      },
      props: road('worn', 'fresh', x + brushX) + [kit.group('dashes', std.makeArray(dashes, dash))] + roadworks,
      ending: finishRoad({ show: ['dashes/#%d/paint' % i for i in std.range(0, dashes - 1)] }),
      buttons: [yard.button('paint', [yard.on('truck', 'Animation.play')])],
      fields: { RoughRoads19: 'site/road' },
    },

  litter:
    local x = 3.5, stop = 13.5;
    local binSprite = fleet.byName.garbageTruck.sheet.part.bin.sprite, binSize = 1.45;
    // The truck comes with only the shadow of a bin, which the controller colours in.
    local rig = fleet.garbageTruck('rig', mover=false, parts={ bin: kit.box([1.6, 2.2]) + {
      tag: 'holder',
      scale: binSize,
      SpriteRenderer: null,
      children: [kit.picture('picture', binSprite) { SpriteRenderer+: { color: '#3b2a4a50' } }],
      order: kit.order.dragged + 10,
    } });
    local truck = yard.truck(rig, [0, -2.6], x, to=stop);
    // The controller bounces an item 3 above the bin's place, then to 1.5 above it: inside.
    local bin = kit.area('bin', [2.6, 3.6], [x - 3, -0.1]) + kit.box([2.6, 3.6], [0.2, 1.9]) + kit.tagged('bin');
    local empty = truck.clip(
      { times: [0, 1.25, 1.8, 2, 2.2, 2.7], arm: [0, 0, -100, -100, -100, 0], bin: [0, 0, -25, -10, -25, 0] },
      [yard.at(0.7, yard.sound('drop')), yard.at(1.8, yard.sound('crumble'))],
    );
    local kinds = ['can', 'banana', 'bag', 'bottle', 'core'];
    local item(i) = kit.group(kinds[i], at=[stop - 6 + 1.05 * i, yard.ground - [0.15, 0.85][i % 2]], children=[
      yard.prop('picture', 'litter/' + kinds[i], [0, 0], 0) {
        angle: [30, -10, 0, -40, 15][i],
        Animation: { clip: { length: 0.8, tracks: [kit.track('scale', [[0.3, 1], [0.8, 0.55]])] } },
      },
      // Hidden as the item flies into the bin.
      yard.prop('shadow', 'litter/shadow', [0, -0.42], -1),
    ]) + kit.draggable([1.2, 1.2]) + kit.closed + kit.pulsesLater + yard.meets('bin', [
      { hide: 'shadow' },
      yard.call('BinItemTouch'),
      yard.on('picture', 'Animation.play'),
      yard.on('truck', 'Animation.play'),
    ]);
    local offer(paths) = [
      yard.on(path, component + '.enable')
      for path in paths
      for component in ['BoxCollider', 'HeartBeatAnimationEffect']
    ];
    local looseBin = kit.group('looseBin', at=[stop - 3, -0.6], children=[
      kit.picture('picture', binSprite, [0.4, 0]) { scale: binSize },
    ]) + kit.draggable([1.5, 1.8]) + kit.closed + kit.pulsesLater + yard.meets(
      'holder',
      [yard.call('Attach'), { hide: 'picture' }, yard.sound('clank')] + offer(['items/' + kind for kind in kinds]),
    ) + { order: kit.order.behind };
    {
      place: 'park',
      truck: truck { children+: [bin { children: [kit.mark('mouth', [0, 2.1])] }], Animation: { clip: empty } },
      props: [
        kit.group('items', std.makeArray(5, item)),
        looseBin,
        yard.onlooker('rabbit', stop - 5, -1),
        yard.stop(stop - 0.1, offer(['looseBin'])),
      ],
    },

  mowing:
    // The controller lowers the arm by 50 degrees, so the header is fixed on it raised by as much.
    local x = -2.4, header = fleet.byName.harvester.sheet.part.header.at, cutter = x + 3.2, end = 21;
    local rig = fleet.harvester('rig', mover=false, without=['load'], children=[
      { name: 'Arm20', at: header, children: [{ part: 'header', angle: 50 }] },
    ], parts={ reel: { order: 0, Rotate: { speed: -7 } }, reel_arm: { order: 0 } });
    local truck = yard.truck(rig, [0, -2.6], x, to=end, speed=0.045) + kit.box([0.9, 1], [cutter, 0]) + kit.closed;
    local tuft(i) = kit.group('tuft', at=[3.6 + 0.66 * i, yard.ground - [0.05, 0.5, -0.3][i % 3]], children=[
      yard.prop('stubble', 'earth/stubble', [0, 0], kit.order.ground),
      yard.prop('tall', 'earth/' + ['tall_grass', 'weed'][i % 2], [0, 0], [60, 61, -10][i % 3]),
    ]) + kit.box([0.2, 6]) + yard.whenReached([
      yard.on('.', 'BoxCollider.disable'),
      { hide: 'tall' },
      effects.play('truck/clippings'),
      yard.sound('rub'),
      yard.call('GrassCollider'),
    ]);
    local flower(i) =
      local at = [i - 3, yard.ground - [0.6, 1.2, 0.9][i % 3]];
      kit.picture('flower', 'scenery/plants/' + ['daisy', 'pinks'][i % 2], at) + kit.popsIn(1.5, 0.6);
    // Whatever was missed is behind the truck by now, or ahead of it again.
    local turn(at, action) = kit.area('turn', [0.5, 6], [at, 0]) + yard.meets('cab', action);
    local reelGoes(direction) = kit.group('picture', [
      ui.image('reel', 'fleet/harvester/reel', [-14, 0], 0.62),
      ui.icon(direction, 0.5, '#3aa94a') { at: [33, 0] },
    ]);
    local switch(name, direction, handler, other) =
      yard.button(reelGoes(direction), [yard.call(handler), { show: 'buttons/' + other }], name, ui.places.second);
    {
      place: 'meadow',
      opening: [yard.offerArrows, yard.offerWork],
      truck: truck {
        children+: [
          effects.leaves('clippings', [cutter, 1.4]) + effects.tuned({ burst: 0, rate: 40, duration: 0.4 }),
          kit.area('cab', [0.1, 1]) + kit.tagged('cab'),
        ],
      },
      props: std.makeArray(25, tuft) + [
        kit.group('flowers', std.makeArray(30, flower)) { order: kit.order.prop, hidden: true },
        turn(0, yard.pointOn),
        turn(end, yard.pointBack),
        yard.onlooker('bear', 23.5),
      ],
      ending: { length: 2.2, events: [yard.at(0.4, { show: 'flowers' })] },
      buttons: [
        switch('Work', 'down', 'CropON', 'Raise'),
        switch('Raise', 'up', 'CropOFf', 'Work') { HeartBeatAnimationEffect: null },
      ],
      fields: { Arm20: 'truck/rig/Arm20', GrassParticles: 'truck/clippings' },
    },
}
