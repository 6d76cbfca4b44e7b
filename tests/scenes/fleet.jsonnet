// Every vehicle, hidden: at rest on the left, and on the right playing the first half of its job.
local backdrops = import 'kit/backdrops.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';

local camera = 4.4, ground = -2.9;

local exhibit(vehicle) =
  local middle = (vehicle.bounds.left + vehicle.bounds.right) / 2;
  local name = std.split(vehicle.sheet.name, '/')[1];
  local hand = if std.objectHas(vehicle.sheet.part, 'tip') then 'tip' else 'cab';
  local worker = vehicle.place('working', at=[3.2 - middle, ground], parts={ [hand]: { name: 'reached' } });
  kit.hidden + kit.group('%02d-%s' % [vehicle.number, name], [
    vehicle.place('resting', at=[-4.4 - middle, ground]),
    worker {
      Animation: { playOnShow: true, clip: worker.clip(length=1, span=[0, 0.5]) },
      children+: [kit.mark('promised', worker.where(hand, vehicle.job, 0.5))],
    },
  ]);

local pose = ['dig', 0.6];
local plain = fleet.excavator('plain', at=[0, ground], pose=pose, still=true);
local rearranged = fleet.excavator('rearranged', at=[0, ground + 1], shift=[0, -1], pose=pose, still=true, children=[
  'cab',
  kit.mark('marker'),
  kit.group('under', ['track', 'shadow'], at=[1, 2]) + { order: 30 },
  { part: 'boom', name: 'Arm', children: [kit.mark('first')] },
]);

kit.scene(camera=camera, backdrop=backdrops.farmyard(camera=camera, ground=ground), objects=[
  kit.group('exhibits', [exhibit(vehicle) for vehicle in fleet.byNumber]),
  plain + kit.hidden,
  rearranged + kit.hidden,
])
