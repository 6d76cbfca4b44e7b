// The town house: eight bricks, mortar and plaster, a concrete ceiling, six bricks for the gable, and paint.
local cement = import 'kit/cement.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';

local art(part) = 'sites/town_house/' + part;
local plot = [3.9, -2.75];
local onPlot(x, y) = [plot[0] + x, plot[1] + y];
local inFront = { order: kit.order.prop };
local clear = { SpriteRenderer+: { color: '#ffffff00' } };

// A brick fits any slot of its name. Those of the ground floor are all alike; the gable's go in turn.
local slot(name, at) = kit.picture(name, art('brick'), at) + kit.box([0.4, 0.4]) + kit.tagged('nail1')
                       + { SpriteRenderer+: { color: '#ffffff38' }, children: [kit.picture('gap', art('gap')) { order: -1 }] };
local brick(name, at=[0, 0]) = kit.group(name, [
  kit.picture(name, art('brick')) + kit.reports([0.6, 0.6]) + kit.tagged('nail2'),
], at) + kit.draggable([1.25, 1.15]) + kit.pulses + { scale: 0.88 };
local course(count, y) = [[1.1 * (i - (count - 1) / 2), y] for i in std.range(0, count - 1)];

local gablePlaces = course(3, 2.75) + course(2, 3.75) + course(1, 4.75);
local gableSteps = std.range(0, std.length(gablePlaces) - 1);
local pallet = [-1, -2.6];

// Manager grows these in as the backhoe tips. They take no touch until the camera has come to rest, or one
// could be left where it no longer looks.
local tipped(at) = brick('brick', at) + kit.closed + {
  Stagehand: { cues: [{ shown: ['/bricksIndication'], delay: 2, actions: { call: 'BoxCollider.enable', on: '.' } }] },
};
local delivery = [
  kit.group('pair%d' % i, [tipped([0.25, 0.5]), tipped([-0.1, -0.5])], [-3.4 + 1.2 * i, -2.35])
  for i in std.range(0, 3)
] + [
  kit.group('barrier%d' % i, [kit.picture('picture', 'props/common/barrier') { scale: 0.6 }], [[-4.7, 0.5][i], -1.2])
  { order: kit.order.ground }
  for i in [0, 1]
];

local heap(part, at, grown) = kit.picture(part, art(part), at) {
  scale: 0,
  order: if part == 'puddle' then -2 else -1,
  ScaleHelper2: { enabled: false, FinalScale: [grown, grown, 1], time: 7.9, easeType: 'outQuad' },
};
local bowl = kit.picture('Bowl', art('mortar'), [-2.3, -2.1]) + clear + inFront + kit.box([2.4, 1.6]) + kit.hidden + kit.popsIn() + {
  children: [
    kit.picture('tub', art('tub')) { order: -3 },
    heap('powder', [-0.5, -0.08], 1.15),
    heap('sand', [0.35, -0.16], 1.15),
    heap('puddle', [0, 0], 1),
    hints.arrow('stirHere', [0, 1.1]) + kit.hidden,
  ],
};

// The same three bags fill the tub and later, seen from closer, the mixer.
local bags = [
  cement.bag(bag[0], [0, 0], lands=bag[1], drop=1.7, scale=0.85)
  for bag in [[1, [-2.38, -2.97]], [2, [-2.11, -3.31]], [3, [-2.57, -3.56]]]
];
local ceilingBag = cement.bag(4, onPlot(-0.8, 3.8), lands=[3.89, -2.98], drop=1.2, scale=0.85);
local bagPaths = ['bags/' + bag.path for bag in bags] + [ceilingBag.path];
local mixer = fleet.mixer('Mixer', [-2.5, -2], mover=false, parts={ drum: { chain: { enabled: true } } }) + kit.hidden + {
  order: kit.order.dragged + 10,
} + kit.plays(0.5, [kit.track('scale', [[0, 0.1], [0.5, 0.72]], ease='outBack')] + [
  kit.track(property[0], [[0, property[1]]], on='/bags')
  for property in [['x', -4.42], ['y', 1.1], ['scale', 0.62]]
]);

