// What the vehicles tow and carry. An implement's root is its hitch or hinge, so it goes straight onto a mark:
//
//   local plough = implements.plough('Plough');
//   fleet.tractor('Tractor', parts={ hitch: { children: [plough] } })
//   plough + { Animation: { clips: [plough.clip(length=1, loop=true)] } }
//
// The arguments, `.path`, `.where` and `.clip` are those of rig.libsonnet. Towed ones trail to the left, and
// stand on the ground when their root is 0.64 above it.
local rig = import 'rig.libsonnet';

local thereAndBack = [0, 0.4, 0.6, 1];
local quiver(by) = [0, by, 0, by, 0];
local quarters = [0, 0.25, 0.5, 0.75, 1];
local turning(turns) = { times: [0, 1], ease: 'linear' } + { [id]: [0, -360 * turns[id]] for id in std.objectFields(turns) };

local machines = {
  plough: {
    sheet: import 'art/fleet/implements/plough.json',
    job: 'plough',
    work: {
      plough: { times: quarters, frame: [3, 5, 3, 5, 3] },
      lift: { times: thereAndBack, frame: [0, -16, -16, 0] },
    },
  },
  seeder: {
    sheet: import 'art/fleet/implements/seeder.json',
    job: 'roll',
    work: { roll: turning({ wheel: 1 }), empty: { times: [0, 1], 'seed.y': [0, -0.36] } },
  },
  sprayer: {
    sheet: import 'art/fleet/implements/sprayer.json',
    job: 'spray',
    work: {
      roll: turning({ wheel: 1 }),
      spray: {
        times: quarters,
        ease: 'linear',
        wheel: [-360 * t for t in quarters],
        'spray.shown': [true for t in quarters],
        'spray.scaleY': [1, 0.85, 1, 0.85, 1],
      },
    },
  },
  trailer: {
    sheet: import 'art/fleet/implements/trailer.json',
    job: 'tip',
    work: { roll: turning({ wheel_rear: 1, wheel_front: 1 }), tip: { times: thereAndBack, bed: [0, 34, 34, 0] } },
  },
  mower: {
    sheet: import 'art/fleet/implements/mower.json',
    job: 'roll',
    work: { roll: turning({ wheel: 1, reel: 2 }) },
  },
  linePainter: {
    sheet: import 'art/fleet/implements/line_painter.json',
    job: 'roll',
    work: { roll: turning({ wheel: 1, roller: 1 }) },
  },
  treeShaker: {
    sheet: import 'art/fleet/implements/tree_shaker.json',
    job: 'shake',
    work: {
      grip: { times: thereAndBack, jaw_upper: [24, -8, -8, 24], jaw_lower: [-24, 8, 8, -24] },
      shake: { times: quarters, 'head.x': quiver(-0.14) },
    },
  },
  grab: {
    sheet: import 'art/fleet/implements/grab.json',
    job: 'grip',
    work: { grip: { times: thereAndBack, jaw_left: [-32, 8, 8, -32], jaw_right: [32, -8, -8, 32] } },
  },
  breaker: {
    sheet: import 'art/fleet/implements/breaker.json',
    job: 'hammer',
    work: { hammer: { times: quarters, 'chisel.y': quiver(0.24) } },
  },
};

local placer(machine) = function(name, at=[0, 0], children=[], parts={}, without=[], pose=null)
  rig(machine).place(name, at, children, parts, without, pose=pose, still=true);

{ [key]: placer(machines[key]) for key in std.objectFields(machines) } + {
  names: std.objectFields(machines),
}
