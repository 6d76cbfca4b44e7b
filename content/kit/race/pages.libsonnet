// What the two race menus share: their scene, their pages, and the cards of levels and trucks.
local audio = import '../audio.libsonnet';
local fleet = import '../fleet.libsonnet';
local kit = import '../kit.libsonnet';
local menus = import '../menus.libsonnet';
local ui = import '../ui.libsonnet';
local lands = import 'lands.libsonnet';
local views = import 'views.libsonnet';

local view(art) = [kit.picture(id, views[art].part[id].sprite, views[art].part[id].at) for id in views[art].parts];
local roadside(kind, at, scale=1) = kit.picture(kind, 'race/roadside/' + kind, at) { scale: scale };
local road = -2.3;
// Who drives across each level's card.
local drivers = ['dumpTruck', 'oilTanker', 'fireEngine', 'garbageTruck', 'pickup', 'towTruck'];

local backdrop = kit.group('Backdrop', view('meadow') + [
  kit.picture('clouds', 'race/sky/clouds', [0, 2.3]),
  roadside('apple_tree', [-5.6, road]),
  roadside('flowers', [-4.5, road]),
  roadside('poplar', [5.9, road]),
] + [
  kit.picture(part, 'race/meadow_ground/' + part, [-3.2, road]) { SpriteRenderer+: { repeat: 2 } }
  for part in ['path', 'cap']
]) { order: -1000, colours:: lands[0].colours };

// A vehicle in pixels, as large as fits `room`, standing on the middle of its bottom edge.
local fitted(vehicle, room, still=true) =
  local box = vehicle.bounds;
  local scale = std.min(room[0] / (box.right - box.left), room[1] / box.top) / 100;
  ui.miniature(vehicle.place('truck', [-(box.left + box.right) / 2, 0], still=still, mover=false, parts={ smoke: kit.hidden }), scale);

{
  levels: std.length(lands),
  fitted: fitted,

  scene(objects): kit.scene(backdrop=backdrop, objects=objects + [
    audio.music('menu'),
    ui.canvas(name='ExitPanel', children=[menus.exitDialog('ExitQuestion', 'ExitPanel.ExitApplication', 'ExitPanel.No')]) {
      order: 1000,
      ExitPanel: {},
    },
  ]),

  // Trucks lined up on the road, for a first page: [vehicle, x] each.
  lineUp(entries): kit.group('lineUp', [
    fitted(fleet.byName[entry[0]], [270, 190], still=false) { at: [entry[1], 100 * road - 8], order: -60 }
    for entry in entries
  ]),

  // A hidden page with a button back to the page `from`.
  page(name, from, children): kit.group(name, [
    ui.button('Back', 'left', [{ show: from }, { hide: name }], ui.places.home, size=104),
  ] + children) + kit.hidden,

  // A button named by its level's number, 324 x 218, with a picture of the land and a truck driving on it.
  levelCard(number, click, at, driver=drivers[number]):
    local land = lands[number];
    local night = if land.isNight then (import 'night.libsonnet').pictures else [];
    kit.group(std.toString(number), [
      kit.group('view', view(land.art) + night) { scale: [23.2, 26] },
      ui.miniature(kit.group('things', [
        roadside(land.roadside[0], [-2, 0]),
        roadside(land.roadside[1], [0.75, 0], 1.1),
        roadside(land.roadside[3], [2.05, 0]),
        kit.picture('turf', 'race/%s_ground/cap' % land.art) { scale: [0.9, 1.3] },
      ]), 0.52, [0, -70]),
      fitted(fleet.byName[driver], [136, 82]) { at: [-50, -74] },
      ui.image('frame', 'race/menu/frame'),
    ], at) { Image: { sprite: 'race/menu/frame' } } + ui.pressable(click),

  // A button named by its truck's number, 340 x 260 times `scale`.
  truckCard(vehicle, click, at, scale): ui.tile(
    std.toString(vehicle.number),
    [fitted(vehicle, [280, 185])],
    click,
    at,
    colour=['blue', 'orange', 'green', 'purple', 'red'][vehicle.number % 5],
    scale=scale
  ),
}