// The plaster's two damp patches dry while the ceiling is poured. Manager's slide leaves it where it is.
local plaster = kit.picture('KandiLayer', art('plaster')) + clear + inFront + kit.box([3.6, 1.8], [0, 1]) + kit.hidden + {
  children: [kit.picture('damp', art('damp'), at) + clear for at in [[-1.1, 1.2], [1.05, 0.75]]],
};
local overhead(x) = { at: [x, 5] };

{
  plot: plot,
  delivered: ['delivery/' + entry.name for entry in delivery],
  gableBricks: ['next%dPlace/next%d' % [i, i] for i in gableSteps],

  objects: [
    kit.picture('footing', 'sites/house/slab', onPlot(0, -0.12)) + inFront + { scale: [0.86, 1] },
    kit.group('wall', [slot('brick', at) for at in course(4, 0.5) + course(4, 1.5)], plot) + inFront,
    hints.arrow('bricksIndication', onPlot(-1.65, 1.1)) + kit.hidden,
    kit.group('delivery', [entry { scale: 0 } for entry in delivery]),
    bowl,
    kit.group('bags', bags, [-3.3, 0.6]),
    site.landing(plaster, [3.68, -1.23], plot, from=[0, 0]),
    mixer,
    ceilingBag,
    kit.picture('ceiling', art('ceiling'), onPlot(0, 2)) + inFront + {
      scale: [0, 1],
      ScaleHelper2: { enabled: false, FinalScale: [1, 1, 1], time: 7.9 },
    },
    kit.group('gable', [slot('gable%d' % i, gablePlaces[i]) for i in gableSteps], plot) + inFront + kit.hidden,
    kit.picture('pallet', 'sites/cement/pallet', pallet) + kit.hidden + kit.popsIn(),
    effects.puff('mixerGone', [-2.2, -1]) { scale: 2.2 },
  ] + [
    site.landing(kit.group('next%d' % i, [brick('gable%d' % i)]), [-0.84, 1.29], [pallet[0], pallet[1] + 0.45])
    for i in gableSteps
  ] + [
    kit.picture('paintLayer', art('painted'), plot) + clear + inFront + kit.box([3.8, 4.8], [0, 2.4]) + kit.hidden,
    site.rubTool('Kandi2', 'props/common/shovel', 'Bowl', cement.colour, scale=1.1) + overhead(0),
    site.rubTool('Kandi', 'props/common/trowel', 'KandiLayer', cement.colour) + overhead(-1.76),
    site.rubTool('paint', art('roller'), 'paintLayer', '#8fdcd0') + overhead(-1.67),
  ],

  stagehand: [
    { gone: ['Mixer'], actions: [{ show: 'gable' }, { show: 'pallet' }, effects.play('mixerGone')] },
    { shown: ['paint'], actions: { hide: 'pallet' } },
  ],
  cues: [
    hints.drag(['delivery/pair%d/*' % i for i in std.range(0, 3)], to='wall/*'),
    hints.hold(bagPaths),
    hints.rub('Kandi2', over='Bowl'),
    hints.rub('Kandi', over='KandiLayerPlace/KandiLayer'),
    hints.drag([path + '/*' for path in self.gableBricks], to='gable/*') + hints.byName,
    hints.rub('paint', over='paintLayer'),
  ],
  fields: {
    bricksIndication: 'bricksIndication',
    Bowl: 'Bowl',
    CementBag: bagPaths[0],
    CementBag2: bagPaths[1],
    CementBag3: bagPaths[2],
    Bag4: bagPaths[3],
    CFullLayer: 'ceiling',
    Kandi: 'Kandi',
    Kandi2: 'Kandi2',
    KandiLayer: 'KandiLayerPlace/KandiLayer',
    paint: 'paint',
    paintLayer: 'paintLayer',
  },
}
