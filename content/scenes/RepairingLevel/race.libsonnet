// The mini race: three lanes of things to knock over, a ramp and a finish line.
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local garage = import 'kit/garage.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local lanes = [-3.1, -1.8, -0.5];  // where wheels stand, nearest first
local carAboveWheels = 1;
local rampAt = 30, finishAt = 64;
// The bar shows 100 / distance - 0.2, so it is full this far before the goal's mark.
local goalAt = finishAt + 100 / 1.2;

local stacks = {
  crate: { scale: 0.6, places: [[-0.3, 0], [0.3, 0], [0, 0.52]] },
  cone: { scale: 0.75, places: [[-0.45, 0], [0, -0.08], [0.45, 0]] },
  barrel: { scale: 0.6, places: [[-0.3, 0], [0.3, 0]] },
};
local hurdle(i, spot) =
  local stack = stacks[spot[2]];
  kit.group('hurdle' + i, parts.each(stack.places, function(n, at) kit.picture('piece' + n, 'props/common/' + spot[2], at) {
    scale: stack.scale,
    Body: { gravityScale: 0 },
    Rotate: { enabled: false, speed: -6 - 2 * n },
  }), [spot[0], lanes[spot[1]]]) + kit.tagged('9') + kit.box([0.9, 0.8]) + {
    order: if spot[1] == 0 then 60 else -10,
    BoxCollider+: { isTrigger: false },
  };
local hurdles = [
  [5, 1, 'crate'],
  [10, 2, 'cone'],
  [14, 0, 'barrel'],
  [18, 1, 'cone'],
  [23, 2, 'crate'],
  [25, 0, 'cone'],
  [42, 1, 'barrel'],
  [46, 2, 'cone'],
  [49, 0, 'crate'],
  [53, 1, 'crate'],
  [56, 2, 'barrel'],
];

// The car is carried to the place of a ramp or a finish, so each stands ahead of its picture and collider.
local ahead(name, x, by, size, children) =
  kit.group(name, [kit.group('start', children, [-by, -carAboveWheels])], [x + by, lanes[1] + carAboveWheels])
  + kit.box(size, [-by - 1, -carAboveWheels]);

local ramp = ahead('ramp2', rampAt, 5.5, [0.4, 0.6], [
  kit.picture('picture', 'garage/service/ramp') { order: -10 },
  kit.area('leap', [0.4, 0.6], [-1, 0]) {
    Contact: { rules: [{ tag: 'money', actions: [{ hide: '.' }] + [{ call: 'Animation.play', on: rig } for rig in vehicles.each('rig')] }] },
  },
]);
local finish = ahead('finish', finishAt, 1.6, [0.4, 8], [
  kit.picture('line', 'garage/service/finish_line', [0, 0.05]) { order: kit.order.ground, scale: [1, 0.92] },
  kit.picture('flag', 'props/common/finish_flag', [0, 2.1]) { order: -20 },
]);

local drive(name, direction, handler, at) = ui.pedal(name, direction, 'WashingManager.' + handler, 'WashingManager.zeroVelocity', at);
local steer(name, direction, handler, at) = ui.arrow(name, direction, at=at, press='WashingManager.' + handler, release='WashingManager.Stope');
local driverPath(name) = '/Garage/Canvas/raceBar/drivers/' + name;

{
  objects: [
    kit.group('race', [
      backdrops.street(ground=lanes[0], from=-3, to=finishAt + 12, lanes=3, laneGap=1.3, behind=0.8),
      kit.group('hurdles', std.mapWithIndex(hurdle, hurdles)) + kit.hidden,
      ramp,
      kit.area('landing', [1, 8], [rampAt + 8, -1]) + kit.tagged('shelfItem'),
      finish,
      kit.mark('goal', [goalAt, -0.8]),
      effects.celebration('endEffect'),
    ]) + kit.hidden,
  ],

  controls: [
    kit.group('raceBar', [
      ui.progressBar('raceSlider', goal='flag') { Slider+: { min: 100 / (goalAt + 1.71) - 0.2, max: 1 } },
      kit.group('drivers', [
        kit.group(name, [ui.miniature(drivers.seated('driver', name), 1.5)]) + kit.hidden
        for name in drivers.names
      ], [-265, 245]),
    ]) + kit.hidden,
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
    EnemyParent: ['race/hurdles' for car in garage.cars],
    LastCol: 'race/goal',
    endEffect: 'race/endEffect',
    raceSlider: 'Canvas/raceBar/raceSlider',
    conrollerButton: 'Canvas/pedals',
    DriverParent: std.map(driverPath, drivers.names),
    LevelupPop: 'Canvas/LevelUp',
  },

  cues: [
    parts.whenShown('race', [{ hide: ['/Backdrop'] + ['Bay/%s/rig/%s' % [car.name, car.eyes] for car in garage.cars] }, { show: 'Canvas/raceBar' }]),
  ] + [
    parts.whenShown(driverPath(name), { show: ['Bay/%s/rig/%s/%s' % [car.name, car.seat, name] for car in garage.cars] })
    for name in drivers.names
  ],

  hints: [hints.hold('/Garage/Canvas/pedals/Forward')],
}
