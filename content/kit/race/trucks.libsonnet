// The fleet on springs. Measures are in the units of a vehicle's drawing unless they say otherwise.
local effects = import '../effects.libsonnet';
local fleet = import '../fleet.libsonnet';
local kit = import '../kit.libsonnet';

local truckGroup = 1;  // trucks pass through one another
local gravityScale = 1.8;
local lift = 1;  // of the root above the ground, so that the ground probe starts in the open

// By upgrade level. Speeds are world units a second; the engine's is that of the tyre's rim.
// The tilting torque is for each square unit of wheelbase, so that long and short trucks tilt alike;
// better suspension has less of it, and so flies level.
local upgrades = {
  engine: [22, 23.5, 25, 26.5, 28],
  speed: [20, 21.25, 22.5, 23.75, 25],
  rotate: [3.4, 3, 2.6, 2.2, 1.8],
  fuel: [0.17, 0.2, 0.23, 0.27, 0.32],
};

// Tools that would scrape the road are carried high, as [move, time].
local carried = { harvester: ['lift', 0.5], backhoe: ['lift', 0.2], bulldozer: ['push', 0.5], forklift: ['lift', 0.15] };
local trackRollers = [{ id: 'wheel_rear', at: [-1.05, 0.42], radius: 0.42 }, { id: 'wheel_front', at: [1.05, 0.42], radius: 0.42 }];

local truck(vehicle, name, isRival, carID, speeds) =
  local isTracked = vehicle.wheels == [];
  local wheels = if isTracked then trackRollers else vehicle.wheels;
  local count = std.length(wheels);
  local driven = wheels[0];
  local rear = driven.at[0], front = wheels[count - 1].at[0];
  // Short ones are made larger, or they would tip over too easily.
  local scale = std.clamp(3.6 / (front - rear), 1.65, 2.1) * (if isRival then 0.88 else 1);
  local roof = std.min(vehicle.bounds.top, 2.8) - lift;

  local sprung(wheel) = {
    Body: { mass: 3 / count, gravityScale: gravityScale },
    CircleCollider: { radius: wheel.radius, isTrigger: false, friction: 4, group: truckGroup },
    WheelJoint: {
      chassis: if isTracked then '..' else '../..',
      frequency: if isTracked then 6 else 3.2,
      damping: 0.55,
      travel: if isTracked then 0.2 else 0.5,
    } + if wheel.id == driven.id then { motor: { maxTorque: 260 / count * wheel.radius * scale } }
    else { drivenBy: '../' + driven.id, gearing: driven.radius / wheel.radius },
  };
  local rollers = [kit.mark(w.id, [w.at[0], w.at[1] - lift]) + sprung(w) for w in wheels if isTracked];

  local playersOwn = [
    { name: 'collector', tag: 'CoinTrigger', at: [0.2, 0.6], CircleCollider: { radius: 2 } },
    kit.area('roof', [front - rear + 1, roof], [0, roof / 2 + 0.4]) { BoxCollider+: { group: truckGroup }, DeadTrigger: {} },
    kit.mark('dustPlace', [rear - driven.radius / 2, 0.1 - lift]),
    effects.dust('dust') + effects.tuned({ rate: 24, direction: [110, 170] }) + { order: 0 },
  ];

  vehicle.place(
    name,
    children=rollers + [kit.mark('centerOfMass', [0.15, 0.4 - lift])] + (if isRival then [] else playersOwn),
    parts={ [wheel.id]: sprung(wheel) for wheel in vehicle.wheels } + {
      tyres: { at: [0, -lift - 0.12] },  // by as much as the springs sag
      smoke: { hidden: false },
    },
    without=['shadow'],
    shift=[0, -lift],
    pose=std.get(carried, vehicle.key),
    mover=false,
    still=isRival,
  ) {
    tag: if isRival then 'food' else 'Player',
    scale: scale,
    Body: { mass: 10, gravityScale: gravityScale, spinDrag: 1.6 },
    // A slippery skid at each end tips a rearing truck back onto its wheels.
    PolygonCollider: {
      points: [[rear, -0.2], [front, -0.2], [front + 1, 0.3], [front, roof], [rear, roof], [rear - 1.3, 0.1]],
      isTrigger: false,
      friction: 0.1,
      group: truckGroup,
    },
    AudioSource: if isRival then {} else { clip: 'race_engine', loop: true, playOnShow: true, volume: 0 },
    CarControllerRace: {
      centerOfMass: 'centerOfMass',
      motorWheel: driven.id,
      groundDistance: 1.3 * lift * scale + 1,
      decelerationSpeed: 0.6,
      isMobile: true,
      [if isTracked then 'tracks']: 'track',
    } + if isRival then {} else {
      wheelParticle: 'dust',
      particlePosition: 'dustPlace',
      useSmoke: true,
      smoke: 'smoke',
      maxP: 1.9,
    },
    UpgradeLoader: {
      carID: carID,
      CarControllerRace: '.',
      engineUpgrade: [rim / (driven.radius * scale) * 180 / std.acos(-1) for rim in speeds.engine],
      speedUpgrade: speeds.speed,
      rotateUpgrade: [torque * std.pow((front - rear) * scale, 2) for torque in speeds.rotate],
      fuelUpgrade: speeds.fuel,
    },
  };

{
  upgradeLevels: std.length(upgrades.engine) - 1,
  // How high a truck's root starts, in world units.
  startHeight: 2.4,

  // One template for each truck, named by `names`.
  names: [vehicle.key for vehicle in fleet.byNumber],
  templates: { [v.key]: truck(v, 'Truck', false, v.number, upgrades) for v in fleet.byNumber },

  // A hidden truck that drives by itself at `speed`. No shop sells upgrades for its number.
  rival(key, speed): truck(fleet.byName[key], key, true, -1, upgrades {
    engine: [speed + 2],
    speed: [speed],
    rotate: [0],
  }) + kit.hidden,
}
