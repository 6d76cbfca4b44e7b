// The backhoe digs a water main from the tower to a playground's fountain, then heaps up a castle in the sandpit.
local arms = import 'kit/arms.libsonnet';
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local digging = import 'kit/digging.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local works = import 'kit/works.libsonnet';

local art(part) = 'sites/garden_works/' + part;
local ground = -1.75, lane = -0.62, gap = 3, reach = -3.4, lead = -0.6;
local all = std.range(0, 5);
local stop(i) = -2.2 + gap * i;
local trench(i) = [stop(i) + reach, ground + lane];
local pitStop = stop(5) + 7, pit = 4.7, sandHeap = 3.3, pitLead = 2;
local sand = '#f7d374';

local machine = fleet.byName.backhoe;
local rig = fleet.backhoe('rig', mover=false, parts=works.rolling(machine) + {
  cargo: { children: [works.prop('sand', 'lifter/earth/sand_pile', [0.1, -0.15], 0, 0.55) { angle: -40 } + kit.hidden] },
});
local stopStream(path) = works.tell(path, 'ParticleSystem.stop');

// Two bites to a length of trench.
local biteSeconds = digging.workSeconds / 2;
local dig = rig.clip(
  arms.reach(machine.sheet, 'bucket', [[0], [0.5, -4, 1.3, -50], [0.9, -3.9, 0.25, -40], [1.5, -3, 0.1, 50], [2, -3.3, 2, 80], [2.4, -3.9, 2, -40], [biteSeconds]]),
  biteSeconds,
  [
    works.at(0.9, [effects.play('flying/clods'), audio.play('/sounds/DiggingSound')]),
    works.at(2.2, effects.play('flying/earth')),
    works.at(2.5, stopStream('flying/earth')),
  ],
  loop=true,
  span=[0, biteSeconds],
  prefix='rig/',
);

// It scoops at the heap beyond the road, and tips over the sandpit just as Manager grows the castle.
local scoop = rig.clip(
  { times: [0, 0.5, 1.1, 1.4, 1.9, 2.9], loader: [0, 0, 66, 70, 70, 0], scoop: [0, 10, -30, -125, -125, 0] },
  2.9,
  [works.at(0.45, effects.play('scooped')), works.at(1.25, effects.play('sand')), works.at(1.75, stopStream('sand'))],
  span=[0, 2.9],
  prefix='rig/',
) + { tracks+: [
  kit.track('x', [[0, 0], [0.5, 0.7], [0.7, 0.7], [1.3, 1.5], [1.9, 1.5], [2.9, 0]], on='rig'),
  kit.track('y', [[0, 0], [0.5, 0.4], [0.7, 0.4], [1.3, 0]], on='rig'),
  kit.track('shown', [[0, 0], [0.5, 1], [1.4, 0]], on='rig/%s/sand' % rig.path('cargo')),
] };

local backhoe = kit.group('Backhoe', [
  rig,
  kit.group('Arm', [kit.group('flying', [
    effects.clods('clods', [reach - 0.3, lane]),
    effects.pour('earth', at=[reach - 0.5, 1.4], drop=1) + effects.waits,
  ]) + kit.hidden]) { Animator: { enabled: false, initial: 'dig', states: { dig: dig } } },
  kit.group('Arm2', [
    effects.puff('scooped', [sandHeap, 0.7], sand),
    effects.pour('sand', sand, [4.05, 1.6], drop=1.5) + effects.waits,
  ]) { Animation: { clip: scoop } },
], [works.start - 2, ground]) + works.follows();

