// The end of the corn story: baskets into the crusher, three cobs through it, four boxes onto the market truck.
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local loading = import 'loading.libsonnet';
local stage = import 'stage.libsonnet';

local sheet = import 'art/field/crusher.json';
local art(id) = sheet.part[id].sprite;
local floor = -2.5;
local machineAt = [-0.9, floor];
local part(id, order) = kit.picture(id, art(id), sheet.part[id].at) { order: order };
local ring = sheet.part.ring.at;

// LevelsManagers brings each of `corns` to this place in its parent.
local inPlace = 0.052;
local inHopper = 1.56;

// A cob can only be turned, so it hangs on a long arm whose swing feeds it through the ring.
local arm = 40;
local swing = 2;
local dropsIn = { length: 0.6, tracks: [kit.track('y', [[0, inHopper], [0.6, inPlace]], ease='outBounce')] };
local shudders = kit.plays(0.12, [kit.track('angle', [[0, -1.5], [0.06, 1.5], [0.12, -1.5]])], loop=true);
local cob(number) =
  local core(name) = kit.picture(name, art('core'), [0, -arm]);
  local girths = [0.9, 1, 1.04, 1.04, 1, 0.92, 0.76];
  kit.group('cob%d' % number, at=[0, inHopper], children=[
    core('resting'),
    core('working') + kit.hidden + shudders,
  ] + [
    kit.picture('kernels', art('kernels'), [0.29 * i - 0.8, -arm]) + kit.box([0.1, 0.5]) + kit.tagged('9') + {
      scale: [1, girths[i]],
      [if i == 3 then 'Contact']: { rules: [{ name: 'tractorColl221', actions: { show: 'grain%d' % number } }] },
    }
    for i in std.range(0, 6)
  ]) {
    angle: -swing,
    RotateHelper: { FinalScale: [0, 0, swing], time: 7.9, enabled: false },
    // No cob comes before the first to bring it down.
    [if number == 0 then 'Animation']: { clip: dropsIn },
  };
local cobs = [0, 1, 2];

local machine = kit.group('crusher', at=machineAt, children=[
  part('stand', 0),
  kit.group('cobs', at=[-0.3, ring[1] + arm - inPlace], children=std.map(cob, cobs)) { order: 1 },
  part('hopper_load', 2) { name: 'hopperLoad' } + kit.hidden + kit.popsIn(length=0.9),
  part('hopper', 3),
  kit.area('tractorColl', [3.6, 2.4], kit.plus(sheet.part.hopper.at, [0, 0.6])),
  // Kernels fall to this object, in the bin; its collider is up in the ring.
  kit.mark('tractorColl221', [0.1, 0.7]) + kit.reports([0.2, 1], [0, ring[1] - 0.7]),
  effects.pour('chute', '#ffd23f', [0.05, 1.35], drop=0.7) { order: 4 } + effects.waits,
  effects.pour('bits', '#ffd23f', [0.4, ring[1]], drop=2.4) { order: 4 } + effects.waits
  + effects.tuned({ direction: [20, 110], speed: [2, 4], rate: 14 }),
] + [
  part('grain', 5) { name: 'grain%d' % n } + kit.hidden + kit.popsIn(0.6 + 0.25 * n, 1)
  for n in cobs
] + [
  part('bin', 6),
  part('ring', 7),
  part('cog', 8) { Rotate: { speed: -7, enabled: false } },
]);

local glint(angle) =
  kit.picture('glint', 'effects/particles/twinkle', [1.02 * std.cos(angle), 1.02 * std.sin(angle)]) + kit.hidden
  + kit.plays(1, [kit.track('scale', [[0, 0.4], [0.5, 1], [1, 0.4]])], loop=true);
local controls = kit.group('controls', at=[-5.7, floor], children=[
  kit.picture('post', art('post')),
  kit.picture('crusherButton', art('button_off'), [0, 1.65]) + kit.pulsesLater + {
    scale: 1.2,
    children: [kit.picture('cornn', art('button')) + kit.tappable([1.6, 1.6], drag='Drag2') + kit.hidden]
              + std.map(glint, [0.6, 2.2, 3.7, 5.5]),
  },
]);

local falling = effects.pour('pour', '#ffffff', drop=1.2) + effects.tuned({ sprites: [art('loose_cob')], rate: 6, size: 0.9 });
local baskets =
  local places = [[2.2 + 1.4 * i, -2.7] for i in std.range(0, 3)];
  local all = loading.items('baskets', art('basket'), places, landing=[-3, 6], pour=falling);
  // Manager opens them one by one.
  all { children: all.children[:1] + [basket + kit.closed + kit.pulsesLater for basket in all.children[1:]] };

// The boxes are the last of `corns`, so they come in only after the third cob.
local boxes = kit.group('boxYard', at=[-5, -3], children=[
  kit.group('boxes', at=[-9, inPlace], children=[
    kit.picture('boxx', art('box'), [1.5 * i, 0]) { scale: 1.1 } + kit.draggable([1.25, 1.3], drag='Drag2') + kit.pulses
    for i in std.range(0, 3)
  ]),
]);

local stowed(i) =
  kit.picture('box%d' % i, art('box'), [[-1.75, 1.85], [-0.85, 1.85], [-1.7, 2.5], [-0.88, 2.5]][i]) { order: 2 }
  + kit.hidden + kit.popsIn(0.8);
local loadPlaces = [kit.mark('loadPlace', [-1.3, 2])] + std.makeArray(4, stowed);
// Manager brings the truck to x = 6.11 in its parent.
local market = kit.group('market', at=[4.7 - 6.11, floor], children=[
  fleet.pickup('marketTractor2', at=[11.5, 0], without=['load'], children=loadPlaces)
  + kit.box([3.6, 3.4], [-0.4, 1.9]) + kit.hidden,
]);

local running(on) = [{ call: 'Rotate.' + (if on then 'enable' else 'disable'), on: 'cog' }] + [
  { call: 'ParticleSystem.' + (if on then 'play' else 'stop'), on: stream }
  for stream in ['chute', 'bits']
];

{
  props: [
    baskets,
    kit.group('crushing', [machine, boxes]),
    controls,
  ],
  objects: [stage.backdrop('yard', 'farmyard', 'dirt', front=1.5) + kit.hidden, market],
  corns: ['cob%d' % n for n in cobs] + ['boxes'],

  hints: [
    hints.drag('baskets/*', to='crusher/tractorColl'),
    hints.hold('cornn'),
    hints.drag('boxes/*', to='loadPlace'),
  ],
  cues: [
    stage.setIn('yard', 'crushing'),
    { shown: ['marketTractor2'], actions: { call: 'MoveHelperGen.enable', on: 'ParkedHarvester' } },
    { shown: ['cornn'], actions: { call: 'Animation.play', on: 'cob0' } },
  ] + std.flattenArrays([
    [{ shown: [working], actions: running(true) }, { gone: [working], actions: running(false) }]
    for working in ['cob%d/working' % n for n in cobs]
  ]),
}
