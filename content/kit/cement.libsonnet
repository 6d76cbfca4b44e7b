// Making cement: bags that pour while held, the mixer truck, and the station where the camera closes in on it.
//
//   local truck = cement.truck('Mixer', at=[0.68, -1.61]);
//   local station = cement.station(parked=[0.68, -1.61], drumLands=[0.75, -1]);
//   objects: [truck, hints.hand(station.cues), site.canvas('Level8', [station.button])]
//            + station.objects + site.manager(station.fields { CurrentTruck: 'Mixer' })
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local site = import 'site.libsonnet';
local ui = import 'ui.libsonnet';

local art(part) = 'sites/cement/' + part;
local wet = '#a9aac0';
local holdSeconds = 7.9;

// By the bag's number, from 1.
local bags = [
  null,
  { name: 'CementBag', holds: 'powder', colour: '#eceef6', lands: [0.12, -3.23] },
  { name: 'CementBag2', holds: 'sand', colour: '#ffd766', lands: [0.12, -3.23] },
  { name: 'CementBag3', holds: 'water', colour: '#3aa3f5', lands: [0.12, -3.549] },
  { name: 'CementBag4', holds: 'wet', colour: wet },
  { name: 'CementBag5', holds: 'wet', colour: wet },
];
local ingredients = [1, 2, 3];

local stream(name, colour, at, drop) = effects.pour(name, colour, at, drop) + effects.tuned({
  rate: 120,
  size: [0.3, 0.42],
  area: [0.14, 0.05],
  direction: [262, 278],
  sprites: ['effects/particles/puff'],
});

// The bag stands at `at`, and pours about a unit to the right of it and `drop` down; `scale` sizes it all.
// `lands` is the local point to which Manager moves it. The result's `path` leads to the bag itself.
local bag(number, at, lands=bags[number].lands, drop=1.6, scale=1) =
  local kind = bags[number];
  site.landing(lands=lands, at=at, scale=scale, from=[0, 8 / scale], object=kit.group(kind.name, [
    kit.group('pouring', [
      stream('stream', kind.colour, [1, -0.4], drop) { order: -1, scale: 1.3 },
      kit.picture('picture', art(kind.holds)) + kit.plays(0.25, [kit.track('angle', [[0, -40], [0.25, -105]], ease='outQuad')]),
    ]) + kit.hidden,
    kit.picture('resting', art(kind.holds)) + kit.pulses,
  ]) + kit.tappable([2.3, 2.5]) + kit.hidden + {
    order: kit.order.dragged,
    RotateHelper: { enabled: false, FinalScale: [0, 0, -7], time: 0.35, loopType: 'pingPong' },
  }) { path:: self.name + '/' + kind.name };

local closeUp =
  local corner = [-6.4, 3.6], window = [1.5, -1.7];
  local layer(part, at, order=0) = kit.picture(part, 'sites/hopper/' + part, at) { order: order };
  local held = [bag(number, [-3, 1.5]) for number in ingredients];
  local level(number) =
    local y(third) = window[1] - 1.32 + 0.75 * third;
    layer(bags[number].holds, [window[0], y(0)], 5 - number) + site.playsWhileShown(
      held[number - 1].path + '/pouring',
      holdSeconds,
      [kit.track('y', [[0, y(0)], [0.05, y(number - 1)], [holdSeconds, y(number)]], ease='linear')],
    );
  kit.group('CloseUp', [
    layer('sky', corner),
    kit.group('front', [
      layer('distance', corner),
      kit.group('clouds', [layer('white_cloud', at) for at in [[0.9, 1.3], [4.8, 2.3], [-5.5, -0.8]]]),
      layer('inside', window),
      kit.group('levels', std.map(level, ingredients)),
      layer('mixer', corner, 5),
      layer('funnel', corner, 20),
    ] + [place { order: 10 - kit.order.dragged } for place in held]) { Group: { alpha: 0 } },
  ]) {
    order: kit.order.effect + 10,
    Group: { alpha: 0 },
    CloseUp: { covers: ['/Backdrop'], front: 'front' },
    bags:: ['CloseUp/front/' + place.path for place in held],
  };

