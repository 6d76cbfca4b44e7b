// Twenty little jobs, of which the stored "ActivityNumber" chooses one. yard.libsonnet tells what a job is.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local yard = import 'yard.libsonnet';

local all = (import 'lifting.libsonnet') + (import 'loading.libsonnet') + (import 'digging.libsonnet')
            + (import 'cranes.libsonnet') + (import 'cement.libsonnet') + (import 'tidying.libsonnet');
// In the controller's order, five to a line.
local names =
  ['cars', 'mudHeap', 'concrete', 'unloading', 'rolling']
  + ['trees', 'pool', 'holes', 'litter', 'pit']
  + ['forking', 'roof', 'swivelling', 'wrecking', 'sandbox']
  + ['playhouse', 'mixing', 'pumping', 'paving', 'mowing'];
local plainJob = {
  // The controller wants a drop button of every job, even of one that never shows it.
  buttons: [yard.button('horn', [])],
  opening: [yard.offerArrows],
  ending: { length: 1.6 },
  fields: {},
};
local jobs = [plainJob { name: name } + all[name] for name in names];

local camera = 3.9;
local backdrop(name, place, road=null) =
  place(camera=camera, ground=yard.ground, from=0, to=27, road=road, behind=1.35, front=1.35) {
    name: name,
    hidden: true,
  };
local places = [
  backdrop('street', backdrops.street),
  backdrop('site', backdrops.site),
  backdrop('farmyard', backdrops.farmyard),
  backdrop('orchard', backdrops.orchard),
  backdrop('field', backdrops.field, 'dirt'),
  backdrop('river', backdrops.river),
  backdrop('park', backdrops.river, 'grass'),
  backdrop('meadow', backdrops.farmyard, 'grass'),
];

local ending(clip) = kit.mark('ending') + kit.hidden + {
  Animation: { playOnShow: true, clip: clip { events+: [yard.at(clip.length, { show: '/Canvas/finale/LevelUp' })] } },
};
local group(job) = kit.group(job.name, [
  kit.group('activity', [ui.canvas(job.buttons, 'buttons')]) + kit.hidden
  + kit.plays(0.1, [], events=[yard.at(0, [{ show: ['site', '/places/' + job.place] }] + job.opening)]),
  kit.group('site', job.props + [ending(job.ending)]) + kit.hidden,
  job.truck,
]);
local within(job, paths) =
  if std.isArray(paths) then [within(job, path) for path in paths] else '/%s/%s' % [job.name, paths];
local ofEach(path) = [within(job, path) for job in jobs];

local noises = std.split('bump clank crumble dig drop gravel horn place ratchet rub sparkle splash', ' ');
local arrow(name, direction, handler) =
  ui.pedal(name, direction, yard.call(handler), yard.call('zeroVelocity')) + kit.hidden + kit.pulsesLater;

// The controller ends a job the moment its last piece lands, so the job's own ending comes before the panel.
local panel = ui.levelUp(
  home=yard.call('Home'),
  replay=yard.call('Replay'),
  next={ call: yard.call('NextScene'), scene: 'constructionSelection' },
);
local finale = kit.group('finale', [panel]) + kit.hidden + kit.plays(0.1, [], events=[
  yard.at(0, yard.park + [yard.sound('sparkle'), { show: ofEach('site/ending') }]),
]);

kit.scene(camera=camera, objects=[kit.group('places', places)] + std.map(group, jobs) + [
  effects.celebration('fullScreenEffect') + effects.tuned({ direction: [15, 165], burst: 70 }),
  kit.mark('wayBack') + kit.hidden,
  hints.hand([
    hints.tap(ofEach(yard.workButton) + ['/mudHeap/activity/buttons/Load']),
    hints.drag('/litter/site/looseBin', to='/litter/truck/bin/mouth'),
    hints.drag('/litter/site/items/*', to='/litter/truck/bin/mouth'),
    hints.hold('Canvas/Left') + hints.during('wayBack'),
    hints.hold('Canvas/Right'),
  ]),
  ui.canvas([
    ui.homeButton(yard.call('Home')),
    arrow('Left', 'left', 'moveBackward'),
    arrow('Right', 'right', 'moveForward') + { HeartBeatAnimationEffect: {} },
    finale,
  ]) { order: 1 },
  audio.sounds,
  kit.group('noises', [audio.source(clip, clip) for clip in noises] + [audio.source('liquid', 'liquid', loop=true)]),
  audio.music('work'),
  {
    name: 'WorkingLevelManager',
    WorkingLevelManager: {
      Activities: ofEach('activity'),
      Trucks: ofEach('truck'),
      DropButtons: ofEach(yard.workButton),
      LeftButton: 'Canvas/Left',
      RightButton: 'Canvas/Right',
      LevelUp: 'Canvas/finale',
      cam: 'Main Camera',
      fullScreenEffect: 'fullScreenEffect',
    } + { [field]: within(job, job.fields[field]) for job in jobs for field in std.objectFields(job.fields) },
  },
])
