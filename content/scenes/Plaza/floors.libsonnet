// A floor of the plaza, built twice over: bricks, wall, mortar, plaster, roof paper, steel and cement.
local finish = import 'kit/building/finish.libsonnet';
local site = import 'kit/building/site.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local plan = import 'plan.libsonnet';

local walls = (import 'art/building/plaza.json').part;
local roof = (import 'art/building/roof.json').part;
local four = std.range(0, 3);

// A tool that the controller opens when its turn comes.
local tool(name, sprite, at, size) = kit.picture(name, sprite, at) + kit.draggable(size) + kit.closed + {
  Drag+: { isStop: true },
  ScaleHelper2: { enabled: false, FinalScale: 1.14, time: 0.5, loopType: 'pingPong' },
};

// Bricks

local pileAt = [0, -4.05];
local brickAt(i) = [1.45 * i - 2.175, 0.38];
local stopLine = kit.box([0.4, 12], [3.4, 0]) + kit.closed;
local pile(name) = kit.picture(name, site.art('pallet'), pileAt) + stopLine + kit.hidden + {
  order: kit.order.prop,
  scale: [1, 0.3],
  SpriteRenderer+: { enabled: false },
  ScaleHelper2: { enabled: false, FinalScale: 1, time: 0.3 },
  children: [kit.group('Bricks', [
    kit.picture('bricks%d' % i, site.art('bricks'), brickAt(i)) + kit.draggable([1.4, 1.1]) + kit.pulses
    + site.meets('WallSpot', 'PlazaManager.BrickCollider')
    for i in four
  ]) + kit.hidden + kit.plays(1.8, std.flattenArrays([
    local leaves = 0.3 * i, on = 'bricks%d' % i;
    [
      kit.track('x', [[leaves, 2.3], [leaves + 0.8, brickAt(i)[0]]], on=on, ease='outQuad'),
      kit.track('y', [[leaves, 2.3], [leaves + 0.8, brickAt(i)[1]]], on=on, ease='outBounce'),
      kit.track('alpha', [[leaves, 0], [leaves + 0.05, 1]], on=on),
    ]
    for i in four
  ]))],
} + site.meets('BrickTruck', [
  site.disable('BoxCollider', '.'),
  'ActivityManager.zeroVelocity',
  site.disable('CarController', 'BrickTruck'),
  { hide: ['SiteLeft', 'SiteRight', 'Stop'] },
  { show: 'TipButton' },
]);
local allBricks = ['Pile0/Bricks', 'Pile1/Bricks'];

local brickTruck =
  local load = kit.group('BrickLoad', [kit.picture('bricks', site.art('bricks'), [x, 0.3]) for x in [-0.62, 0.5]]);
  local truck = fleet.dumpTruck('BrickTruck', [-15, -2.97], without=['load'], parts={ cargo: { children: [load] } });
  local tipping = { times: [0, 0.12, 0.7, 1], bed: [0, 36, 38, 0], gate: [0, -50, -44, 0] };
  truck + kit.box([0.4, 1]) + kit.hidden + site.driven(-3.5, 5, speed=0.04) + {
    Animation: { clip: truck.clip(tipping, 3.4, events=[
      site.at(0.3, [{ show: allBricks }, site.sound('pouringsound')]),
    ]) },
  };

local delivery = kit.group('Delivery', [
  kit.group('GroundFloorPile', [pile('Pile0')]),
  pile('Pile1'),
  kit.group('Stop', at=[3.8, -3.8], children=[
    hints.dropArea('area', size=2) { scale: [1.8, 0.45], order: kit.order.behind },
    hints.arrow('arrow', [0, 0.5]),
  ]),
]) + kit.hidden + kit.plays(0.1, [kit.track(property, [[0, 1]], on='BrickLoad') for property in ['shown', 'scale']]);

// Wall and plaster

