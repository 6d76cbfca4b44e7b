// The tractor sprays six thirsty beds of corn and young apple trees: the bugs leave, and the plants stand up.
local backdrops = import 'kit/backdrops.libsonnet';
local digging = import 'kit/digging.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local waterCart = import 'kit/water_cart.libsonnet';

local ground = -2.5;
local scale = 0.88;
local row = digging.row(ground=ground, gap=6.2, reach=4.15, workOnStage=3.2);
local garden(part) = 'digging/garden/' + part;

local tractor = fleet.tractor('tractor', mover=false);
local hitch = tractor.where('hitch');
local cart = waterCart('cart');
local lance = kit.group('hall', at=[2.1, 0.95], children=[
  effects.water('spray', [0.95, 1.7]) + kit.hidden + { angle: -48 }
  + effects.tuned({ rate: 110, speed: [2, 4.4], direction: [72, 108], life: [0.75, 0.95], size: [0.35, 0.65] }),
  kit.picture('picture', garden('lance')),
]) { order: 49 };

local crops = [{ plant: 'corn', places: [-0.95, 0, 0.95] }, { plant: 'sapling', places: [-0.72, 0.72] }];
local bugPlaces = [[-0.9, 1.75], [0.2, 2.05], [1, 1.5]];

local bug(j) = kit.group('bug%d' % j, at=bugPlaces[j], children=[
  kit.picture('picture', garden('bug')) + kit.plays(0.6 + 0.1 * j, loop=true, tracks=[
    kit.track('y', [[0, 0], [0.3 + 0.05 * j, 0.14], [0.6 + 0.1 * j, 0]]),
  ]),
]);
local flees(j) = local time = 0.6 + 0.7 * j; [
  kit.track(axis.name, [[time, bugPlaces[j][axis.index]], [time + 1.4, axis.to]], on='bed/bug%d' % j, ease='inQuad')
  for axis in [{ name: 'x', index: 0, to: 2 + j }, { name: 'y', index: 1, to: 7 }]
];
local revives(j) = local time = 2.4 + 0.8 * j; [
  kit.track('alpha', [[time, 1], [time + 0.4, 0]], on='bed/wilted%d' % j),
  kit.track('scale', [[time, 0], [time + 1.2, 1.15]], on='bed/fresh%d' % j, ease='outBack'),
];

local spot(i) =
  local crop = crops[i % 2];
  local plants = std.range(0, std.length(crop.places) - 1);
  row.spot(i, 'ui/pictures/drop', [2, 3.7], [
    kit.group('sprayed', [effects.twinkles('twinkles', [0, row.level + 2]) + kit.hidden]) + kit.hidden + kit.plays(
      digging.workSeconds + 2,
      std.flatMap(flees, [0, 1, 2]) + std.flatMap(revives, plants) + [
        kit.track('shown', [[0, 0], [4, 1], [digging.workSeconds + 2, 0]], on='twinkles'),
      ],
    ),
    kit.group('bed', at=[0, row.level + 0.6], children=std.flattenArrays([[
      kit.picture('wilted%d' % j, garden(crop.plant + '_wilted'), [crop.places[j], 0]),
      kit.picture('fresh%d' % j, garden(crop.plant), [crop.places[j], 0]) { scale: 0 },
    ] for j in plants]) + [kit.picture('soil', garden('bed'))] + std.map(bug, [0, 1, 2])) { order: kit.order.behind },
  ]);

row.scene(
  backdrop=backdrops.field(ground=ground, from=-12, to=row.cameraX(5), road='dirt', behind=2.2),
  vehicle=row.vehicle(
    [kit.group('train', [cart { at: [hitch[0] - cart.hitch[0], 0] }, tractor, lance], row.stand) { scale: scale }],
    { TyresParent: 'train/tractor/tyres', TyresParent2: 'train/cart/tyres' },
  ),
  spots=std.map(spot, row.all),
  sound='hose',
)
