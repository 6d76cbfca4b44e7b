// The garage that "WashingLevel" and "RepairingLevel" share. `garage.room` is the object 'Garage', with both
// controllers on it; a scene adds its own `controls`, `bayControls`, children, cues and controller fields, and
// lists `garage.hints` for its hand. The pieces are in garage/.
local audio = import 'audio.libsonnet';
local backdrops = import 'backdrops.libsonnet';
local effects = import 'effects.libsonnet';
local jobs = import 'garage/jobs.libsonnet';
local parts = import 'garage/parts.libsonnet';
local vehicles = import 'garage/vehicles.libsonnet';
local wash = import 'garage/wash.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local cars = [vehicles.place(vehicle, jobs.all) for vehicle in vehicles.all];
local job(name, path) = jobs.root(name) + '/' + path;
local unused = null;
local scannerPath = '/Garage/xray/Scanner';
local circles = vehicles.each('rig/faults/scanneParent/*');

// The controller slides it to x = -5.45, which is to be right of the vehicle.
local scanner = kit.group('xray', [
  kit.picture('Scanner', 'garage/xray/scanner', [-2.5, -1.25]) + parts.draggable([2.3, 2.4], [0, -0.15]) + {
    order: 303,
    HeartBeatAnimationEffect: { intensity: 1.05 },
    children: [
      parts.workingEnd('scannerCollider', [0.6, 0.5]),
      kit.picture('scannerbody', 'garage/xray/glass') {
        order: -6,
        SpriteRenderer+: { color: '#173a78d8' },
        SpriteMask: { sprite: 'garage/xray/glass' },
        children: [
          kit.picture('beam', 'garage/xray/beam') { order: 5 }
          + kit.plays(1.6, [kit.track('y', [[0, 0.65], [0.8, -0.52], [1.6, 0.65]])], loop=true),
        ],
      },
    ],
  },
], [10.6, 0.3]);

local washing = {
  Cars: 'Bay/*',
  ToolsWorkingParent: vehicles.each('rig/work'),
  Arms: ['Bay/%s/rig/%s' % [car.name, car.arm] for car in cars],
  // Both controllers name the places of their tools in an enum.
  Tools: [scannerPath] + wash.tools + [unused, unused] + [
    job('battery', 'cells/red'),
    job('track', 'machine/sprocket'),
    job('track', 'fitting/belt'),
    job('track', 'fitting/switch22'),
    job('track', 'fitting/beltRest/belt'),
    job('track', 'fitting/pinRest/pin'),
    job('tyre', '0'),
    job('tyre', 'leak'),
    job('tyre', 'stand'),
    job('bucket', 'brush'),
  ],
  ToolNumber: 3,  // the towel
  StatusSlider: parts.washBar,
  homeButton: '/Canvas/Home',
  ScreenEffect: 'ScreenEffect',
  closeScreen: '/closeScreen',
  FullScreenEffect: 'FullScreenEffect',
  FullEffects: 'FullEffects/*',
  ToolGrid: 'ToolGrid',
  LeaveParent: 'ToolGrid/leaves',
  roller: 'gantry/roller',
  RollerButton: 'Canvas/RollerButton',
  DummyCollider: 'DummyCollider',
  done: 'Canvas/bay/done',
  FirstWorking: jobs.root('wires'),
  OilWorking: jobs.root('oil'),
  chaingWorking: jobs.root('track'),
  BatteryWorking: jobs.root('battery'),
  steeringWorking: jobs.root('steering'),
  EngineWorking: jobs.root('engine'),
  DentWorking: jobs.root('dents'),
  TyreWorking: jobs.root('tyre'),
  SilencerWorking: jobs.root('silencer'),
  backhoiSecondWorking: jobs.root('bucket'),
  DumpFirstWorking: jobs.root('bed'),
  steelWorking: jobs.root('steel'),
  AirFillingWorking: jobs.root('air'),
  lid: job('wires', 'lid'),
  WrenchTool: job('wires', 'lid/nuts/nut0/wrench'),
  WrenchTool2: job('steering', 'nuts/nut0/wrench'),
  wheels: job('oil', 'gears/*'),
};

local repair = {
  Tools: [
    job('battery', 'clearing/plucker'),
    job('battery', 'TyreBrush22'),
    job('dents', 'clearing/plucker'),
    job('dents', 'TyreBrush22'),
    job('dents', 'dentMachine'),
    job('tyre', 'clearing/plucker'),
    job('tyre', 'TyreBrush22'),
    job('tyre', 'spray'),
    job('tyre', 'patchTool'),
    job('tyre', 'clearing/plucker'),
    job('tyre', 'stand/pump'),
    job('silencer', 'clearing/plucker'),
    job('silencer', 'TyreBrush22'),
    job('silencer', 'brush'),
    unused,
    job('bucket', 'TyreBrush22'),
    job('bucket', 'teeth'),
    job('bucket', 'teeth/second/tooth'),
    job('bucket', 'nut/wrench'),
  ],
  StatusSlider: parts.repairBar,
  PartEffect: 'PartEffect',
  Bin: job('battery', 'clearing/bin'),
  DentSprite: jobs.all.dents.dentSprite,
  ColorDoneButton: job('dents', 'brush'),
  NutParent: job('wires', 'lid/nuts'),
  NutParent2: job('steering', 'nuts'),
  NutParent3: job('engine', 'cover'),
  Wrench: washing.WrenchTool,
  Wrenches: [job('engine', 'cover/nut0/wrench')],
  AirPump: job('air', 'pump'),
};

local overAll = { order: 600 };
local toTheWash = ui.actionButton('done', 'sponge', 'WashingManager.startCleaning', colour='green') + kit.hidden;
local backdrop = backdrops.garage(ground=vehicles.floor, from=0, to=0, front=1.2, behind=1.4);

{
  cars: cars,

  room: {
    local room = self,
    controls:: [],
    bayControls:: [],  // beside the vehicle, between jobs

    name: 'Garage',
    WashingManager: washing,
    RepairManager: repair,
    children: [kit.group('Bay', cars), scanner] + wash.objects + [
      jobs.object,
      effects.stars('PartEffect') + overAll,
      effects.celebration('FullScreenEffect') + overAll,
      kit.group('FullEffects', [
        effects.confetti('confetti', [-0.5, -1]) { scale: 1.2 },
        effects.stars('stars', [-0.5, 0]) { scale: 2 },
        effects.hearts('hearts', [-0.5, -0.5]) { scale: 2 },
      ]) { order: 300 },
      kit.picture('ScreenEffect', parts.tool('iris')) { scale: 200, order: 700, hidden: true },
      ui.canvas([
        ui.progressBar('StatusSlider') + kit.hidden,
        ui.progressBar('RepairSlider') + kit.hidden,
        wash.rollerButton,
        kit.group('bay', [toTheWash] + room.bayControls),
      ] + room.controls),
    ],
  } + parts.cues(wash.cues),

  hints: jobs.hints + wash.hints + [
    hints.drag(scannerPath, circles),
    hints.tap(circles) + hints.tagged('color'),
    hints.tap('/Garage/Canvas/bay/done'),
  ],

  scene(room, cues, controls=[], more=[], cameraWith={}): kit.scene(backdrop=backdrop, cameraWith=cameraWith, objects=[
    audio.music('garage'),
    audio.SoundManager,
    room,
    ui.canvas([ui.homeButton({ call: 'WashingManager.Home', on: '/Garage' })] + controls) { order: 100 },
    hints.hand(cues),
    effects.closing('closeScreen'),
  ] + more),
}
