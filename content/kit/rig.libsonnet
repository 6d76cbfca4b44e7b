// Puts a sheet together as a tree of objects, each part on its hinge. `rig({sheet, work, job})` gives
// `place(name, at, ...)` and the sheet's `bounds`, `wheels` and `pieces`. Arguments of `place`:
//
//   children  The root's first children, in order; parts not named follow them. An entry is a part's id, a
//             part with changes ({part: 'bed', name: 'Tray', Drag: {}, children: [...]}) or an object of your
//             own, whose children may be parts too. Wherever a part is put it keeps its place and paint order.
//             Besides the sheet's parts there are 'tyres' (the wheels' parent) and 'smoke'.
//   parts     The same changes by id, for parts left where they hang: {cargo: {children: [sack]}}.
//             Your objects are painted with the part they hang on; on the root, order 49 is in front of all.
//   without   Parts to leave out, with all that hangs on them.
//   shift     Moves the drawing against the root.
//   pose      [move, time]: holds the parts as the move has them at a time from 0 to 1.
//   mover     false leaves the CarController out.
//   still     true leaves out mover, smoke and wandering pupils: for menu tiles and props.
//
// The placed object also answers (a move is a name in `work`, or a table as in fleet/moves.libsonnet):
//   .path(id)                     the path from the root to a part
//   .where(id, move, time)        a part's pivot from the root, at rest or during a move
//   .clip(move, length, events, loop, span, prefix)
//                                 a clip for an Animation or Animator on the root or any part. span=[0, 0.5]
//                                 plays the first half; prefix='Digger/' plays it from outside the vehicle.
local effects = import 'effects.libsonnet';
local moves = import 'fleet/moves.libsonnet';
local skeletonOf = import 'fleet/skeleton.libsonnet';

local plus(a, b) = [a[0] + b[0], a[1] + b[1]];
local minus(a, b) = [a[0] - b[0], a[1] - b[1]];
local has = std.objectHas;
local present(entries) = [e for e in entries if e != null];
local childrenOf(entry) = if has(entry, 'children') then present(entry.children) else [];
local idOf(entry) = if std.isString(entry) then entry else if has(entry, 'part') then entry.part else null;
local partsIn(entries) = std.flattenArrays([
  (if idOf(e) == null then [] else [idOf(e)]) + (if std.isString(e) then [] else partsIn(childrenOf(e)))
  for e in entries
]);

// EyeMovement roams 0.1 each way in its parent's units, more than an eye has room for.
local gazeScale = 0.4;
local noMove = { times: [0, 1] };

// The components that make a part what it is.
local dress(bone, places, still) =
  local picture = { SpriteRenderer: { sprite: bone.sprite, [if bone.isSecondFrame then 'enabled']: false } };
  if bone.id == 'smoke' then effects.smoke('smoke')
  else if bone.sprite == null then {}
  else if bone.id == 'pupils' && !still then {
    scale: gazeScale,
    children: [picture { name: 'gaze', scale: 1 / gazeScale, EyeMovement: {} }],
  }
  else picture {
    [if bone.id == 'lids' || has(bone.data, 'hidden') then 'hidden']: true,
    [if bone.id == 'eyes' && has(places, 'lids') then 'EyeClose']: { closeEye: places.lids.path },
    [if bone.flips && has(places, bone.id + '2') then 'chain']: { enabled: false },
  };

local hold(at, held) = {
  at: plus(at, [held.x, held.y]),
  angle: held.angle,
  [if held.scale * held.scaleX != 1 || held.scale * held.scaleY != 1 then 'scale']:
    [held.scale * held.scaleX, held.scale * held.scaleY],
  [if held.shown != null then 'hidden']: held.shown == 0,
};

function(machine)
  local skeleton = skeletonOf(machine.sheet);
  local moveOf(move) = if std.isString(move) then machine.work[move] else move;

  { work: {} } + machine + {
    bounds: skeleton.bounds,
    wheels: skeleton.wheels,
    pieces: skeleton.pieces,

    place(name, at=[0, 0], children=[], parts={}, without=[], shift=[0, 0], pose=null, mover=true, still=false)::
      local first = present(children);
      local named = partsIn(first + std.flattenArrays([childrenOf(parts[id]) for id in std.objectFields(parts)]));
      local taken = { [id]: true for id in std.set(named + without + (if still then ['smoke'] else [])) };

      // A flip-book's second frame has to be its first child.
      local entriesUnder(id, listed) =
        local left = [part for part in skeleton.below(id) if !has(taken, part)];
        local second = id + '2';
        [part for part in left if part == second] + listed + [part for part in left if part != second];

      // `above` is the parent's path, and its position and order from the root.
      local lay(entry, above) =
        local id = idOf(entry);
        local own =
          if id == null then entry
          else { name: id } + (if has(parts, id) then parts[id] else {}) + (if std.isString(entry) then {} else entry);
        local bone = skeleton.bone(id);
        local at = if id == null then plus(above.at, std.get(own, 'at', [0, 0])) else plus(bone.at, shift);
        local order = if id == null then above.order + std.get(own, 'order', 0) else bone.order;
        local path = above.prefix + own.name;
        local here = { prefix: path + '/', at: at, order: order };
        local below = [lay(e, here) for e in if id == null then childrenOf(own) else entriesUnder(id, childrenOf(own))];
        { id: id, own: own, bone: bone, path: path, at: minus(at, above.at), order: order - above.order, below: below };
      local tree = [lay(e, { prefix: '', at: [0, 0], order: 0 }) for e in entriesUnder('', first)];

      local flatten(nodes) = std.flattenArrays([[node] + flatten(node.below) for node in nodes]);
      local places = { [node.id]: node for node in flatten(tree) if node.id != null };
      local held = moves.pose(moveOf(pose[0]), pose[1]);

      local build(node) =
        local below = [build(child) for child in node.below];
        if node.id == null then node.own { [if below != [] then 'children']: below }
        else
          local dressed = dress(node.bone, places, still);
          local all = childrenOf(dressed) + below;
          dressed { at: node.at, order: node.order }
          + (if pose == null then {} else hold(node.at, held(node.id)))
          + node.own
          + { part:: null, children: all };
      local built = [build(node) for node in tree];

      local wired = { TyresParent: 'tyres', Chain: 'track', smoke: 'smoke' };
      {
        name: name,
        at: at,
        children: built,
        [if mover && !still then 'CarController']:
          { [field]: places[wired[field]].path for field in std.objectFields(wired) if has(places, wired[field]) },

        path(id):: places[id].path,
        where(id, move=noMove, time=0):: plus(shift, moves.reach(skeleton, moves.pose(moveOf(move), time), id)),
        clip(move=machine.job, length=2, events=[], loop=false, span=[0, 1], prefix=''):: {
          length: length,
          loop: loop,
          tracks: moves.tracks(moveOf(move), length, span, places, prefix),
          events: events,
        },
      },
  }
