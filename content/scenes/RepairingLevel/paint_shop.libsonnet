// A little car comes for new paint, a new tyre and petrol. These steps want other things in the repair
// controller's tool slots than the jobs do, so the shop has a controller of its own.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local paints = import 'art/garage/paint.json';

local colours = ['blue', 'yellow', 'green'];
local carScale = 2, carX = 0.45, floor = vehicles.floor;
local carSheet = fleet.byName.car.sheet;
local rear = fleet.byName.car.wheels[0];
local onCar(at) = [carX + carScale * at[0], floor + carScale * at[1]];
local hub = onCar(rear.at);

local path(name) = '/PaintShop/' + name;
local shop(handler) = { call: 'RepairManager.' + handler, on: '/PaintShop' };
local service(id) = 'garage/service/' + id;
local paint(id, colour) = paints.part[id + '_' + colour].sprite;
// Hangs on that part of the car, and shows wherever the brush has been.
local coat(name, id, colour) = kit.picture(name, paint(id, colour), [-along for along in carSheet.part[id].at]) {
  SpriteRenderer+: { mask: 'outside', maskedBy: path('yard/car/masks') },
};
local spins = kit.tagged('Tyre') + { Rotate: { enabled: false, speed: -4 } };
local scuff(i, at) =
  kit.group('scuff' + i, parts.fillers(2) + [kit.picture('mud', parts.grime('mud' + i)) { scale: 0.5 }], at);

local car = fleet.car('car', [carX, floor], mover=false, without=['luggage'], children=[
  parts.masks(parts.grid([4, 5, 5], -1.55, 0.25, 1.75, 2.25), 1.18) {
    children: [mask { CircleCollider+: { enabled: false } } for mask in super.children],
  },
], parts={
  cab: { children: [kit.group('roofs', [coat(colour, 'cab', colour) + kit.hidden for colour in colours])] },
  body: { children: [
    kit.group('scuffs', std.mapWithIndex(scuff, [[-1.2, 0.15], [-0.4, 0.05], [1.2, 0.2]])),
    coat('paint', 'body', colours[0]) + kit.hidden,
  ] },
  wheel_front: spins,
  wheel_rear: spins { children: [
    kit.group('nuts', [
      kit.picture('nut', parts.tool('nut')) + kit.box([1, 1]) + kit.closed + {
        scale: 0.3,
        children: [kit.picture('hint', parts.grime('ring')) { scale: 2.2, hidden: true }],
      },
    ]) + kit.tagged('NutParent'),
  ] },
}) {
  local wheel = self.path('wheel_rear'),
  scale: carScale,
  Animation: { clips: {
    lift: { length: 0.6, tracks: [kit.track('y', [[0, floor], [0.6, floor + 0.3]])] },
    lower: { length: 0.6, tracks: [kit.track('y', [[0, floor + 0.3], [0.6, floor]], ease='outBounce')] },
    shed: { length: 1.5, tracks: [
      kit.track('x', [[0, rear.at[0]], [1.5, -5]], on=wheel, ease='inQuad'),
      kit.track('angle', [[0, 0], [1.5, 600]], on=wheel, ease='inQuad'),
    ], events: [{ time: 1.5, actions: { hide: wheel } }] },
  } },
  children+: [kit.picture('fitted', rear.sprite, rear.at) { order: 45, hidden: true } + audio.onShow('place')],
};
local inCar(id, rest='') = path('yard/car/' + car.path(id) + rest);
local carDoes(clip) = { call: 'Animation.playClip', on: path('yard/car'), with: clip };

local brush = kit.group('brush', [parts.workingEnd('BrushCollider6', [1.2, 1.2], [-0.2, -0.2])] + [
  kit.picture(colour, parts.tool('brush_' + colour)) + kit.hidden
  for colour in colours
], [-5, 0]) + kit.draggable([1.8, 1.8]) + kit.closed + { Drag+: { isStop: true } };

local spare = kit.picture('spare', rear.sprite, [-4.6, hub[1]]) + kit.draggable([0.9, 0.9]) + kit.closed + kit.pulses + {
  hidden: true,
  scale: carScale,
  Contact: { rules: [{ name: 'hub', actions: [
    { hide: ['.', 'jack', 'hubMark'] },
    { show: [path('yard/car/fitted'), path('Canvas/steps/petrol/slot/button')] },
    carDoes('lower'),
    effects.play('stars'),
  ] }] },
};

// Its hose reaches this far to the filler cap of a car of this scale.
local hoseReach = 3.14, cartFits = 1.75;
local cart = kit.group('cart', [
  kit.picture('hose', service('hose'), [0.78, 1.9]) {
    order: 60,
    Animator: { enabled: false, initial: 'throb', states: {
      throb: { length: 0.4, loop: true, tracks: [kit.track('scaleY', [[0, 1], [0.2, 1.08], [0.4, 1]])] },
    } },
  },
  kit.picture('pump', service('cart')) { order: 61 },
  kit.picture('needle', service('needle'), [0, 2.46]) {
    order: 62,
    angle: 80,
    RotateHelper: { enabled: false, FinalScale: [0, 0, -80], time: 8.1 },
  },
], [-6, 0]) + { MoveHelperGen: { enabled: false, time: 1.2 } };

