// Places under the open sky. Each lists its layers from the horizon to the foreground.
local grass = '#72c65f';
local daySky = '#6cc6f5';
local nightSky = '#232a68';
local moonlight = '#8488cf';

// How much of the camera's motion each depth shares.
local depth = { sun: 1, clouds: 0.92, horizon: 0.82, hills: 0.66, middle: 0.4 };
// Orders within the backdrop: nightfall slips its sky in under the land, and its shade over it.
local orders = { nightSky: 50, land: 100, shade: 500 };

local horizon(paint) = paint.farEdge + 0.85;
local zenith(paint) = std.max(paint.top, paint.farEdge + 4.2);

local sky(paint, gradient, colour) = [
  paint.above(zenith(paint), colour),
  paint.wash(zenith(paint), horizon(paint), id=gradient),
];
local heavenlyBody(paint, id) = paint.piece(id, 4.4, zenith(paint) - 1.35) + { Parallax: { follow: depth.sun } };

local day(paint) = sky(paint, 'day', daySky) + [
  heavenlyBody(paint, 'sun'),
  paint.drifting('clouds', zenith(paint), 19.2, follow=depth.clouds, speed=-0.07, pieces=[
    paint.piece('long_cloud', -7.6, -1.2, 0.8),
    paint.piece('cloud', -3.7, -1.5),
    paint.piece('birds', -1.9, -0.9, 0.8),
    paint.piece('long_cloud', 1.3, -1.25),
    paint.piece('cloud', 5.9, -2, -0.75),
    paint.piece('balloon', 8.6, -1.3, 0.8),
    paint.piece('long_cloud', -1.5, 1, -1.1),
    paint.piece('cloud', 5, 2, 1.2),
    paint.piece('cloud', -6, 2.8, -1),
  ]),
];

local starsAndMoon(paint) = [
  paint.scatter('stars', zenith(paint), 12.8, follow=depth.sun, pieces=[
    paint.piece('stars', -5.2, -1.4),
    paint.piece('stars', -2.6, -0.7, -1),
    paint.piece('stars', 0.2, -1.3),
    paint.piece('stars', 2.4, -0.6, -0.8),
    paint.piece('stars', -4, 1),
    paint.piece('stars', 3, 1.6, -1),
    paint.piece('star', -3.9, -0.45),
    paint.piece('star', -0.5, -0.5, 0.8),
    paint.piece('star', 2.6, -1.6, 0.9),
    paint.piece('star', 5.9, -0.5, 0.7),
  ]),
  heavenlyBody(paint, 'moon'),
];

local hills(paint, far, near) = [
  paint.strip(far, horizon(paint) + 0.1, depth.horizon),
  paint.strip(near, horizon(paint) - 0.1, depth.hills),
];
local meadow(paint, colour=grass) =
  paint.bank(horizon(paint), if paint.road == 'none' then paint.nearEdge - 0.1 else paint.farEdge - 0.1, colour, shift=3);
local middle(paint, pieces) = paint.scatter('middle', horizon(paint) - 0.16, 25.6, pieces, depth.middle);
local roadside(paint, pieces) = paint.scatter('roadside', paint.farEdge + 0.16, 32, pieces);

local flowers(paint) = [
  paint.piece('pinks', -5.6, -0.5),
  paint.piece('tuft', -3.1, -0.5),
  paint.piece('daisy', -2.5, -0.55),
  paint.piece('toadstool', -0.7, -0.45),
  paint.piece('pinks', 0.9, -0.55, -1),
  paint.piece('tuft', 1.5, -0.42, 0.9),
  paint.piece('daisy', 3.7, -0.5, 0.9),
  paint.piece('tuft', 6.1, -0.5),
  paint.piece('stones', 7.8, -0.45, 0.8),
  paint.piece('tuft', -7.5, -0.45),
  paint.piece('daisy', -4.2, -1.5),
  paint.piece('tuft', -1, -1.7),
  paint.piece('bush', 2.6, -1.9),
  paint.piece('pinks', 5.6, -1.4),
  paint.piece('tuft', -6.4, -2.6),
  paint.piece('daisy', 0.4, -3),
];
local verge(paint, colour=grass, pieces=flowers(paint)) =
  paint.bank(paint.nearEdge, paint.nearEdge - 30, colour, shift=7)
  + [paint.scatter('verge', paint.nearEdge, 17, pieces)];

