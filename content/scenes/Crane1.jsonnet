// The crane fetches six containers one by one, and stacks them into a house.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local hoisting = import 'kit/hoisting.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local works = import 'kit/works.libsonnet';

local camera = 4.4, ground = -2, lane = 0.35;
local size = [1.7, 1.1];
local colours = ['#ff7a66', '#6bbcff', '#ffd23f', '#7fdc78', '#c39bff', '#ffac45'];
local all = std.range(0, 5), last = 5;
local pickStop = -2.4, pallet = 3.3;
local dropStop = works.start + 7;  // Manager backs the crane off by seven after every container
local lastStop = dropStop - 0.3;
local place(i) = [3.4 + size[0] * (i % 2), lane + size[1] * std.floor(i / 2)];
local plot = [dropStop + 3.4 + size[0] / 2, ground + lane];

local container(i) = kit.picture('container', hoisting.art('container')) { SpriteRenderer+: { color: colours[i] } };
local crane = hoisting.crane(std.map(container, all), size[1]);
local carried(time, x=pallet) = [time, x, 2.85, 5.65];
local room(i) = 'house/room%d' % i;

local lower(i) =
  local x = place(i)[0] + (if i == last then dropStop - lastStop else 0);
  crane.clip([carried(0), carried(0.4, x), [0.95, x, place(i)[1], 5.65], carried(1.5, x), [2.8]]);
local playLower(i) = { call: 'Animation.playClip', on: '/Arm', with: 'lower%d' % i };

// The pedal stays away until the crane has backed off and the next container is ready.
local trip(i) = [
  { shown: [crane.load(i), '/arrived'], actions: playLower(i) },
  { gone: [crane.load(i)], actions: [works.noPedals, { hide: '/arrived' }, works.tell('spots/spot%d/load/container' % (i + 1), 'Animation.play')] },
  { gone: [crane.load(i)], delay: 2.05, actions: { show: '/Canvas/pedals' } },
];

local spot(i) = works.spot('spot%d' % i, pickStop, [pickStop + pallet, ground + lane], works.button('block', 'lift', [1.5, 2]), [
  kit.group('load', [container(i) + (if i == 0 then {} else hoisting.tossed([3.6 - 1.6 * i, -1.85], [0, 0], 0.85))]) { order: kit.order.behind },
]) + (if i == 0 then {} else kit.closed);
local spots = ['spots/spot%d' % i for i in all];

// Manager takes two steps through the house's children, and through `holeDust`, for every container.
local rooms = std.flatMap(function(i) [
  container(i) + kit.hidden + audio.onShow('place') + {
    name: 'room%d' % i,
    at: [dropStop + place(i)[0] - plot[0], place(i)[1] - lane],
    children: [kit.picture('fitting', hoisting.art(if i == 0 then 'room_door' else 'room_window')) + kit.popsIn(length=0.6)],
  },
  kit.mark('gap%d' % i),
], all);
local lawn = { SpriteRenderer: { sprite: hoisting.art('lawn'), enabled: false } };

// The sixth container loads the next level. So it stops short of the house, and counts only at the garden,
// which opens once the roof is on.
local topping = kit.group('topping', [
  house.rising('top', [plot[0], plot[1] + 3 * size[1] - 2.05], ['roof'], start=1.7) { scale: 0.8, hidden: false },
  works.confetti([plot[0], 2.5]) + kit.hidden,
  drivers.standing('rabbit', 'rabbit', [plot[0] + 0.6, ground - 1.6]) + works.acts('cheer'),
]) + kit.hidden + kit.plays(4, [], events=[
  works.at(0, playLower(last)),
  works.at(1, [{ hide: '/Arm/%s/slung' % crane.load(last) }, { show: room(last) }]),
  works.at(1.9, [{ show: 'confetti' }, audio.play('/sounds/CompletionSound')]),
  works.at(3.5, works.tell('/garden', 'BoxCollider.enable')),
  works.at(4, { show: '/closing' }),
]);

kit.scene(
  camera=camera,
  cameraAt=[0.8, 0],
  backdrop=backdrops.river(camera=camera, ground=ground, road='concrete', behind=0.9, front=99),
  objects=[
    works.vehicle(works.bumper() { Contact: { rules: [
      { name: 'house', actions: { show: '/arrived' } },
      { name: 'lastStop', actions: ['Manager.ButtonOff', { show: '/topping' }] },
    ] } }),
    kit.group('Arm', [crane.rig], [works.start - 2, ground]) + works.follows() + {
      Animation: {
        clip: crane.clip([[0], [0.55, pallet, 1.6, 4.6], [1, pallet, lane, 4.6], carried(2.3)]),
        clips: { ['lower%d' % i]: lower(i) for i in all },
      },
      Stagehand: { cues: std.flatMap(trip, all[:last]) + [{ shown: [crane.load(last)], actions: { show: '/lastStop' } }] },
    },
    hoisting.pallet([pickStop + pallet, ground + lane]),
    kit.group('spots', std.map(spot, all)),
    works.prop('footing', house.art('slab'), [plot[0], plot[1] - 0.14], kit.order.ground, [0.64, 0.45]),
    kit.group('house', rooms, plot) + lawn + kit.tagged('scissor') + kit.box([0.3, 2], [dropStop + 0.2 - plot[0], 0])
    + { order: kit.order.behind },
    kit.mark('arrived') + kit.hidden,
    kit.area('lastStop', [0.2, 2], [lastStop + 0.15, 0]) + kit.hidden,
    kit.area('garden', [12, 2], [plot[0], ground - 1.6]) + lawn + kit.tagged('scissor') + kit.closed,
    topping,
    effects.closing('closing'),
    hints.hand(works.cues(spots)),
    works.canvas(),
  ] + works.manager({ LevelUp:: null, holeDust: std.flatMap(function(spot) [spot, spot], spots) }, hoisting.sounds),
)
