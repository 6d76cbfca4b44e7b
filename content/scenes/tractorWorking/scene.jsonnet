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

// The entries of Others, by number: those that stand by themselves, and those that are part of something else.
local props = std.foldl(function(all, task) all + task.props, tasks, {});
local propPaths = { [number]: '/' + props[number].name for number in std.objectFields(props) }
                  + { '7': 'Plough', '8': 'Mower', '19': 'crusherButton', '20': 'marketTractor2', '21': 'hopperLoad' };

// It ends a drive, and then grows until it covers the stage; by then its face has gone.
local star = kit.picture('ScreenEffect', 'field/weather/star', [-2, 0.8]) + kit.hidden + {
  order: kit.order.effect - 1,
  scale: 0,
  children: [kit.picture('face', 'field/weather/star_face') + kit.plays(1, [kit.track('alpha', [[0.85, 1], [1, 0]])])],
};

kit.scene(
  camera=stage.camera,
  backdrop=stage.backdrop('cornfield', 'field', 'soil', stage.distance),
  objects=[prop + kit.hidden for prop in std.objectValues(props)] + gathered('objects') + [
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
      Stagehand: { cues: gathered('cues') },
      LevelsManagers: {
        Others: std.makeArray(30, function(number) propPaths[std.toString(number)]),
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
