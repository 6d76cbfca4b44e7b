// The tanker's errand: gather drops of fuel from the three lanes, then fill the station's empty pumps.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local errands = import 'kit/errands.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';

local station = 62;

local hose = errands.hose('pipe', [0, 0], [1.9, 1.7], 'petrol/station/hose', effects.stars('burst', [0.7, -0.2]), [
  kit.picture('nozzle', 'petrol/station/nozzle') { scale: [-1, 1] },
  kit.mark('hoseEnd', [-0.5, -0.45]),
]);
local tanker = hauling.hauler('oilTanker', parts={ hatch: { children: [hose] } }, children=[
  hauling.bumper('tractorCol') + audio.source('tractorCol', 'fuel') + { Contact: { rules: [{ tag: 'style', actions: audio.play('.') }] } },
]);

// In threes along a lane: [x of the first, lane].
local drops = [
  kit.group('drop%d' % (run[0] + 2 * i), at=[run[0] + 2 * i, hauling.laneY(run[1])], children=[
    kit.picture('picture', errands.art('drop'), [0, 0.6]) + kit.bobs(0.18, 1.2),
  ]) + kit.tagged('style') + kit.box([0.6, 0.5]) + { order: if run[1] == 0 then kit.order.prop else kit.order.behind }
  for run in [[0, 0], [9, 1], [18, 2], [27, 1], [36, 0], [45, 1], [53, 0]]
  for i in [0, 1, 2]
];

// A pump is grey until it is full, and then it hops for joy.
local pumpAt(i) = [station + 1.9 + 1.95 * i, -1.5];
local pump(i) =
  local body(name) = kit.picture(name, 'petrol/station/pump') { scale: 0.62 };
  kit.group('pump%d' % i, at=pumpAt(i), children=[
    body('empty') { SpriteRenderer+: { color: '#8f9cc0' } },
    kit.group('full', [body('pump'), effects.stars('stars', [0, 2]) + effects.onShow]) + kit.hidden + audio.onShow('tool_done')
    + kit.plays(0.8, [kit.track('y', [[0, 0], [0.25, 0.3], [0.5, 0]])], loop=true),
  ]) { order: kit.order.behind };
local gauges = errands.chores('gauges', sound='glug', next={ show: 'insectCol3' }, chores=[{
  at: [pumpAt(i)[0], 2.2],
  stages: [kit.picture('gauge', errands.art(level)) for level in ['empty', 'low', 'high']],
  done: [{ hide: 'pump%d/empty' % i }, { show: 'pump%d/full' % i }],
} for i in [0, 1, 2]]);

local course = hauling.course(truck=tanker, stretches=[
  hauling.hurdles([[11, 2, 'cone'], [20, 0, 'barrier'], [29, 2, 'cone'], [38, 1, 'cone'], [47, 2, 'barrier']]),
]);

kit.scene(backdrop=hauling.road(backdrops.street, to=station + 1), camera=hauling.camera, cameraWith=hauling.follows, objects=course.objects + [
  kit.group('drops', drops),
  errands.gate('insectCol2', station, actions=['Manager.GenralMove']),
  kit.picture('island', errands.art('island'), pumpAt(1)) { order: kit.order.ground },
  kit.group('pumps', std.makeArray(3, pump)),
  gauges,
  errands.finale(station),
] + errands.staging(
  course.fields { OriginalItems: ['pipe', 'pipe'] },
  course.controls,
  [hints.rub('pipe/tractorCol', over=gauges.targets)] + course.cues,
))
