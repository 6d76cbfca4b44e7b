// The child fits a toy shop's door and windows into its frame, the walls rise, and the crane puts the roof on.
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local hoisting = import 'kit/hoisting.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';
local works = import 'kit/works.libsonnet';

local sheet = (import 'art/sites/toy_shop.json').part;
local camera = 4.3, ground = -2.55, lane = 0.35;
local firstView = 26.3;  // Manager pans to 24.5 for the roof
local shop = [27.9, ground + lane], storey = 1.65;
local all = std.range(0, 5);

local fittings = [
  { id: 'door', at: [0, 0] },
  { id: 'teddy_window', at: [-1.95, 0.2] },
  { id: 'ball_window', at: [1.95, 0.2] },
  { id: 'window', at: [-1.95, 1.95] },
  { id: 'window', at: [1.95, 1.95] },
  { id: 'clock', at: [0, 1.9] },
];
local slot(i) = works.prop('' + i, sheet[fittings[i].id].sprite, fittings[i].at, 5) + kit.tagged('nail1') + kit.box([1.6, 1.4], [0, 0.6])
                + { hidden: i > 0, SpriteRenderer+: { color: '#3b2a4a90' } };
local part(i) = site.landing(kit.group('group', [
  kit.group('holder', [
    works.prop('glow', 'ui/hints/glow', order=0, scale=1.9),
    kit.group('' + i, [works.prop('picture', sheet[fittings[i].id].sprite, [0, -0.75], 0, 1.25)])
    + kit.tagged('nail2') + kit.reports([1, 1]) + kit.pulses,
  ]) + kit.draggable([2.2, 2]),
]), lands=[-2.49, 2.53], at=[firstView - 4.4, 0.9], from=[0, if i == 0 then 0 else 6]) { name: 'parts%d' % i };
local group(i) = 'parts%d/group' % i;

// Manager raises this by 6.36 for each storey; it uncovers the walls as it goes.
local riser = site.landing(kit.group('Building', [
  kit.mark('cover', [0, -8]) { scale: [40, 25], SpriteMask: { sprite: 'effects/particles/flash' } },
]), lands=[4.41, -8.96], at=shop, from=[0, 0], scale=(storey + 0.03) / 6.36);

local slices = ['roof_end', 'dormer', 'roof', 'roof', 'dormer', 'roof_end'];
local slice(i) = kit.picture('slice%d' % i, sheet[slices[i]].sprite) { SpriteRenderer+: { flipX: i == 5 } };
local sliceX(i) = shop[0] + 1.08 * (i - 2.5);
local eaves = lane + 2 * storey;
local crane = hoisting.crane(std.map(slice, all), 1.1);
local rest = 19.4, pallet = [rest + 3.6, ground + lane];
local reach = 4;  // Manager drives the crane to this far from a slice's place
local hook(i) = '/Crane/stand/' + crane.load(i);

local lift = crane.clip([
  [0],
  [0.9, 3.6, 1.8, 4.8],
  [1.7, 3.6, lane, 4.8],
  [3.3, reach, eaves + 0.1, 6.45],
  [3.7, reach, eaves + 0.05, 6.45],
  [4.2, reach, eaves + 0.1, 6.45],
  [5.6],
]);
local truck = kit.group('Crane', [kit.group('stand', [crane.rig], [0, ground - site.entry[1]])], site.entry) {
  vibration: {},
  Animation: { clip: lift { tracks: [track { on: 'stand/' + track.on } for track in lift.tracks] } },
};
local drives(from, to, start, end, events=[]) =
  kit.plays(end, [kit.track('x', [[start, from], [end, to]], on='/Crane')], events=events);

local cues(i) = [
  { gone: ['/stock/slice%d' % i], actions: { show: hook(i) } },
  { shown: ['/roof/slice%d' % i], actions: [{ hide: hook(i) }] + (if i < 5 then [works.tell('/stock/slice%d' % (i + 1), 'Animation.play')] else []) },
  { gone: [group(i) + '/holder'], actions: { show: if i < 5 then '/shop/slots/%d' % (i + 1) else '/arrival' } },
];

kit.scene(
  camera=camera,
  cameraAt=[firstView, 0],
  backdrop=backdrops.field(camera=camera, ground=ground, from=22, to=28, road='concrete', behind=0.9, front=99),
  objects=[
    kit.group('shop', [
      works.prop('slab', house.art('slab'), [0, -0.18], 0, [1.1, 0.6]),
      kit.picture('frame', sheet.frame.sprite),
      kit.picture('walls', sheet.walls.sprite) { SpriteRenderer+: { mask: 'inside', maskedBy: '/BuildingPlace' } },
      kit.group('slots', std.map(slot, all)),
    ], shop) { order: kit.order.ground, Stagehand: { cues: std.flatMap(cues, all) } },
    riser,
    hoisting.pallet(pallet) { scale: [0.7, 1] } + kit.hidden,
    kit.group('stock', [
      slice(i) + (if i == 0 then { at: pallet } else hoisting.tossed([pallet[0] + 2.4 - 1.2 * i, ground - 1.45], pallet, 0.85))
      for i in all
    ]) { order: kit.order.behind } + kit.hidden + kit.plays(0.8, [kit.track('y', [[0, 9], [0.8, 0]], ease='outBounce')]),
    kit.group('roof', [
      slice(i) { at: [sliceX(i), ground + eaves] } + kit.hidden + drives(sliceX(i) - reach, rest, 0.3, 1.9)
      for i in all
    ]) { order: kit.order.behind },
    truck,
    kit.mark('arrival') + kit.hidden + drives(rest - 6, rest, 0.8, 2.8, [works.at(1, [{ show: '/pallet' }, { show: '/stock' }])]),
    kit.group('opening', [
      drivers.standing('girl', 'girl', [shop[0] - 1.1, ground - 0.9]) + works.acts('cheer'),
      drivers.standing('bear', 'bear', [shop[0] + 1, ground - 0.9]) + works.acts('wave'),
      effects.confettiRain('confetti', [24.5, camera + 0.3]),
    ]) + kit.hidden,
    hints.hand(
      [hints.drag(group(i) + '/holder', to='shop/slots/%d' % i) for i in all] + [hints.tap(['Canvas/Lift', 'Canvas/Onward'])]
    ),
    works.canvas('crane', [
      ui.actionButton('Lift', 'lift', 'Manager.LiftBlock') + kit.pulses + kit.hidden,
      ui.nextButton([{ hide: '.' }, { show: 'LevelUp' }], 'Onward') + kit.pulses + kit.hidden,
    ], home={ load: 'MainPage' }),
  ] + std.map(part, all) + works.manager({
    CurrentTruck: 'Crane',
    ControlButton: ['Canvas/Onward', 'opening'],
    DumpTruckButton: 'Canvas/Lift',
    Building: 'BuildingPlace/Building',
    OriginalItems: std.map(group, all),
    GroundBlocks: 'stock/*',
    RoofBlocks: 'roof/*',
  }),
)
