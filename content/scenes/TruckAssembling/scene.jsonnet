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
local inEach(path) = ['trucks/%s/%s' % [each.name, path] for each in puzzles];
local slotsOf(each) = ['trucks/' + slot for slot in each.slots];

// A finished truck always drives on into the farm story. For a child who came from the race menu, the flag is
// large, and a second one fills the empty tray while the truck is still there.
local flag(name, at, size) = ui.actionButton(name, 'flag', 'AssemblyManager.LoadNextLevel', at, colour='green', size=size);
local rays(size) =
  ui.rays('rays', [0, 0], size) + { order: -1 }
  + kit.plays(2, [kit.track('angle', [[0, 0], [2, -30]], ease='linear')], loop=true);
local beckoning(button, raySize) = button + kit.pulses + { children+: [rays(raySize)] };
local raceOffer = kit.group('raceOffer', [
  beckoning(flag('Race', [524, 240], 190), 0.45),
  kit.group('finished', [beckoning(flag('Go', [0, 0], 200), 0.6)], [0, -226]) + kit.hidden + kit.popsIn(),
]) + kit.hidden;

local cues = [
  hints.tap('raceOffer/finished/Go'),
  hints.tap('raceOffer/Race') + hints.unless(std.flatMap(slotsOf, puzzles)),
] + [
  hints.drag('trucks/%s/parts/*' % each.name, to='trucks/%s/look/*' % each.name) + hints.byName
  for each in puzzles
];

kit.scene(backdrop=backdrops.workshop(ground=ground, behind=0.6, from=0, to=0), objects=[
  kit.picture('plan', 'assembly/bench/plan', [0, ground + 0.15]) { order: 3 * kit.order.ground },
  kit.picture('platform', 'assembly/bench/platform', [0, ground]) { order: 2 * kit.order.ground },
  kit.picture('tray', 'assembly/bench/tray', [0, tray.y - 0.02]) { order: kit.order.prop },
  kit.group('trucks', puzzles),

  effects.stars('PartEffect'),
  effects.celebration('FullScreenEffect', [0, 1]),
  hints.hand(cues, idle=0.8),
  ui.canvas([ui.homeButton('AssemblyManager.Home'), flag('Race', ui.places.topRight, 104), raceOffer]),
  audio.SoundManager { sources+: { spraySound: audio.once('horn') } },
  audio.music('garage'),
  {
    name: 'AssemblyManager',
    AssemblyManager: {
      OriginalTrucks: 'trucks/*',
      TruckLooks: inEach('look'),
      AssembledTruck: inEach('truck/pieces'),
      PartEffect: 'PartEffect',
      FullScreenEffect: 'FullScreenEffect',
    } + {
      ['ShaddedParts%d' % (n + 1)]: slotsOf(puzzles[n])
      for n in std.range(0, std.length(puzzles) - 1)
    },
    Stagehand: {
      visits: [{ from: 'LevelSelection', actions: [{ hide: 'Canvas/Race' }, { show: 'raceOffer' }] }],
      // The outline goes when the last piece is in.
      cues: [{ gone: inEach('look'), actions: { show: 'raceOffer/finished' } }],
    },
  },
])