local wall(name, floor) =
  local id = ['lower', 'upper'][floor], foot = floor * plan.storey;
  kit.group(name, [
    local course = walls[id + i];
    kit.picture('course%d' % i, course.sprite, [0, foot + course.at[1]]) + kit.hidden
    + kit.plays(0.4, [kit.track('scaleX', [[0, 0.3], [0.4, 1]], ease='outBack')])
    for i in four
  ] + [kit.picture('slab', roof.slab.sprite, [0, foot]) { order: -4 }]) {
    order: plan.order.wall + 10 * floor,
    hidden: true,
  };
local plaster(name, floor) = kit.group(name, [
  kit.picture('coat', walls[['lower', 'upper'][floor] + '_plaster'].sprite, [0, floor * plan.storey])
  { SpriteRenderer+: { color: '#ffffff00' } },
]) { order: plan.order.wall + 10 * floor + 2 };

// Mortar

local hushes(time) = site.at(time, { call: 'AudioSource.stop', on: '/sounds/LiquadeSund' });
local watering = {
  length: 4.9,
  tracks: [
    kit.track('x', [[0, 2.2], [0.5, 1.5], [4.2, 1.5], [4.9, 3.819]]),
    kit.track('y', [[0, -2.1], [0.5, -0.95], [4.2, -0.95], [4.9, -2.65]]),
    kit.track('angle', [[0.2, 0], [0.8, 80], [3.8, 112], [4.4, 0]]),
    site.shownBetween('Bowl/water', 0.7, 3.9),
    site.shownBetween('Bowl/bubbles', 1, 4.8),
  ],
  events: [hushes(3.9)],
};
local mortar = kit.group('mortarYard', at=[-4, -0.8], children=[
  kit.picture('Bowl', site.art('tub'), [-6, -2.83]) + kit.box([2.2, 1.5], [0, 0.2]) + kit.closed + kit.hidden + {
    order: kit.order.prop,
    children: [
      kit.picture('mortar', site.art('mortar'), [0, 0.32]) {
        scale: 0,
        ScaleHelper2: { enabled: false, FinalScale: 1, time: 3 },
      },
      effects.pour('water', '#6fd0ff', [0.45, 1.45], 1.05) + effects.tuned({ rate: 110 }) + kit.hidden,
      effects.bubbles('bubbles', [0, 0.6]) + kit.hidden,
    ],
  } + kit.plays(4, events=[hushes(4)], tracks=[
    kit.track('shown', [[0, 1]], on='mortar'),
    kit.track('scale', [[1.2, 0], [4, 1]], on='mortar', ease='outQuad'),
    site.shownBetween('Spout/stream', 1, 3.9),
  ]),
  kit.group('Mixing', at=[20, 0], children=[
    site.mixer('Mixer', [-0.3, -3]),
    effects.dust('dust', [-1.8, -3]) + effects.waits,
    kit.group('slide', [site.spout('Spout', [-0.58, 0], 0.75)], [-3.18, -1.48]),
  ]) + kit.hidden,
  tool('Bucket', site.art('pail'), [3.819, -8], [1.4, 1.6]) + site.meets('Bowl', 'PlazaManager.BucketCollider')
  + { Animation: { clip: watering } },
  tool('Trowel', 'props/common/trowel', [3.819, -8], [1.8, 1.2]) + {
    children: [kit.picture('dollop', site.art('mortar'), [-0.36, -0.02]) { scale: [0.42, 0.7], hidden: true }],
    Contact: { rules: [
      { name: 'Bowl', actions: ['PlazaManager.kandiCollider', site.sound('DiggingSound')] },
      // Twice a step: a wall is plastered in four seconds.
      { when: 'stay', name: 'BareWall', actions: ['PlazaManager.PlazaCollider', 'PlazaManager.PlazaCollider'] },
    ] },
  },
  hints.arrow('BucketHand', [0.6, -1.9]) + kit.hidden,
]);

