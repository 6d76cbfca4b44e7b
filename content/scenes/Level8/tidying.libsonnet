// The garbage truck tidies the street up to the new house: bags first, then leaves with a brush, then rubble
// with a scoop. It stops for each tool, which is fitted on a panel.
local audio = import 'kit/audio.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local art(part) = 'sites/town_house/' + part;
local ground = -2.45;
local nose = 3.1;  // from the truck's root to the front of its tool
local stops = [-16, -8.5, 0.9];
local tools = ['brush', 'scoop'];

// What it gathers flies to the collector's own place, the top of the truck.
local intake = [-0.5, 2.2];
local atNose = [nose - intake[0], 0.3 - intake[1]];
local fitted(tool, at) = kit.picture(tool, art(tool), at) + kit.hidden + { order: 49, scale: 0.8 };
local truck = fleet.garbageTruck('GarbageTruck', [-25, ground], children=[
  kit.group('tractorCol', [
    effects.leaves('leaves', atNose) + effects.tuned({ sprites: [art('loose_leaf')] }),
    effects.clods('crumbs', atNose, '#e8694a'),
  ], intake)
  + kit.reports([0.2, 1], atNose),
  fitted('brush', [2.55, 0.52]) + kit.plays(0.3, [kit.track('angle', [[0, -8], [0.15, 8], [0.3, -8]])], loop=true),
  fitted('scoop', [2.65, 0.5]),
]) + kit.hidden + site.drives(-26, 0, speed=0.045) + site.leadsCamera(2.9, pace=0.3) + {
  order: kit.order.prop + 10,
  Follower+: { enabled: false },
};

local litter(part, tag, from, count, gap) = kit.group(part, [
  kit.picture(part, art(part), [from + gap * i, ground - 0.08 * (i % 2)]) + kit.box([0.5, 1]) + kit.tagged(tag)
  for i in std.range(0, count - 1)
]) { order: kit.order.prop };

// Manager hides a panel's child 1 when the tool, its grandchild, is dropped.
local panel(number) =
  local name = std.toString(number), picture = art(tools[number]);
  kit.group('panel%dPlace' % number, at=[stops[number] + 2.9, 1.3], children=[kit.group('panel', [
    kit.group('tools', [ui.image(name, picture, [175, 0]) + kit.draggable([170, 170]) + kit.tagged('itemBag') + kit.pulses]),
    ui.icon('left', 0.5, '#ff9f1c') { at: [72, 0] },
    ui.panel('board', [
      ui.miniature(fleet.garbageTruck('truck', still=true), 0.42, [-140, -62]) { order: 1 },
    ], size=[600, 270]) { order: -60 },
    kit.group('place', [
      ui.image(name, picture, [-12, -28], 0.6) + kit.box([110, 150]) + kit.tagged('binItem') + { Image+: { color: '#20143060' } },
    ]),
  ]) + kit.hidden + { scale: 0.6 }]) { scale: 0.01, order: kit.order.dragged };
local panelPaths = ['panel%dPlace/panel' % number for number in [0, 1]];

local mover(handler) = { call: 'CarController.' + handler, on: '/GarbageTruck' };
local engine(handler) = { call: 'AudioSource.' + handler, on: '/sounds/RaceSound' };
local halt = [mover('ZeroVelocity'), engine('stop')];

function(plot) {
  local neighbour(kind, x) =
    local figure = drivers.standing(kind, kind, at=[plot[0] + x, plot[1] - 0.5]);
    figure + kit.hidden + { order: kit.order.prop + 5, scale: 0.8, Animation: { playOnShow: true, clip: figure.clip('wave', 1.6, loop=true) } },

  panels: panelPaths,
  // What each tool brings, from Shadows' entry 2 on.
  rewards: ['GarbageTruck/brush', 'GarbageTruck/scoop', 'girl', 'rabbit', 'shine'],

  objects: [
    truck,
    audio.source('horn', 'horn'),
    kit.group('Garbage', [
      litter('rubbish', 'style', -20.5, 4, 1.2),
      litter('leaves', 'mask', -15, 6, 1.1),
      litter('rubble', 'money', -7.4, 6, 1.35),
      effects.celebration('cheers', [plot[0], 0]) + effects.onShow,
    ] + [
      kit.area(['insectCol', 'insectCol2', 'insectCol3'][i], [0.2, 2], [stops[i], ground])
      for i in [0, 1, 2]
    ]) + kit.hidden + kit.plays(0.5, [kit.track('alpha', [[0, 0.9], [0.5, 1]], on='/paintLayer')]),
    panel(0),
    panel(1),
    neighbour('girl', -2.3),
    neighbour('rabbit', -1.3),
    effects.twinkles('shine', [plot[0], 0], [4, 4]) + kit.hidden,
  ],
  pedal: ui.pedal('Tidy', 'right', [mover('Forward'), engine('playIfSilent')], halt) + kit.hidden,

  stagehand: [
    { shown: ['Garbage'], delay: 3, actions: { call: 'Follower.enable', on: 'GarbageTruck' } },
    { shown: ['Garbage'], delay: 4.3, actions: [{ show: 'Canvas/Tidy' }, audio.play('horn')] },
  ] + [
    { shown: [path], actions: halt + [{ hide: 'Canvas/Tidy' }] }
    for path in panelPaths + ['Canvas/LevelUp']
  ] + [
    { shown: ['GarbageTruck/' + tool], actions: { show: 'Canvas/Tidy' } }
    for tool in tools
  ],
  cues: [hints.drag(path + '/tools/*', to=path + '/place/*') for path in panelPaths] + [hints.hold('Canvas/Tidy')],
}
