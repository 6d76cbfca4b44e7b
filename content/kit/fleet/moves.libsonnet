// A move is a table of poses over the times 0 to 1:
//   { times: [0, 0.4, 1], boom: [0, 20, 0], 'hook.y': [0, -1, 0], ease: 'linear' }
// A bare part id is its angle; x and y count from where the part is drawn; shown is 0 or 1.
local isChannel(key) = key != 'times' && key != 'ease';

local sample(times, values, time, jumps) =
  local later = [i for i in std.range(1, std.length(times) - 1) if times[i] > time];
  if later == [] then values[std.length(values) - 1]
  else
    local i = later[0];
    if jumps then values[i - 1]
    else values[i - 1] + (values[i] - values[i - 1]) * (time - times[i - 1]) / (times[i] - times[i - 1]);

local channels(move) = [
  local words = std.split(key, '.') + ['angle'];
  { part: words[0], property: words[1], at(time):: sample(move.times, move[key], time, words[1] == 'shown') }
  for key in std.objectFields(move)
  if isChannel(key)
];

local rest = { x: 0, y: 0, angle: 0, scale: 1, scaleX: 1, scaleY: 1, shown: null };

{
  // How a move holds one part at a time.
  pose(move, time)::
    local all = channels(move);
    function(id) rest + { [c.property]: c.at(time) for c in all if c.part == id },

  // The tracks that play the stretch `span` of a move in `length` seconds, for the parts in `places`.
  tracks(move, length, span, places, prefix)::
    local from = span[0], to = span[1];
    local times = [from] + [t for t in move.times if t > from && t < to] + [to];
    [
      local place = places[c.part];
      local value(t) =
        if c.property == 'x' then place.at[0] + c.at(t)
        else if c.property == 'y' then place.at[1] + c.at(t)
        else c.at(t);
      {
        on: prefix + place.path,
        property: c.property,
        keys: [[length * (t - from) / (to - from), value(t)] for t in times],
        ease: std.get(move, 'ease', 'smooth'),
      }
      for c in channels(move)
      if std.objectHas(places, c.part)
    ],

  // Where a part's pivot is carried to by a pose, from the sheet's origin.
  reach(skeleton, pose, id)::
    local carry(point, id) =
      if id == '' then point
      else
        local bone = skeleton.bone(id), held = pose(id);
        local turn = held.angle * std.acos(-1) / 180;
        local x = (point[0] - bone.at[0]) * held.scale * held.scaleX;
        local y = (point[1] - bone.at[1]) * held.scale * held.scaleY;
        carry([
          bone.at[0] + held.x + x * std.cos(turn) - y * std.sin(turn),
          bone.at[1] + held.y + x * std.sin(turn) + y * std.cos(turn),
        ], bone.parent);
    carry(skeleton.bone(id).at, id),
}
