// The six vehicles that come to the garage, with their mud, their faults and the places for their stickers.
local drivers = import 'kit/drivers.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';

// Places are in the vehicle's own units, from the ground between its wheels. `spots` take mud, foam and water;
// `faults` are in the order of the issue circles.
local visitors = {
  dumpTruck: {
    arm: 'bed',
    stickers: [[-1.65, 1.8], [-0.2, 1.8], [0.85, 1.5], [-0.9, 1.72], [0, 0.8]],
    spots: self.stickers + [[-1.9, 2.25], [-0.9, 2.25], [0, 2.3], [-1.75, 1.15], [-0.5, 1.2], [2.1, 1.0], [0.65, 2.7]],
    faults: [{ job: 'wires', at: [1.9, 1.1] }, { job: 'oil', at: [-1, 1.3] }],
  },
  excavator: {
    arm: 'boom',
    stickers: [[-1.25, 1.6], [-0.5, 1.3], [0.15, 1.35], [1.8, 2.95], [3.15, 1.1]],
    spots: self.stickers + [[-1.35, 1.15], [-0.55, 1.85], [0, 0.5], [1.1, 1.15], [1.45, 2.3], [2.9, 2.2], [0.05, 2.75]],
    faults: [{ job: 'track', at: [1, 0.5] }, { job: 'battery', at: [-1.1, 1.6] }],
    hubs: [[-1.05, 0.43], [1.05, 0.43]],
  },
  tractor: {
    arm: 'stack',
    stickers: [[1.45, 1.6], [0.7, 1.25], [-0.1, 1.15], [-1.7, 1.6], [0, 3]],
    spots: self.stickers + [[-0.95, 1.85], [-0.85, 2.95], [0.5, 2.9], [1.7, 1.15], [0.2, 0.7], [0.9, 1.8], [-2, 1.15]],
    faults: [{ job: 'battery', at: [1.6, 1.4] }, { job: 'oil', at: [-1.3, 0.9] }, { job: 'steering', at: [0.1, 0.9] }],
  },
  harvester: {
    arm: 'pipe',
    stickers: [[-1.25, 1.55], [0.2, 1.5], [-0.3, 2.35], [-0.45, 1.2], [2.6, 0.5]],
    spots: self.stickers + [[-1.4, 1.1], [-1.1, 2.05], [0.35, 2.15], [2.05, 1.15], [1.1, 2.95], [2, 2.95], [3.15, 0.8]],
    faults: [{ job: 'engine', at: [-1, 1.5] }, { job: 'dents', at: [1.9, 1.0] }],
  },
  pickup: {
    arm: 'bed',
    stickers: [[-1.85, 1.3], [-0.5, 1.25], [1.85, 1.4], [0.35, 0.85], [-1.15, 1.4]],
    spots: self.stickers + [[-2.05, 0.85], [-0.35, 0.7], [2.15, 0.9], [1.3, 1.5], [-1.6, 1.8], [-0.7, 1.8], [0.05, 2.55]],
    faults: [{ job: 'battery', at: [1.8, 1.3] }, { job: 'tyre', at: [-1.3, 0.55] }, { job: 'dents', at: [0.2, 0.75] }],
  },
  backhoe: {
    arm: 'loader',
    stickers: [[1, 1.6], [2.2, 0.55], [-1.85, 1.9], [-2.6, 1.2], [0, 2.95]],
    spots: self.stickers + [[-0.75, 1.55], [0.15, 0.95], [1.5, 1.05], [-2.2, 2.5], [-1.65, 1.1], [-0.7, 2.9], [0.5, 2.85]],
    faults: [{ job: 'silencer', at: [1.1, 2.4] }, { job: 'bucket', at: [-2.4, 1.2] }],
  },
};

local all = fleet.byNumber[:6];

// The controller drives the root along y = 0 and shrinks it to 0.141 for the race; the drawing hangs below it.
local garageScale = 1.35, raceScale = 0.55;
local rootScale = 0.141 * garageScale / raceScale;
local floor = -2.5, middle = -0.6;

local spotGroup(name, visitor, make) = kit.group(name, parts.each(visitor.spots, function(i, at) make(i) { name: name + i, at: at }));
local target(tag, sprite) = kit.picture('', parts.grime(sprite)) + kit.tagged(tag) + kit.box([0.5, 0.5]) + { SpriteRenderer+: { enabled: false } };