{
  bag: bag,
  colour: wet,
  // Hidden wet cement, falling `drop` from `at`.
  stream(name, at, drop): stream(name, wet, at, drop) + kit.hidden + { order: kit.order.prop + 50, scale: 1.2 },
  silo(name, at): kit.picture(name, art('silo'), at) { order: kit.order.ground },

  // Takes the arguments of fleet.mixer; its drum turns while the station mixes.
  truck(name, at, children=[], shift=[0, 0]): fleet.mixer(name, at, children, shift=shift, parts={
    drum: site.whileShown('/splashes', 'chain'),
  }),

  // `parked` is where the truck's root stands meanwhile. The round view into the drum comes in beside it, as
  // Manager moves it to `drumLands`; with null it is only shown, and greys by itself.
  station(parked, drumLands):
    local drumAt = [parked[0] - 4.55, parked[1] + 2.5];
    local drum = kit.picture('MixingPop', art('drum')) {
      order: kit.order.prop,
      hidden: drumLands == null,
      // It looks the same every third of a turn.
      RotateHelper: { enabled: false, FinalScale: [0, 0, -120], time: 0.4, loopType: 'restart' },
      children: [
        kit.group('contents', [kit.picture(bags[n].holds, art('mix_' + bags[n].holds)) for n in ingredients]),
        kit.picture('mixed', art('mixed')) { SpriteRenderer+: { color: '#ffffff00' } } + (
          if drumLands != null then {}
          else site.playsWhileShown('/splashes', holdSeconds, [kit.track('alpha', [[0, 0], [holdSeconds, 1]], ease='linear')])
        ),
        kit.picture('paddles', art('paddles')),
      ],
    };
    local lands = if drumLands == null then [55.38, -1] else drumLands;
    local place = site.landing(drum, lands, drumAt, from=if drumLands == null then [0, 0] else [0, 8]);
    // The drum turns on it, so it is the drum's neighbour. It comes in with the drum, and leaves with it for
    // where Manager sends the drum once it has mixed.
    local move(from, to) = { length: 1, tracks: [
      kit.track(axis[0], [[0, from[axis[1]]], [1, to[axis[1]]]], ease='linear')
      for axis in [['x', 0], ['y', 1]]
    ] };
    local stand = kit.picture('stand', art('drum_stand'), place.children[0].at) {
      order: kit.order.prop - 1,
      hidden: drumLands == null,
      Animation: { clips: { land: move(place.children[0].at, lands), leave: move(lands, [64.32, -10]) } },
    };
    local cues = [
      { shown: ['MixingPop'], actions: { show: 'stand' } },
      { shown: ['/Canvas/Mix'], actions: { call: 'Animation.playClip', on: 'stand', with: 'land' } },
      { gone: ['/Canvas/Mix'], actions: { call: 'Animation.playClip', on: 'stand', with: 'leave' } },
    ];
    {
      objects: [
        closeUp,
        place { children+: [stand], Stagehand: { cues: cues } },
        effects.splash('splashes', drumAt) + effects.onShow + kit.hidden
        + effects.tuned({ burst: 0, rate: 22, loop: true, colors: [wet, '#dfe2ee'], area: [2, 1.6], sprites: ['effects/particles/clod'] }),
      ],
      button: ui.actionButton('Mix', 'mix', press='Manager.StartMix', release='Manager.StopMix') + kit.pulses + kit.hidden,
      cues: [hints.hold(closeUp.bags + ['Canvas/Mix'])],
      fields: {
        CementBag: closeUp.bags[0],
        CementBag2: closeUp.bags[1],
        CementBag3: closeUp.bags[2],
        MixingPop: 'MixingPopPlace/MixingPop',
        CementLayer: 'MixingPopPlace/MixingPop/mixed',
        Layers: ['splashes'],
        DumpTruckButton: 'Canvas/Mix',
      },
    },
}
