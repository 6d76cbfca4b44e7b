// Vehicles 0 to 8. Moves are told in moves.libsonnet; most are at their height at time 0.5 and end at rest.
local nod = { times: [0, 0.25, 0.5, 0.75, 1], 'cab.y': [0, 0.04, 0, 0.04, 0] };
local roll = { times: [0, 1], wheel_rear: [0, -360], wheel_front: [0, -360], ease: 'linear' };
local thereAndBack = [0, 0.4, 0.6, 1];

// The crane's boom turns by `angle` and slides out by `reach`, while the hook hangs plumb `drop` lower.
local hoist(times, angle, reach, drop) =
  local cableLength = 0.7, slope = 21 * std.acos(-1) / 180;
  {
    times: times,
    boom: angle,
    pulley: [-a for a in angle],
    ram: [1.2 * a for a in angle],
    'ram.scale': [1 + a / 110 for a in angle],
    'jib.x': [r * std.cos(slope) for r in reach],
    'jib.y': [r * std.sin(slope) for r in reach],
    'cable.scaleY': [1 + d / cableLength for d in drop],
    'hook.y': [-d for d in drop],
  };

{
  dumpTruck: {
    number: 0,
    sheet: import 'art/fleet/dump_truck.json',
    job: 'tip',
    work: {
      tip: { times: thereAndBack, bed: [0, 36, 36, 0], gate: [0, -50, -44, 0] },
      // Tips, and the load slides out for good.
      unload: self.tip {
        'load.x': [0, -0.1, -0.9, -0.9],
        'load.y': [0, 0, -0.2, -0.2],
        'load.scale': [1, 1, 0, 0],
      },
    },
  },
  excavator: {
    number: 1,
    sheet: import 'art/fleet/excavator.json',
    job: 'dig',
    work: {
      dig: {
        times: [0, 0.2, 0.4, 0.6, 0.8, 1],
        boom: [0, 4, -34, -30, 6, 0],
        arm: [0, 36, 44, 14, 4, 0],
        bucket: [0, 40, 40, -40, -80, 0],
      },
      // Raises a full bucket and empties it over a truck's bed.
      pour: {
        times: [0, 0.35, 0.55, 0.7, 1],
        boom: [0, 14, 14, 14, 0],
        arm: [0, 44, 48, 48, 0],
        bucket: [0, -125, 10, 10, 0],
      },
      lift: { times: thereAndBack, boom: [0, 16, 16, 0], arm: [0, 20, 20, 0], bucket: [0, -100, -100, 0] },
    },
  },
  tractor: {
    number: 2,
    sheet: import 'art/fleet/tractor.json',
    job: 'chug',
    work: { chug: nod { 'hood.y': [0, 0.02, 0, 0.02, 0], 'stack.y': [0, -0.08, 0, -0.08, 0] }, roll: roll },
  },
  harvester: {
    number: 3,
    sheet: import 'art/fleet/harvester.json',
    job: 'reap',
    work: {
      reap: { times: [0, 1], reel: [0, -360], ease: 'linear' },
      lift: { times: thereAndBack, header: [0, 14, 14, 0] },
      pour: { times: thereAndBack, pipe: [0, -18, -18, 0], 'pipe.scale': [1, 1.3, 1.3, 1] },
    },
  },
  pickup: {
    number: 4,
    sheet: import 'art/fleet/pickup.json',
    job: 'bounce',
    work: { bounce: nod { 'load.y': [0, 0.1, 0.22, 0.1, 0], load: [0, 3, 0, -3, 0] }, roll: roll },
  },
  backhoe: {
    number: 5,
    sheet: import 'art/fleet/backhoe.json',
    job: 'dig',
    work: {
      dig: {
        times: [0, 0.2, 0.4, 0.6, 0.8, 1],
        boom: [0, 14, 58, 52, 8, 0],
        arm: [0, -44, -62, -28, -14, 0],
        bucket: [0, -40, -40, 40, 80, 0],
      },
      lift: { times: thereAndBack, loader: [0, 62, 62, 0], scoop: [0, -30, -30, 0] },
      pour: { times: [0, 0.35, 0.55, 0.7, 1], loader: [0, 66, 66, 66, 0], scoop: [0, -34, -120, -120, 0] },
    },
  },
  mixer: {
    number: 6,
    sheet: import 'art/fleet/mixer.json',
    job: 'pour',
    // The drum turns while its `chain` is enabled.
    work: { pour: { times: thereAndBack, chute: [0, 16, 16, 0], 'chute.scale': [1, 1.25, 1.25, 1] } },
  },
  roller: {
    number: 7,
    sheet: import 'art/fleet/roller.json',
    job: 'roll',
    work: { roll: roll, chug: nod },
  },
  crane: {
    number: 8,
    sheet: import 'art/fleet/crane.json',
    job: 'lift',
    work: {
      lift: hoist(thereAndBack, angle=[0, 18, 18, 0], reach=[0, 1.2, 1.2, 0], drop=[0, 0.8, 0.8, 0]) {
        'legs.y': [0, -0.46, -0.46, 0],
      },
      // Lets the hook down to the ground and winds it up again.
      lower: hoist(thereAndBack, angle=[0, 0, 0, 0], reach=[0, 0.6, 0.6, 0], drop=[0, 2, 2, 0]),
      swing: hoist([0, 0.3, 0.7, 1], angle=[0, 24, 4, 0], reach=[0, 0.6, 1.8, 0], drop=[0, 0, 1.2, 0]),
    },
  },
}
