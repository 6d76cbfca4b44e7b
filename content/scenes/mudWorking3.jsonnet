// The apple harvest. Six trees are shaken, their apples roll to the end of the row, the child puts all 24 in
// the box, and the box goes onto the market tractor.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local digging = import 'kit/digging.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';

local camera = 4, eye = -1.4;
local ground = -2.55;
local scale = 0.88;
local shakerHinge = [1.5, 1];
local row = digging.row(ground=ground, gap=4.8, reach=scale * (shakerHinge[0] + 2.5), parks=[1.8, 1.2], workOnStage=1.4);
local orchard(part) = 'digging/orchard/' + part;
local atEnd(x, y) = [row.cameraX(row.last) + x, y];  // from the middle of the last view
local quivers(degrees, time) =
  { RotateHelper: { enabled: false, FinalScale: [0, 0, degrees], time: time, loopType: 'pingPong' } };

// Manager sends the vehicle off to (25, -46); in this parent's measures that is out to the right.
local exit = { angle: std.atan(46 / 25) * 180 / std.acos(-1), scale: 0.32 };
local shaker = kit.group('exit', at=row.stand, children=[
  kit.group('shaker', [
    fleet.backhoe('backhoe', mover=false, without=['loader']),
    implements.treeShaker('hall', shakerHinge) + quivers(2.5, 0.07) + { order: 40 },
  ]) { angle: -exit.angle, scale: scale / exit.scale },
]) + exit;

local perTree = std.range(0, 3);
local hanging = [[-1.15, 2.6], [-0.5, 3.65], [0.35, 2.35], [1.1, 3.1]];
local fallen(j) = [0.9 * hanging[j][0] + 0.7, -0.65 - 0.3 * (j % 2)];
// Three rows of eight; the first to come roll farthest. Each stops a little off its place, as apples do.
local gathered(i, j) =
  local n = 4 * i + j, line = n % 3;
  local off = [0.06 * ((7 * n) % 5 - 2), 0.05 * ((11 * n) % 5 - 2)];
  atEnd(5.7 - 1.02 * std.floor(n / 3) - 0.3 * (line % 2) + off[0], -3.0 - 0.8 * line + off[1]);

local falls(j) = local time = 0.6 + 1.2 * j; [
  kit.track('x', [[time, hanging[j][0]], [time + 1.1, fallen(j)[0]]], on='apples/%d' % j, ease='linear'),
  kit.track('y', [[time, hanging[j][1]], [time + 1.1, fallen(j)[1]]], on='apples/%d' % j, ease='outBounce'),
];
local rolls(i, j) =
  local to = kit.minus(gathered(i, j), [row.spotX(i), ground - row.level]);
  local time = 1.4 + 0.25 * (row.last - i) + 0.1 * j;
  local turns = std.max(1, std.ceil((to[0] - fallen(j)[0]) / 2.5));
  [
    kit.track(property.name, [[0, property.from], [time, property.to]], on='apples/%d' % j)
    for property in [
      { name: 'x', from: fallen(j)[0], to: to[0] },
      { name: 'y', from: fallen(j)[1], to: to[1] },
      { name: 'angle', from: 0, to: -360 * turns + 11 * ((3 * i + j) % 5) - 22 },
    ]
  ];

local spot(i) = row.spot(i, 'ui/pictures/apple', [2.4, 0.9], [
  // Manager stops the quivering in mid-swing.
  kit.mark('shaken') + kit.hidden + kit.plays(3, std.flatMap(function(j) rolls(i, j), perTree) + [
    kit.track('angle', [[0, 0]], on='..'),
  ]),
  kit.group('shaking', [
    effects.leaves('leaves', [0, 2]) + effects.onShow
    + effects.tuned({ loop: true, duration: 0.8, burst: 6, area: [3.4, 1], size: [1, 1.4] }),
    audio.source('thud', 'drop'),
  ]) + kit.hidden + kit.plays(digging.workSeconds, std.flatMap(falls, perTree), events=[
    { time: 1 + 1.2 * j, actions: audio.play('thud') }
    for j in perTree
  ]),
  kit.picture('tree', orchard('tree')) { order: kit.order.behind },
  kit.group('apples', [
    kit.picture(std.toString(j), orchard('apple'), hanging[j])
    + kit.draggable([1, 0.9]) + kit.closed + kit.tagged('color') + kit.pulsesLater + { order: -10 }
    for j in perTree
  ]),
]) + quivers(-2.2, 0.09);
local apples = ['spots/spot%d/apples/%d' % [i, j] for i in row.all for j in perTree];

