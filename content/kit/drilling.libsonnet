// The drill rig and its four holes. Something rises from each as the auger leaves it.
//
//   local row = drilling.row(ground=-2, first=-2, gap=4.6, lane=0.1);
//   row.machine, [row.spot(i, risen) for i in row.all], works.vehicle(mover=row.mover)
//
// `first` is the root's first stop, and `lane` how far above the tracks the holes lie.
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local kit = import 'kit.libsonnet';
local works = import 'works.libsonnet';

local auger = 2.25;
local creep = 1;  // Manager moves the root on by this before the auger goes down
local standsOff = -1.1;

{
  art(part): 'sites/piles/' + part,
  // Mixin: grows out of the ground when shown.
  rises: kit.plays(0.5, [kit.track('scaleY', [[0, 0], [0.5, 1]], ease='outBack')]),

  row(ground, first, gap, lane):: {
    local row = self,
    local buried = { SpriteRenderer+: { mask: 'outside', maskedBy: 'earth' } },
    local rig = fleet.drillRig('rig', [standsOff, 0], mover=false, parts={ auger: buried, auger2: buried }),
    local depth = 1.15 - lane,
    local spin(handler) = works.tell('rig/' + rig.path('auger'), 'chain.' + handler),
    local drill = rig.clip(
      { times: [0, 1.8, 3.2, 3.4, 4, 5], 'drill.y': [0, 0, -depth, -depth, 0, 0], 'cable.scaleY': [1 + 2 * d for d in [0, 0, depth, depth, 0, 0]] },
      length=5,
      span=[0, 5],
      prefix='rig/',
      events=[works.at(0, spin('enable')), works.at(4.2, spin('disable'))],
    ),

    all: std.range(0, 3),
    stop(i):: first + gap * i,
    leaves(i):: row.stop(i) + creep,
    hole(i):: [row.leaves(i) + auger, ground + lane],
    mover: { Chain: 'Arm/rig/' + rig.path('track') },

    machine: kit.group('Arm', [
      rig,
      kit.mark('earth', [auger, lane - 1]) { scale: [6, 2 / 0.64], SpriteMask: { sprite: 'effects/particles/flash' } },
    ], [works.start - 2, ground]) + works.follows() + { Animation: { clip: drill { tracks+: [
      kit.track('x', [[0, standsOff], [1.1, 0], [3.9, 0], [4.5, standsOff]], on='rig'),
    ] } } },

    spot(i, risen):: works.spot('spot%d' % i, row.stop(i), row.hole(i), works.button('block', 'drill', [0.6, 1.7]), [
      kit.group('stirred', [effects.dust('dust')]) + kit.hidden + kit.plays(3, [], events=[works.at(3, { hide: 'dust' })]),
      kit.group('drilled', [
        works.prop('hole', 'props/common/hole', order=kit.order.ground + 1),
        works.prop('spoil', 'props/common/heap_small', [0.75, 0.15], kit.order.ground + 2),
        effects.clods('clods'),
      ]) + kit.hidden + kit.plays(2.5, [
        kit.track('scale', [[0, 0.15], [1, 0.62]], on='hole'),
        kit.track('scale', [[0, 0], [1.4, 0.8], [2, 0.8], [2.5, 0]], on='spoil'),
      ], events=[works.at(time, effects.play('clods')) for time in [0, 0.4, 0.8, 1.2]]),
      risen + kit.hidden,
      works.prop('cross', $.art('cross'), order=kit.order.ground),
    ], rollIn=0.3),
  },
}
