// What the menu scenes share.
//
//   menus.exitCanvas                   the back key's dialog; it lasts for the whole run
//   menus.leaving('leave', after=2)    play its Animation to close the scene in time
//   menus.grid([menus.card('Dig', 'field', [menus.working('excavator')], click)])    up to six large tiles
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local kit = import 'kit.libsonnet';
local promotion = import 'promotion.libsonnet';
local ui = import 'ui.libsonnet';

local asleep = { eyes: { EyeClose+: { enabled: false } }, lids: { hidden: false } };

local choice(name, x, colour, view, parts, sign, action) =
  local truck = fleet.dumpTruck('truck', still=true, parts=parts);
  ui.tile(name, [ui.miniature(truck, 0.5)], action, [x, 55], colour, view) {
    children+: [ui.button('sign', sign, action, [0, -170], colour, 130) { order: 70 }],
  };

local colours = ['blue', 'red', 'yellow', 'green', 'orange', 'purple'];

{
  exitDialog(name, quit, stay): ui.dialog(name, size=[860, 480], children=[
    choice('Quit', -190, 'red', 'night', asleep, 'door', quit),
    choice('Stay', 190, 'green', 'meadow', {}, 'play', stay),
  ]),
  exitCanvas: ui.canvas(name='ExitCanvas', children=[
    $.exitDialog('ExitDialog', 'ExitCanvas.Exit1', { hide: 'ExitDialog' }) { children+: [promotion.exitRow] },
    promotion.exitFeeds('ExitDialog'),
  ]) { order: 1000, ExitCanvas: {}, RealTime: {} },

  leaving(name, after): kit.group(name, [effects.closing('closing')]) {
    Animation: { clip: { length: after, events: [{ time: after - 0.45, actions: { show: 'closing' } }] } },
  },

  // A tile that waits for its place in a grid. `things` are drawn for the world, with room for 3.7 units to each
  // side and 4.8 above, and orders from -5 to 50; `over` are laid on its frame, in pixels.
  card(name, view, things, click, over=[]): function(at, colour, scale)
    ui.tile(name, [ui.miniature(kit.group('things', things) { order: 6 }, 0.4)], click, at, colour, view, scale) { children+: over },
  // A vehicle for a card, at its work over and over.
  working(key, x=0, move=fleet.byName[key].job, scale=1, parts={}, without=[]):
    local vehicle = fleet[key](key, [x, 0], still=true, parts=parts, without=without);
    vehicle { scale: scale, Animation: { playOnShow: true, clip: vehicle.clip(move, 3, loop=true) } },
  // A vehicle centred on `x` and sized to fill `room`, hopping for joy.
  showing(key, room, x=0):
    local box = fleet.byName[key].bounds;
    local scale = std.min(room[0] / (box.right - box.left), room[1] / box.top);
    fleet[key](key, [x - scale * (box.left + box.right) / 2, 0], still=true) { scale: scale } + kit.plays(1.4, loop=true, tracks=[
      kit.track('y', [[0.6, 0], [0.85, 0.25], [1.1, 0]]),
      kit.track('angle', [[0.6, 0], [0.8, 3], [1, -2], [1.2, 0]]),
    ]),
  // Leaves room for Home, for an arrow at either side and for a line below. `shade` turns the frames' colours.
  grid(cards, shade=0):
    local count = std.length(cards), across = if count == 4 then 2 else 3, rows = std.ceil(count / across);
    local place(i) =
      local row = std.floor(i / across), inRow = std.min(across, count - row * across);
      [338 * (i % across - (inRow - 1) / 2), 12 - 278 * (row - (rows - 1) / 2)];
    // Tile by tile, so that each machine's parts are drawn in one go.
    [cards[i](place(i), colours[(i + shade) % 6], 0.96) { order: 71 * i } for i in std.range(0, count - 1)],
}
