// The pictures on the hub's tiles: for each page, the six stations at which its story can be joined.
local fleet = import 'kit/fleet.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local prop(part, x, y=0, scale=1) = ui.image(part, 'ui/hub/' + part, [x, y], scale) { order: 50 };
local sign(part, at, scale) = ui.image(part, 'ui/pictures/' + part, at, scale) { order: 50 };
local bobbing(object, by=10) =
  object + kit.plays(1.6, [kit.track('y', [[0, object.at[1]], [0.8, object.at[1] + by], [1.6, object.at[1]]])], loop=true);

local atWork(key, move, seconds, scale, x, parts={}, without=[]) =
  local vehicle = fleet[key]('vehicle', still=true, parts=parts, without=without);
  ui.miniature(vehicle { Animation: { playOnShow: true, clip: vehicle.clip(move, seconds, loop=true) } }, scale, [x, 0]);

local comingApart = {
  times: [0, 0.62, 0.76, 0.86, 1],
  'wheel_front.x': [1.2, 1.2, 0, 0, 1.2],
  'wheel_front.y': [0.3, 0.3, 0, 0, 0.3],
  'wheel_rear.x': [-0.9, -0.9, 0, 0, -0.9],
  'hood.x': [0.7, 0.7, 0, 0, 0.7],
  'hood.y': [0.4, 0.4, 0, 0, 0.4],
  'cab.y': [0.5, 0.5, 0, 0, 0.5],
};

local assembly = { view: 'workshop', contents: [atWork('tractor', comingApart, 4, 0.48, -8), sign('puzzle', [-112, 158], 0.62)] };
local petrol = { view: 'street', contents: [atWork('tractor', 'chug', 1, 0.48, 52), sign('fuel', [-92, 58], 1.35)] };
local loading(goods) = {
  view: 'meadow',
  contents: [
    atWork('dumpTruck', { times: [0, 1] }, 1, 0.46, -38, without=['load']),
    bobbing(prop(goods, -86, 108, 0.95), 18),
    prop(goods, 108, -8),
  ],
};
local tipping = {
  view: 'meadow',
  contents: [atWork('dumpTruck', 'tip', 3, 0.45, 44), prop('heap', -100, -4), bobbing(sign('drop', [-112, 140], 0.6))],
};
local ploughing = {
  view: 'field',
  contents: [atWork('tractor', 'roll', 2.5, 0.44, 52, { hitch: { children: [implements.plough('plough')] } })],
};
local reaping = {
  view: 'field',
  contents: [atWork('harvester', 'reap', 1.5, 0.46, -24), bobbing(sign('corn', [104, 128], 0.85))],
};
local planting = {
  view: 'field',
  contents: [atWork('tractor', 'chug', 1, 0.46, -58), prop('sapling', 66, -12, 0.8), prop('sapling', 112, -2, 1.1)],
};
local digging = { view: 'field', contents: [atWork('excavator', 'dig', 3.5, 0.45, -70), prop('heap', 80, -8)] };

{
  corn: [assembly, petrol, loading('sack'), ploughing, tipping, reaping],
  apple: [assembly, petrol, loading('crate'), planting, tipping, digging],
}