// Roof

// The paper waits at (3.51, -2.28) both in the world and in its parent, whose origin is the roof.
local paperStretch(floor) = (plan.roof(floor) + 2.28) / 2.28;
local dropX = -1.4;
local rod(i) = kit.picture('rod%d' % i, roof['mesh%d' % i].sprite) + site.slides(dropX, roof['mesh%d' % i].at);
local rooftop = kit.group('Roof', at=[0, plan.roof(0)], children=[
  kit.picture('joists', roof.joists.sprite),
  kit.picture('Sheet', roof.paper.sprite) + kit.hidden
  + kit.plays(1.5, [kit.track('scaleX', [[0.8, 0], [1.5, 1]], ease='outQuad')]),
  kit.group('Rods', std.makeArray(5, rod)),
  site.cement('CementLayer', roof.cement.sprite, [0, 0], 'ActivityManager.CemenetOff'),
  kit.group('PapperHand', [hints.dropArea('area') { order: 5 }]) + kit.box([6, 1.2]) + kit.hidden,
  kit.group('paperYard', [
    tool('Paper', null, [3.51, -2.28], [1.9, 1.1])
    + site.meets('PapperHand', ['PlazaManager.PapperCollider', { show: 'Sheet' }])
    + { SpriteRenderer:: null, children: [kit.picture('Roll', roof.roll.sprite) { scale: [1, 1 / paperStretch(0)] }] },
  ]) { scale: [1, paperStretch(0)] },
]) { order: plan.order.roof, hidden: true };

local craneAt = [-5.5, plan.lane];
local crane =
  local rig = site.crane('Crane', [-1.24, -2.96], craneAt, 1.1, site.art('rods'));
  local lift(floor) = site.busy(rig.lift(
    [0.3, -1.9],
    [dropX, plan.roof(floor)],
    'ActivityManager.AnimationComplete12A',
    'ActivityManager.AnimationComplete12',
    loop=true,
  ));
  rig + site.rolls + {
    Animator: { enabled: false, initial: 'downstairs', states: { downstairs: lift(0), upstairs: lift(1) } },
  };

local pumpHeight(floor) = plan.roof(floor) + 1.05 - plan.lane;
local pumpWaits = -5;

// What rises by a storey when the second wall appears.
local upstairs = kit.plays(0.1, [
  kit.track(change[1], [[0, change[2]]], on=change[0])
  for change in [
    ['GroundFloorPile', 'shown', 0],
    ['BrickHand', 'y', plan.storey],
    ['dollop', 'shown', 0],
    ['UpperScaffolds', 'shown', 1],
    ['Roof', 'y', plan.roof(1)],
    ['paperYard', 'scaleY', paperStretch(1)],
    ['Roll', 'scaleY', 1 / paperStretch(1)],
    ['Pump', 'x', pumpWaits],
    ['Pump/mast', 'scaleX', pumpHeight(1) - 1.5],
    ['Pipe', 'y', pumpHeight(1)],
  ]
]);

local scaffolds(name, floor) = kit.group(name, at=[0, floor * plan.storey], children=[
  kit.picture('scaffold', roof.scaffold.sprite, [x, 0])
  + kit.plays(0.4, [kit.track('scaleY', [[0, 0], [0.4, 1]], ease='outBack')])
  for x in [-3.95, 3.95]
]);

