// A country road from the turf up: dug, cleared, poured, rolled, painted and furnished.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local excavator = import 'kit/excavator.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2.2;
local stretch = road.stretch(from=0, ground=ground);
local lane = site.entry[1];  // Manager parks the excavator's root level with the spot
local prop(name, part, at=[0, 0]) = kit.picture(name, 'props/common/' + part, at);

// Each spot's mask holds a strip of turf, until it is dug.
local turf = stretch.patchy('meadow', 'turf', 24, function(x) kit.area('', [0.2, 2], [x, lane]) + kit.tagged('binItem') + {
  SpriteMask: { sprite: road.art('bite') },
  children: [site.tapTarget('blockShadow', 'dig', [2.3, 1.9])],
});

local carrying = [2.9, 2, -40];
local throws(time) = { time: time, actions: effects.play('arm/bucket/clods') };
local digger = fleet.excavator('Excavator', [-9, lane], shift=[0.9, ground - lane], children=[
  excavator.bumper(4),
  excavator.boom(carrying, [{ part: 'bucket', children: [
    prop('earth', 'heap_small', [-0.2, -0.42]) + kit.hidden + { angle: 95, scale: 0.9, order: -1 },
    effects.clods('clods', [-0.3, -0.6]),
  ] }], { clip: {
    length: 4,
    tracks: excavator.tracks('bucket', [
      [0] + carrying,
      [0.7, 3.7, 1.7, 40],
      [1.3, 3.5, 0.7, 30],
      [2, 3, 0.5, -60],
      [2.7, 3.2, 3, -95],
      [3.1, 3.7, 2.9, 35],
      [3.4, 3.7, 2.9, 35],
      [4] + carrying,
    ]) + [kit.track('shown', [[0, 0], [2, 1], [3, 0]], on='arm/bucket/earth')],
    events: [throws(1.3), { time: 1.3, actions: audio.play('/sounds/DiggingSound') }, throws(1.95), throws(3)],
  } }),
]) + site.drives(-6, stretch.to, speed=0.05) + site.leadsCamera(2.6);

local stones = kit.group('stones', stretch.along(30, function(x)
  local scatter = std.sin(x * 7.3);
  prop('', if std.cos(x * 4.1) > 0.3 then 'rock' else 'rock_small', [x, ground - 0.1 + 0.5 * scatter]) + kit.box([0.3, 2])
  + kit.tagged('soapBubble') + { scale: 0.7, order: -20 - std.floor(5 * scatter) })) + kit.hidden;

local loader = fleet.backhoe('Loader', [stretch.from - 3.6, ground], parts={
  scoop: kit.reports([0.4, 2], [0.6, 0]) + audio.source('backBody', 'drop') + {
    Contact: { rules: [{ tag: 'soapBubble', actions: [effects.play('chips'), audio.play('.')] }] },
    children: [
      effects.clods('chips', [0.8, -0.3], '#b4b8cc') + effects.tuned({ burst: 5 }),
      prop('load', 'gravel', [0.5, -0.25]) + kit.hidden + { scale: 0.6, order: -1 },
    ],
  },
}) + site.drives(stretch.from - 5, stretch.to, speed=0.04) + road.takesOver(1.8);

// Manager puts the camera here for the last step.
local view = 18.33;
local furniture = [
  { id: 'lamp', x: view - 4.3, onTray: -1.55 },
  { id: 'shelter', x: view - 1.7, onTray: 0 },
  { id: 'signal', x: view + 0.8, onTray: 1.55 },
];
local each(make) = std.mapWithIndex(function(i, piece) make(std.toString(i), piece), furniture);
local halfHeight = 1.55;
local decoration = kit.group('decoration', [
  kit.group('slots', each(function(number, piece)
    kit.picture(number, road.art(piece.id), [piece.x, stretch.verge]) + kit.box([0.6, 2], [0, halfHeight]) + kit.tagged('money')
    + { SpriteRenderer+: { color: '#20143080' } })) { order: kit.order.behind },
  kit.group('glows', each(function(number, piece) hints.dropArea(number, [piece.x, stretch.verge + halfHeight]) + kit.hidden)),
  kit.group('tray', at=[view + 3.9, 1.85], children=[
    ui.panel('board', [], size=[470, 290]) { scale: 0.01, order: kit.order.prop },
    kit.group('items', each(function(number, piece)
      kit.group(number, [kit.picture('picture', road.art(piece.id), [0, -halfHeight])], [piece.onTray, 0]) { scale: 0.66 }
      + kit.draggable([2, 3.2]) + kit.tagged('nail2') + kit.pulses)),
  ]) + kit.popsIn(),
  road.traffic(view - 8, view + 8, ground - 0.5),
]) + kit.hidden + road.cue({ shown: ['.'] }, { show: 'newRoad' });

kit.scene(
  backdrop=backdrops.field(ground=ground, from=-5, to=22, road='grass', behind=1.5, front=1.05),
  cameraAt=[site.entry[0] + 2.6, 0],
  objects=[stretch.bed, turf, digger, stones, loader] + stretch.works(spots=36, areas=4, stripes=98) + [
    kit.group('cottages', [
      house.finished('cottage%d' % i, [[-5.5, 5.5][i], stretch.verge], house.colours[i + 1]) { scale: 0.7 }
      for i in [0, 1]
    ]) { order: kit.order.ground - 10 },
    decoration,
    kit.mark('Stagehand') + road.cue({ shown: ['stones'] }, { hide: 'meadow' }),
    hints.hand([
      hints.tap(['meadow/spots/%s/target/button' % spot.name for spot in turf.children[0].children]),
      hints.drag('decoration/tray/items/*', to='decoration/slots/*') + hints.byName,
      road.turnBack('rolling'),
      site.driveOn,
    ]),
    site.canvas('Level6'),
  ] + site.manager({
    WorkingTrucks: ['Excavator', 'Loader', 'RoadMixer', 'Roller', 'Painter'],
    CurrentTruck: 'Excavator',
    roller: 'Roller',
    StoneLayers: 'stones',
    CementLayer333: 'pouring',
    RollerLayer: 'rolling',
    PaintLayers: 'painting',
    decoration: 'decoration',
    Shadows: 'decoration/glows/*',
  }),
)
