// The hub's level buttons and driver choice, with the least that they need.
local audio = import 'kit/audio.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local numbered(count, make) = [make(std.toString(i), i) for i in std.range(0, count - 1)];
local truck(name, i) =
  kit.group(name, [kit.mark('body')] + numbered(6, function(name, i) kit.mark('seat' + name, [i, 2])), [1, 0]);

kit.scene([
  { name: 'selection', selection: { Trucks: 'trucks/*', Drivers: ['drivers/#%d/#0' % i for i in std.range(0, 5)], driverSound: 'cheer' } },
  audio.source('cheer', 'pop'),
  kit.group('trucks', numbered(2, truck)),
  kit.group('drivers', numbered(6, function(name, i) kit.group('stand' + name, [kit.mark(name)], [i, -2]))),
  ui.canvas([
    kit.group('levels', numbered(11, function(name, i) ui.button(name, 'play', 'selection.StartRace', [115 * i - 575, 0]))),
    kit.group('activities', [ui.button('2', 'play', 'selection.GoToLevel1', [0, 200])]),
  ]),
])
