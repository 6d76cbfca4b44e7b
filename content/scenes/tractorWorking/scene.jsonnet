// The tractor field, with all its tasks. LevelsManagers shows the props of the one that the story has reached.
local crusher = import 'crusher.libsonnet';
local drives = import 'drives.libsonnet';
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local loading = import 'loading.libsonnet';
local machines = import 'machines.libsonnet';
local planting = import 'planting.libsonnet';
local stage = import 'stage.libsonnet';

local tasks = [drives, loading, crusher, planting];
local gathered(field) = std.flattenArrays([std.get(task, field, []) for task in tasks]);

// LevelsManagers' Others, in its order. Those at the top of the tree are the tasks' `props`.
local others = std.flattenArrays([
  ['/delivery', '/sacks', '/sowing'],
  ['/compost', '/sprouts'],
  ['/pasture', '/livestock', 'Plough', 'Mower'],
  ['/puddles', '/youngCorn'],
  ['/shower', '/stalks'],
  ['/cornFurrows', '/cornSpraying'],
  ['/harvestFurrows', '/harvest'],
  ['/baskets', '/crushing', 'crusherButton', 'marketTractor2', 'hopperLoad'],
  ['/pebbles', '/stone'],
  ['/garden', '/ramba', '/spots', '/seedlings'],
  ['/orchardSpraying'],
  ['/controls'],
]);

// It smiles from the sky at the end of a drive, and then grows until it covers the stage; by then its face has gone.
local star = kit.group('ScreenEffect', at=[-4, 1.7], children=[
  kit.picture('star', 'field/weather/star'),
  kit.picture('face', 'field/weather/star_face'),
]) + kit.hidden + { order: kit.order.hint - 1, scale: 0 } + kit.plays(1.1, [
  kit.track('alpha', [[0.85, 1], [1, 0]], on='face'),
  kit.track('scale', [[0, 0.75]], on='face'),
  kit.track('scale', [[1, 0.75], [1.1, 1.3]], on='star'),
]);

kit.scene(
  camera=stage.camera,
  backdrop=stage.backdrop('cornfield', 'field', 'soil', stage.distance),
  objects=[prop + kit.hidden for prop in gathered('props')] + gathered('objects') + [
    kit.group('rig', drives.riders + [
      effects.celebration('FullScreenEffect'),
      star,
    ]),
    // It hides the frame before the task is set up.
    effects.opening('opening'),
    hints.hand(gathered('hints') + [hints.hold('Paddle')]),
    ui.canvas([
      ui.homeButton('Manager.Home'),
      ui.progressBar('statusSlider') + kit.hidden,
      ui.pedal('Paddle', 'right', press='LevelsManagers.moveForward', release='LevelsManagers.zeroVelocity') + kit.hidden,
    ]),
    audio.sounds,
    audio.music('farm'),
    {
      name: 'Manager',
      Stagehand: { visits: gathered('visits'), cues: gathered('cues') },
      LevelsManagers: {
        Others: others,
        Tractors: machines.names,
        corns: crusher.corns,
        ActiviryParent: 'drives',
        FullscreenEffect: 'FullScreenEffect',
      } + { [field]: field for field in ['Paddle', 'statusSlider', 'ScreenEffect', 'ApplyEffect'] },
      Manager: {
        CurrentTruck: 'DeliveryTruck',
        WorkingTrucks: ['DeliveryTruck'],
        OriginalItems: ['firstSwarm', 'secondSwarm'],
        FullScreenEffect: 'FullScreenEffect',
      },
    },
  ],
)
