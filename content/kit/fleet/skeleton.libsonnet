// What a sheet's drawing says about the machine: which part hangs on which, its wheels, pieces and bounds.
// Results are bound to locals because Jsonnet works a local out once, and a field every time it is read.
function(sheet)
  local drawn(id) = std.objectHas(sheet.part, id);
  local isWheel(id) = std.startsWith(id, 'wheel_') && !std.objectHas(sheet.part[id], 'parent');
  local firstFrame(id) = std.substr(id, 0, std.length(id) - 1);
  local isSecondFrame(id) = std.endsWith(id, '2') && drawn(firstFrame(id));
  local face = { pupils: 'eyes', lids: 'eyes', eyes: 'cab' };

  local parentOf(id) =
    if isSecondFrame(id) then firstFrame(id)
    else if isWheel(id) then 'tyres'
    else if std.objectHas(sheet.part[id], 'parent') then sheet.part[id].parent
    else if std.objectHas(face, id) && drawn(face[id]) then face[id]
    else '';

  local bone(order, id) =
    local part = { sprite: null, data: {} } + sheet.part[id];
    local parent = parentOf(id), secondFrame = isSecondFrame(id);
    part { id: id, order: order, parent: parent, isSecondFrame: secondFrame, flips: drawn(id + '2') };
  local unseen(id, parent, at, order) =
    { id: id, parent: parent, at: at, order: order, sprite: null, data: {}, isSecondFrame: false, flips: false };

  local bones =
    std.mapWithIndex(bone, sheet.parts)
    + [unseen('tyres', '', [0, 0], 0)]
    + (if drawn('exhaust') then [unseen('smoke', 'exhaust', sheet.part.exhaust.at, 0)] else []);
  local byId = { [b.id]: b for b in bones };
  local below = {
    [pair[0]]: pair[1]
    for pair in [[id, [b.id for b in bones if b.parent == id]] for id in [''] + [b.id for b in bones]]
  };

  local solid = [b for b in bones if b.sprite != null && b.id != 'shadow'];
  local edge(axis, side) =
    side * std.foldl(std.max, [side * (b.at[axis] + b.centre[axis]) + b.size[axis] / 2 for b in solid], -1e9);
  local bounds = { left: edge(0, -1), right: edge(0, 1), bottom: edge(1, -1), top: edge(1, 1) };
  local wheels = [{ id: b.id, sprite: b.sprite, at: b.at, radius: b.at[1] } for b in bones if b.parent == 'tyres'];
  local pieceOf(b) = std.parseInt(std.get(b.data, 'piece', '0'));
  local pieces = [[b.id for b in solid if pieceOf(b) == n] for n in std.set([pieceOf(b) for b in solid])];

  {
    has(id):: std.objectHas(byId, id),
    bone(id):: if self.has(id) then byId[id] else error '%s has no part "%s"' % [sheet.name, id],
    // The parts that hang on a part; '' is the root.
    below(id):: below[id],
    bounds: bounds,
    wheels: wheels,
    pieces: pieces,
  }
