// The drives: while the pedal is held, a clip carries the machine and the camera along the field.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local kit = import 'kit/kit.libsonnet';
local machines = import 'machines.libsonnet';
local rows = import 'rows.libsonnet';
local stage = import 'stage.libsonnet';

// Each drive's flag and its story step. Where two flags are set, the earlier drive plays.
local ends = [
  ['first', 'FirstEnd'],
  ['third', 'ThirdEnd'],
  ['third2', 'ThirdEnd2'],
  ['four', 'FourthEnd'],
  ['fifth', 'FifththEnd'],
  ['fifth2', 'FifththEnd2'],
  ['six', 'Act1'],
];

// Friends along the way: who, after how many seconds, and what they call out.
local friends = [['rabbit', 9, 'well_done'], ['fox', 23, 'great_job'], ['puppy', 35, 'wonderful'], ['boy', 46, 'hooray']];
local farSide = -0.8;

local drive(flag, end) = {
  length: stage.driveSeconds,
  tracks: machines.tracks[flag] + [
    kit.track('x', [[0, 0], [stage.driveSeconds, stage.distance]], path, 'linear')
    for path in ['/rig', '/Main Camera']
  ],
  events: [
    { time: friend[1], actions: [effects.play(friend[0] + 'Friend/hearts'), audio.play('praises/' + friend[2])] }
    for friend in friends
  ] + [
    { time: stage.dashTime, actions: [audio.play('whoosh'), effects.play('wind')] },
    {
      time: stage.driveSeconds - 1.35,
      actions: ['LevelsManagers.PlayScreenEffect', effects.play('FullScreenEffect'), audio.play('CompletionSound')],
    },
    { time: stage.driveSeconds, actions: 'AnimatorController.' + end },
  ],
};

local wayside = kit.group('wayside', [
  farm.onlooker(friend[0] + 'Friend', friend[0], [friend[1] * stage.speed + 5.6, farSide]) {
    children+: [effects.hearts('hearts', [0, 2.2])],
  }
  for friend in friends
] + [
  farm.onlooker('farmer', 'girl', [stage.distance + 4.9, -1.5], 'cheer'),
  kit.picture('flag', 'props/common/finish_flag', [stage.distance + 3, -0.7]) { scale: 1.2, order: kit.order.behind },
]);

local livestock = kit.group('livestock', [
  kit.picture('grazer', 'scenery/farm/' + ['cow', 'sheep', 'hens', 'sheep'][i % 4], [-5 + 8.7 * i, farSide - 0.1])
  for i in std.range(0, 11)
]) { order: kit.order.ground - 10 };

// Bugs hover over the crop until the sprayer reaches them, and then make off.
local swarm(name, at) = kit.group(name, at=at, children=[
  kit.picture('bug', 'field/crops/bug', [0.62 * i - 1.2, 0.55 * (i % 2)]) + kit.bobs(0.25, 0.7 + 0.13 * i)
  for i in std.range(0, 4)
]) { order: kit.order.behind + 5 };
local nests = [swarm('insectCol', [26, 0.5]) + kit.box([0.4, 1]), swarm('insectCol2', [68, 0.5]) + kit.box([0.4, 1])];
local fleeing(name) = swarm(name, [-2.3, 0.5]) + kit.hidden + audio.onShow('whoosh') + kit.plays(
  1.8,
  [kit.track('y', [[0, 0.5], [1.8, 6]], ease='inQuad'), kit.track('x', [[0, -2.3], [1.8, 1]])],
  // Meeting a swarm stops the engine's sound, though the drive goes on.
  events=[{ time: 0, actions: audio.play('RaceSound') }],
);

local tip(machine) = machines.partOf(machine, 'tip');
local ridges = ['soil/ridge'];
local rich = ['soil/rich_ridge'];
local stones = ['soil/stones', 'soil/stone'];
local meadow = ['crops/weed', 'crops/flowering_grass'];
local longGrass = ['crops/tall_grass', 'crops/tall_grass', 'crops/flowering_grass'];
// Drag would shrink a stone on the spot, so it goes at once and the hauler tosses its double.
local tossed = { Contact: { rules: [{ name: 'tractorCol', actions: [
  { call: 'SpriteRenderer.disable', on: '.' },
  { call: 'Animation.play', on: 'Hauler/tossedStone' },
] }] } };
local job(name, children) = kit.group(name, children) + kit.hidden;

