// Four loads go into the dump truck, and it drives off: corn in the farmyard, or apples in the orchard.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

// Manager parks the truck's root here and centres the camera on it, so the drawing stands to the root's left.
local parked = [-4.83, -1.2];
local ground = -2.3;
local shift = [-3.1, ground - parked[1]];

// Manager drops a load 4 to the left of the root, in its parent's measures; this parent makes that the bed.
local yard = [-0.1, 0.8];
local inYard(x, y) = [parked[0] + x - yard[0], y - yard[1]];
local loadPlaces = [inYard(0.9, -0.95), inYard(2.3, -0.95), inYard(3.3, -2.3), inYard(4.7, -2.3)];

local art(part) = 'loading/loads/' + part;

// All that differs between the hub's two pages, in the order in which Manager swaps it.
local page(crop, place, load, farmer, hidden) = {
  local only = { hidden: hidden },
  backdrop: place(ground=ground, from=-10, to=2, behind=1.1) { name: crop + 'Backdrop' } + only,
  bed: kit.picture(crop + 'Bed', art(crop + '_bed')) + only,
  loads: kit.group(crop + 'Loads', at=yard, children=[
    kit.picture('load%d' % i, art(load), loadPlaces[i]) + kit.draggable([1.35, 1.5]) + kit.tagged('nail4') + kit.pulses
    for i in std.range(0, 3)
  ]) + only,
  farmer: farm.onlooker(crop + 'Farmer', farmer, [parked[0] + 5.3, -1.35]) + only,
  names: [self[piece].name for piece in ['backdrop', 'bed', 'loads', 'farmer']],
};
local corn = page('corn', backdrops.farmyard, 'corn_sack', 'girl', hidden=false);
local apple = page('apple', backdrops.orchard, 'apple_basket', 'bear', hidden=true);

local slot(name, at, angle) = { name: name, at: at, angle: angle, hidden: true, SpriteRenderer: {} } + kit.popsIn(0.85);
local slots = kit.group('slots', at=[shift[0] - 1, shift[1] + 2.55], children=[
  slot('0', [-0.72, 0], 8),
  slot('1', [0.62, 0], -6),
  slot('2', [-0.05, 0.05], 0),
  slot('3', [-0.05, 0.8], -4) { order: -1 },
]);

local truck = fleet.dumpTruck(
  'DumpTruck',
  at=[-8, parked[1]],
  shift=shift,
  without=['load', 'gate'],
  children=[slots, 'tyres', { part: 'bed', SpriteRenderer: null, children: [corn.bed, apple.bed] }],
) + kit.box([3.4, 2.6], offset=[shift[0] - 0.9, shift[1] + 2.4]) + kit.closed;

kit.scene(backdrop=corn.backdrop, cameraAt=[-8, 0], objects=[
  apple.backdrop,
  corn.farmer,
  apple.farmer,
  kit.picture('farPallet', art('pallet'), [parked[0] + 1.6, -1.57]) { order: kit.order.behind },
  kit.picture('nearPallet', art('pallet'), [parked[0] + 4, -2.92]) { order: kit.order.behind },
  truck,
  corn.loads,
  apple.loads,

  effects.celebration('FullScreenEffect'),
  hints.hand([hints.drag(['cornLoads/*', 'appleLoads/*'], to='slots')]),
  ui.canvas([ui.homeButton('Manager.Home')]),
  audio.sounds,
  audio.music('farm'),
  {
    name: 'Manager',
    Manager: {
      CurrentTruck: 'DumpTruck',
      DumpTruck: 'DumpTruck',
      WorkingTrucks: corn.names + apple.names,
      FullScreenEffect: 'FullScreenEffect',
    },
  },
])
