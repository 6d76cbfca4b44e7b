// An old house makes way for a plaza of two floors. PlazaManager and ActivityManager take turns.
local fittings = import 'fittings.libsonnet';
local floors = import 'floors.libsonnet';
local groundWork = import 'ground_work.libsonnet';
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local finish = import 'kit/building/finish.libsonnet';
local site = import 'kit/building/site.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local plan = import 'plan.libsonnet';

local behind = 2.5;
local decoration = finish.decoration('PlazaManager', [
  { family: 'crowns', at: [0, plan.roof(1) - 0.45] },
  { family: 'garlands', at: [-2.2, plan.base + plan.storey - 0.2], repeat: 3 },
  { family: 'garden', at: [-5.1, -3.5], scale: 1.3 },
  { family: 'sky', at: [-5.2, 1.9], scale: 1.15, bobs: true },
]);

// The open site's stones and tufts lie along the bottom until the square paves it.
local town = '/Morning/Square/Town';
local vergeKeeper = kit.mark('vergeKeeper') {
  Stagehand: { cues: [{ shown: [town], actions: { hide: '/Backdrop/land/stageVerge' } }, { gone: [town], actions: { show: '/Backdrop/land/stageVerge' } }] },
};

local engine(action) = [{ call: 'AudioSource.' + action, on: '/sounds/RaceSound' }];
local controls = site.controls(
  site.pedals('Wrecker', 'PlazaManager', press=engine('play'), release=engine('stop'))
  + [pedal + kit.hidden for pedal in site.pedals('Site', 'ActivityManager')]
  + [
    site.button('HitButton', 'swing', 'PlazaManager.StarAnim'),
    kit.group('LifterParked', [site.button('LiftButton', 'lift', 'ActivityManager.PickCar')]) + kit.hidden,
    site.button('DigButton', 'dig', 'ActivityManager.StarAnim'),
    site.button('DrillButton', 'drill', 'ActivityManager.StarAnim'),
    site.button('TipButton', 'tip', 'ActivityManager.Drop4'),
    site.button('SteelButton', 'lift', 'ActivityManager.StarAnim'),
    site.pourButton('PourButton', 'ActivityManager.CemenetOn', 'ActivityManager.CemenetOff'),
  ]
);

kit.scene(
  camera=plan.camera,
  backdrop=backdrops.site(camera=plan.camera, ground=plan.lane, behind=behind, front=99),
  objects=groundWork.objects + floors.objects + fittings.objects + [
    vergeKeeper,
    decoration.places,
    finish.night(plan.camera, plan.lane, behind),
    effects.celebration('Cheer'),
    effects.confetti('TruckCheer'),
    site.atWork,
    hints.hand([
      site.tapWhenIdle(['HitButton', 'LiftButton', 'DigButton', 'DrillButton', 'TipButton', 'SteelButton']),
      hints.hold('SiteLeft') + hints.during('/Reversing'),
      hints.hold(['WreckerRight', 'SiteRight', 'PourButton']),
    ] + floors.hints + fittings.hints + decoration.cues),
    ui.canvas([controls, ui.progressBar('StatusSlider') + kit.hidden] + fittings.panels + decoration.panels + [
      ui.homeButton('PlazaManager.Home'),
      ui.levelUp(
        home='PlazaManager.Home',
        replay='PlazaManager.Replay',
        extra=ui.actionButton('Assembly', 'puzzle', 'PlazaManager.washing', colour='purple', size=140),
        next='PlazaManager.LoadBridgeLevel',
      ),
    ]),
    audio.sounds,
    audio.music('work'),
    { name: 'Stagehand', Stagehand: { cues: groundWork.cues + floors.cues + fittings.cues } },
    {
      name: 'PlazaManager',
      PlazaManager: groundWork.plazaManager + floors.plazaManager + fittings.plazaManager + decoration.fields + {
        LeftButton: 'WreckerLeft',
        RightButton: 'WreckerRight',
        DropButtons: ['HitButton', 'LiftButton', 'SteelButton', 'PourButton'],
        StatusSlider: 'StatusSlider',
        fullscreenEffect: 'Cheer',
      },
    },
    {
      name: 'ActivityManager',
      ActivityManager: groundWork.activityManager + floors.activityManager + {
        Activities: ['Demolition', 'Cordon', 'Digging', 'Drilling', 'Delivery', 'Mixing', 'Steel', 'Cement'],
        Trucks: ['Digger', 'Drill', 'BrickTruck'],
        DropButtons: ['DigButton', 'DrillButton', 'TipButton'],
        LeftButton: 'SiteLeft',
        RightButton: 'SiteRight',
        fullScreenEffect: 'TruckCheer',
      },
    },
  ],
)