// Pieces of one kind follow each other, so that they are drawn together.
local byKind(pieces) = std.sort(pieces, function(piece) piece.name);

// Stones and tufts along the near edge of a building site's earth, a flower here and there.
local siteVerge(paint, y=0) = byKind([
  paint.piece(['stones', 'tuft', 'daisy', 'tuft', 'stones', 'tuft', 'daisy', 'stones'][n % 8],
              1.06 * n - 8.2 + 0.25 * ((5 * n) % 3),
              y - 0.08 * ((7 * n) % 3),
              (1.1 + 0.15 * ((3 * n) % 3)) * (if n % 3 == 1 then -1 else 1))
  for n in std.range(0, 15)
]);

local landscape(paint, land, ground=grass) = {
  colours:: { sky: daySky, ground: ground },
  children: day(paint) + [{ name: 'land', order: orders.land, children: std.flattenArrays(land) }],
};

local windmill(paint, x, scale) = paint.piece('windmill', x, 0, scale) + {
  children: [paint.piece('sails', 0, 1.24) + { Rotate: { speed: -0.3 } }],
};

// A building is [part, x, the part that glows on it after dark].
local buildings = [
  ['flats', -10.2, 'flats_lit'],
  ['grocer', -8.2, 'shop_lit'],
  ['peach_house', -5.5, 'house_lit'],
  ['bakery', -3.65, 'shop_lit'],
  ['hall', -0.4, 'hall_lit'],
  ['blue_house', 2.5, 'house_lit'],
  ['grocer', 5.2, 'shop_lit'],
  ['flats', 7.15, 'flats_lit'],
  ['peach_house', 9.8, 'house_lit'],
  ['blue_house', 11.5, 'house_lit'],
];

local pavedRoad(paint, usual) =
  paint.roadway(paint.surface(usual), straight=true) + [paint.strip('pavement', paint.farEdge)];
local pavedVerge(paint, edge=paint.nearEdge) = [
  paint.below(edge - 0.2, grass),
  paint.strip('kerb', edge),
  paint.scatter('verge', edge - 0.2, 17, flowers(paint)),
];

local town(paint, lit) =
  local glowing(piece, glow) = piece { [if lit then 'children']: [paint.piece(glow, 0) + { glows:: true }] };
  std.flattenArrays([
    [paint.strip('skyline', horizon(paint) - 0.1, depth.horizon)],
    meadow(paint),
    [
      paint.strip('hedge', horizon(paint) - 0.2, 0.15),
      paint.scatter('buildings', paint.farEdge + 0.46, 24, [
        paint.piece('tree', -6.75, 0.1, 0.85),
        paint.piece('blossom_tree', -2, 0.1, 0.9),
        paint.piece('tree', 1.2, 0.1, -0.9),
        paint.piece('poplar', 3.75, 0.1, 0.9),
        paint.piece('blossom_tree', 8.5, 0.1, 0.85),
        paint.piece('poplar', -11.4, 0.1),
      ] + [glowing(paint.piece(building[0], building[1]), building[2]) for building in buildings]),
    ],
    pavedRoad(paint, 'asphalt'),
    [paint.scatter('street', paint.farEdge + 0.26, 12, [
      glowing(paint.piece('lamp', -2.4), 'lamp_lit'),
      glowing(paint.piece('lamp', 3.6), 'lamp_lit'),
      paint.piece('bench', 1.25, 0.04),
      paint.piece('postbox', -4.7, 0.04),
    ])],
    // Where the pavement goes on below the stage, the kerb and its flowers come up into sight, with benches.
    if paint.nearEdge < paint.bottom then
      local edge = paint.bottom + 0.62;
      [
        paint.scatter('benches', edge + 0.22, 24, [paint.piece('bench', 3, 0, -1.5), paint.piece('bench', -9.5, 0, 1.5)]),
        paint.below(edge - 0.2, grass),
        paint.strip('kerb', edge),
        paint.scatter('verge', edge - 0.22, 17, byKind([
          paint.piece(['tuft', 'daisy', 'tuft', 'stones', 'tuft', 'daisy', 'tuft', 'daisy'][n % 8],
                      2.1 * n - 8.2 + 0.4 * ((5 * n) % 3),
                      -0.06 * ((7 * n) % 3),
                      (1.15 + 0.15 * ((3 * n) % 3)) * (if n % 3 == 1 then -1 else 1))
          for n in std.range(0, 7)
        ])),
      ]
    else pavedVerge(paint),
  ]);

