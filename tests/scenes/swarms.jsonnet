// A sprayer that the child drives through three swarms, the last of which ends the level.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';

kit.scene([
  fleet.tractor('tractor', children=[kit.mark('tractorCol') + kit.reports([1, 9])]) { CarController+: { speed: 0.1 } },
  kit.area('insectCol', [1, 1], [3, 0]),
  kit.area('insectCol2', [1, 1], [6, 0]),
  kit.area('insectCol3', [1, 1], [9, 0]),
  kit.mark('firstSwarm') + kit.hidden,
  kit.mark('secondSwarm') + kit.hidden,
  kit.mark('LevelUp') + kit.hidden,
  effects.celebration('confetti'),
  audio.sounds,
  {
    name: 'Manager',
    Manager: {
      CurrentTruck: 'tractor',
      OriginalItems: ['firstSwarm', 'secondSwarm'],
      FullScreenEffect: 'confetti',
      LevelUp: 'LevelUp',
    },
  },
])
