// The garage with what no scene of the game offers: the wash in three passes, and the free wash tools.
local effects = import 'kit/effects.libsonnet';
local garage = import 'kit/garage.libsonnet';
local parts = import 'kit/garage/parts.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local button(i) =
  ui.button('' + i, 'drop', 'WashingManager.ShowTool', [130 * i - 400, -280]) + kit.pulsesLater + parts.swellsLater();
local spot(i) = kit.picture('spot' + i, parts.grime('water'), [i, 9]) + kit.box([0.5, 0.5]);
local freeTool(name, at, type) = kit.picture(name, 'garage/wash_tools/sponge', at) + kit.draggable([1, 1], drag=type) + {
  children: [effects.foam('suds') + effects.waits + kit.hidden],
};

local room = garage.room {
  controls: [kit.group('row', std.map(button, std.range(0, 6))), ui.levelUp('WashingManager.Home')],
  children+: [kit.group('shampoo', std.map(spot, std.range(0, 4))), kit.mark('RightPos')],
  WashingManager+: {
    NextButton: 'Canvas/bay',
    buttons: 'Canvas/row/*',
    shampoDropParent: 'shampoo',
    RightPos: 'RightPos',
    LevelupPop: 'Canvas/LevelUp',
  },
};

garage.scene(room, [], more=[
  kit.group('free', [
    freeTool('soapTool', [-5, 0], 'ToolDrag'),
    freeTool('Broom', [-5, -1.2], 'ToolDrag'),
    freeTool('sponge', [-4, 2], 'ToolDrag1') { ToolDrag1: { spongeParticles: '/free/trail' } },
    effects.foam('trail') + effects.waits,
  ]),
])
