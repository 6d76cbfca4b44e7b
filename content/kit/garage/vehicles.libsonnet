// The six vehicles that come to the garage, with their mud, their faults, their stickers and their drivers.
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';
local visitors = import 'visitors.libsonnet';

local all = fleet.byNumber[:6];

// Each vehicle is as large as the bay allows.
local floor = -2.9, middle = -0.15;
local bay = { width: 8.5, height: 5.15 };
local scaleOf(vehicle) = std.min(bay.width / (vehicle.bounds.right - vehicle.bounds.left), bay.height / vehicle.bounds.top);
local centreOf(vehicle) = (vehicle.bounds.left + vehicle.bounds.right) / 2;

// The controller drives the root along y = 0 and gives it a fixed scale for the race; the drawing hangs below it.
local rootScaleInRace = 0.141, shrinksBy = 0.46;
local rootScale = rootScaleInRace / shrinksBy;
local ground = floor / rootScale;

local onSpots(name, spots, make) = kit.group(name, parts.each(spots, function(i, at) make(i) { name: name + i, at: at }));
local grime(id) = kit.picture('', parts.grime(id));
local unseenSpot(tag, id) = grime(id) + kit.tagged(tag) + kit.box([0.5, 0.5]) + { SpriteRenderer+: { enabled: false } };

local gleam(i) = grime('gleam') {
  Gauge: { bar: parts.washBar, from: { scale: 0, angle: 90 }, to: { scale: 0.45 + 0.15 * (i % 3) } },
};
local foam(i) = unseenSpot('sponge', 'foam' + i % 2) { scale: 0.85, angle: [0, 14, -12][i % 3] };
local water(i) = unseenSpot('water', 'water') { scale: 0.7 };
local mud(i) = grime('mud' + i % 3) { scale: [[0.62, -0.68][i % 2], 0.64] };
local wheelMud(i, hub) = parts.patch('wheel' + i, 'wheel_mud', hub.at) { scale: hub.radius * 1.2 };

// The controller finds these by their place.
local work(vehicle, visitor) = kit.group('work', [
  onSpots('gleam', visitor.spots, gleam) + kit.hidden,
  onSpots('foam', visitor.spots, foam) { order: 3 },
  onSpots('water', visitor.spots, water) { order: 2, hidden: true },
  kit.group('TyreDust', parts.each(std.get(visitor, 'hubs', vehicle.wheels), wheelMud)),
  onSpots('mud', visitor.spots, mud) { order: 1 },
]) { order: 50, hidden: true };

local sputter = kit.group('sputter', [
  effects.smoke('smoke', colour='#6b6784c0') { order: 0 },
  kit.picture('spark', 'garage/wires/sparks')
  + kit.plays(0.5, [kit.track('scale', [[0, 0.5], [0.12, 0.85], [0.5, 0.5]])], loop=true),
]);

// A fault sputters until the scanner finds it. One that the scan has missed cannot be chosen, so it goes.
local circle(number, at, icon) = kit.picture('circle' + number, parts.tool('glow'), at) + {
  tag: 'Finish',
  SpriteRenderer+: { enabled: false },
  children: [
    kit.mark('invitation') + kit.hidden,
    kit.picture('fault', parts.tool('bubble')) { order: 250, children: [icon] } + kit.hidden + kit.pulses,
    kit.picture('mended', parts.tool('mended')) { scale: 1.2, hidden: true },
    sputter,
  ],
} + parts.tappable([1.3, 1.3]) + parts.cues([
  parts.whenShown('fault', { hide: 'sputter' }),
  parts.whenShown(['invitation', 'sputter'], { hide: '.' }),
  parts.whenShown('mended', { call: 'SpriteRenderer.disable', on: '.' }),
]);

// All that shows on a vehicle until its wash begins.
local faults(vehicle, visitor, jobs) = kit.group('faults', [
  kit.group('scanneParent', parts.each(visitor.faults, function(i, fault)
    circle(i + 1, fault.at, jobs[fault.job].icon) { scale: 1.35 / scaleOf(vehicle) })),
  onSpots('splashes', visitor.spots[:5], mud) { order: -4 },
  kit.picture('innards', 'garage/xray/innards', [centreOf(vehicle), 1.5]) {
    order: 245,
    scale: [1.1, 0.95],
    SpriteRenderer+: { mask: 'inside', maskedBy: '/Garage/xray/Scanner/scannerbody' },
  },
]) { order: 55 };

local stickers(visitor) = kit.group('stickers', parts.each(visitor.stickers, function(i, at)
  kit.picture('' + i, 'garage/stickers/star', at) { angle: [8, -10][i % 2], hidden: true } + kit.popsIn(0.65))) { order: 49 };

// Out of the roof, so that the vehicle keeps its eyes; no larger beside the cab than a driver in a window.
local riders(visitor) = kit.group('drivers', [
  drivers.seated(name, name, scale=1.2) + kit.hidden
  for name in drivers.names
], visitor.roof) { order: -1 };

// From the race's ramp.
local leap = { length: 2, tracks: [
  kit.track('y', [[0, ground], [0.3, ground + 1], [1.1, ground + 11], [1.9, ground]]),
  kit.track('angle', [[0, 0], [0.5, 22], [1.5, -10], [2, 0]]),
] };

local raceCar(vehicle, rig) = {
  tag: 'money',
  CarController: {
    enabled: false,
    speed: 0.07,
    TyresParent: 'noTyres',  // the wheels roll by themselves
    isRestricted: true,
    MinValue: -3,
    MaxValue: 200,
    [if vehicle.wheels == [] then 'Chain']: 'rig/' + rig.path('track'),
  },
  BoxCollider: {
    enabled: false,
    isTrigger: false,
    size: [3.3 / rootScaleInRace, 0.5 / rootScaleInRace],
    offset: [middle / rootScale, ground + 1],
  },
};

local unloaded(vehicle) = if std.objectHas(vehicle.sheet.part, 'load') then ['load'] else [];

local place(vehicle, jobs) =
  local visitor = visitors[vehicle.key];
  local rig = vehicle.place(
    'rig',
    [(middle - scaleOf(vehicle) * centreOf(vehicle)) / rootScale, ground],
    without=unloaded(vehicle),
    mover=false,
    parts={ [wheel.id]: { Rolling: { radius: wheel.radius } } for wheel in vehicle.wheels },
    children=[work(vehicle, visitor), faults(vehicle, visitor, jobs), stickers(visitor), riders(visitor)],
  ) + {
    scale: scaleOf(vehicle) / rootScale,
    Breathing: { enabled: false, amount: 0.1 },
    Animation: { clip: leap },
  };
  kit.group(vehicle.key, [rig, kit.mark('noTyres'), kit.area('axle', [0.2, 0.2])]) + raceCar(vehicle, rig) + {
    scale: rootScale,
    hidden: true,
    arm:: rig.path(visitor.arm),
  };

{
  local vehicles = self,

  all: all,
  floor: floor,
  middle: middle,
  aboveWheelsInRace: -floor * shrinksBy,
  place: place,
  // A small one that stands on its parent's origin.
  small(vehicle, scale):
    vehicle.place(vehicle.key, [-scale * centreOf(vehicle), 0], without=unloaded(vehicle), still=true) { scale: scale },
  path(vehicle): '/Garage/Bay/' + vehicle.key,
  // That path under each of them.
  each(path): [vehicles.path(vehicle) + '/' + path for vehicle in all],
}
