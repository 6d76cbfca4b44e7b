// A dump truck pours tarmac on seven broken stretches, the roller flattens each, and a street comes to life.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';
local works = import 'kit/works.libsonnet';

local art(part) = 'sites/roadworks/' + part;
local camera = 3.8, ground = -2, stands = 1, lead = 4.2;
local all = std.range(0, 6);
local patchAt(i) = [3 + 4.4 * i, site.entry[1] - 1.2];
local level = ground - patchAt(0)[1];
local lastStop = patchAt(6)[0] + 3;
local drum = stands + 1.3;
local tar = '#5d5873';

local roller = kit.group('Roller', [
  fleet.roller('rig', mover=false, parts=works.rolling(fleet.byName.roller)),
  effects.smoke('steam', [1.9, 0.1], '#ffffffb0') + effects.waits + effects.tuned({ rate: 12, area: [0.8, 0.1], direction: [60, 120] }),
], [works.start, ground]) + works.follows(stands) + { Animator: { enabled: false, initial: 'rumble', states: {
  rumble: { length: 0.12, loop: true, tracks: [kit.track('y', [[0, 0], [0.06, 0.015], [0.12, 0]], on='rig')] },
} } };

local body = kit.group('RollerBody', [
  kit.mark('Roller2', [drum, 0]) + kit.reports([0.8, 8]) + kit.closed + { Contact: { rules: [
    { tag: 'brushRubTag', actions: effects.play('/Roller/steam') },
    { tag: 'brushRubTag', when: 'exit', actions: works.tell('/Roller/steam', 'ParticleSystem.stop') },
  ] } },
]) + kit.reports([3, 8], [2.7, 0]);

// Manager holds the truck's root 1.7 above a patch, and knows its children 2 and 5.
local shift = [-0.5, level - 1.6];
local truck = fleet.dumpTruck('Tipper', [60, 0], shift=shift, without=['load'], parts=works.rolling(fleet.byName.dumpTruck) + {
  cargo: { children: [works.prop('load', art('tarmac'), [-0.1, -0.1], 0, 0.62) + kit.popsIn(0.62)] },
}, children=[
  'shadow',
  'chassis',
  { part: 'bed', Animator: { enabled: false, initial: 'tip', states: {
    tip: truck.clip({ times: [0, 0.2, 0.8, 1], bed: [0, 36, 36, 0], gate: [0, -50, -44, 0] }, 4, loop=true),
  } } },
  'tyres',
  'cab',
  kit.group('pour', [
    effects.pour('stream', tar, [shift[0] - 2.1, shift[1] + 1.2], drop=1.2) + effects.waits + effects.tuned({ direction: [215, 260] }),
    audio.source('gravel', 'gravel'),
  ]) + kit.hidden + kit.plays(3.2, [kit.track('scale', [[0.7, 0.62], [3, 0]], on=truck.path('cargo') + '/load')], events=[
    works.at(0.6, [effects.play('stream'), audio.play('gravel')]),
    works.at(1.9, audio.play('gravel')),
    works.at(3, works.tell('stream', 'ParticleSystem.stop')),
  ]),
  kit.mark('noTyres'),
]) {
  CarController+: { TyresParent: 'noTyres' },
  Stagehand: { cues: [{ gone: ['pour'], delay: 6, actions: works.tell(truck.path('cargo') + '/load', 'Animation.play') }] },
};

// The drum is kept to its patch: at the far end the forward pedal goes, until the roller is back at the near end.
local onward = '/Canvas/pedals/onward';
local turningPoint(name, x, actions) = kit.area(name, [0.3, 2], [x, 0]) { Contact: { rules: [{ name: 'Roller2', actions: actions }] } };
local patch(i) = works.prop('patch%d' % i, art('patch'), patchAt(i), kit.order.ground) + kit.tagged('brushRubTag') + kit.box([3.6, 2], [0.2, 0]) + {
  children: [
    works.prop('heap', art('tarmac'), [0, level], 5, 0) {
      ScaleHelper2: { enabled: false, FinalScale: [1.1, 0.8, 1], time: 2.4, delay: 0.8 },
    },
    hints.arrow('arrow', [0, level + 1.1]) + kit.hidden,
    turningPoint('near', -1.3, { show: onward }),
    turningPoint('far', 2.2, ['Manager.zeroVelocity', { hide: onward }]),
  ],
};

local street(i) = kit.group('stretch%d' % i, [
  if i % 2 == 0 then house.rising('house', [1.2, 1.15], colours=house.colours[i / 2], pace=0.12) { scale: 0.7, hidden: false }
  else works.prop('tree', 'props/common/tree', [1.2, 1.1], 0) + kit.popsIn(length=0.5),
] + [works.prop('dash%d' % side, art('dash'), [1.1 * side, 0], 0) + kit.popsIn() for side in [-1, 1]], [patchAt(i)[0], ground]) {
  hidden: true,
  order: kit.order.ground - 10,
};

local traffic = [fleet.car, fleet.blueCar, fleet.yellowCar];
local finale = works.finale(
  [
    traffic[i]('car%d' % i, [lastStop - 8, ground - 0.6], mover=false, parts=works.rolling(fleet.byName.car)) { scale: 0.7, order: kit.order.prop }
    for i in [0, 1, 2]
  ] + [audio.source('horn', 'horn')],
  seconds=5,
  tracks=[kit.track('x', [[0.6 * i, lastStop - 8], [0.6 * i + 4.5, lastStop + 13]], on='car%d' % i, ease='linear') for i in [0, 1, 2]],
  events=[works.at(0, works.tell('/Vehicle', 'CarController.Forward')), works.at(1.5, audio.play('horn'))],
);

kit.scene(
  camera=camera,
  cameraAt=[works.start + lead, 0],
  backdrop=backdrops.field(camera=camera, ground=ground, from=-5, to=lastStop + lead, road='asphalt', behind=0.8, front=0.8),
  objects=[
    works.vehicle(body) + site.drives(works.start - 2, lastStop, 0.04),
    works.escort(lead),
    roller,
    truck,
    kit.group('street', std.map(street, all)) { Stagehand: { cues: [
      { gone: ['patches/patch%d' % i], actions: [{ show: 'stretch%d' % i }, { show: onward }, works.tell('/Roller/steam', 'ParticleSystem.stop')] }
      for i in all
    ] } },
    kit.group('patches', std.map(patch, all)),
    works.prop('EndOfLevel', 'props/common/finish_flag', [lastStop + 4, ground + 0.9]) + kit.box([0.3, 4]),
    finale,
    hints.hand([hints.hold(onward + '/Forward'), hints.hold('Canvas/pedals/Backward')]),
    works.canvas('BackhoiWorking', [works.pedals([
      kit.group('onward', [works.forward]),
      ui.pedal('Backward', 'left', 'Manager.moveBackward', 'Manager.zeroVelocity'),
    ])]),
  ] + works.manager(
    { DumpTruck: 'Tipper', roller: 'Roller', LevelUp: 'finale', ControlButton: [onward + '/Forward', 'Canvas/pedals/Backward'] },
  ),
)
