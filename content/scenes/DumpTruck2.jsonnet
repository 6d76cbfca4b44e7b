// The dump truck fills a pit, clears the mud off the road, and reaches the water tower, where the cart is filled.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local waterCart = import 'kit/water_cart.libsonnet';

local course = hauling.course(loaded=true, stretches=[
  hauling.hurdles([
    [1.2, 2, 'crate'],
    [6, 0, 'rock'],
    [13, 2, 'stump'],
    [19, 1, 'barrel'],
    [27, 0, 'stump'],
    [33, 2, 'rock'],
    [39, 1, 'crate'],
  ]),
  hauling.tipping(),
  hauling.mud(56.5),
  hauling.finish(60.5),
]);

local fillSeconds = 7.9;  // as long as the bar takes
local cart = waterCart('cart', [3.3, 0.75], level=0.05) + {
  scale: [-1.1, 1.1],
  Animation: { enabled: false, playOnShow: true, clip: {
    length: fillSeconds,
    tracks: [kit.track('scaleY', [[0, 0.05], [fillSeconds, 1]], on='water', ease='linear')],
  } },
};
local well = kit.group('well', at=hauling.endPlace, children=[
  kit.picture('tower', 'hauling/road/tower', [5.72, 1.3]) { scale: 1.1, order: kit.order.behind },
  cart { order: kit.order.behind + 2 },
  kit.group('jet', at=[3.3, 4.25], children=[
    effects.water('stream') + effects.tuned({ life: 0.3, speed: [2.5, 3], direction: [84, 96] }) + { angle: 180, order: 0 },
    effects.water('spatter', [0, -1])
    + effects.tuned({ rate: 14, speed: [1.5, 2.5], direction: [30, 150], size: [0.3, 0.45] }),
  ]) + kit.hidden + { order: kit.order.behind + 1 },
  farm.onlooker('figure', 'boy', [1.3, -0.2]) + kit.hidden + { order: kit.order.prop },
]);

// The boy brings the water button, once the truck has rolled up.
local greeting = kit.mark('Boy') + kit.hidden + kit.plays(3, [], events=[
  { time: 0, actions: { show: 'well/figure' } },
  { time: 2.6, actions: { show: 'Canvas/Water' } },
]);
local level(handler) = { call: 'Animation.' + handler, on: 'well/cart' };
local waterButton = ui.actionButton(
  'Water',
  'drop',
  press=['Manager.WaterOnn', level('enable')],
  release=['Manager.WaterOfff', level('disable')],
  colour='blue',
) + kit.hidden + kit.pulses;

local along(place) = hauling.road(place, to=66);

kit.scene(backdrop=along(backdrops.farmyard), camera=hauling.camera, cameraAt=[-8, 0], objects=course.objects + [
  along(backdrops.orchard) { name: 'orchard' } + kit.hidden,
  farm.stagehand(visits=[farm.visit(farm.applePage, farm.swap('Backdrop', to='orchard'))]),
  well,
  greeting,

  hints.hand([hints.hold('Canvas/Water')] + course.cues),
  ui.canvas([
    ui.homeButton('Manager.Home'),
    ui.progressBar('StatusSlider', goal='drop') + kit.hidden,
    waterButton,
  ] + course.controls),
  audio.sounds,
  audio.music('farm'),
  {
    name: 'Manager',
    Manager: course.fields { Boy: 'Boy', WorkingTrucks: ['well/jet'], StatusSlider: 'Canvas/StatusSlider' },
  },
])
