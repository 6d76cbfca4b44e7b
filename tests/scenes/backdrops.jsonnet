// Every backdrop, hidden, with a truck for scale. Magenta shows through wherever one has a gap.
local backdrops = import 'kit/backdrops.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';

local drive = 120;
local exhibits = {
  [name]: [backdrops[name](to=drive)]
  for name in std.objectFields(backdrops)
} + {
  nightfall: [backdrops.farmyard(to=drive), backdrops.nightfall(to=drive)],
  'street-lanes': [backdrops.street(camera=5, ground=-3.6, to=drive, lanes=3)],
  'site-open': [backdrops.site(camera=6.4, to=drive, road='soil', behind=4, front=99)],
  'river-roadless': [backdrops.river(camera=5, to=drive, road='none')],
  'orchard-lawn': [backdrops.orchard(to=drive, road='grass')],
};

kit.scene(cameraWith={ Camera+: { background: '#ff00ff' } }, objects=[
  kit.group('exhibits', [kit.group(name, exhibits[name]) + kit.hidden for name in std.objectFields(exhibits)]),
  fleet.dumpTruck('Truck', at=[-2.6, -2.2], still=true),
])
