// What the menu scenes share.
//
//   menus.exitCanvas                   the back key's dialog; it lasts for the whole run
//   menus.leaving('leave', after=2)    play its Animation to close the scene in time
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local asleep = { eyes: { EyeClose+: { enabled: false } }, lids: { hidden: false } };

local choice(name, x, colour, view, parts, sign, action) =
  local truck = fleet.dumpTruck('truck', still=true, parts=parts);
  ui.tile(name, [ui.miniature(truck, 0.5)], action, [x, 55], colour, view) {
    children+: [ui.button('sign', sign, action, [0, -170], colour, 130) { order: 70 }],
  };

{
  exitDialog(name, quit, stay): ui.dialog(name, size=[860, 480], children=[
    choice('Quit', -190, 'red', 'night', asleep, 'door', quit),
    choice('Stay', 190, 'green', 'meadow', {}, 'play', stay),
  ]),
  exitCanvas: ui.canvas(name='ExitCanvas', children=[
    $.exitDialog('ExitDialog', 'ExitCanvas.Exit1', { hide: 'ExitDialog' }),
  ]) { order: 1000, ExitCanvas: {} },

  leaving(name, after): kit.group(name, [effects.closing('closing')]) {
    Animation: { clip: { length: after, events: [{ time: after - 0.45, actions: { show: 'closing' } }] } },
  },
}
