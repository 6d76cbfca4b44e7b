// The pictures on the hub's tiles: for each page, the six stations at which its story can be joined. Each shows
// the vehicle and the props that the child will meet there.
local fleet = import 'kit/fleet.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local prop(sprite, at, scale) = ui.image('prop', sprite, at, scale) { order: 50 };
local behind = { order: 0 };  // if it is listed before the vehicle
local bobs = kit.bobs(12, 1.6);

local atWork(key, move, seconds, scale, x, parts={}, without=[]) =
  local vehicle = fleet[key]('vehicle', still=true, parts=parts, without=without);
  ui.miniature(vehicle { Animation: { playOnShow: true, clip: vehicle.clip(move, seconds, loop=true) } }, scale, [x, 0]);
local standing = { times: [0, 1] };
local comingApart = {
  times: [0, 0.62, 0.76, 0.86, 1],
  'wheel_front.x': [1.2, 1.2, 0, 0, 1.2],
  'wheel_front.y': [0.3, 0.3, 0, 0, 0.3],
  'wheel_rear.x': [-0.9, -0.9, 0, 0, -0.9],
  'hood.x': [0.7, 0.7, 0, 0, 0.7],
  'hood.y': [0.4, 0.4, 0, 0, 0.4],
  'cab.y': [0.5, 0.5, 0, 0, 0.5],
};

local station(view, contents) = { view: view, contents: contents };

local assembly = station('workshop', [
  atWork('tractor', comingApart, 4, 0.48, -8),
  prop('ui/pictures/puzzle', [-112, 158], 0.62),
]);
local petrol = station('street', [atWork('tractor', 'chug', 1, 0.48, 52), prop('ui/pictures/fuel', [-92, 58], 1.35)]);
local loading(crop, load) =
  local bed = { SpriteRenderer: { sprite: 'loading/loads/%s_bed' % crop } };
  station('meadow', [
    prop('loading/loads/' + load, [-82, 128], 0.5) + behind + bobs,
    atWork('dumpTruck', standing, 1, 0.46, -32, parts={ bed: bed }, without=['load', 'gate']),
    prop('loading/loads/' + load, [116, 22], 0.45),
  ]);
local sowing = station('field', [
  atWork('tractor', 'roll', 2.5, 0.44, 52, parts={ hitch: { children: [implements.seeder('seeder')] } }),
  prop('loading/loads/corn_sack', [-84, 128], 0.42) { angle: 30 } + bobs,
]);
local tipping = station('meadow', [
  atWork('dumpTruck', 'tip', 3, 0.45, 44),
  prop('props/common/heap', [-104, -8], 0.42),
  prop('ui/pictures/drop', [-112, 140], 0.6) + bobs,
]);
local reaping = station('field', [
  prop('field/crops/ripe_corn', [118, -6], 0.6) + behind,
  atWork('harvester', 'reap', 1.5, 0.42, -48),
  prop('field/weather/cloud', [92, 154], 0.32) + bobs,
]);
local planting = station('field', [
  prop('field/garden/hole', [92, -4], 0.6),
  prop('field/garden/sunflower', [-104, 20], 0.8),
  prop('field/garden/tulip', [-16, 20], 0.8),
  prop('field/garden/spade', [86, 42], 0.62) + bobs,
]);
local shaking = station('meadow', [
  prop('digging/orchard/tree', [76, -2], 0.41) + behind,
  atWork('backhoe', standing, 1, 0.33, -58, without=['loader']),
  ui.miniature(implements.treeShaker('shaker', [1.5, 1]), 0.33, [-58, 0]) { order: 5 },
] + [prop('digging/orchard/apple', at, 0.42) for at in [[42, 112], [76, 152], [112, 122]]] + [
  prop('digging/orchard/apple', [120, 20], 0.42) + bobs,
]);

{
  corn: [assembly, petrol, loading('corn', 'corn_sack'), sowing, tipping, reaping],
  apple: [assembly, petrol, loading('apple', 'apple_basket'), planting, tipping, shaking],
}
