// Clearing the plot and digging the trench: two excavators, and the dump truck that serves them.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local excavator = import 'kit/excavator.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';

function(ground, plot)
  // Manager parks a vehicle's root level with the spot it works on, so spots lie at the roots' height.
  local lane = site.entry[1];
  local down = ground - lane;
  local prop(name, part, at=[0, 0]) = kit.picture(name, 'props/common/' + part, at);
  local swing(clip) = { call: 'Animation.playClip', on: '/Digger/Arm', with: clip };

  local hovering = [3.1, 2.5, 0];
  local jaws = [[0, 0], [0.7, 32], [1, 32], [1.3, 6], [2.65, 6], [2.9, 32], [3.8, 0]];
  local grab = implements.grab('pickerTool', excavator.wrist, children=[
    prop('stone', 'rock', [0, -1.7]) + kit.hidden + { scale: 1.1, order: -1 },
  ]);
  local picker = fleet.excavator('Excavator', [-9, lane], shift=[1.3, down], children=[
    excavator.bumper(4.6),
    excavator.boom(hovering, [{ part: 'bucket' }, grab { scale: 0.8, hidden: true }], { clip: {
      length: 4,
      tracks: excavator.tracks('pickerTool', [
        [0] + hovering,
        [1, 3.2, 1.36, 0],
        [1.35, 3.2, 1.36, 0],
        [2, 2.9, 4, 0],
        [2.6, 4.05, 3.8, 0],
        [3, 4.05, 3.8, 0],
        [4] + hovering,
      ]) + [
        kit.track('angle', [[key[0], jaw[1] * key[1]] for key in jaws], on='arm/pickerTool/' + grab.path(jaw[0]))
        for jaw in [['jaw_left', -1], ['jaw_right', 1]]
      ],
    } }),
  ]) + site.drives(-6, 12) + site.leadsCamera(3.9);

  local stones = kit.group('stones', [
    kit.area('stone%d' % i, [0.2, 2], [2.2 * (i + 1), lane]) + kit.tagged('brushRubTag') + { children: [
      site.tapTarget('blockShadow', 'grab', [2.2, 2.4]),
      prop('rock', 'rock', [0, down]) { scale: 0.88, order: -1 },
    ] }
    for i in std.range(0, 4)
  ]);

  // Manager has one swing for digging, dumping and loading; whatever is being carried picks the right one.
  local carrying = [2.9, 2, -95], scooped = [2.8, 0.7, -95];
  local scoopful(name) = prop(name, 'heap_small', [-0.2, -0.42]) + kit.hidden + { angle: 95, scale: 0.9, order: -1 };
  local clip(keys, events) =
    { length: keys[std.length(keys) - 1][0], tracks: excavator.tracks('ExcavatorHand', keys), events: events };
  local clods(time) = { time: time, actions: [effects.play('arm/ExcavatorHand/clods'), audio.play('/sounds/DiggingSound')] };
  local digger = fleet.excavator('Digger', [-3, lane], shift=[0.9, down], children=[
    excavator.bumper(4.1),
    excavator.boom(carrying, [{ part: 'bucket', name: 'ExcavatorHand', children: [
      scoopful('earth') + kit.plays(4.1, [], events=[{ time: 4.05, actions: swing('dump') }]),
      scoopful('lastEarth'),
      effects.clods('clods', [-0.3, -0.6]),
    ] }], {
      clip: clip([[0] + carrying, [0.7, 3.7, 1.6, 40], [1.2, 3.5, 0.3, 30], [1.7, 3, 0.1, -55], [2] + scooped, [3] + carrying], [clods(1.2)]),
      clips: {
        dump: clip([[0] + carrying, [0.45, 3.2, 1.9, 25], [0.8, 3.2, 1.9, 25], [1.5] + carrying], [clods(0.4)]),
        load: clip([[0] + scooped, [0.9, 3.1, 4, -95], [1.3, 3.3, 3.9, 25], [1.8, 3.3, 3.9, 25], [3] + carrying], [clods(1.2)]),
      },
    }),
  ]) + kit.hidden + site.drives(-5, 12) + site.leadsCamera(3.9, pace=0.3);

  // Each spot's mask covers its stretch of the trench, until it is dug.
  local trenchY = plot[1] - 0.12;
  local spotX(i) = plot[0] + 0.84 * (i - 3);
  local masked(how) = { SpriteRenderer+: { mask: how, maskedBy: 'spots' }, order: kit.order.ground };
  local digging = kit.group('DiggingLayer', [
    kit.group('spots', [
      kit.area('spot%d' % i, [0.2, 2], [spotX(i), lane]) + kit.tagged('binItem') + {
        SpriteMask: { sprite: 'sites/town_house/turf' },
        children: [site.tapTarget('GridItem', 'dig', [2.2, 2.4])],
      }
      for i in std.range(0, 6)
    ]),
    kit.picture('trench', house.art('trench'), [plot[0], trenchY]) + masked('outside'),
    kit.group('pegs', [
      kit.picture('peg', 'sites/town_house/peg', [spotX(i), trenchY]) + masked('inside')
      for i in std.range(0, 6)
    ]),
    kit.group('cones', [prop('cone', 'cone', [plot[0] + x, trenchY]) { scale: 0.7 } for x in [3.4, 4.1]]),
    kit.group('spoil', [
      prop('heap', 'heap_large') { scale: 0, children: [site.tapTarget('WaterBubble', 'tip', [0, 2.35])] },
    ], [3.1, trenchY]) { scale: 0.8, order: kit.order.prop },
  ]) + kit.hidden;

  local lastEarth = '/Digger/Arm/arm/ExcavatorHand/lastEarth';
  local truck = fleet.dumpTruck('DumpTruck', [14, lane], shift=[-0.3, -0.2], without=['load'], children=[
    'shadow',
    { part: 'bed', children: [kit.group('loads', at=[0.9, 0.85], children=[
      prop('stone', 'rock') + kit.hidden + audio.onShow('drop') + { scale: 1.05 }
      + kit.plays(0.4, [kit.track('y', [[0, 0.35], [0.4, 0]], ease='outBounce')]),
      prop('earth', 'heap') + kit.hidden + kit.plays(1.8, [kit.track('scale', [[1.2, 0], [1.8, 1.25]])], events=[
        { time: 0, actions: [swing('load'), { show: lastEarth }] },
        { time: 1.2, actions: { hide: lastEarth } },
      ]),
    ]) { order: -1 }] },
  ]) { scale: 0.85, order: -90 };

  {
    objects: [picker, stones, digger, digging, truck, excavator.toolChange(implements.grab('grab'), [2.7, 0.2])],
    cues: [
      excavator.toolChangeCue,
      hints.tap([
        spot + '/target/button'
        for spot in ['stones/stone%d' % i for i in std.range(0, 4)]
                    + ['DiggingLayer/spots/spot%d' % i for i in std.range(0, 6)]
                    + ['DiggingLayer/spoil/heap']
      ]),
    ],
    fields: {
      CurrentTruck: 'Excavator',
      Arm: 'Excavator/Arm',
      ChangingPop: 'ChangingPop',
      DumpTruck: 'DumpTruck',
      DiggingLayer: 'DiggingLayer',
      CementLayer: 'DiggingLayer/spoil/heap',
      roller: 'DiggingLayer/cones',
    },
  }
