// The excavator digs six planting holes. On the apple page the pickup then comes back along them with young trees.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local digging = import 'kit/digging.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';

local ground = -1.9;
local reach = 3.6;
local row = digging.row(ground=ground, gap=3.6, reach=reach, workOnStage=1.4);
local holeDepth = 0.62;  // the holes lie on the near side of the tracks, and the heaps on the far side
local heapPlace = [0.75, 0.55];
local garden(part) = 'digging/garden/' + part;

// Two scoops to a hole.
local scoopSeconds = digging.workSeconds / 2;
local bite = 1.05, tipsOut = 2.35;
local scoop = {
  times: [0, 0.13, 0.3, 0.45, 0.6, 0.74, 0.86, 1],
  boom: [0, 2, -40, -38, 8, 14, 14, 0],
  arm: [0, 36, 46, 20, 14, 46, 48, 0],
  bucket: [0, 40, 40, -40, -110, -125, 10, 0],
};

local earth = kit.picture('earth', 'hauling/road/lump', [-0.32, 0.02]) { angle: 90, scale: 0.85 } + kit.hidden;
local excavator = fleet.excavator('excavator', row.stand, mover=false, parts={ cargo: { children: [earth] } });
local inBucket = 'excavator/%s/earth' % excavator.path('cargo');
local scooping = excavator.clip(scoop, scoopSeconds, loop=true, prefix='excavator/', events=[
  { time: bite, actions: effects.play('flying/clods') },
  { time: tipsOut, actions: effects.play('flying/pour') },
  { time: tipsOut + 0.3, actions: { call: 'ParticleSystem.stop', on: 'flying/pour' } },
]) + { tracks+: [kit.track('shown', [[0, 0], [bite + 0.2, 1], [tipsOut + 0.1, 0]], on=inBucket)] };
local arm = kit.group('Arm', at=row.stand, children=[
  kit.group('flying', [
    effects.clods('clods', [reach, -holeDepth]),
    effects.pour('pour', at=[reach + 0.6, 2.4], drop=1.5) + effects.waits,
  ]) + kit.hidden,
]) { Animator: { enabled: false, initial: 'dig', states: { dig: scooping } } };

local inTwoSteps(on, time, half) =
  kit.track('scale', [[time, 0], [time + 0.4, half], [time + scoopSeconds, half], [time + scoopSeconds + 0.4, 1]], on=on);
local spot(i) = row.spot(i, 'ui/pictures/dig', [1.9, 1.1], [
  kit.group('dug', at=[0, row.level], children=[
    kit.picture('hole', 'props/common/hole', [0, -holeDepth]) { scale: 0, order: kit.order.ground },
    kit.picture('heap', 'props/common/heap', heapPlace) { scale: 0, order: kit.order.behind },
  ]) + kit.hidden + kit.plays(digging.workSeconds + 0.2, [
    inTwoSteps('hole', bite - 0.1, 0.65),
    inTwoSteps('heap', tipsOut + 0.3, 0.6),
    kit.track('alpha', [[bite, 1], [bite + 0.4, 0]], on='plot'),
  ]),
  kit.picture('plot', garden('plot'), [0, row.level - holeDepth]) { order: kit.order.ground - 1 },
]);

// The planting takes the ten seconds that Manager leaves it, and carries the camera by moving the root.
local setsOff = 1, arrives = 9.6;
local from = row.stopX(row.last), to = row.stopX(0) - 3;
local passes(i) = setsOff + (arrives - setsOff) * (from - row.stopX(i) + 0.6) / (from - to);
local sapling(i) =
  kit.picture('sapling%d' % i, garden('sapling'), [0.5 * i - 0.55, -0.3]) { scale: 0.7, angle: 10 - 10 * i };
local pickup = fleet.pickup('pickup', kit.plus(row.stand, [1.2, 0.1]), without=['load'], mover=false, parts={
  cargo: { children: std.makeArray(3, sapling) },
});
local planted(i) = kit.group('tree%d' % i, at=[row.spotX(i), ground - holeDepth - 0.1], children=[
  kit.picture('picture', garden('sapling'), [0, 0.25]),
  kit.picture('mound', garden('bed'), [0, 0.1]) { scale: [0.72, 1.5] },
  effects.leaves('leaves', [0, 1.6]) + effects.onShow,
]) + kit.hidden + kit.popsIn(length=0.5) + audio.onShow('sparkle') + { order: kit.order.prop };
local rolls(wheel) =
  kit.track('angle', [[setsOff, 0], [arrives, -100 * (from - to)]], 'Vehicle/pickup/' + pickup.path(wheel), 'linear');
local fillsIn(i) = [
  kit.track('scale', [[passes(i), 1], [passes(i) + 0.4, 0]], on='spots/spot%d/dug/%s' % [i, part])
  for part in ['heap', 'hole']
];
local planting =
  kit.group('planting', [effects.flash('flash') { hidden: false }] + std.map(planted, row.all)) + kit.hidden + kit.plays(
    arrives,
    [kit.track('x', [[setsOff, from], [arrives, to]], on='Vehicle', ease='linear')]
    + std.map(rolls, ['wheel_rear', 'wheel_front'])
    + std.flatMap(fillsIn, row.all),
    events=[{ time: 0, actions: { show: 'Vehicle/pickup' } }]
           + [{ time: passes(i), actions: { show: 'tree%d' % i } } for i in std.reverse(row.all)],
  );

local along(place) = place(ground=ground, from=-12, to=row.cameraX(row.last), road='soil', behind=0.9, front=1.3);

row.scene(
  backdrop=along(backdrops.field),
  vehicle=row.vehicle(
    [excavator, arm, pickup { scale: [-1, 1] } + kit.hidden],
    { TyresParent: 'excavator/tyres', Chain: 'excavator/' + excavator.path('track') },
  ),
  spots=std.map(spot, row.all),
  sound='dig',
  objects=[
    planting,
    along(backdrops.orchard) { name: 'orchard' } + kit.hidden,
    farm.stagehand(visits=[farm.visit(farm.applePage, farm.swap('Backdrop', to='orchard'))]),
  ],
  fields={ WorkingTrucks: ['Vehicle/excavator'], holeDust: ['planting', 'planting/flash'] },
)
