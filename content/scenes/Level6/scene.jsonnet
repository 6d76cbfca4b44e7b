// A cottage from the bare ground up: stones, trench, cement, plaster, paint, garden and fittings.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local cement = import 'kit/cement.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2.1;
local plot = [8.3, -2.63];
local earthworks = (import 'earthworks.libsonnet')(ground, plot);
local cottage = (import 'cottage.libsonnet')(plot);

local mixerAt = [0.68, -1.6];
local station = cement.station([mixerAt[0], ground], drumLands=null);
local mixer = cement.truck('Mixer', mixerAt, shift=[0, ground - mixerAt[1]], children=[
  kit.group('spout', [cement.stream('stream', [-2.55, 0.7], drop=1.6)]),
  kit.mark('MixerBody121') + kit.reports([0.2, 2]),
]) + kit.hidden + site.drives(-3, 100) + site.leadsCameraWhileDriven(0.4);

// Manager opens the drum with the pedals showing, and keeps the bar empty for six seconds. The pedals are put
// away again, and the three ingredients drop in meanwhile.
local contents = '/MixingPopPlace/MixingPop/contents';
local dropsAt = { powder: 2, sand: 3.3, water: 4.6 };
local drumOpens = kit.mark('drumOpens') + kit.hidden + audio.source('drumOpens', 'splash') + kit.plays(
  6,
  [kit.track('scale', [[0.5, 0], [1.1, 1]], on='/MixingPopPlace/' + part, ease='outBack') for part in ['MixingPop', 'stand']]
  + [kit.track('scale', [[dropsAt[id], 0], [dropsAt[id] + 0.8, 1]], on=contents + '/' + id) for id in std.objectFields(dropsAt)],
  events=[{ time: time, actions: audio.play('.') } for time in std.objectValues(dropsAt)]
         + [{ time: 5.9, actions: { show: '/Canvas/Mix' } }],
);
local stagehand = kit.mark('Stagehand') {
  Stagehand: { cues: [
    { shown: ['Manager'], delay: 0.7, actions: 'Manager.Level6Start' },
    { shown: [contents], actions: ['Manager.ButtonOff', { show: 'drumOpens' }, { call: 'Follower.disable', on: 'Mixer' }] },
  ] },
};

// He looks in to cheer, and the stage blinks while one vehicle gives way to the next.
local foreman =
  local bear = drivers.standing('bear', 'bear');
  kit.group('Boy', [
    effects.opening('blink'),
    ui.canvas([ui.miniature(bear { Animation: { playOnShow: true, clip: bear.clip('wave', 0.8, loop=true) } }, 1.5)], 'stage')
    { order: kit.order.hint + 60 },
  ]) + kit.hidden + { Animation: { clip: {
    length: 2.2,
    tracks: [kit.track('y', [[0, -720], [0.4, -400], [1.7, -400], [2.1, -720]], on='stage/picture')],
    events: [{ time: 0, actions: audio.play('/sounds/praises/well_done') }, { time: 2.2, actions: { hide: '.' } }],
  } } };

kit.scene(
  backdrop=backdrops.site(ground=ground, from=-4, to=16, behind=1.3, front=1.15),
  cameraAt=[-0.9, 0],
  objects=earthworks.objects + station.objects + cottage.objects + [
    mixer,
    drumOpens,
    stagehand,
    foreman,
    hints.hand(earthworks.cues + station.cues + cottage.cues + [site.driveOn]),
    site.canvas('Level7', [station.button], pedals=false),
  ] + site.manager(station.fields + earthworks.fields + cottage.fields + {
    WorkingTrucks: ['Excavator', 'Digger', 'Mixer'],
    Boy: 'Boy',
  }),
)
