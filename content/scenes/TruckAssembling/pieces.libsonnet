// Cuts a vehicle of the fleet into a puzzle: a base that is there from the start, and loose pieces.
// A piece has its parts' `ids`, its `middle` and `size` in the sheet, and `isWheel`.
local kit = import 'kit/kit.libsonnet';

function(vehicle)
  local sheet = vehicle.sheet;
  local part = sheet.part;
  local paintOrder = { [sheet.parts[i]]: i for i in std.range(0, std.length(sheet.parts) - 1) };
  local wheels = [wheel.id for wheel in vehicle.wheels];
  local isWheel(id) = std.member(wheels, id);
  // Second frames come with their first; parts that start hidden are left out.
  local isSeen(id) = !std.endsWith(id, '2') && !std.objectHas(std.get(part[id], 'data', {}), 'hidden');
  local groups = [std.filter(isSeen, ids) for ids in vehicle.pieces];
  local hasWheel(ids) = std.filter(isWheel, ids) != [];

  local lifeOf(id) =
    if id == 'eyes' then { EyeClose: { closeEye: 'lids' } }
    else if !std.objectHas(part, id + '2') then {}
    else {
      children: [
        kit.picture('second', part[id + '2'].sprite, kit.minus(part[id + '2'].at, part[id].at))
        + { SpriteRenderer+: { enabled: false } },
      ],
      chain: { enabled: false },
      Stagehand: { cues: [{ shown: ['/trucks/%s/whole' % vehicle.key], actions: { call: 'chain.enable', on: '.' } }] },
    };

  local piece(ids) =
    local reach(id, axis, side) = side * (part[id].at[axis] + part[id].centre[axis]) + part[id].size[axis] / 2;
    local edge(axis, side) = side * std.foldl(std.max, [reach(id, axis, side) for id in ids], -1e9);
    local box = [[edge(axis, -1), edge(axis, 1)] for axis in [0, 1]];
    local wheel = isWheel(ids[0]);
    local middle = if wheel then part[ids[0]].at else [(span[0] + span[1]) / 2 for span in box];
    local picture(id, colour) = kit.picture(id, part[id].sprite, kit.minus(part[id].at, middle)) {
      order: paintOrder[id],
      SpriteRenderer+: { color: colour },
      [if id == 'lids' then 'hidden']: true,
    };
    {
      ids: ids,
      isWheel: wheel,
      middle: middle,
      size: [span[1] - span[0] for span in box],
      // Its sprites around its middle.
      still(colour='#ffffff'):: [picture(id, colour) for id in ids if id != 'lids'],
      // The same with eyes that blink, and with a track, drum or auger that runs when the truck is whole.
      pictures(colour='#ffffff'):: [picture(id, colour) + lifeOf(id) for id in ids],
    };

  // A wheel has to spin alone, so a mudguard that is drawn with it stays on the base.
  local guards = [id for ids in groups[1:] if hasWheel(ids) for id in ids if !isWheel(id)];
  {
    base: piece(groups[0] + guards),
    loose: [piece(ids) for ids in groups[1:] if ids != [] && !hasWheel(ids)] + [piece([id]) for id in wheels],
  }
