// Six neighbours are brought down from their sooty houses; their street is mended and the houses painted.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local cement = import 'kit/cement.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';

local camera = 4.4;
local ground = -3;
local middle = 7.23;  // where Manager puts the camera for the painting
local balcony = site.entry[1] + 3;  // Manager parks the fire engine's root 3 below a person
local doorstep = balcony - 3.25;
local houseXs = [middle + 4.2 * i for i in [-1, 0, 1]];
local art(part) = 'sites/terrace/' + part;
local everyone(make) = std.mapWithIndex(function(i, who) make(who, middle + 2.1 * (i - 2.5)), drivers.names);
local figure(who, move) =
  local body = drivers.standing('figure', who);
  body { scale: 0.72, Animation: { playOnShow: true, clip: body.clip(move, 1.1 + 0.1 * std.length(who), loop=true) } };

// Manager sets a person's own order to 8 on the ladder, which brings them out in front of the fire engine.
local people = kit.group('people', everyone(function(who, x)
  kit.group(who, [site.tapTarget('blockShadow', art('ladder'), [2.1, -2.4]), figure(who, 'wave')], [x, balcony]) { order: -110 }
  + kit.box([0.2, 2], [0, -3]) + kit.tagged('binItem'))) { order: 45 };

local balconies = kit.group('balconies', everyone(function(who, x) kit.group(who, at=[x, balcony], children=[
  effects.smoke('smoke', [0.55, 0.7]) { order: -30, scale: 1.5 },
  kit.picture('rail', art('rail')),
  kit.group('safe', [figure(who, 'cheer'), effects.hearts('hearts', [0, 1.6]) + effects.onShow], [0, doorstep + 0.05 - balcony])
  + kit.hidden + kit.popsIn() + audio.onShow('sparkle'),
]) + road.cue({ gone: ['/people/' + who] }, [{ hide: 'smoke' }, { show: 'safe' }]))) { order: -40 };

// Manager scales the ladder's first child to [3.21, 8] to run it out.
local extension = kit.group('runner', at=[1.5, 0.02], children=[
  kit.group('upright', [
    kit.picture('extension', fleet.byName.fireEngine.sheet.part.extension.sprite) { angle: 90 },
  ]) { scale: [1 / 3.21, 1 / 8] },
]) { angle: -90, scale: [3.21, 0], order: -1 };
local fireEngine = fleet.fireEngine('FireEngine', [-9, site.entry[1]], shift=[-1.7, ground - site.entry[1]], without=['extension'], children=[
  kit.mark('AmbulanceBody', [0.7, 0]) + kit.reports([0.2, 2]),
  { part: 'ladder', name: 'Arm', children: [extension] }
  + { Animation: { clip: { length: 0.9, tracks: [kit.track('angle', [[0, 0], [0.9, 30]])] } } }
  + road.cue({ shown: ['/people/#0/target'] }, { call: 'Animation.play', on: '.' })
  + audio.source('Arm', 'ratchet'),
] + [
  kit.mark('winch') + road.cue({ gone: ['/people/%s/target' % who] }, audio.play('Arm'))
  for who in drivers.names
]) + site.drives(-6, middle + 7) + site.leadsCamera(0.8);

// Manager parks the mixer's root 3.1 to the right of a pothole and 1 above it.
local potholes = kit.group('potholes', [
  kit.picture('pothole%d' % i, road.art('pothole'), [houseXs[i], ground]) + kit.box([2.2, 2]) + kit.tagged('brushRubTag') + { children: [
    site.tapTarget('style', 'pour', [-2, 2.3]),
    kit.picture('heap', road.art('patch')) {
      scale: 0,
      ScaleHelper2: { enabled: false, FinalScale: [1.05, 1.05, 1], time: 4, easeType: 'outQuad' },
    },
  ] }
  for i in [0, 1, 2]
]) { order: -20, hidden: true };
local mixer = fleet.mixer('Mixer', [-1, ground + 1], shift=[-0.55, -1], parts={ drum: { chain: { enabled: true } } }, children=[
  kit.group('MixerBody', [cement.stream('stream', [0, 0], drop=1.1) + audio.onShow('liquid', loop=true)], [-3.1, 0.2])
  + kit.reports([0.2, 3]),
]) + site.drives(-3, middle + 9) + road.takesOver(-1.3) + road.cue({ shown: ['.'] }, { show: 'potholes' });

local terrace = kit.group('terrace', std.mapWithIndex(
  function(i, colour) kit.picture(colour, art(colour), [houseXs[i], doorstep]), ['rose', 'lemon', 'sky']
)) { order: kit.order.ground };

// The soot is there from the start; only its collider waits for the paint roller. The last trace goes at the end.
local soot = kit.group('paintLayer', [kit.picture('soot', art('soot'), [x, doorstep]) for x in houseXs])
             + kit.box([12, 4.4], [middle, 1.5]) + kit.closed + { order: kit.order.ground + 1 }
             + road.cue({ shown: ['/Canvas/LevelUp'] }, { hide: '.' });

kit.scene(
  camera=camera,
  backdrop=backdrops.street(camera=camera, ground=ground, from=-5, to=16, behind=1.15, front=0.9),
  cameraAt=[site.entry[0] + 0.8, 0],
  objects=[
    terrace,
    soot,
    people,
    balconies,
    potholes,
    fireEngine,
    mixer,
    road.roller('Roller2', [-1, ground], -1, houseXs[2] + 1),
    kit.group('rolling', [road.toAndFro('Roller2', houseXs[0], houseXs[2] + 0.5, ground)]),
    site.rubTool('paint', 'sites/house/roller', 'paintLayer', '#ffe07a', scale=1.5) { at: [4.32, -6] },
    hints.dropArea('paintHere', [middle, 0.6], size=2.6) + kit.hidden
    + road.cue({ shown: ['.'] }, ['Manager.ButtonOff', { show: 'Canvas/StatusSlider' }]),
    hints.hand([
      hints.tap(['%s/%s/target/button' % [spots.name, spot.name] for spots in [people, potholes] for spot in spots.children]),
      hints.rub('paint', over='paintLayer'),
      road.turnBack('rolling'),
      site.driveOn,
    ]),
    site.canvas('Level10'),
  ] + site.manager({
    WorkingTrucks: ['FireEngine', 'Mixer', 'Roller'],
    CurrentTruck: 'FireEngine',
    roller: 'Roller',
    Arm: 'FireEngine/Arm',
    RollerLayer: 'potholes',
    paint: 'paint',
    paintLayer: 'paintLayer',
    bricksIndication: 'paintHere',
  }),
)