{
  objects: [
    kit.group('Building', at=[0, plan.base], children=[
      wall('Wall', 0),
      plaster('Plaster', 0),
      wall('Wall2', 1) + upstairs,
      plaster('Plaster2', 1) + kit.hidden,
      finish.sparkle,
      kit.group('RoofWork', [
        scaffolds('Scaffolds', 0),
        scaffolds('UpperScaffolds', 1) + kit.hidden,
      ]) { order: plan.order.roof + 1 },
    ]),
    kit.group('GroundWork', [kit.group('Supplies', [
      site.prop('barrel', 'barrel', [-7.2, -1.65], 0.85),
      site.prop('crate', 'crate', [-6.2, -1.6], 0.75),
    ])]) { order: -70 },
    kit.group('WallWork', [
      site.prop('bag', 'cement_bag', [4.6, -2.4], 0.9) + kit.popsIn(0.9),
      site.prop('shovel', 'shovel', [3.6, -1.75]) { angle: 12 },
    ]) { order: plan.order.roof, hidden: true },

    delivery,
    site.yard('brickYard', [3, -2.97], [4.3, -3.85], [brickTruck { scale: 1 / 0.85 }], scale=0.85),
    kit.group('BrickHand', [
      kit.group('WallSpot', [hints.dropArea('area', size=2)], [0, plan.base + 1.3]) + kit.box([6, 1.6]),
    ]) + kit.hidden,
    mortar,
    // The controller raises it to (-4, 1.64) for the second floor.
    kit.group('PlasterHand', [kit.area('BareWall', [6.4, 2], [4, -0.79])], [-4, 1.64 - plan.storey]) + kit.hidden,
    rooftop,

    kit.group('Steel', [
      site.yard('craneYard', [9.29, -2.96], craneAt, [crane], scale=1.1),
      site.yard('steelYard', [15.16, -3.71], [1.6, -4], [
        site.carrier('SteelTruck', [25.85, -3.7], [kit.picture('rods', site.art('rods'), [0, y]) for y in [0.2, 0.55]]),
      ]) { order: 50 },
    ]) + kit.hidden,
    kit.group('Cement', [
      site.yard('pumpYard', [5.31, -3.16], [-5.5, plan.lane], scale=1.2, children=[
        site.pump('Pump', 'Pipe', [pumpWaits, -3.16], pumpHeight(0)) { scale: 1 / 1.2 },
      ]),
    ]) + kit.hidden,
  ],

  cues: site.arrival('Delivery', 3, [site.enable('CarController', 'BrickTruck'), { show: 'Stop' }]) + [
    { shown: 'Delivery', actions: { hide: allBricks + ['Stop'] } },
    { shown: 'BucketHand', actions: { hide: 'Mixing' } },
    { shown: 'WallWork', actions: { show: 'Wall' } },
    { shown: 'Roof', actions: [{ show: 'Roll' }, { hide: ['Sheet', 'Rods/*'] }] },
    { shown: 'Sheet', delay: 1, actions: { hide: 'Roll' } },
    { shown: ['Steel', 'Wall2'], actions: { call: 'Animator.play', on: 'Crane', with: 'upstairs' } },
  ],

  hints: [
    hints.drag([bricks + '/*' for bricks in allBricks], to='WallSpot'),
    hints.drag(['Bucket', 'Trowel'], to='Bowl'),
    hints.rub('Trowel', over='BareWall'),
    hints.drag('Paper', to='PapperHand'),
  ],

  plazaManager: {
    bg1: 'GroundWork',
    bg2: 'RoofWork',
    Trucks: ['Wrecker', 'Lifter', 'Crane', 'SteelTruck', 'Pump'],
    Wall: 'Wall',
    Wall2: 'Wall2',
    cementryWall: 'Plaster',
    CementryWall2: 'Plaster2',
    Bowl: 'Bowl',
    Bucket: 'Bucket',
    BucketHand: 'BucketHand',
    kandi: 'Trowel',
    plazaHand: 'PlasterHand',
    Roof: 'Roof',
    Papper: 'Paper',
    PapperHand: 'PapperHand',
  },
  activityManager: {
    items: ['Pile0', 'Pile1'],
    OnTruckItems: ['BrickLoad'],
    BrickHand: 'BrickHand',
    Plaza: 'WallWork',
    RoofRods: 'Rods/*',
    CementLayer: 'CementLayer',
    Pip2: 'Pipe',
  },
}
