// The wash: the rack of tools, the leaves and the roller. The controller hands the child the blower, the sponge
// and the blower again; the cues here then put the tyre brush and the spray before the towel.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local parts = import 'parts.libsonnet';
local vehicles = import 'vehicles.libsonnet';

local sprite(id) = 'garage/wash_tools/' + id;
local inWork(path) = vehicles.each('rig/work/' + path);
local held(name, id, children) = kit.picture(name, sprite(id)) + parts.draggable([1.5, 1.25]) + { children: children };
local later = parts.locked + kit.closed + parts.swellsLater();

local blowing = kit.group('blowing', [
  kit.picture('gust', sprite('gust'), [-1.4, -0.05])
  + kit.plays(0.3, [kit.track('x', [[0, -1.3], [0.3, -1.6]], ease='linear')], loop=true),
  parts.workingEnd('blorCollider', [2, 1], [-0.7, 0]),
  parts.workingEnd('blorCollider2', [2, 0.9], [-0.7, 0]) + kit.hidden + {
    children: [effects.water('rinse', [-0.8, -0.05]) { angle: 90, order: 1 }],
  },
]) + kit.hidden + audio.onShow('blower', loop=true);
local flyingMud = effects.clods('mud', [0, -0.4]) + effects.tuned({ burst: 3 });
local shine = effects.twinkles('shine', area=[1.2, 1]) + effects.tuned({ rate: 20 });

// From the top of the rack down.
local tools = [
  held('blor', 'blower', parts.fillers(1) + [blowing]) + kit.pulses + parts.comesTo([0, 0]),
  held('Sponge', 'sponge', [parts.workingEnd('spongeCollider', [1, 0.8], trail=effects.foam('suds'))]) + later,
  held('TyreBrush', 'tyre_brush', [parts.workingEnd('BrushCollider', [1.1, 1], trail=flyingMud)]) + later,
  parts.spray('ShampCollider112') + later,
  held('Towel', 'towel', [parts.workingEnd('TowelCollider', [1, 0.9], trail=shine)]) + later + kit.pulsesLater,
];
local path(name) = '/Garage/ToolGrid/rack/%sShelf/%s' % [name, name];
local shelf(i, tool) = kit.group(tool.name + 'Shelf', [
  kit.picture('light', sprite('turn')) { ReadyLight: { tool: '../' + tool.name } },
  tool,
], [0, 2.68 - 1.32 * i]);

local leaves = kit.group('leaves', parts.each(
  [[-2.5, -0.3], [-1.5, -1.2], [-0.9, -0.1], [0.5, -1.6], [2.3, -0.8], [-3.6, -2.7], [-0.2, -2.8]],
  function(i, at)
    kit.picture('leaf' + i, parts.grime('leaf' + i % 3), at) { angle: 55 * i + 20, scale: 1.15 }
    + kit.tagged('nail4') + kit.box([0.7, 0.6])
)) { order: -30 };

local rollerBrush(colour, x) = kit.group(colour, [
  kit.picture('bristles', sprite('roller_' + colour)) { scale: 1.15 }
  + kit.plays(0.3, [kit.track('scaleX', [[0, 1.15], [0.15, 1.3], [0.3, 1.15]])], loop=true),
], [x, 0]) { MoveHelperGen: { enabled: false, FinalScale: [-x, 0], time: 2.2, loopType: 'pingPong' } };
// The controller runs the roller one unit right of its parent.
local gantryScale = 1.12, gantryX = vehicles.middle - gantryScale;
local gantry = kit.group('gantry', [
  kit.group('roller', [rollerBrush('blue', -2.7), rollerBrush('pink', 2.7)], [-10, 0]),
], [gantryX, -0.35]) { order: 100, scale: gantryScale } + parts.comesTo([gantryX, 7.5]);

local rollerButton = '/Garage/Canvas/RollerButton';
local offerSwelling(name) = [parts.offer(path(name)), parts.enable('ScaleHelper2', path(name))];

{
  // In the controller's order.
  tools: std.map(path, ['blor', 'Sponge', 'Towel', 'TyreBrush', 'spray']),
  offerTowel: offerSwelling('Towel'),

  objects: [
    kit.group('ToolGrid', [
      kit.picture('rack', sprite('rack'), [5.42, 0]) { children: parts.each(tools, shelf) },
      leaves,
    ]) { order: 100, hidden: true } + parts.comesTo([2.2, 0]),
    gantry,
    // The rack makes way as soon as the vehicle rolls off.
    kit.area('wayOut', [0.5, 1], [0.5, 0]) {
      Contact: { rules: [{ name: 'axle', actions: parts.enable('MoveHelperGen', 'ToolGrid') }] },
    },
    // What a spray is held over; it stays clear of the tyre job's, which waits at the right.
    kit.area('DummyCollider', [6.4, 4.2], [-0.6, -0.7]) + kit.hidden,
  ],

  rollerButton: ui.actionButton(
    'RollerButton',
    ui.miniature(kit.group('rollers', [
      kit.picture('blue', sprite('roller_blue'), [-0.8, -0.6]),
      kit.picture('pink', sprite('roller_pink'), [0.8, -0.6]),
    ]), 0.17),
    press='WashingManager.StartRoller',
    release='WashingManager.stopRoller',
    at=ui.places.left,
    colour='blue',
  ) + parts.swellsLater(1.08) + kit.hidden,

  cues: [
    parts.whenShown('ToolGrid', { hide: vehicles.each('rig/faults') + ['Canvas/bay'] }),
    // The sponge is done.
    parts.whenGone(inWork('mud'), { show: [path('blor') + '/blowing/blorCollider2', rollerButton] }),
    // The foam is off, by the blower or by the roller.
    parts.whenGone(inWork('foam'), [
      'WashingManager.stopRoller',
      'WashingManager.showWater',
      { hide: rollerButton },
      parts.enable('MoveHelperGen', 'gantry'),
      parts.withhold(path('blor')),
      parts.enable('MoveHelperGen', path('blor')),
      parts.withhold(path('Towel')),
      { call: 'ScaleHelper2.disable', on: path('Towel') },
    ] + offerSwelling('TyreBrush')),
    parts.whenShown(['DummyCollider', 'ToolGrid'], { show: inWork('gleam') }),
    // A spray leaves the bar full, which would end the next step at once.
    parts.whenGone('DummyCollider', parts.empty(parts.washBar)),
  ],

  hints: [
    hints.rub(path('blor'), '/Garage/ToolGrid/leaves/*'),
    hints.rub(path('Sponge'), inWork('foam/*')),
    hints.rub(path('blor'), inWork('foam/*')),
    hints.rub(path('TyreBrush'), inWork('TyreDust/*')),
    hints.rub(path('spray'), '/Garage/DummyCollider'),
    hints.rub(path('Towel'), inWork('water/*')),
  ],
}
