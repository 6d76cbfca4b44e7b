// The free garage: the child picks a vehicle, mends and washes it, gives it stickers and takes it for a race.
// Between jobs, buttons lead to two rusty panels and to the paint shop.
local garage = import 'kit/garage.libsonnet';
local jobs = import 'kit/garage/jobs.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local vehicles = import 'kit/garage/vehicles.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local paintShop = import 'paint_shop.libsonnet';
local race = import 'race.libsonnet';
local stickers = import 'stickers.libsonnet';

local diagnosisTurn = 10;

// The garage sets itself up by the keys when it is first shown.
local tile(i, vehicle) = ui.tile(
  vehicle.key,
  [ui.miniature(vehicles.small(vehicle, 1), 0.5)],
  click=[
    { store: 'TruckNumber', value: i },
    { store: 'Turn', value: diagnosisTurn },
    { hide: 'picker' },
    { show: '/Garage' },
  ],
  at=[380 * (i % 3 - 1), if i < 3 then 105 else -185],
  colour=['red', 'orange', 'green', 'yellow', 'blue', 'purple'][i],
  view='workshop',
);

local extra(name, picture, y, click) =
  ui.actionButton(name, picture, [{ hide: '.' }] + click, [-548, y], colour='blue', size=150);
local rustyPanel(name, y) = extra(name, ui.miniature(jobs.all[name].icon, 0.95), y, [{ show: jobs.root(name) }]);
local extras = kit.group('extras', [
  rustyPanel('steel', 100),
  rustyPanel('bed', -75),
  extra('paint', 'paint', -250, [{ hide: ['/Garage/Bay', '/Garage/Canvas/bay'] }, { show: '/PaintShop' }]),
]) + kit.hidden;

local room = garage.room {
  hidden: true,
  bayControls: [extras],
  controls: [stickers.controls] + race.controls,
  children+: race.objects,
  WashingManager+: stickers.fields + race.fields,
} + parts.cues([parts.whenShown('Canvas/bay/done', { show: 'Canvas/bay/extras' })] + stickers.cues + race.cues);

garage.scene(
  room,
  [hints.tap('/Canvas/picker/*')] + garage.hints + stickers.hints + race.hints + paintShop.hints,
  controls=[kit.group('picker', std.mapWithIndex(tile, vehicles.all))],
  more=[paintShop.object],
  cameraWith=race.camera,
)