{
  props: [
    job('sowing', [
      rows.furrows('furrows', ridges),
      rows.crops('seeds', [], ['soil/seeds'], tip('Seeder'), gap=0.9, size=1.2, from=-4.6),
      rows.obstacles('molehill', ['soil/molehill'], 'style', gap=11, from=12),
    ]),
    rows.furrows('compost', ridges, rich, tip('Spreader')),
    rows.crops('sprouts', ['soil/seeds'], ['crops/sprout'], tip('Spreader'), gap=0.9, size=1.2),
    kit.group('pasture', [
      stage.backdrop('byFarm', 'farmyard', 'grass', stage.distance),
      stage.backdrop('byOrchard', 'orchard', 'grass', stage.distance) + kit.hidden,
    ]),
    livestock,
    rows.furrows('puddles', ridges, ['soil/wet_ridge'], tip('Waterer')),
    rows.crops('youngCorn', ['crops/thirsty'], ['crops/young_corn'], tip('Waterer'), gap=1, size=1.25, near=1.1),
    rows.furrows('cornFurrows', ridges),
    job('cornSpraying', [
      rows.crops('corn', ['crops/nibbled_corn'], ['crops/ripe_corn'], tip('Sprayer'), gap=1.9, size=1.15, near=0.8),
    ] + nests),
    rows.furrows('harvestFurrows', ridges),
    rows.crops('harvest', ['crops/ripe_corn'], ['crops/stubble'], tip('Harvester'), gap=0.95, size=1.15, near=1),
    rows.crops('pebbles', stones, meadow, machines.partOf('Trailer', 'cargo'), gap=2.3, size=0.55),
    rows.obstacles('stone', ['soil/stone'], 'style', gap=2.9, from=6, each=tossed),
    job('orchardSpraying', [
      rows.crops('trees', ['crops/nibbled_tree'], ['crops/apple_tree'], tip('Sprayer'), gap=2, size=1.25, near=0.85),
    ] + nests),
  ],

  objects: [
    stage.backdrop('orchard', 'orchard', 'soil', stage.distance) + kit.hidden,
    wayside,
    job('ploughing', [
      rows.furrows('furrows', [], ridges, tip('Plough')),
      rows.crops('weeds', ['crops/weed'], [], tip('Plough'), gap=1.1),
      rows.obstacles('molehill', ['soil/molehill'], 'money', gap=6.5),
    ]),
    job('mowing', [
      rows.furrows('lawn', [], ['soil/lawn'], tip('Mower')),
      rows.crops('grass', longGrass, [], tip('Mower'), gap=0.62, size=1.25, near=1.1),
      rows.trail('bales', ['soil/bale'], machines.partOf('Mower', 'wheel'), gap=3.2),
      rows.obstacles('thistle', ['crops/thistle'], 'mask', gap=7.5),
    ]),
    {
      name: 'drives',
      AnimatorController: {},
      Animator: {
        initial: 'parked',
        states: { parked: {} } + { [end[0]]: drive(end[0], end[1]) for end in ends },
        transitions: [{ from: 'parked', to: end[0], when: { [end[0]]: true } } for end in ends],
      },
    },
  ],

  // These travel with the camera.
  riders: [
    machines.lane,
    fleeing('firstSwarm'),
    fleeing('secondSwarm'),
    audio.source('whoosh', 'whoosh'),
    effects.air('wind', [8, 0]) + effects.waits
    + effects.tuned({ loop: false, duration: 1.1, rate: 40, area: [12, 5], direction: 180, speed: [7, 11] }),
  ],

  visits: [farm.visit(farm.applePage, farm.swap('pasture/byFarm', to='pasture/byOrchard'))],
  cues: [
    { shown: ['Plough'], actions: { show: 'ploughing' } },
    { shown: ['Mower'], actions: { show: 'mowing' } },
    stage.setIn('pasture'),
    stage.setIn('pasture', 'pebbles'),
    stage.setIn('orchard', 'orchardSpraying'),
  ],
}