local only(colour, under) = [{ hide: [under + each for each in colours] }, { show: under + colour }];
local colourButton(i, colour) = ui.actionButton(
  '' + i,
  paint('tin', colour),
  [shop('SelectColor'), { show: inCar('body', '/paint') }]
  + only(colour, inCar('cab', '/roofs/')) + only(colour, path('rest/brush/')),
  [45 + 185 * (i - 1), 255],
  colour=colour,
);

// The controller slides these by world units. Each button shows when its turn has come.
local step(name, y, picture, click) = kit.group(name, [
  kit.group('slot', [
    ui.image('socket', 'ui/panels/slot'),
    kit.group('waiting', [picture]) { Group: { alpha: 0.35 } },
    ui.actionButton('button', picture, [{ hide: '.' }] + click, [0, 0]) + kit.hidden + kit.pulses,
  ]) { scale: 0.01 },
], [3, y]);
local stepButton(name) = path('Canvas/steps/%s/slot/button' % name);

local steps = [
  step('jack', 2.55, ui.image('picture', service('jack'), [12, -36], 0.75), [
    { show: [path('jack'), stepButton('wrench')] },
    carDoes('lift'),
  ]),
  step('wrench', 0.8, ui.image('picture', 'ui/pictures/wrench'), [
    carDoes('shed'),
    audio.play('/SoundManager/wrenchSound'),
  ]),
  step('petrol', -0.95, ui.image('picture', 'ui/pictures/fuel'), [
    parts.enable('MoveHelperGen', path('bay/cart')),
    { hide: path('Canvas/steps') },
  ]),
];

local controls = ui.canvas([
  kit.group('colours', std.mapWithIndex(colourButton, colours)),
  ui.button('painted', 'tick', shop('StartTyreWorking'), ui.places.right, 'green', 150) + kit.hidden,
  kit.group('steps', steps, [545, 0]) { scale: 100 },
  ui.actionButton('Petrol', 'fuel', press=shop('startPetrol'), release=shop('stopPetrol'), colour='red')
  + kit.hidden + kit.pulses,
  ui.progressBar('gauge', goal='fuel') + kit.hidden,
  ui.levelUp(shop('Home'), shop('Replay'), shop('NextLevel')),
]);

{
  object: kit.group('PaintShop', [
    kit.group('yard', [car]),
    kit.group('rest', [brush], [-4.6, -0.9]),
    kit.picture('jack', service('jack'), onCar([-0.08, -0.03])) { order: -5, hidden: true }
    + audio.onShow('clank'),
    kit.area('hub', [1, 1], hub),
    hints.dropArea('hubMark', hub, 1.5) + kit.hidden + { order: 50 },
    spare,
    kit.group('bay', [cart], onCar([carSheet.part.fuel.at[0] - hoseReach / cartFits, 0])) { scale: carScale / cartFits },
    effects.bubbles('flowing', onCar(carSheet.part.fuel.at)) + kit.hidden + audio.onShow('fuel_pump', loop=true),
    effects.stars('stars', hub),
    effects.stars('PartEffect'),
    effects.celebration('FullScreenParti'),
    controls,
  ]) + {
    hidden: true,
    RepairManager: {
      Tools: [null, null, 'rest/brush', 'spare'],
      StatusSlider: parts.repairBar,
      PartEffect: 'PartEffect',
      FullScreenParti: 'FullScreenParti',
      Colors: [paint('body', colour) for colour in colours],
      funnyItems: [inCar('body', '/paint')],
      masks: 'yard/car/masks/*',
      DentParent: inCar('body', '/scuffs'),
      ColorGrid: 'Canvas/colours',
      ColorDoneButton: 'Canvas/painted',
      CurrentCar: 'yard/car',
      newTyre: 'spare',
      brokenTyre: [service('flat') for vehicle in vehicles.all],
      Buttons: ['Canvas/colours/*', 'Canvas/steps/*'],
      PetrolMachine: 'bay/cart',
      PetrolPip: 'bay/cart/hose',
      Needle: 'bay/cart/needle',
      PetrolButton: 'Canvas/Petrol',
      petrolCircle: 'flowing',
      slider2: 'Canvas/gauge',
      LevelUP: 'Canvas/LevelUp',
    },
  } + parts.cues([
    parts.whenGone('Canvas/colours', { hide: 'rest' }),
    parts.whenGone('Canvas/colours', { show: stepButton('jack') }, delay=6),
    parts.whenGone(inCar('wheel_rear'), { show: ['spare', 'hubMark'] }),
    parts.whenGone('Canvas/steps', { show: 'Canvas/Petrol' }, delay=1.2),
    parts.whenShown('Canvas/LevelUp', { hide: 'flowing' }),
  ]),

  hints: [
    hints.rub(path('rest/brush'), path('yard/car/masks/*')),
    hints.tap([path('Canvas/painted'), path('Canvas/colours/*')] + std.map(stepButton, ['jack', 'wrench', 'petrol'])),
    hints.drag(path('spare'), path('hub')),
    hints.hold(path('Canvas/Petrol')),
  ],
}
