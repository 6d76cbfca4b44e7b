// Three cars are stuck in the mud. The crane lifts each onto a carrier, and a house goes up beside the clear road.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local hoisting = import 'kit/hoisting.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local works = import 'kit/works.libsonnet';

local ground = -2.1, lead = 3, reach = 4;
local all = [0, 1, 2];
// Manager counts a car three seconds after it brings the pedal back, so the drive to the next must take longer.
local stop(i) = -1.5 + 13 * i;
local carScale = 0.72, carHeight = 1.42;
local car(i, at=[0, 0]) = [fleet.blueCar, fleet.yellowCar, fleet.greenCar][i]('car', at, still=true) { scale: carScale };
local crane = hoisting.crane(std.map(car, all), carHeight);

// Manager brings the carrier's root to six units from the crane's.
local bed = 1.2, level = ground - site.entry[1];
local flatbed = fleet.towTruck('flatbed', [reach - 6 + 1.1, level], mover=false, without=['boom'], parts=works.rolling(fleet.byName.towTruck));
local cars = kit.group('cars', [car(i) { name: 'car%d' % i, order: 50 } + kit.hidden for i in all], [reach - 6, level + bed]);
local carrier = kit.group('Carrier', [cars, flatbed, kit.mark('noTyres')], [60, site.entry[1]]) {
  order: -60,
  CarController: { TyresParent: 'noTyres' },
};
// It hangs back until the car is in the air, and is well out of sight before Manager stops it.
local lagging(part) = kit.track('x', [
  [key[0], part.at[0] + key[1]]
  for key in [[0, 2.4], [1.5, 2.4], [2.3, 0], [4.7, 0], [9, 24]]
], on='/Carrier/' + part.name);

local lift = crane.clip(
  [[0], [0.7, reach, 1.1, 4.6], [1.2, reach, 0, 4.6], [1.9, reach, 1.8, 5], [2.3, reach, 1.8, 5], [2.7, reach, bed, 5], [4.2], [9]],
  [works.at(2.7, audio.play('/thud')), works.at(4.6, audio.play('/horn'))],
) + { tracks+: std.map(lagging, [cars, flatbed]) };

local spot(i) = works.spot('spot%d' % i, stop(i), [stop(i) + reach, ground], works.button('block', 'lift', [1.6, 2.6]), [
  car(i, [0, -0.08]) + kit.plays(0.5, [kit.track('angle', [[0, -4], [0.25, -1], [0.5, -4]])], loop=true),
  works.prop('splashes', hoisting.art('splashes'), [0, -0.08], kit.order.prop),
  effects.pour('spray', at=[-0.8, 0.1], drop=1.6) + effects.tuned({ rate: 12, direction: [115, 150], speed: [2, 3.4] }),
], parks=[-4, 0], rollIn=0.7, delay=0.9);

local plot(i) = kit.group('plot%d' % i, [
  works.prop('mud', hoisting.art('mud'), order=kit.order.ground),
  effects.clods('clods') + audio.source('clods', 'splash'),
  works.prop('slab', house.art('slab'), [1.4, 1.05], kit.order.ground, [0.62, 0.5]),
  works.prop('bricks', 'props/common/brick_stack', [2.2, 1.2], kit.order.ground, 0.5),
  house.rising('house', [1.4, 1.15], colours=house.colours[i], start=4, pace=0.16) { scale: 0.8, order: kit.order.ground + 1 },
], [stop(i) + reach, ground]) {
  Animation: { clip: { length: 5.5, tracks: [kit.track('scale', [[4.4, 1], [5.5, 0]], on='mud')] } },
  Stagehand: { cues: [{
    gone: ['/spots/spot%d' % i],
    actions: [effects.play('clods'), audio.play('clods'), { show: 'house' }, works.tell('.', 'Animation.play')]
             + (if i == 2 then [works.noPedals] else []),
  }] },
};

kit.scene(
  cameraAt=[works.start + lead, 0],
  backdrop=backdrops.field(ground=ground, from=-6, to=stop(2) + lead, road='asphalt'),
  objects=[
    works.vehicle(works.bumper('CraneBody')),
    works.escort(lead),
    kit.group('Arm', [crane.rig], [works.start - 2, ground]) + works.follows() + { Animation: { clip: lift } },
    carrier,
    kit.group('plots', std.map(plot, all)),
    kit.group('spots', std.map(spot, all)),
    audio.source('thud', 'clank'),
    audio.source('horn', 'horn'),
    hints.hand(works.cues(['spots/spot%d' % i for i in all])),
    works.canvas('Crane1'),
  ] + works.manager({ DumpTruck: 'Carrier', CraneButton: 'noButton' }),
)
