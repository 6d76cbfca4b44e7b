// Moves (see kit/fleet/moves.libsonnet) told by where the tool should be, from the vehicle's own origin.
local pi = std.acos(-1);
local degrees(radians) = radians * 180 / pi;
local between(a, b) = [b[0] - a[0], b[1] - a[1]];
local length(v) = std.sqrt(v[0] * v[0] + v[1] * v[1]);
local bearing(v) = (if v[1] < 0 then -1 else 1) * degrees(std.acos(v[0] / length(v)));
local shortWay(angle) = angle - 360 * std.floor(angle / 360 + 0.5);
local column(rows, i) = [row[i] for row in rows];

{
  // For a 'boom', an 'arm' and the part `tool` at its end. A key is [seconds, x, y, the tool's tilt], or
  // just [seconds] for the pose in which it is drawn.
  reach(sheet, tool, keys):
    local shoulder = sheet.part.boom.at;
    local boom = between(shoulder, sheet.part.arm.at), arm = between(sheet.part.arm.at, sheet.part[tool].at);
    local a = length(boom), b = length(arm);
    local elbowSide = std.sign(boom[1] * arm[0] - boom[0] * arm[1]);
    local angles(key) =
      local span = between(shoulder, key[1:3]);
      local d = std.min(length(span), a + b - 0.01);
      local corner(near, opposite) = degrees(std.acos((near * near + d * d - opposite * opposite) / (2 * near * d)));
      local boomTurn = shortWay(bearing(span) + elbowSide * corner(a, b) - bearing(boom));
      local armTurn = shortWay(bearing(span) - elbowSide * corner(b, a) - bearing(arm));
      [boomTurn, armTurn - boomTurn, key[3] - armTurn];
    local poses = [if std.length(key) == 1 then [0, 0, 0] else angles(key) for key in keys];
    { times: column(keys, 0), boom: column(poses, 0), arm: column(poses, 1), [tool]: column(poses, 2) },

  // For the crane. A key is [seconds, the pulley's x, its y, the y of the hook's tip], or [seconds].
  hoist(sheet, keys):
    local part = sheet.part;
    local boom = between(part.boom.at, part.pulley.at);
    local cable = part.pulley.at[1] - part.hook.at[1], hang = part.pulley.at[1] - part.tip.at[1];
    local pose(key) =
      local span = between(part.boom.at, key[1:3]);
      [bearing(span) - bearing(boom), length(span) - length(boom), key[2] - hang - key[3]];
    local poses = [if std.length(key) == 1 then [0, 0, 0] else pose(key) for key in keys];
    local turns = column(poses, 0), slides = column(poses, 1), drops = column(poses, 2);
    {
      slides:: slides,
      times: column(keys, 0),
      boom: turns,
      pulley: [-turn for turn in turns],
      ram: [1.2 * turn for turn in turns],
      'ram.scale': [1 + turn / 110 for turn in turns],
      'jib.x': [slide * boom[0] / length(boom) for slide in slides],
      'jib.y': [slide * boom[1] / length(boom) for slide in slides],
      'cable.scaleY': [1 + drop / cable for drop in drops],
      'hook.y': [-drop for drop in drops],
    },
}
