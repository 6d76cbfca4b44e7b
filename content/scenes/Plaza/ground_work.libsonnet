// Clearing the plot: the old house falls, its rubble is lifted, a pit is dug and four holes are drilled.
local site = import 'kit/building/site.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local plan = import 'plan.libsonnet';

local oldHouse = import 'art/building/old_house.json';
local hits = std.range(0, 11);
local houseAt = [3.1, -2.15];

// The controller hides a piece two seconds after its hit; by then it has come loose and fallen.
local piece(i) =
  local part = oldHouse.part['piece%d' % i];
  local side = if i % 2 == 0 then 1 else -1;
  kit.picture('piece%d' % i, part.sprite, part.at) { Animation: { clip: {
    length: 1.6,
    tracks: [
      kit.track('y', [[0, part.at[1]], [0.25, part.at[1] + 0.45], [1, 0.6]]),
      kit.track('x', [[0, part.at[0]], [1.1, part.at[0] + 0.9 * side]], ease='linear'),
      kit.track('angle', [[0, 0], [1.1, -70 * side]], ease='linear'),
      kit.track('scale', [[0.7, 1], [1.6, 0]]),
    ],
    events: [site.at(0.9, effects.play('Landing'))],
  } } };

local wrecker =
  local crane = fleet.wreckingCrane('Wrecker', [-2.9, -2.6]);
  crane + kit.box([0.4, 1]) + site.meets('Parking', ['PlazaManager.BrokerTruckCollider', { hide: 'Pointer' }])
  + site.driven(-6.2, 0, speed=0.035, enabled=true) + site.works([
    crane.clip('swing', 1.8, events=[
      site.at(0.85, ['PlazaManager.HouseHit', { call: 'Animation.play', on: 'piece%d' % i }, effects.play('Chips')]),
      site.at(1.8, 'PlazaManager.StopAnim'),
    ])
    for i in hits
  ]);

// A piece ends at scale 1.8 and at (-7.5 to 0, 6) on the lifter's root; this scale makes that the bed.
local rootScale = 0.25;
local heap = [[-1, -3.4], [-1.9, -3.6], [-2.8, -3.35], [-1.6, -3], [-2.5, -2.9], [-3.5, -3.65]];
local rubble(i) = kit.group('rubble%d' % i, at=heap[i], children=[
  kit.picture('lump', site.art('rubble%d' % (i % 3))) + kit.popsIn(1 / (1.8 * rootScale)),
]) + { scale: 1.8 * rootScale, order: 30, hidden: true };

local lifter =
  local truck = fleet.towTruck('truck', [-0.6, -0.5], parts={
    hook: { children: [kit.mark('RubbleHook', [0, -0.75]) { order: -20 }] },
  });
  kit.group('Lifter', [truck + site.rolls + { scale: 1.1 / rootScale }], [-19, -3.88]) {
    scale: rootScale,
    CarController: { enabled: false, TyresParent: 'tyres' },  // for a pedal that is let go only now
    Animator: { enabled: false, states: { CarLifter: site.busy(truck.clip({
      times: [0, 0.14, 0.26, 0.52, 0.76, 1],
      boom: [0, 52, 52, 14, -12, 0],
      arm: [0, -60, -60, -52, -16, 0],
      pulley: [0, 8, 8, 38, 28, 0],
      'cable.scaleY': [1, 1.3, 1.3, 1, 1, 1],
      'hook.y': [0, -0.15, -0.15, 0, 0, 0],
    }, 4.8, prefix='truck/', events=[site.at(1.1, site.sound('PickSound')), site.at(4.4, site.sound('HitSound'))])) } },
  };

// They are drilled from right to left, so that the rig never stands over one.
local holeXs = [2.4, 0.8, -0.8, -2.4];
local holeY = -2.64;
local hole(i) = kit.picture('hole%d' % i, 'props/common/hole', [holeXs[i], holeY]) + kit.box([0.6, 8]) + {
  scale: 0.55,
  SpriteRenderer+: { enabled: false },
  BoxCollider+: { enabled: i == 0 },
  children: [kit.picture('spot', site.art('spot')) { scale: 1.7, order: -1 }],
  Animation: { clip: { length: 1, events: [site.at(1, { show: 'DrillButton' })] } },
} + site.meets('Drill', [
  site.disable('BoxCollider', '.'),
  'ActivityManager.HoleCollider',
  { call: 'Animation.play', on: '.' },
]);

