// The crane at work on a site.
//
//   local crane = hoisting.crane(pictures, height);
//   crane.rig                     named 'rig'; its hook 'ExcavatorHand' holds the loads, hidden
//   crane.load(i)                 the path to one of them, from the rig's parent
//   crane.clip(keys, events)      for an Animation on the rig's parent
//
// A key is [seconds] for the crane at rest, or [seconds, x, the load's foot, the pulley's height], from where the
// crane stands; a fifth number rolls the crane that far forward, and x still counts from where it stood.
local arms = import 'arms.libsonnet';
local audio = import 'audio.libsonnet';
local fleet = import 'fleet.libsonnet';
local kit = import 'kit.libsonnet';
local works = import 'works.libsonnet';

local machine = fleet.byName.crane;
local sling = 0.3;

{
  art(part): 'sites/crane_loads/' + part,
  sounds: { DiggingSound: audio.once('clank') },
  pallet(at): works.prop('pallet', self.art('pallet'), at, kit.order.ground),

  // Mixin for the next load: its clip tosses it from the stock onto the pallet at `to`.
  tossed(from, to, scale): { at: from, scale: scale, Animation: { clip: { length: 0.9, tracks: [
    kit.track('x', [[0, from[0]], [0.9, to[0]]]),
    kit.track('y', [[0, from[1]], [0.6, to[1] + 0.9], [0.9, to[1]]]),
    kit.track('scale', [[0, scale], [0.6, 1]]),
  ] } } },

  // `pictures` are `height` tall and pivot at their foot.
  crane(pictures, height)::
    local rig = fleet.crane('rig', mover=false, parts=works.rolling(machine) + {
      boom: { children: [works.prop('section', 'lifter/building/section', [1.4, 0.54], -2, [0.01, 1]) { angle: 21 }] },
      tip: { name: 'ExcavatorHand', children: [
        kit.group('load%d' % i, [kit.group('slung', [
          works.prop('sling', 'lifter/building/sling', [0, 0.04], -1),
          pictures[i] { at: [0, -sling - height], order: 0 },
        ])]) + kit.hidden
        for i in std.range(0, std.length(pictures) - 1)
      ] },
    });
    local rolled(key) = if std.length(key) == 5 then key[4] else 0;
    local aimed(key) = if std.length(key) == 1 then key else [key[0], key[1] - rolled(key), key[3], key[2] + height + sling];
    {
      rig: rig,
      load(i):: 'rig/%s/load%d' % [rig.path('tip'), i],
      clip(keys, events=[])::
        local move = arms.hoist(machine.sheet, std.map(aimed, keys));
        local length = keys[std.length(keys) - 1][0];
        local along(value) = std.mapWithIndex(function(k, key) [key[0], value(k)], keys);
        rig.clip(move, length, events, span=[0, length], prefix='rig/') + { tracks+: [
          kit.track('scaleX', along(function(k) std.max(move.slides[k], 0) + 0.01), on='rig/%s/section' % rig.path('boom')),
          kit.track('x', along(function(k) rolled(keys[k])), on='rig'),
        ] },
    },
}