local multiply(a, b) =
  local channel(colour, i) = std.parseHex(colour[1 + 2 * i:3 + 2 * i]);
  '#%02x%02x%02x' % [channel(a, i) * channel(b, i) / 255 for i in [0, 1, 2]];
local moonlit(object) = if std.objectHasAll(object, 'glows') then object else object {
  [if 'SpriteRenderer' in object then 'SpriteRenderer']+: {
    color: if 'color' in super then multiply(super.color, moonlight) else moonlight,
  },
  [if 'children' in object then 'children']: std.map(moonlit, object.children),
};

{
  farmyard(paint): landscape(paint, [
    hills(paint, 'hills', 'pasture'),
    meadow(paint),
    [
      middle(paint, [
        windmill(paint, -10.4, 1),
        paint.piece('poplar', -8.4),
        paint.piece('poplar', -7.7, 0, 0.8),
        paint.piece('apple_tree', -5.6),
        paint.piece('cottage', -4, 0, 0.95),
        paint.piece('bush', -3.05, -0.03, 0.7),
        paint.piece('sheep', -1.3, 0.1, 0.8),
        paint.piece('sheep', -0.5, 0.13, -0.65),
        paint.piece('tree', 0.9, 0, 0.75),
        paint.piece('apple_tree', 1.9, 0, -0.95),
        paint.piece('barn', 3.5),
        paint.piece('tree', 5.8),
        paint.piece('cow', 7.6, 0.05, -0.8),
        paint.piece('blossom_tree', 9.4),
        paint.piece('bales', 11.4, 0, 0.8),
        paint.piece('tree', 12.7, 0, 0.85),
      ]),
      paint.strip('fence', paint.farEdge + 0.2),
      roadside(paint, [
        paint.piece('bales', -12),
        paint.piece('bush', -8.3),
        paint.piece('sunflowers', -5.7),
        paint.piece('hens', 2.3, -0.06),
        paint.piece('bales', 5.4, 0, 0.95),
        paint.piece('sunflowers', 10.5),
        paint.piece('cow', 14.6),
      ]),
    ],
    paint.roadway(paint.surface('dirt')),
    verge(paint),
  ]),

  field(paint): landscape(paint, [
    hills(paint, 'hills', 'patchwork'),
    meadow(paint, '#86cf68'),
    [
      middle(paint, [
        paint.piece('cottage', -10, 0.1, 0.7),
        paint.piece('tree', -8.8, 0.1, 0.7),
        paint.piece('poplar', -5.8, 0.1, 0.85),
        paint.piece('poplar', -5.15, 0.1, 0.7),
        paint.piece('barn', -0.9, 0.12, 0.55),
        paint.piece('tree', -1.75, 0.12, 0.5),
        windmill(paint, 2.7, 1.05),
        paint.piece('tree', 5.7, 0.1, 0.8),
        paint.piece('poplar', 9.5, 0.1, 0.8),
        paint.piece('tree', 11, 0.1, 0.7),
      ]),
      paint.strip('wheat', paint.farEdge + 0.14),
      roadside(paint, [
        paint.piece('sunflowers', -11),
        paint.piece('scarecrow', -3.8, -0.05),
        paint.piece('bales', 4.9, -0.06),
        paint.piece('sunflowers', 9),
        paint.piece('bales', 15, -0.06),
      ]),
    ],
    paint.roadway(paint.surface('soil')),
    verge(paint),
  ]),

  orchard(paint): landscape(paint, [
    hills(paint, 'hills', 'pasture'),
    meadow(paint),
    [
      paint.scatter('farRow', horizon(paint) - 0.06, 4.5, follow=0.55, pieces=[
        paint.piece('blossom_tree', -1.5, 0, 0.62),
        paint.piece('orange_tree', 0, 0, 0.58),
        paint.piece('blossom_tree', 1.5, 0, -0.56),
      ]),
      paint.strip('hedge', horizon(paint) - 0.4, depth.middle),
      paint.scatter('nearRow', paint.farEdge + 0.2, 21, [
        paint.piece('orange_tree', -8.8, 0, 1.3),
        paint.piece('apple_tree', -5.3, 0, 1.45),
        paint.piece('ladder', -5.75, -0.04, 0.95),
        paint.piece('beehive', -3.5),
        paint.piece('orange_tree', -1.8, 0.05, -1.25),
        paint.piece('apple_tree', 1.8, 0.05, 1.3),
        paint.piece('hens', 3.8, -0.04, 0.9),
        paint.piece('apple_tree', 5.4, 0, -1.4),
        paint.piece('beehive', 7.1),
        paint.piece('blossom_tree', 8.8, 0, 1.35),
      ]),
    ],
    paint.roadway(paint.surface('dirt')),
    verge(paint),
  ]),

  site(paint):
    local earth = '#cfa06c';
    landscape(paint, ground=earth, land=[
      [paint.strip('skyline', horizon(paint) - 0.1, depth.horizon)],
      meadow(paint, '#e9cd9c'),
      [
        middle(paint, [
          paint.piece('crane', -11.5, 0, -0.8),
          paint.piece('flats', -8.6, 0, 0.8),
          paint.piece('crane', -4.3, 0, 0.92),
          paint.piece('frame', -0.7, 0.1, 0.95),
          paint.piece('tree', 2, 0.1, 0.8),
          paint.piece('frame', 5.6, 0, -0.7),
          paint.piece('crane', 9.6, 0, -1),
          paint.piece('tree', 11.6, 0.1, 0.8),
        ]),
        paint.strip('hoarding', paint.farEdge + 0.32),
        roadside(paint, [
          paint.piece('planks', -13),
          paint.piece('pipes', -9),
          paint.piece('sand', -5.4),
          paint.piece('sign', -3.9),
          paint.piece('cabin', 3.5),
          paint.piece('pipes', 4.95),
          paint.piece('planks', 6.1),
          paint.piece('sand', 11, 0, -1.1),
          paint.piece('sign', 15),
        ]),
      ],
      paint.roadway(paint.surface('dirt')),
      verge(paint, earth, if paint.nearEdge < paint.bottom then [] else siteVerge(paint, std.max(-0.5, paint.bottom + 0.42 - paint.nearEdge))),
      // Where the earth goes on below the stage, its stones and tufts lie along the stage's bottom instead.
      if paint.nearEdge < paint.bottom then [paint.scatter('stageVerge', paint.bottom + 0.42, 17, siteVerge(paint))] else [],
    ]),

  street(paint): landscape(paint, [town(paint, lit=false)]),

  petrolStation(paint): landscape(paint, [
    hills(paint, 'mountains', 'pasture'),
    meadow(paint),
    [
      middle(paint, [
        paint.piece('cottage', -10, 0, 0.85),
        paint.piece('tree', -7.6),
        paint.piece('poplar', -5.9),
        paint.piece('tree', -4.2, 0, 0.9),
        paint.piece('blossom_tree', 4.6, 0, 0.9),
        paint.piece('tree', 5.9),
        paint.piece('poplar', 9),
        paint.piece('tree', 11.5),
      ]),
      paint.strip('hedge', paint.farEdge + 0.44),
    ],
    pavedRoad(paint, 'asphalt'),
    [paint.scatter('forecourt', paint.farEdge + 0.3, 48, [
      paint.piece('lamp', -12),
      paint.piece('fuel_sign', -4.9),
      paint.piece('station', 0, 0, 1.12),
      paint.piece('tyres', 4, 0, 0.6),
      paint.piece('bench', 5.3),
      paint.piece('lamp', 12),
      paint.piece('lamp', 24),
    ])],
    pavedVerge(paint),
  ]),

  river(paint):
    local farBank = horizon(paint) + 0.3;
    landscape(paint, [
      [paint.strip('mountains', farBank + 0.1, depth.horizon), paint.strip('forest', farBank - 0.1, depth.hills)],
      paint.bank(farBank + 0.1, farBank - 0.2, '#86cf68', shift=3),
      [
        paint.scatter('farBank', farBank - 0.06, 22, follow=depth.middle, pieces=[
          paint.piece('tree', -8.6, 0, 0.7),
          paint.piece('willow', -4.9, 0, 0.9),
          paint.piece('bush', -3.7, 0, 0.6),
          paint.piece('cottage', 1.9, 0, 0.6),
          paint.piece('poplar', 2.8, 0, 0.6),
          paint.piece('willow', 5.8, 0, -0.75),
          windmill(paint, 9.4, 0.7),
        ]),
        paint.strip('wave', farBank - 0.16, colour='#c4ecfb'),
      ],
      paint.bank(farBank - 0.22, paint.farEdge + 0.2, '#6fc6ee', shift=0.4),
      [
        paint.drifting('ripples', farBank - 0.58, 9.6, follow=0.25, speed=0.2, pieces=[
          paint.piece('ripples', x)
          for x in [-3.2, 0, 3.2]
        ]),
        paint.drifting('afloat', farBank - 0.62, 19, follow=0.25, speed=0.12, pieces=[
          paint.piece('boat', -2.2, 0.06),
          paint.piece('ducks', 3.9, -0.06),
        ]),
      ],
      paint.bank(paint.farEdge + 0.24, if paint.road == 'none' then paint.nearEdge else paint.farEdge, grass, shift=5),
      [paint.scatter('nearBank', paint.farEdge + 0.12, 15, [
        paint.piece('reeds', -5.8),
        paint.piece('lily', -4.9, 0.3, 0.9),
        paint.piece('stones', -0.4),
        paint.piece('reeds', 0.3, 0, -0.8),
        paint.piece('lily', 1.2, 0.3, -0.8),
        paint.piece('reeds', 5.3),
        paint.piece('reeds', 5.8, 0, -0.75),
      ])],
      paint.roadway(paint.surface('dirt')),
      verge(paint),
    ]),

  night(paint): {
    colours:: { sky: nightSky, ground: multiply(grass, moonlight) },
    children: sky(paint, 'night', nightSky) + starsAndMoon(paint) + std.map(moonlit, town(paint, lit=true)),
  },

  nightfall(paint): {
    name: 'Nightfall',
    Group: {},
    children: [
      { name: 'sky', order: orders.nightSky, children: sky(paint, 'night', nightSky) },
      {
        name: 'shade',
        order: orders.shade,
        children: [paint.wash(zenith(paint) + 30, -30, '#1a268f80')] + starsAndMoon(paint),
      },
    ],
  },
}