local work(vehicle, visitor) =
  local hubs = if std.objectHas(visitor, 'hubs') then [{ at: at, radius: 0.45 } for at in visitor.hubs] else vehicle.wheels;
  kit.group('work', [
    spotGroup('gleam', visitor, function(i) kit.picture('', parts.grime('gleam')) {
      Gauge: { bar: parts.washBar, from: { scale: 0, angle: 90 }, to: { scale: 0.45 + 0.15 * (i % 3) } },
    }) + kit.hidden,
    spotGroup('foam', visitor, function(i) target('sponge', 'foam' + i % 2) { scale: 0.95, angle: [0, 14, -12][i % 3] }) { order: 3 },
    spotGroup('water', visitor, function(i) target('water', 'water') { scale: 0.75 }) { order: 2, hidden: true },
    kit.group('TyreDust', parts.each(hubs, function(i, hub) parts.patch('wheel' + i, 'wheel_mud', hub.at) { scale: hub.radius * 1.2 })),
    spotGroup('mud', visitor, function(i) kit.picture('', parts.grime('mud' + i % 3)) { scale: [[0.7, -0.75][i % 2], 0.72] }) { order: 1 },
  ]) { order: 50, hidden: true };

local xray(sprite) = { SpriteRenderer+: { sprite: sprite, mask: 'inside', maskedBy: '/Garage/xray/Scanner/scannerbody' } };

local circle(number, at, icon) = kit.picture('circle' + number, parts.tool('glow'), at) + kit.tagged('Finish') + parts.tappable([1.3, 1.3]) + {
  scale: 1.15 / garageScale,
  SpriteRenderer+: { enabled: false },
  children: [
    kit.mark('invitation'),
    kit.picture('fault', parts.tool('bubble')) { order: 250, children: [icon] } + kit.hidden + kit.pulses,
    kit.picture('mended', parts.tool('mended')) { scale: 1.2, hidden: true },
  ],
} + parts.cues([parts.whenShown('mended', { call: 'SpriteRenderer.disable', on: '.' })]);

local faults(vehicle, visitor, jobs) = kit.group('faults', [
  kit.group('scanneParent', parts.each(visitor.faults, function(i, fault) circle(i + 1, fault.at, jobs[fault.job].icon))),
  kit.mark('innards', [(vehicle.bounds.left + vehicle.bounds.right) / 2, 1.5]) { order: 245, scale: [1.1, 0.95] } + xray('garage/xray/innards'),
]) { order: 55 };

local lively = {
  local ground = floor / rootScale,
  scale: garageScale / rootScale,
  Breathing: { enabled: false, amount: 0.1 },
  // The leap from the race's ramp.
  Animation: { clip: { length: 2, tracks: [
    kit.track('y', [[0, ground], [0.3, ground + 1], [1.1, ground + 14], [1.9, ground]]),
    kit.track('angle', [[0, 0], [0.5, 22], [1.5, -10], [2, 0]]),
  ] } },
};

local place(vehicle, jobs) =
  local visitor = visitors[vehicle.key];
  local centre = (vehicle.bounds.left + vehicle.bounds.right) / 2;
  local rig = vehicle.place(
    'rig',
    [(middle - garageScale * centre) / rootScale, floor / rootScale],
    without=if std.objectHas(vehicle.sheet.part, 'load') then ['load'] else [],
    mover=false,
    parts={ [wheel.id]: { Rolling: { radius: wheel.radius } } for wheel in vehicle.wheels } + {
      seat: { children: [drivers.seated(name, name, [0.25, 0], 0.75) + kit.hidden for name in drivers.names] },
    },
    children=[
      work(vehicle, visitor),
      faults(vehicle, visitor, jobs),
      kit.group('stickers', [
        kit.picture('' + i, 'garage/stickers/star', visitor.stickers[i]) { angle: [8, -10][i % 2], hidden: true } + kit.popsIn(0.7)
        for i in std.range(0, std.length(visitor.stickers) - 1)
      ]) { order: 49 },
    ],
  );
  kit.group(vehicle.key, [rig + lively, kit.mark('noTyres'), kit.area('axle', [0.2, 0.2])]) + {
    scale: rootScale,
    hidden: true,
    eyes:: rig.path('eyes'),
    seat:: rig.path('seat'),
    arm:: rig.path(visitor.arm),
    // For the race. The wheels turn by themselves.
    tag: 'money',
    CarController: {
      enabled: false,
      speed: 0.07,
      TyresParent: 'noTyres',
      isRestricted: true,
      MinValue: -3,
      MaxValue: 200,
      [if vehicle.wheels == [] then 'Chain']: 'rig/' + rig.path('track'),
    },
    BoxCollider: { enabled: false, isTrigger: false, size: [2.4 / 0.141, 0.5 / 0.141], offset: [middle / rootScale, floor / rootScale + 1] },
  };

{
  local vehicles = self,

  all: all,
  floor: floor,
  middle: middle,
  place: place,
  path(vehicle): '/Garage/Bay/' + vehicle.key,
  // That path under each of them.
  each(path): [vehicles.path(vehicle) + '/' + path for vehicle in all],
}