local drill =
  local underground = { SpriteRenderer+: { mask: 'outside', maskedBy: 'earth' } };
  local augers = { auger: underground, auger2: underground };
  local tip = [2, -0.19];
  local rig = fleet.drillRig('Drill', [-12, -2.34], shift=[-0.25, 0], parts=augers, children=[
    { name: 'earth', at: [tip[0], tip[1] - 0.68], scale: 2, SpriteMask: { sprite: 'effects/particles/flash' } },
    site.prop('bore', 'hole', tip, 0) { order: -1 },
    effects.clods('spray', tip),
  ]);
  rig + kit.box([0.3, 1], tip) + site.driven(-5.5, 2) + site.works([rig.clip('drill', 2.6, loop=true, events=[
    site.at(0, [site.enable('chain', 'auger'), site.sound('DrillSound')]),
    site.at(2.6, [site.disable('chain', 'auger'), 'ActivityManager.AnimationComplete8', { show: '/Reversing' }]),
  ] + [site.at(time, effects.play('spray')) for time in [0.5, 0.9, 1.3, 1.7]]) + {
    tracks+: [kit.track('scale', [[0.4, 0], [1.5, 0.55], [2.59, 0.55], [2.6, 0]], on='bore')],
  }]);

{
  objects: [
    kit.group('Demolition', [
      kit.group('OldHouse', std.map(piece, hits), houseAt) { order: kit.order.behind },
      effects.puff('HouseDust', [1.9, -0.5]) { scale: 1.2 },
      effects.clods('Chips', [1.5, 0], '#c9745c') { scale: 1.1 },
      effects.puff('Landing', [houseAt[0], houseAt[1] + 0.2]) { scale: 2.2 },
      kit.area('Parking', [0.4, 8], [-3.9, -2]),
      hints.arrow('Pointer', [houseAt[0], 2.5]),
      site.yard('wreckerYard', [-0.22, -2.6], [-3.3, -2.2], [wrecker], scale=1.05),
    ]),
    kit.group('Rubble', std.map(rubble, std.range(0, 5))),
    site.yard('lifterYard', [-2, -3.88], [2.6, -3.45], [lifter]),
    kit.group('Cordon', [
      site.prop('barrier', 'barrier', [6.6, -1.7]),
      site.prop('cone', 'cone', [5.3, -1.9], 0.8),
    ]) { order: -70 },

    kit.group('Digging', site.pit([0, -2.15]) + [
      kit.picture('stakes', site.art('stakes'), [0, -2.15]) + kit.popsIn() + { order: kit.order.ground + 1 },
      site.yard('diggerYard', [1, -2.77], [-4.9, -2.2], scale=1.1, children=[
        site.digs(fleet.excavator('Digger', [-7, -2.77]), [
          'ActivityManager.StopAnim',
          'ActivityManager.AnimationComplete10',
        ]),
      ]),
    ]) + kit.hidden,

    kit.group('Drilling', [
      kit.group('Holes', at=[0, 0.5], children=std.map(hole, std.range(0, 3)) + [
        kit.group('Posts', [
          kit.picture('post', site.art('post'), [x, holeY]) + kit.popsIn()
          for x in holeXs
        ]) { order: 3, hidden: true },
      ]) { order: plan.order.footing - 2 },
      kit.group('drillYard', [drill], [0, 0.39]),
    ]) + kit.hidden,
    kit.mark('Reversing') + kit.hidden,
  ],

  cues: site.arrival('Drilling', 1, [site.enable('CarController', 'Drill')]) + [
    { gone: 'HitButton', delay: 2, actions: { show: 'LifterParked' } },
    { shown: 'Digging', delay: 1, actions: { hide: 'Lifter' } },
    { shown: 'Delivery', actions: [site.disable('CarController', 'Drill'), { hide: '/Reversing' }] },
    { shown: 'Delivery', delay: 1.5, actions: { show: 'Posts' } },
    { shown: 'Wall', actions: { hide: 'Drill' } },
  ],

  plazaManager: {
    car: 'Wrecker',
    HouseParts: 'OldHouse/*',
    BrokenParts: 'Rubble/*',
    HouseParticles: 'HouseDust',
    BackLifterTruck: 'Lifter',
  },
  activityManager: {
    Hook: 'RubbleHook',
    digger: 'Pit',
    mountain8: 'Spoil',
    Holes: ['hole%d' % i for i in std.range(0, 3)],
  },
}
