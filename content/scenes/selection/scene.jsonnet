// The hub: a choice of the corn or the apple story, then a row of the stations at which to join it.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';
local stations = import 'stations.libsonnet';

local page(crop, x, handler, sway) = ui.image(crop, 'ui/hub/%s_plate' % crop, [x, 0]) {
  children: [
    ui.image('mascot', 'ui/hub/' + crop, [0, -122], 0.95)
    + kit.plays(2.4, [kit.track('angle', [[0, -sway], [1.2, sway], [2.4, -sway]])], loop=true),
  ],
  HeartBeatAnimationEffect: { intensity: 1.06, animSpeed: 0.7 },
} + ui.pressable([handler, { call: 'Animator.setBool', on: 'Canvas', with: ['chosen', true] }]);

// Drives across again and again, the first time from x = `start`.
local passing(key, start) =
  local reach = 8.5, period = 18, scale = 0.48;
  local vehicle = fleet[key](key, [start, -3.15], still=true);
  local atEdge = period * (reach - start) / (2 * reach);
  local turns(wheel) = std.ceil(reach / (std.acos(-1) * wheel.radius * scale));
  vehicle { scale: scale } + kit.plays(period, loop=true, tracks=[
    kit.track('x', [[0, start], [atEdge, reach], [atEdge, -reach], [period, start]], ease='linear'),
  ] + [
    kit.track('angle', [[0, 0], [period, -360 * turns(wheel)]], on=vehicle.path(wheel.id), ease='linear')
    for wheel in fleet.byName[key].wheels
  ]);

// Three tiles and part of a fourth are in sight, so that a child sees there is more.
local tileScale = 1.02, pitch = 364, margin = 30;
local colours = ['blue', 'red', 'yellow', 'green', 'orange', 'purple'];
local rowWidth = std.length(colours) * pitch + 2 * margin;

local entering = [
  'selection.GoToLevel1',
  effects.play('stars'),
  audio.play('chime'),
  { call: 'Animation.play', on: 'leave' },
];
local tile(station, i) =
  local x = margin + (i + 0.5) * pitch - 640;
  ui.tile(std.toString(i), station.contents, entering, [x, 0], colours[i], station.view, tileScale) {
    // One tile after the other: their vehicles may lie on different pages of the atlas.
    order: 61 * i,
    children+: [effects.stars('stars') { scale: 1.6, order: 60 }],
  };
local row(name, list) = kit.group(name, std.mapWithIndex(function(i, station) tile(station, i), list)) + kit.hidden;

// Both rows lie in one window, so its arrows and its bar serve whichever page is open.
local shelf = kit.group('shelf', [
  ui.panel('board', [], [0, -4], 'tray', size=[1500, 336]),
  {
    name: 'window',
    Image: { size: [1280, 340], color: '#00000000' },
    ScrollView: { content: 'rows', travel: rowWidth - 1280, scrollbar: 'bar' },
    children: [kit.group('rows', [row('cornRow', stations.corn), row('appleRow', stations.apple)])],
  },
  ui.slider('bar', [0, -258], type='Scrollbar'),
  ui.arrow('Left', 'left', 'selection.nextPress', [-320, -258], size=120),
  ui.arrow('Right', 'right', 'selection.backPress', [320, -258], size=120),
]) + kit.hidden;

// The page buttons shrink into the sky, where the one that slides aside stays within reach.
local opening = {
  length: 0.8,
  tracks: [
    kit.track('scale', [[0, 1], [0.6, 0.41]], on='pages'),
    kit.track('y', [[0, 50], [0.6, 250]], on='pages'),
    kit.track('shown', [[0, 1]], on='shelf'),
    kit.track('y', [[0.15, -560], [0.8, -10]], on='shelf', ease='outBack'),
    kit.track('alpha', [[0, 1], [0.4, 0]], on='traffic'),
  ],
};

local building = menus.card('Building', 'meadow', click={ load: 'constructionSelection' }, things=[
  house.finished('house', [1.7, 0.3]) { scale: 0.75 },
  menus.working('excavator', -1.8, 'lift', scale=1.1) { order: 5 },
])([512, -264], 'orange', 0.62);

kit.scene(backdrop=backdrops.farmyard(ground=-2.9, front=99), objects=[
  {
    name: 'selection',
    selection: {
      cornObj: 'pages/corn',
      appleObj: 'pages/apple',
      Scroller: 'cornRow',
      Scroll1: 'cornRow',
      Scroll2: 'appleRow',
      sb: 'bar',
      sb2: 'bar',
      bgSound: 'Music',
    } + ui.soundFaces,
  },
  audio.music('menu'),
  audio.source('chime', 'sparkle'),
  kit.group('traffic', [passing('tractor', -4.5), passing('pickup', 4.5)]) { Group: {} },
  ui.canvas([
    kit.group('pages', at=[0, 50], children=[
      page('corn', -235, 'selection.CornClick', sway=4),
      page('apple', 235, 'selection.AppleClick', sway=-4),
    ]),
    shelf,
    building,
    ui.homeButton('selection.GoToMain2'),
    ui.soundButton('selection.SoundSwitch'),
  ]) { Animator: { states: { open: opening }, transitions: [{ to: 'open', when: { chosen: true } }] } },
  hints.hand([hints.tap(['cornRow/*', 'appleRow/*', 'pages/*'])], idle=3),
  effects.opening('opening'),
  menus.leaving('leave', after=1),
  menus.exitCanvas,
])
