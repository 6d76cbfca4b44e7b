// The mini race: three lanes of things to knock over, a ramp and a finish line.
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

// The controller starts the car here, which is to be the middle lane.
local start = [-1.71, -0.82];
local carAboveWheels = vehicles.aboveWheelsInRace;
local laneGap = 1.3;
local near = 0, middle = 1, far = 2;
local lanes = [start[1] - carAboveWheels + laneGap * (lane - middle) for lane in [near, middle, far]];
local eye = -0.4;
local rampAt = 30, finishAt = 64;
// The bar shows 100 / distance - 0.2, so it is full this far before the goal's mark.
local goalAt = finishAt + 100 / 1.2;

local stacks = {
  crate: { scale: 0.7, places: [[-0.35, 0], [0.35, 0], [0, 0.61]] },
  cone: { scale: 0.95, places: [[-0.55, 0], [0, -0.1], [0.55, 0]] },
  barrel: { scale: 0.8, places: [[-0.4, 0], [0.4, 0]] },
};
local hurdle(i, spot) =
  local stack = stacks[spot.prop];
  local piece(n, at) = kit.picture('piece' + n, 'props/common/' + spot.prop, at) {
    scale: stack.scale,
    Body: { gravityScale: 0 },
    Rotate: { enabled: false, speed: -6 - 2 * n },
  };
  kit.group('hurdle' + i, parts.each(stack.places, piece), [spot.x, lanes[spot.lane]]) + kit.box([0.9, 0.8]) + {
    tag: '9',
    order: if spot.lane == near then 60 else -10,
    BoxCollider+: { isTrigger: false },
  };
local stackAt(x, lane, prop) = { x: x, lane: lane, prop: prop };
local hurdles = [
  stackAt(5, middle, 'crate'),
  stackAt(10, far, 'cone'),
  stackAt(14, near, 'barrel'),
  stackAt(18, middle, 'cone'),
  stackAt(23, far, 'crate'),
  stackAt(25, near, 'cone'),
  stackAt(42, middle, 'barrel'),
  stackAt(46, far, 'cone'),
  stackAt(49, near, 'crate'),
  stackAt(53, middle, 'crate'),
  stackAt(56, far, 'barrel'),
];

// The car is carried to the place of a ramp or a finish, so each stands ahead of its picture and collider.
local ahead(name, x, by, size, children) =
  kit.group(name, [kit.group('start', children, [-by, -carAboveWheels])], [x + by, lanes[middle] + carAboveWheels])
  + kit.box(size, [-by - 1, -carAboveWheels]);

local play(path) = { call: 'Animation.play', on: path };
local ramp = ahead('ramp2', rampAt, 5.5, [0.4, 0.6], [
  kit.picture('picture', 'garage/service/ramp') { order: -10, scale: [1.3, 1.1] },
  kit.area('leap', [0.4, 0.6], [-1, 0]) {
    Contact: { rules: [{ tag: 'money', actions: [{ hide: '.' }] + std.map(play, vehicles.each('rig')) }] },
  },
]);
local finish = ahead('finish', finishAt, 1.6, [0.4, 8], [
  kit.picture('line', 'garage/service/finish_line', [0, 0.05]) { order: kit.order.ground, scale: [1, 0.92] },
  kit.picture('flag', 'props/common/finish_flag', [0, 2.1]) { order: -20 },
]);

local drive(name, direction, handler, at) =
  ui.pedal(name, direction, 'WashingManager.' + handler, 'WashingManager.zeroVelocity', at);
local steer(name, direction, handler, at) =
  ui.arrow(name, direction, at=at, press='WashingManager.' + handler, release='WashingManager.Stope');
local driverPath(name) = '/Garage/Canvas/raceBar/raceSlider/drivers/' + name;

// The driver's picture rides along it. It is off to the right, clear of a car in the far lane.
local bar = ui.progressBar('raceSlider', [330, 280], goal='flag') {
  Slider+: { min: 100 / (goalAt - start[0]) - 0.2, max: 1, handle: 'drivers' },
  children+: [kit.group('drivers', [
    kit.group(name, [ui.miniature(drivers.seated('driver', name), 1.1)]) + kit.hidden
    for name in drivers.names
  ], [-185, -30])],
};

{
  camera: { Animation: { clip: { length: 0.2, tracks: [kit.track('y', [[0, 0], [0.2, eye]])] } } },

  objects: [
    kit.group('race', [
      backdrops.street(ground=lanes[near], eye=eye, from=-3, to=finishAt + 12, lanes=3, laneGap=laneGap, behind=0.8),
      kit.group('hurdles', std.mapWithIndex(hurdle, hurdles)) + kit.hidden,
      ramp,
      kit.area('landing', [1, 8], [rampAt + 8, -1]) + kit.tagged('shelfItem'),
      finish,
      kit.mark('goal', [goalAt, start[1]]),
      effects.celebration('endEffect'),
    ]) + kit.hidden,
  ],

  controls: [
    kit.group('raceBar', [bar]) + kit.hidden,
    kit.group('pedals', [
      drive('Forward', 'right', 'moveForward', ui.places.right),
      drive('Back', 'left', 'moveBackward', ui.places.second),
      steer('Up', 'up', 'MoveUp', ui.places.aboveLeft),
      steer('Down', 'down', 'MoveDown', ui.places.left),
    ]),
    ui.levelUp('WashingManager.Home', 'WashingManager.Replay', 'WashingManager.NextLevel'),
  ],

  fields: {
    raceWorking: 'race',
    EnemyParent: ['race/hurdles' for vehicle in vehicles.all],
    LastCol: 'race/goal',
    endEffect: 'race/endEffect',
    raceSlider: 'Canvas/raceBar/raceSlider',
    conrollerButton: 'Canvas/pedals',
    DriverParent: std.map(driverPath, drivers.names),
    LevelupPop: 'Canvas/LevelUp',
  },

  cues: [
    parts.whenShown('race', [{ hide: '/Backdrop' }, { show: 'Canvas/raceBar' }, play('/Main Camera')]),
  ] + [
    parts.whenShown(driverPath(name), { show: vehicles.each('rig/drivers/' + name) })
    for name in drivers.names
  ],

  hints: [hints.hold('/Garage/Canvas/pedals/Forward')],
}
