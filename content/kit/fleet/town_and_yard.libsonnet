// The vehicles of the yard and the town, and how each moves at work.

local bounce = [0, 0.14, -0.05, 0.03, 0];
local car(sheet) = {
  sheet: sheet,
  job: 'hop',
  work: {
    hop: { times: [0, 0.3, 0.6, 0.8, 1], 'cab.y': bounce, 'body.y': bounce },
  },
};

{
  bulldozer: {
    number: 9,
    sheet: import 'art/fleet/bulldozer.json',
    job: 'push',
    work: {
      push: { times: [0, 0.2, 0.5, 0.7, 1], arm: [0, -1, 14, 14, 0], blade: [0, 0, -4, -18, 0] },
      rip: { times: [0, 0.3, 0.7, 1], ripper: [0, 16, 16, 0] },
    },
  },
  forklift: {
    number: 10,
    sheet: import 'art/fleet/forklift.json',
    job: 'lift',
    work: {
      lift: { times: [0, 0.4, 0.6, 1], 'fork.y': [0, 1.35, 1.35, 0], mast: [0, 4, 4, 0] },
    },
  },
  towTruck: {
    number: 11,
    sheet: import 'art/fleet/tow_truck.json',
    job: 'lift',
    work: {
      // Lets the hook down behind the tail, then carries it up over the bed.
      lift: {
        times: [0, 0.25, 0.5, 0.75, 1],
        boom: [0, 52, 52, 0, 0],
        arm: [0, -60, -60, -30, 0],
        pulley: [0, 8, 8, 30, 0],
        'cable.scaleY': [1, 1, 2.2, 1, 1],
        'hook.y': [0, 0, -0.6, 0, 0],
      },
      ramp: { times: [0, 0.4, 0.6, 1], bed: [0, 22, 22, 0], 'bed.x': [0, -0.8, -0.8, 0], 'bed.y': [0, -0.34, -0.34, 0] },
    },
  },
  drillRig: {
    number: 12,
    sheet: import 'art/fleet/drill_rig.json',
    job: 'drill',
    // The auger turns while its `chain` is enabled.
    work: {
      drill: { times: [0, 0.5, 0.65, 1], 'drill.y': [0, -1.1, -1.1, 0], 'cable.scaleY': [1, 3.2, 3.2, 1] },
    },
  },
  wreckingCrane: {
    number: 13,
    sheet: import 'art/fleet/wrecking_crane.json',
    job: 'swing',
    work: {
      swing: { times: [0, 0.25, 0.5, 0.7, 0.87, 1], boom: [0, 4, -2, 0, 0, 0], chain: [0, -16, 42, -12, 7, 0] },
    },
  },
  fireEngine: {
    number: 14,
    sheet: import 'art/fleet/fire_engine.json',
    job: 'raise',
    work: {
      raise: {
        times: [0, 0.25, 0.45, 0.6, 0.8, 1],
        ladder: [0, 28, 28, 28, 28, 0],
        basket: [0, -28, -28, -28, -28, 0],
        'extension.x': [0, 0, 1.04, 1.04, 0, 0],
      },
    },
  },
  oilTanker: {
    number: 15,
    sheet: import 'art/fleet/tanker.json',
    job: 'pour',
    work: {
      pour: { times: [0, 0.3, 0.5, 0.7, 1], hose: [0, -50, -42, -50, 0] },
      fill: { times: [0, 0.2, 0.8, 1], hatch: [0, 110, 110, 0] },
    },
  },
  garbageTruck: {
    number: 16,
    sheet: import 'art/fleet/garbage_truck.json',
    job: 'collect',
    work: {
      collect: { times: [0, 0.35, 0.45, 0.55, 0.65, 1], arm: [0, -100, -100, -100, -100, 0], bin: [0, -25, -12, -25, -12, 0] },
      tip: { times: [0, 0.4, 0.6, 1], bed: [0, 22, 22, 0], hopper: [0, -70, -70, 0] },
    },
  },
  car: car(import 'art/fleet/car.json') { number: 17 },
  blueCar: car(import 'art/fleet/car_blue.json'),
  yellowCar: car(import 'art/fleet/car_yellow.json'),
  greenCar: car(import 'art/fleet/car_green.json'),
}
