// The three activity controllers over one set of props that can do anything. A test shows one of them.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local kit = import 'kit/kit.libsonnet';

local loose = kit.draggable([1, 1]) + kit.closed + kit.pulses;
local prop(name, at=[0, 0]) = kit.picture(name, 'props/common/crate', at) + loose + {
  ScaleHelper2: { enabled: false },
  children: [kit.picture('first', 'props/common/cone'), kit.mark('second') { Rotate: { enabled: false } }],
};
local props(name, count) = kit.group(name, [prop('%d' % i, [3 * i, 0]) for i in std.range(0, count - 1)], [0, 1]);
local button(name) = { name: name, Image: {}, children: [kit.mark('picture')] } + kit.pulses;
// Child 6 is the pouring truck's drum.
local truck(name) = kit.group(name, [kit.mark('tyres')] + std.makeArray(5, function(_) kit.mark('spare')) + [
  kit.mark('drum') { RotateHelper: { enabled: false } },
]) + kit.box([1, 1]) + {
  CarController: { TyresParent: 'tyres' },
  Animator: { enabled: false, states: { CarLifter: {} } },
  Animation: {},
};
local twenty(name, make) = kit.group(name, [make('%d' % i) for i in std.range(0, 19)]);

local single = [
  'Car1',
  'Car2',
  'Hook',
  'Hook5',
  'Pool',
  'mountain',
  'mountain2',
  'mountain8',
  'digger',
  'fork',
  'mud13',
  'mud13A',
  'ExtraTruck13',
  'smallMounain16',
  'Pip2',
];
local lists = { Trees: 3, Cars11: 3, Holes: 6, RoofRods: 5, HouseParts: 11, Bricks: 7, smallMud2: 3 }
              + { items: 3, OnTruckItems: 3, RoughRoads: 1, RoughRoads19: 1 };
local buttons = ['LeftButton', 'RightButton', 'DropButton', 'DropButton2', 'DropButton2A', 'DropButton4'];
local others = ['ExtraTruck', 'HouseParticles', 'fullScreenEffect'];

local shared = { [name]: name for name in single + buttons + others }
               + { [name]: name + '/*' for name in std.objectFields(lists) + ['Activities', 'Trucks', 'DropButtons'] }
               + { car: 'Trucks/0', cam: 'Main Camera' };
local story = shared { BrickHand: 'spare/0', Plaza: 'spare/1', CementLayer: 'spare/2' };
local controller(type, fields) = { name: type, hidden: true, [type]: fields };

kit.scene([props(name, lists[name]) for name in std.objectFields(lists)] + std.map(button, buttons) + [
  kit.group('singles', std.map(prop, single)),
  twenty('Activities', kit.mark),
  twenty('Trucks', truck),
  twenty('DropButtons', button),
  props('ExtraTruck', 12),
  props('spare', 6),
  props('rubble', 6),
  truck('lifter'),
  effects.puff('HouseParticles'),
  effects.stars('fullScreenEffect'),
  kit.mark('LevelUp') + kit.hidden,
  audio.sounds,
  controller('WorkingLevelManager', shared { LevelUp: 'LevelUp' }),
  controller('ActivityManager', story),
  controller('BridgeActivity', story { BigStone: 'spare/3' }),
  controller('PlazaManager', {
    bg1: 'spare/4',
    bg2: 'spare/5',
    BackLifterTruck: 'lifter',
    BrokenParts: 'rubble/*',
    DropButtons: 'DropButtons/*',
  }),
])
