// The child picks one of two jobs by its picture: a school, or two cottages with their road and their lights.
local backdrops = import 'kit/backdrops.libsonnet';
local cement = import 'kit/cement.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2.2;
local outdoors(place) = place(ground=ground, from=-4, to=18, behind=1.6, front=1.1);
local stretch = road.stretch(from=-2.4, ground=ground);
local school = (import 'school.libsonnet')(ground);
local cottages = (import 'cottages.libsonnet')(stretch.verge + 0.15);
local wires = (import 'wires.libsonnet')(cottages, stretch.verge, ground, outdoors(backdrops.night));

local parked = [0.68, -1.61];  // where Manager parks the mixer
local station = cement.station([parked[0], ground], drumLands=[0.75, -1]);
local street = kit.group(
  'street',
  [stretch.bed, cement.truck('Mixer', [-9, parked[1]], shift=[0, ground - parked[1]])]
  + stretch.works(spots=17, areas=2, stripes=60) + cottages.objects + wires.objects
) + kit.hidden;

local job(name, x, colour, view, start, building, vehicle) = ui.tile(
  name,
  [building, ui.miniature(vehicle('vehicle', still=true), 0.29, [-76, -14]) { order: 5 }],
  [{ show: '/' + name }, start, { hide: '..' }],
  at=[x, -10],
  colour=colour,
  view=view,
  scale=1.45,
) + kit.pulses + { HeartBeatAnimationEffect+: { intensity: 1.04 } };
local choice = kit.group('jobs', [
  job('school', -280, 'orange', 'meadow', 'Manager.Level7Start', ui.miniature(school.picture, 0.3, [58, 0]), fleet.excavator),
  job('street', 280, 'blue', 'street', 'Manager.StartCementWorking3', ui.miniature(house.finished('cottage', colours=house.colours[1]), 0.34, [60, 10]), fleet.mixer),
]);

kit.scene(
  backdrop=outdoors(backdrops.site),
  cameraAt=[site.entry[0] + 2.4, 0],
  objects=[school.object, street] + station.objects + [
    hints.hand(
      [hints.tap('Canvas/jobs/*')] + school.cues + station.cues + cottages.cues + wires.cues
      + [road.turnBack('street/rolling'), site.driveOn]
    ),
    site.canvas('Level8', [choice, station.button, cottages.button], pedals=false),
  ] + site.manager(station.fields + school.fields + cottages.fields + wires.fields + {
    WorkingTrucks: ['school/Excavator'] + ['street/' + name for name in ['Mixer', 'Plasterer', 'RoadMixer', 'Roller', 'Painter']],
    // Level7Start changes it for the excavator.
    CurrentTruck: 'street/Mixer',
    DumpTruck: 'street/Mixer',
    roller: 'street/Roller',
    RoadLayers: ['street/' + name for name in ['pouring', 'rolling', 'painting', 'cottages']],
  }),
)