// The box's own scale is large, which tames Manager's punch of 1.
local boxScale = 6;
local packed(n) =
  local layers = [6, 5, 6, 4, 3], firsts = [0, 6, 11, 17, 21];
  local layer = std.length([first for first in firsts if first <= n]) - 1;
  [0.41 * (n - firsts[layer] - (layers[layer] - 1) / 2), 0.3 + 0.23 * layer];
local crate = [
  kit.picture('back', orchard('crate_back'), [0, -1]) { order: -10 },
  kit.picture('front', orchard('crate'), [0, -1]),
];
local inCrate(n, shrink=1) =
  kit.picture('apple%d' % n, orchard('apple'), [length / shrink for length in packed(n)])
  + { scale: 0.72 / shrink, angle: 13 * (n % 5) - 26, order: -1 - std.floor(n / 6) };
local boxRest = [0.83, -2.32];
local packedApple(n) = inCrate(n, boxScale) + kit.hidden + kit.popsIn(0.72 / boxScale) + audio.onShow('place');
local boxParts = [kit.group('picture', crate) { scale: 1 / boxScale }] + std.makeArray(std.length(apples), packedApple);
local box =
  kit.group('boxx', boxParts, [boxRest[0], -7])
  + kit.draggable([2.9 / boxScale, 2.6 / boxScale], [0, 0.25 / boxScale], drag='Drag2')
  + kit.pulsesLater
  + { scale: boxScale, order: kit.order.prop, Drag2+: { isStop: true } };

local tractorRest = [6.11, -2.2];
local fullCrate(i, at) =
  kit.group('box%d' % i, crate + [inCrate(n) for n in std.range(0, 10)], at) + kit.hidden + kit.popsIn(0.46)
  + audio.onShow('complete') + { order: 2 - std.floor(i / 2) * 8 };
local trailer = [-4.27, 1.95];
local marketTractor = kit.group('marketTractor2', at=[tractorRest[0] + 10, tractorRest[1]], children=[
  fleet.tractor('tractor', mover=false, parts={ hitch: { children: [implements.trailer('trailer')] } }) { order: 10 },
] + [
  fullCrate(i, [trailer[0] + (if i % 2 == 0 then -0.66 else 0.66), trailer[1] + 0.7 * std.floor(i / 2)])
  for i in perTree
]) + kit.hidden + kit.box([7.5, 3.2], [-1.8, 1.6]) + { order: kit.order.prop - 70 };

// The meadow in front, as far as the place where the apples gather.
local meadow =
  local flower(n) = ['plants/daisy', 'plants/pinks', 'plants/tuft'][n % 3];
  local life = [
    ['farm/sheep', -14.2, -4.5, 2.2],
    ['farm/sheep', -12.6, -5.1, 1.5],
    ['plants/bush', -9.9, -5.3, 2],
    ['farm/hens', -7.4, -4.6, 1.9],
    ['farm/beehive', -4.3, -5.1, 1.5],
    ['plants/sunflowers', -3, -5.25, 1.5],
    ['farm/cow', 0.6, -5.1, 2.1],
    ['farm/bales', 4.2, -4.9, 1.9],
    ['plants/bush', 7, -5.35, 2],
    ['farm/sheep', 9.6, -4.9, 2.2],
    ['farm/hens', 12.4, -5.15, 1.9],
  ];
  kit.group('meadow', [
    kit.picture('flower', 'scenery/' + flower(n), [1.1 * n - 15, -5.2 + 0.35 * (2 * n % 5)])
    for n in std.range(0, 26)
  ] + [
    kit.picture('life', 'scenery/' + each[0], each[1:3]) { scale: each[3] }
    for each in life
  ]) { order: kit.order.ground };

row.scene(
  backdrop=backdrops.farmyard(
    camera=camera, eye=eye, ground=ground, from=-13, to=row.cameraX(row.last), behind=0.6, front=0.35
  ),
  camera=camera,
  eye=eye,
  vehicle=row.vehicle([shaker], { TyresParent: 'exit/shaker/backhoe/tyres' }),
  spots=std.map(spot, row.all),
  sound='mixer',
  objects=[
    meadow,
    kit.group('boxPlace', [box], kit.minus(atEnd(-5, -3.9), boxRest)),
    kit.group('tractorPlace', [marketTractor], kit.minus(atEnd(4.3, -4.8), tractorRest)),
  ],
  cues=[
    hints.drag(apples, to='boxPlace/boxx'),
    hints.drag('boxPlace/boxx', to='tractorPlace/marketTractor2/tractor/hitch/trailer/frame/bed/cargo'),
  ],
  fields={
    WorkingTrucks: ['Vehicle/exit/shaker'],
    holeDust: ['boxPlace/boxx', 'tractorPlace/marketTractor2'],
    DriverParent: apples,
  },
)
