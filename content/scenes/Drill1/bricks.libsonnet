// The crane lays twelve loads of bricks, three to a course, and they become a cottage.
local audio = import 'kit/audio.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hoisting = import 'kit/hoisting.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local works = import 'kit/works.libsonnet';

local all = std.range(0, 11);
local size = [1.12, 0.512], lane = 0.35;
local stop = works.start + 5;  // Manager backs the crane off by five after every load
local slip = 0.7;  // and by this much while the load is in the air
local pallet = 3.2, middle = 6;
local place(i) = [middle + size[0] * (i % 3 - 1), lane + size[1] * std.floor(i / 3)];
local bricks = kit.picture('bricks', hoisting.art('bricks'));
local crane = hoisting.crane([bricks for i in all], size[1]);
local pileScale = 12;  // it loses 0.8 with every load

local lifted(time) = [time, pallet, 2.5, 4.9];
local lay(i) =
  local x = place(i)[0] + slip;
  crane.clip([lifted(0), [1.3, x, 2.6, 5, 2.3], [2, x, place(i)[1], 5, 2.3], [2.5, x, 2.6, 5, 2.3], [4.4]], [
    works.at(2, [{ hide: crane.load(i) + '/slung' }, { show: 'wall/#%d' % i }] + (if i == 11 then [{ show: 'cottage' }] else [])),
  ]);

// The pedal stays away until the crane has backed off and the next load is ready.
local betweenLoads(i) = [
  { gone: [crane.load(i)], actions: [works.noPedals, { show: 'spot%d' % (i + 1) }, works.tell('spot%d/load/bricks' % (i + 1), 'Animation.play')] },
  { gone: [crane.load(i)], delay: 2.05, actions: { show: '/Canvas/pedals' } },
];

function(ground)
  local pile = [stop + 2.2, ground - 1.6];
  local spot(i) = works.spot('spot%d' % i, stop, [stop + pallet, ground + lane], works.button('nail3', 'brick', [0.9, 1.9]), [
    kit.group('load', [bricks + (if i == 0 then {} else hoisting.tossed([2.2 - pallet, -1.7], [0, 0], 0.5))]) { order: kit.order.behind },
  ], rollIn=0.4, delay=1.2) + (if i == 0 then {} else kit.closed + kit.hidden);
  local onPlot = { at: [stop + middle, ground + lane], scale: 0.8, order: kit.order.behind };
  local spots = ['brickwork/spot%d' % i for i in all];

  {
    spots: spots,
    fields: { holeDust: spots + [spots[11]], CementBag: 'brickwork/pile', LevelUp: 'brickwork/finale' },
    site: kit.group('brickwork', [
      kit.group('Arm', [crane.rig], [works.start, ground]) + works.follows() + {
        Animation: {
          clip: crane.clip([[0], [0.5, pallet, lane, 3.9], lifted(1.2)]),
          clips: { ['lay%d' % i]: lay(i) for i in all },
        },
        Stagehand: { cues: [
          { shown: [crane.load(i)], delay: 0.7, actions: { call: 'Animation.playClip', on: '.', with: 'lay%d' % i } }
          for i in all
        ] + std.flatMap(betweenLoads, all[:11]) },
      },
      hoisting.pallet([stop + pallet, ground + lane]) { scale: [0.7, 1] },
      kit.group('pile', [
        kit.group('spreading', [works.prop('crumbs', hoisting.art('crumbs'), order=kit.order.ground, scale=1.6 / pileScale)]),
        works.prop('stack', 'props/common/brick_stack', order=kit.order.prop, scale=1.1 / pileScale),
      ], pile) { scale: [pileScale, pileScale, 3] },
      kit.group('slab', [house.stage('slab') { scale: [0.8, 0.7], at: [0, -0.25] }]) + onPlot,
      kit.group('wall', [
        bricks { at: place(i), children: [effects.puff('puff') + effects.onShow + { scale: 0.6 }] } + kit.hidden + audio.onShow('place')
        for i in all
      ], [stop, ground]) { order: kit.order.behind },
      house.rising('cottage', stages=['roof', 'fittings'], start=0.9) + onPlot,
      works.finale([
        works.confetti([stop + middle, ground + 3]),
        drivers.standing('fox', 'fox', [stop + 3.2, ground - 0.4]) + works.acts('cheer'),
      ]),
    ] + std.map(spot, all)),
  }
