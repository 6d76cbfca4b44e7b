// The tractor waters six thirsty beds, and the plants stand up. The corn story comes by twice and the apple story
// once, each time to another garden.
local backdrops = import 'kit/backdrops.libsonnet';
local digging = import 'kit/digging.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local waterCart = import 'kit/water_cart.libsonnet';

local ground = -2.5;
local row = digging.row(ground=ground, gap=6.2, reach=4.15, workOnStage=3.2);
local art(part) = 'digging/garden/' + part;

local tractor = fleet.tractor('tractor', mover=false);
local cart = waterCart('cart');
local jet = { rate: 110, speed: [2, 4.4], direction: [72, 108], life: [0.75, 0.95], size: [0.35, 0.65] };
local lance = kit.group('hall', at=[2.1, 0.95], children=[
  effects.water('spray', [0.95, 1.7]) + effects.tuned(jet) + kit.hidden + { angle: -48 },
  kit.picture('picture', art('lance')),
]) { order: 49 };
local train = kit.group('train', at=row.stand, children=[
  cart { at: [tractor.where('hitch')[0] - cart.hitch[0], 0] },
  tractor,
  lance,
]) { scale: 0.88 };

// A bed holds one of a garden's `crops`: its plants stand at `places`, and turn from `thirsty` to `fresh`.
local crop(thirsty, fresh, places, size=1) = { thirsty: thirsty, fresh: fresh, places: places, size: size };
local three = [-0.95, 0, 0.95];
local gardens = {
  nursery: {
    place: backdrops.farmyard,
    road: 'dirt',
    friend: 'boy',
    bugs: 0,
    crops: [
      crop(art('shoot_wilted'), art('young_corn'), three),
      crop(art('shoot_wilted'), art('sunflower'), three),
      crop(art('shoot_wilted'), art('pumpkin'), [-0.72, 0.72]),
    ],
  },
  cornfield: {
    place: backdrops.field,
    road: 'soil',
    friend: 'fox',
    bugs: 3,
    crops: [crop(art('corn_wilted'), art('corn'), three, size=1.15)],
  },
  orchard: {
    place: backdrops.orchard,
    road: 'grass',
    friend: 'bear',
    bugs: 3,
    crops: [crop(art('sapling_wilted'), art('fruiting_tree'), [-0.78, 0.78], size=1.15)],
  },
};

// Bugs hover over a bed until the water reaches them.
local bugPlaces = [[-0.9, 1.75], [0.2, 2.05], [1, 1.5]];
local bug(n) = kit.group('bug%d' % n, at=bugPlaces[n], children=[
  kit.picture('picture', art('bug')) + kit.bobs(0.14, 0.6 + 0.1 * n),
]);
local flees(n) =
  local start = 0.6 + 0.7 * n, end = start + 1.4;
  [
    kit.track('x', [[start, bugPlaces[n][0]], [end, 2 + n]], on='bug%d' % n, ease='inQuad'),
    kit.track('y', [[start, bugPlaces[n][1]], [end, 7]], on='bug%d' % n, ease='inQuad'),
  ];

local bed(garden, i) =
  local grown = garden.crops[i % std.length(garden.crops)];
  local plants = std.range(0, std.length(grown.places) - 1), bugs = std.range(0, garden.bugs - 1);
  local plant(n) = [
    kit.picture('thirsty%d' % n, grown.thirsty, [grown.places[n], 0]),
    kit.picture('fresh%d' % n, grown.fresh, [grown.places[n], 0]) { scale: 0 },
  ];
  local revives(n) =
    local start = 1.2 + 0.4 * garden.bugs + 0.8 * n;
    [
      kit.track('alpha', [[start, 1], [start + 0.4, 0]], on='thirsty%d' % n),
      kit.track('scale', [[start, 0], [start + 1.2, grown.size]], on='fresh%d' % n, ease='outBack'),
    ];
  local pictures = [kit.picture('soil', art('bed'))] + std.flatMap(plant, plants) + std.map(bug, bugs);
  kit.group('bed%d' % i, pictures, [row.spotX(i), ground + 0.7]) {
    order: kit.order.behind,
    Animation: { clip: { length: digging.workSeconds, tracks: std.flatMap(flees, bugs) + std.flatMap(revives, plants) } },
    Stagehand: { cues: [{ shown: ['/spots/spot%d/sprayed' % i], actions: { call: 'Animation.play', on: '.' } }] },
  };

local laidOut(name) =
  local garden = gardens[name];
  local backdrop = garden.place(ground=ground, from=-12, to=row.cameraX(row.last), road=garden.road, behind=2.2);
  local friend = farm.onlooker('friend', garden.friend, [row.spotX(row.last) + 2.4, ground + 0.2], 'cheer');
  kit.group(name, [backdrop, friend] + [bed(garden, i) for i in row.all]) { colours:: backdrop.colours };

local glintSeconds = [4, digging.workSeconds + 2];
local spot(i) = row.spot(i, 'ui/pictures/drop', [2, 3.7], [
  kit.group('sprayed', [effects.twinkles('twinkles', [0, row.level + 2]) + kit.hidden]) + kit.hidden
  + kit.plays(glintSeconds[1], [kit.track('shown', [[0, 0], [glintSeconds[0], 1], [glintSeconds[1], 0]], on='twinkles')]),
]);

row.scene(
  backdrop=laidOut('nursery'),
  vehicle=row.vehicle([train], { TyresParent: 'train/tractor/tyres', TyresParent2: 'train/cart/tyres' }),
  spots=std.map(spot, row.all),
  sound='hose',
  objects=[
    laidOut('cornfield') + kit.hidden,
    laidOut('orchard') + kit.hidden,
    farm.stagehand(visits=[
      farm.visit(farm.tendingCorn, farm.swap('nursery', to='cornfield')),
      farm.visit(farm.applePage, farm.swap('nursery', to='orchard')),
    ]),
  ],
)
