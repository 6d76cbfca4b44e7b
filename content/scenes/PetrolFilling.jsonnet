// The tractor or the harvester drives up to the pump, gets the nozzle and is filled up.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local station = (import 'art/petrol/station.json').part;

// petrolManager parks the truck's root here, and later sends it off to the left.
local parked = [-2.91, 0.37];
local ground = -2.4;
local truckScale = 1.1;
local entry = 9;
local entrySeconds = 2;
local leavingSpeed = 3;

local truck(vehicle, ahead, holeAt=[0, 0]) =
  local spin(wheel, speed) = -speed / truckScale / wheel.radius * 180 / std.acos(-1) / 60;
  // The hole has the nozzle's name, and opens once the truck has passed the pump.
  local hole =
    kit.picture('nozzle', station.filler.sprite, holeAt) { order: 20, children: [hints.target('mark') + kit.hidden] }
    + kit.box([1.3, 1.3]) + kit.closed + kit.tagged('block')
    + kit.plays(entrySeconds, [], events=[{ time: entrySeconds, actions: { call: 'BoxCollider.enable', on: '.' } }]);
  fleet[vehicle](
    vehicle,
    at=[parked[0] + entry, parked[1]],
    shift=[ahead, (ground - parked[1]) / truckScale],
    parts={ fuel: { children: [hole] } } + {
      [wheel.id]: {
        Rotate: { speed: spin(wheel, entry / entrySeconds) },
        Rotate2: { speed: spin(wheel, leavingSpeed), enabled: false },
      }
      for wheel in fleet.byName[vehicle].wheels
    },
  ) { scale: [-truckScale, truckScale] } + kit.hidden;

local pumpAt = [3.2, -2.75];
local onPump(id) = kit.minus(station[id].at, station.pump.at);
local pump = kit.picture('pump', station.pump.sprite, pumpAt) {
  order: kit.order.prop,
  children: [
    kit.picture('needle', station.needle.sprite, onPump('needle')),
    kit.mark('hose', onPump('outlet')) { order: -1, FuelHose: { sprite: station.hose.sprite, to: 'hoseEnd', sag: 0.5 } },
  ],
  Animation: {
    enabled: false,
    clip: {
      length: 0.7,
      loop: true,
      tracks: [
        kit.track('angle', [[0, 0], [0.7, -360]], on='needle', ease='linear'),
        kit.track('scaleY', [[0, 1], [0.35, 0.97], [0.7, 1]]),
        kit.track('scaleX', [[0, 1], [0.35, 1.03], [0.7, 1]]),
      ],
    },
  },
};

local holster = [pumpAt[0] - 1.58, pumpAt[1] + 1.8];
local nozzle = kit.picture('nozzle', station.nozzle.sprite, holster) {
  children: [kit.mark('hoseEnd', kit.minus(station.grip_end.at, station.nozzle.at))],
  // Once the tank is full, it springs back to the pump.
  MoveHelperGen: { FinalScale: holster, time: 0.4, enabled: false },
} + kit.draggable([1.6, 1.3]) + kit.tagged('itemBag') + kit.pulses;

// The tractor is filled at the back, where the nozzle does not hide its face.
local trucks = [truck('tractor', ahead=-0.3, holeAt=[-2.7, 0.08]), truck('harvester', ahead=-1.1)];
local holes = ['%s/%s/nozzle' % [each.name, each.path('fuel')] for each in trucks];

kit.scene(backdrop=backdrops.petrolStation(ground=ground, from=0, to=0), objects=trucks + [
  pump,
  nozzle,
  effects.stars('effect'),
  effects.celebration('fullScreenEffect'),
  hints.hand([hints.hold('PetButton'), hints.drag('/nozzle', to=holes)]),
  ui.canvas([
    ui.homeButton('petrolManager.Home'),
    ui.progressBar('StatusSlider', goal='fuel') + kit.hidden,
    ui.actionButton('PetButton', 'fuel', press='petrolManager.PumpIn', release='petrolManager.PumpOut')
    + kit.pulses + kit.hidden,
  ]),
  audio.SoundManager { sources+: { SoapSound: audio.looping('fuel_pump'), spraySound: audio.once('horn') } },
  audio.music('farm'),
  {
    name: 'petrolManager',
    petrolManager: { Trucks: [each.name for each in trucks] }
                   + { [field]: field for field in ['PetButton', 'effect', 'StatusSlider', 'fullScreenEffect', 'pump'] },
    Stagehand: {
      cues: [{ gone: ['StatusSlider'], actions: [{ call: 'MoveHelperGen.enable', on: '/nozzle' }, { hide: 'PetButton' }] }],
    },
  },
])