local spot(i) = works.spot('spot%d' % i, stop(i), trench(i), works.button('block', 'dig', [-0.9, 1.9]), [
  kit.group('dug', [
    works.prop('trench', art('trench'), order=kit.order.ground + 1, scale=0),
    works.prop('heap', 'props/common/heap', [-0.5, 0.95], kit.order.ground, 0),
    works.prop('pipe', art('pipe'), order=kit.order.ground + 2) + kit.hidden + audio.source('pipe', 'clank'),
  ]) + kit.hidden + kit.plays(digging.workSeconds, [
    kit.track('scaleX', [[0.9, 0], [1.5, 0.55], [3.9, 0.55], [4.5, 1]], on='trench'),
    kit.track('scaleY', [[0.9, 0], [1.2, 1]], on='trench'),
    kit.track('scale', [[2.4, 0], [2.8, 0.5], [5.4, 0.5], [5.8, 0.8]], on='heap'),
    kit.track('shown', [[0, 0], [5.3, 1]], on='pipe'),
    kit.track('y', [[5.3, 1.2], [5.9, -0.08]], on='pipe', ease='outBounce'),
  ], events=[works.at(5.55, audio.play('pipe')), works.at(1.4, { hide: 'line' })]
           + (if i == 5 then [works.at(digging.workSeconds, { show: '/fountain/jet' })] else [])),
  works.prop('line', art('line'), order=kit.order.ground),
]);

// The castle gains a tenth of its holder's scale with each of the six scoops.
local hole = works.spot('hole22', pitStop, [pitStop + pit, ground - 0.35], works.button('nail3', 'tip', [2.2, 3.3]), [
  kit.group('castle', [works.prop('picture', art('castle'), order=kit.order.prop + 1, scale=1 / 0.6)], [0.3, -0.08]) { scale: 0 },
  works.prop('sandpit', art('sandpit'), [0.3, 0], kit.order.prop, [0.9, 1]),
], parks=[2, 0.5], rollIn=0.8, delay=0.3) { tag:: null };

kit.scene(
  cameraAt=[works.start + lead, 0],
  backdrop=backdrops.street(ground=ground, from=-9, to=pitStop + pitLead, road='soil', behind=0.8, front=1.3),
  objects=[
    works.vehicle(mover={ speed: 0.05 }),
    works.escort(lead),
    works.escort(lead) { name: 'confettiEscort', Follower+: { carried: '/FullScreenEffect' } },
    // At the sandpit the work is in front of the backhoe.
    works.escort(pitLead) + kit.hidden + { name: 'ahead', Follower+: { pace: 0.08 } },
    kit.area('gate', [0.3, 2], [stop(5) + 2, 0]) {
      Contact: { rules: [{ name: 'ExcavatorBody', actions: [{ hide: '/escort' }, { show: '/ahead' }] }] },
    },
    works.prop('tower', 'hauling/road/tower', [trench(0)[0] - 2.9, ground + 0.5], kit.order.ground, 0.7),
    kit.group('main', [
      works.prop('trench', art('trench'), order=0),
      works.prop('pipe', art('pipe'), [0, -0.08], 1),
      works.prop('riser', art('pipe'), [-1.3, 1.2], 1, 0.85) { angle: 90 },
    ], trench(-1)) { order: kit.order.ground + 1 },
    kit.group('fountain', [
      kit.picture('basin', art('fountain')),
      effects.water('jet', [0, 1.7]) + effects.tuned({ direction: [72, 108], speed: [3, 4], life: [0.9, 1.1], rate: 45 })
      + kit.hidden + audio.onShow('splash') + { order: 1 },
    ], [trench(5)[0] + 2.6, ground + lane - 0.5]) { order: kit.order.prop, scale: 0.9 },
    works.prop('sandHeap', 'lifter/earth/sand_hill', [pitStop + sandHeap + 0.3, ground + 0.45], scale=0.8)
    + { SpriteRenderer+: { color: '#e8c0a0' } },
    backhoe,
    kit.group('spots', std.map(spot, all) + [hole]),
    works.finale([
      works.confetti([pitStop + pit, 0]),
      drivers.standing('boy', 'boy', [pitStop + pit + 2.7, ground - 0.5]) + works.acts('cheer') + { order: kit.order.prop },
    ], seconds=2.5, tracks=[kit.track('scale', [[0, 0.8], [0.5, 0]], on='/sandHeap')]),
    hints.hand(works.cues(['spots/spot%d' % i for i in all] + ['spots/hole22'])),
    works.canvas('Drill1'),
  ] + works.manager({ LevelUp: 'finale' }),
)
