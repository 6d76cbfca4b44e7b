// The excavator's arm, for sites that aim it at their own things and change its tool.
local arms = import 'arms.libsonnet';
local fleet = import 'fleet.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local site = import 'site.libsonnet';
local ui = import 'ui.libsonnet';

local part = fleet.byName.excavator.sheet.part;
local wrist = [part.bucket.at[axis] - part.arm.at[axis] for axis in [0, 1]];

// The joints' angles that bring the wrist to a point (from the middle of the tracks), with the tool at `tilt`.
local reach(x, y, tilt=0) =
  local move = arms.reach(fleet.byName.excavator.sheet, 'bucket', [[0, x, y, tilt]]);
  { boom: move.boom[0], arm: move.arm[0], tool: move.bucket[0] };

{
  reach: reach,
  // Where a tool hangs on the part 'arm'.
  wrist: wrist,

  // Children for fleet.excavator. The boom is named 'Arm', and held at `rest`: [x, y, tilt].
  bumper(x): kit.mark('ExcavatorBody', [x, 0]) + kit.reports([0.2, 2]),
  boom(rest, tools, animation):
    local pose = reach(rest[0], rest[1], rest[2]);
    { part: 'boom', name: 'Arm', angle: pose.boom, Animation: animation, children: [
      { part: 'arm', angle: pose.arm, children: [tool { angle: pose.tool } for tool in tools] },
    ] },

  // Tracks for a clip on the boom, through keys of [time, x, y, tilt]; `tool` is a child of its part 'arm'.
  tracks(tool, keys): [
    kit.track('angle', [[key[0], reach(key[1], key[2], key[3])[joint[0]]] for key in keys], on=joint[1])
    for joint in [['boom', '.'], ['arm', 'arm'], ['tool', 'arm/' + tool]]
  ],

  // The hidden board 'ChangingPop', on which `tool` (hanging from its root) is dragged onto the arm in place
  // of the bucket.
  toolChange(tool, at):
    local scale = 1.25, joint = [-1.25, 0.45], grip = 0.75;
    local bone(name, id, offset) =
      kit.picture(name, part[id].sprite, [joint[0] - offset[0], joint[1] - offset[1]]) { order: 2 };
    kit.group('ChangingPop', [
      ui.panel('board', [], size=[500, 470]) { scale: 0.01 },
      bone('arm', 'arm', [0.9 * length for length in wrist]) { scale: 0.9 },
      bone('ExHand', 'bucket', [0, 0]) + kit.box([0.6, 1], [0, -0.4]) + { scale: scale, Body: { gravityScale: 0 } },
      site.landing(
        kit.group('picker', [tool { at: [0, grip] }]) + kit.draggable([1.5, 1.8]) + kit.pulses,
        lands=[-0.2, -1],
        at=[joint[0], joint[1] - grip * scale],
        from=[1.95, 0.35],
        scale=scale,
      ),
    ], at) + kit.hidden + kit.popsIn() + { order: kit.order.prop },
  toolChangeCue: hints.drag('ChangingPop/pickerPlace/picker', to='ChangingPop/ExHand'),
}
