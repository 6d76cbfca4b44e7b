// The fire engine's errand: put out the burning trees, then race on to the burning house.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local errands = import 'kit/errands.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2.7;
// Where the engine's nose stops.
local park = 14, home = 38;

local hose(name) = errands.hose(name, [0, 0.1], [0.5, 1.4], errands.art('hose'), effects.puff('steam', [1.1, 0.3], '#ffffff') { scale: 0.55 }, [
  effects.water('jet', [0.6, 0]) + effects.tuned({ speed: [3.5, 4.5], life: [0.3, 0.42] }) + { angle: -75, order: -1 },
  kit.picture('nozzle', errands.art('nozzle')),
  kit.mark('hoseEnd', [-0.62, 0]),
]) + audio.onShow('hose', loop=true);

local engine = fleet.fireEngine(
  'FireEngine',
  at=[-9, site.entry[1]],
  shift=[0, ground - site.entry[1]],
  children=[kit.mark('tractorCol', [2.5, -1]) + kit.reports([0.2, 0.5])],
  parts={ basket: { children: [hose('firstHose'), hose('secondHose')] } },
) + site.drives(-9, home, speed=0.09);

local flame(scale) = kit.picture('flame', errands.art('flame'), [0, -0.55]) {
  scale: scale,
  children: [effects.smoke('smoke', [0, 1.3], '#8b87a0a0') { order: -1 }],
} + kit.plays(0.7, loop=true, tracks=[
  kit.track('scaleY', [[0, scale], [0.35, 1.12 * scale], [0.7, scale]]),
  kit.track('angle', [[0, -4], [0.35, 4], [0.7, -4]]),
]);
local fire(name, x, places, friend, next) = errands.chores(name, sound='splash', next=next, delay=2, chores=[
  { at: [x + place[0], place[1]], stages: std.map(flame, [1, 0.75, 0.5]) }
  for place in places
]) { Stagehand+: { cues+: [super.cues[3 * std.length(places)] { delay: 0, actions: errands.cheer(friend) + [audio.play('praise')] }] } };

local treeFire = fire('treeFire', park, [[2.1, 0.6], [4.2, 1.3], [6.1, 0.5]], 'fox', [{ hide: 'firstHose' }, 'Manager.ButtonOn']);
local houseFire = fire('houseFire', home, [[2.9, -0.2], [5.5, -0.2], [2.9, 1.9], [4.4, 2.6], [5.8, 1.8]], 'rabbit', { show: 'insectCol3' });

local tree(i, at, scale) = kit.picture('tree%d' % i, 'props/common/tree', [park + at[0], at[1]]) { scale: scale };
local street = kit.group('street', [
  tree(0, [4.2, -1.45], 1.4),
  tree(1, [2.1, -1.65], 1.2),
  tree(2, [6.1, -1.7], 1.15),
  house.finished('house', [home + 4.2, -1.7], house.colours[2]),
  errands.friend('fox', [park + 3.2, -2.05]) { order: 5, scale: 0.85 },
  errands.friend('rabbit', [home + 1.2, -2.05]) { order: 5, scale: 0.85 },
]) { order: kit.order.behind };

kit.scene(
  backdrop=backdrops.street(ground=ground, from=-7, to=home + 1, behind=1.1),
  cameraWith={ Follower: { target: 'FireEngine', lead: 3.4 } },
  objects=[
    street,
    engine,
    errands.gate('insectCol', park),
    errands.gate('insectCol2', home),
    treeFire,
    houseFire,
    errands.finale(home),
    effects.celebration('FullScreenEffect'),
    audio.source('praise', 'praise/well_done'),
    audio.source('horn', 'horn'),
  ] + errands.staging(
    fields={
      CurrentTruck: 'FireEngine',
      ControlButton: ['Canvas/Forward', 'Canvas/Horn'],
      OriginalItems: ['firstHose', 'secondHose'],
      FullScreenEffect: 'FullScreenEffect',
    },
    controls=[
      ui.pedal('Forward', 'right', 'Manager.moveForward', 'Manager.zeroVelocity'),
      ui.actionButton('Horn', 'horn', press=audio.play('/horn'), at=[-560, 120], colour='red', size=130),
    ],
    cues=[
      hints.rub('firstHose/tractorCol', over=treeFire.targets),
      hints.rub('secondHose/tractorCol', over=houseFire.targets),
      site.driveOn,
    ],
  ),
)
