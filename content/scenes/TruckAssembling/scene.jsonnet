// The workshop, where any of the eighteen vehicles is put together as a puzzle.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local puzzle = import 'puzzle.libsonnet';

local ground = -1.1;
local tray = { y: -2.48, width: 11.8, height: 1.5 };
local puzzles = [puzzle(vehicle, ground, tray) for vehicle in fleet.byNumber];

kit.scene(backdrop=backdrops.workshop(ground=ground, behind=0.6, from=0, to=0), objects=[
  kit.picture('plan', 'assembly/bench/plan', [0, ground + 0.15]) { order: 3 * kit.order.ground },
  kit.picture('platform', 'assembly/bench/platform', [0, ground]) { order: 2 * kit.order.ground },
  kit.picture('tray', 'assembly/bench/tray', [0, tray.y - 0.02]) { order: kit.order.prop },
  kit.group('trucks', puzzles),

  effects.stars('PartEffect'),
  effects.celebration('FullScreenEffect', [0, 1]),
  hints.hand([hints.drag('trucks/%s/parts/*' % p.name, to='trucks/%s/look/*' % p.name) + hints.byName for p in puzzles]),
  ui.canvas([
    ui.homeButton('AssemblyManager.Home'),
    ui.actionButton('Race', 'flag', 'AssemblyManager.LoadNextLevel', at=[545, 265], colour='green', size=140),
  ]),
  audio.SoundManager { sources+: { spraySound: audio.once('horn') } },
  audio.music('garage'),
  {
    name: 'AssemblyManager',
    AssemblyManager: {
      OriginalTrucks: 'trucks/*',
      TruckLooks: ['trucks/%s/look' % p.name for p in puzzles],
      AssembledTruck: ['trucks/%s/truck/pieces' % p.name for p in puzzles],
      PartEffect: 'PartEffect',
      FullScreenEffect: 'FullScreenEffect',
    } + {
      ['ShaddedParts%d' % (n + 1)]: ['trucks/' + slot for slot in puzzles[n].slots]
      for n in std.range(0, std.length(puzzles) - 1)
    },
  },
])
