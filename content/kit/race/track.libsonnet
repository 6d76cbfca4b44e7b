// A land's track: its ground and all that stands on it, in world units. The race starts at x = 0.
local kit = import '../kit.libsonnet';
local hills = import 'hills.libsonnet';

local zoom = 3;  // the race camera sees three times as far as the pictures were drawn for
local from = -50, to = 3800;
local length = 3700;
local finishLine = length - 26;
local stretch = 50;
local groundGroup = 2;  // pick-ups share it, as they need not hear of the ground
local order = { roadside: -350, ground: -300, glow: -270, pickUp: 60 };

local every(step, first, last) = [first + step * i for i in std.range(0, std.floor((last - first) / step))];
// Looks random, from 0 to 1.
local scatter(n) = std.abs(std.sin(n * 12.9898) * 43758.5453) % 1;

// The heights of a row of coins above the road.
local coinRows = [
  [[3, 3, 3, 3, 3], [3, 4.2, 5, 4.2, 3]],
  [[3, 4.4, 3, 4.4, 3], [3, 3.5, 4, 4.5, 5]],
  [[5, 4, 3, 4, 5], [3.4, 3.4, 3.4, 3.4, 3.4]],
];

function(land)
  local heights = hills.heights(land.opening, land.hills, from, 50, finishLine - 40, to);
  local heightAt(x) = heights[std.floor(x) - from];
  // On a slope it stands as low as its downhill foot.
  local standing(name, sprite, x, size=1) =
    kit.picture(name, sprite, [x, std.min(heightAt(x - 1), heightAt(x + 1))]) {
      scale: zoom * size,
      order: order.roadside,
      [if land.isNight && name != 'lamp' then 'SpriteRenderer']+: { color: land.light },
    };

  // Sorts the objects that `between(left, right)` gives into stretches that show only near the camera.
  local alongTheWay(name, between) = kit.group(name, [
    kit.group(std.toString(left), between(left, left + stretch), [0, 0]) + kit.hidden
    for left in every(stretch, 0, length)
  ]) { Stretches: { length: stretch } };
  local within(xs, left, right) = [x for x in xs if x >= left && x < right];

  local prop(x) =
    local n = std.floor(x / 12.5), kind = land.roadside[n % std.length(land.roadside)];
    standing(kind, 'race/roadside/' + kind, std.floor(x + 6 * scatter(n) - 3), 0.85 + 0.3 * scatter(n + 0.5)) {
      [if kind == 'lamp' then 'children']:
        [kit.picture('glow', 'race/sky/glow', [0, 1.68]) { order: order.glow - order.roadside }],
    };
  local pickUp(sprite, type, x, above) = kit.picture(sprite, 'race/track/' + sprite, [x, heightAt(x) + above]) {
    scale: zoom,
    order: order.pickUp,
    CircleCollider: { radius: 0.4, group: groundGroup },
    ScoreItem: { type: type },
  };

  local cans = every(land.fuelEvery, 245, length - 100);
  local milestones = every(500, 500, length);
  local roadside = alongTheWay('roadside', function(left, right)
    [prop(x) for x in every(12.5, left + 6, right) if std.abs(x - finishLine) > 14]
    + [standing('milestone', 'race/track/flag', x) for x in within(milestones, left, right)]
    + [pickUp('fuel', 'Fuel', x, 3.4) { CircleCollider+: { radius: 1 } } for x in within(cans, left, right)]);
  local coins(layout) = alongTheWay('coins%d' % layout, function(left, right)
    local row = coinRows[layout][left / stretch % 2];
    if right > finishLine then []
    else [pickUp('coin', 'Coin', left + 22 + 3 * i, row[i]) for i in std.range(0, std.length(row) - 1)]);

  local cover(name) = {
    name: name,
    at: [0, 0],
    scale: zoom,
    order: order.ground,
    Mesh: { sprite: 'race/%s_ground/%s' % [land.art, name], color: land.light },
    GroundCover: { ground: 'ground' },
  };
  local wall(x) = kit.area('wall', [2, 60], [x, heightAt(x)]) { BoxCollider+: { isTrigger: false, friction: 0 } };

  {
    zoom: zoom,
    length: length,
    heightAt: heightAt,
    coins: std.makeArray(std.length(coinRows), coins),
    track: kit.group('Track', [
      { name: 'ground', tag: 'Ground', at: [from, 0], GroundCollider: { heights: heights, friction: 1, group: groundGroup } },
      cover('path'),
      cover('cap'),
      wall(-12),
      wall(to - 20),
      standing('barrier', 'props/common/barrier', -13, 0.9),
      standing('sign', 'race/track/sign', 5.5),
      roadside,
      standing('finish', 'race/track/finish', finishLine, 0.8) {
        DeepBoxCollider: { size: [0.5, 20], depth: 4, group: groundGroup },
        FinishTrigger: { finishMenu: 'cheer' },
      },
    ]),
  }
