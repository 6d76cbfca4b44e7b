// The mixer drives to the cement works, is filled and mixed, and pours the floor of a new cottage.
local backdrops = import 'kit/backdrops.libsonnet';
local cement = import 'kit/cement.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';

local works = [56.6, -1.69];  // where Manager parks the truck
local lastStop = 80;
local lead = 1.8;
local shift = [0, -0.35];
local verge = -1.05;  // the far edge of the road
local plot = [lastStop - 5.1, -2.55];
local station = cement.station([works[0], works[1] + shift[1]], drumLands=[55.38, -1]);

// Manager shows the truck's children 4 and 7 at the last stop.
local pour = kit.mark('pour') + kit.hidden + kit.plays(2.6, [
  kit.track('x', [[0, lastStop + lead], [1, lastStop - 2.7]], on='/Main Camera'),
  kit.track('scaleX', [[0.5, 0], [2.4, 1]], on='/wetEdge', ease='linear'),
], events=[{ time: 0, actions: { show: '/Cottage' } }, { time: 2.5, actions: { hide: 'stream' } }]);

local truck = cement.truck('Mixer', [-9, site.entry[1]], shift=shift, children=[
  kit.mark('Body') + kit.reports([0.2, 4]),
  'shadow',
  'chassis',
  'tyres',
  cement.stream('stream', [-2.55, 0.85], drop=1.5),
  'chute',
  'cab',
  pour,
]) + site.drives(-7, lastStop + 1, speed=0.09) + site.leadsCameraWhileDriven(lead);

local prop(part, x, y=verge, scale=1) =
  kit.picture(part, 'props/common/' + part, [x, y]) { order: kit.order.behind, scale: scale };
local worker(name, kind, x) =
  local figure = drivers.standing(name, kind, at=[x, verge]);
  figure { order: kit.order.behind, Animation: { playOnShow: true, clip: figure.clip('wave', 1.6, loop=true) } };

kit.scene(
  backdrop=backdrops.site(ground=-2.05, from=-8, to=lastStop + 4, behind=1.25, front=1),
  cameraAt=[site.entry[0] + lead, 0],
  objects=[
    kit.group('street', [
      house.finished('house%d' % i, [8 + 12 * i, verge + 0.1], house.colours[(i + 1) % 4]) { scale: 0.75 }
      for i in std.range(0, 3)
    ]) { order: kit.order.ground },
    kit.group('works', [
      cement.silo('left', [works[0] - 3.2, verge]),
      cement.silo('right', [works[0] - 0.8, verge]),
      prop('gravel', works[0] - 6),
      prop('cement_bag', works[0] + 4.4, scale=0.8),
      prop('barrel', works[0] + 5.4, scale=0.8),
      worker('boy', 'boy', works[0] + 3.3),
      prop('brick_stack', lastStop - 10),
      prop('barrier', lastStop + 4.2, -2.1),
      worker('bear', 'bear', lastStop + 2.9),
    ]),
    kit.area('EndColl', [0.2, 4], [works[0] - 3.5, -1]),
    kit.area('EndColl2', [0.2, 4], [lastStop + 0.2, -1]),
    truck,

    kit.picture('trench', house.art('trench'), [plot[0], plot[1] - 0.12]) { order: kit.order.prop },
    kit.group('wetEdge', [house.stage('slab') { at: [-2.9, -0.12] }], [plot[0] + 2.9, plot[1]]) {
      order: kit.order.prop,
      scale: [0, 1],
    },
    house.rising('Cottage', plot, start=2.3, pace=0.17) { order: kit.order.prop },

    hints.hand(station.cues + [site.driveOn]),
    site.canvas('RoadRoller', [station.button]),
  ] + station.objects + site.manager(station.fields { CurrentTruck: 'Mixer' }),
)
