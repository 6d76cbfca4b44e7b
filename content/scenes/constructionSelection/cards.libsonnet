// What the menu's tiles show, and where each leads.
local drivers = import 'kit/drivers.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local gifts = import 'kit/gifts.libsonnet';
local house = import 'kit/house.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local races = import 'kit/race/pages.libsonnet';
local ui = import 'kit/ui.libsonnet';

local working = menus.working;
local behind(sprite, x, y=0, scale=1) = kit.picture(std.strReplace(sprite, '/', '_'), sprite, [x, y]) { scale: scale, order: -1 };
local before(sprite, x, y=0, scale=1) = behind(sprite, x, y, scale) { order: 50 };
local prop(part, x, y=-0.1, scale=1) = before('props/common/' + part, x, y, scale);
local earth(part, x, y=-0.1, scale=1) = before('lifter/earth/' + part, x, y, scale);
local badge(picture, x, y=3.7) = before('ui/pictures/' + picture, x, y, 1.7);
local parked(key, x, y=0, scale=1) = fleet[key](key, [x, y], still=true) { scale: scale };
local cottage(x, colours, scale=0.8) = house.finished('house', [x, 0.3], house.colours[colours]) { scale: scale, order: -5 };
local hitched(implement) = { hitch: { children: [implements[implement](implement)] } };

local oldHouse =
  local sheet = import 'art/lifter/old_house.json';
  kit.group('house', [kit.picture(id, sheet.part[id].sprite, sheet.part[id].at) for id in sheet.parts if id != 'rubble'], [0.8, 0]) {
    scale: 0.65,
    order: -1,
  };

local plaza = kit.group('plaza', [behind('building/plaza/yellow', 0), behind('building/plaza/crest', 0, 4.52)], [1.4, 0.2]) { scale: 0.62 };
local containers = kit.group('containers', [
  behind('sites/crane_loads/container', 0, 1.1 * i) { name: 'container%d' % i, SpriteRenderer+: { color: ['#3aa3f5', '#ff9f1c'][i] } }
  for i in [0, 1]
], [2.5, 0]);
local drilling(x) = working('drillRig', x, { times: [0, 0.5, 1], 'drill.y': [0, -0.5, 0] }, 0.95);

local door(name, view, things) = function(click, over=[]) menus.card(name, view, things, click, over);

local level(number, view, things) = menus.card(std.toString(number), view, things, 'selection.StartRace');
// The first five level buttons lead, by way of the assembly, to the race of their number.
local raceDrivers = ['blueCar', 'pickup', 'greenCar', 'dumpTruck', 'yellowCar'];
local race(number) = function(at, colour, scale) races.levelCard(number, 'selection.StartRace', at, raceDrivers[number]) {
  children+: [
    ui.image('flag', 'ui/pictures/flag', [112, 58], 0.8) { order: 50 },
  ],
};
local site(scene, view, things) = menus.card(scene, view, things, { load: scene });

// The stored number 14 repeats job 7, so the last six are stored one higher.
local job(index, shows) = menus.card('job%d' % index, shows[0], shows[1], [
  { store: 'ActivityNumber', value: if index < 14 then index else index + 1 },
  { load: 'BackLifter' },
]);

{
  doors: {
    levels: door('levels', 'meadow', [cottage(-1.55, 0), behind('sites/town_house/painted', 2, 0.2, 0.68)]),
    sites: door('sites', 'field', [working('crane', -1), prop('barrier', 2.6), prop('cone', 1.3, -0.5)]),
    jobs: door('jobs', 'meadow', [working('bulldozer', -1.5), earth('sand_hill', 2.2, scale=0.8), badge('dig', 2.4, 3.2)]),
    garage: door('garage', 'workshop', [working('blueCar', 0.7, scale=1.4), badge('wrench', -2.6), prop('bucket', -2.8)]),
    drivers: door('drivers', 'street', [drivers.standing(who[0], who[0], [who[1], -0.2]) { scale: 1.7 } for who in [['girl', -2.3], ['bear', 2], ['fox', -0.15]]]),
    gifts: door('gifts', 'workshop', [
      gifts.box('left', '#3aa3f5', [-2.4, 0]) { scale: 0.9 },
      gifts.box('right', '#58cc5a', [2.4, 0.4]) { scale: 0.9 },
      gifts.box('middle', '#f0523d', [0, -0.4]) { scale: 1.55 },
    ]),
  },

  levels: [
    level(5, 'meadow', [cottage(1.6, 0), working('excavator', -2.2, 'lift', 0.8)]),
    level(6, 'night', [cottage(-1.9, 1, 0.7), cottage(1.9, 2, 0.7), before('sites/roadside/lamp', 0, -0.2, 1.1)]),
    level(7, 'street', [behind('sites/town_house/painted', 1.8, 0.2, 0.78), working('backhoe', -1.7, 'lift', 0.7)]),
    level(8, 'street', [behind('sites/terrace/rose', 2, 0.3, 0.72), working('fireEngine', -1.5, scale=0.85)]),
    level(9, 'street', [behind('sites/roadside/shelter', -2.2, 0.6), parked('blueCar', 0.5, -0.2), before('sites/roadside/signal', 2.9, 0.3, 1.2)]),
    site('Plaza', 'street', [plaza, working('crane', -2, scale=0.7)]),
  ] + std.makeArray(5, race),

  sites: [
    site('CementTruck', 'field', [behind('sites/cement/silo', -2.5, 0.2, 0.85), working('mixer', 1.1)]),
    site('RoadRoller', 'street', [working('roller', -1.4, scale=1.15), before('sites/roadworks/tarmac', 2.2, -0.1, 0.8)]),
    site('BackhoiWorking', 'meadow', [working('backhoe', -1.3, 'lift', 0.8), behind('sites/garden_works/castle', 2.3)]),
    site('crane', 'street', [working('crane', -1.5, scale=0.85), behind('sites/crane_loads/mud', 2.3, 0, 0.8), parked('yellowCar', 2.3, 0, 0.7)]),
    site('Crane1', 'meadow', [working('crane', -1.5, scale=0.85), containers]),
    site('Drill1', 'field', [behind('sites/piles/pier', 2.2, 0.1, 0.8), before('sites/piles/span', 2, 3.3, 0.75), drilling(-1.7)]),
    site('Drill2', 'meadow', [behind('sites/piles/cabin', 1.9, 0.2, 0.75), behind('sites/piles/roof', 1.9, 1.75, 0.75), drilling(-2.1)]),
  ],

  jobs: std.mapWithIndex(job, [
    ['street', [working('towTruck', 0.7, parts={ cargo: { children: [parked('yellowCar', 0, scale=0.7)] } })]],
    ['field', [working('wheelLoader', -0.8, 'lift', 0.9), earth('earth_hill', 2.4, scale=0.7)]],
    ['street', [working('wheeledDigger', -1.9, 'lift'), earth('gravel_hill', 2.1, scale=0.85)]],
    ['meadow', [working('dumpTruck', 1.1), prop('heap_large', -2.4, scale=0.9)]],
    ['field', [working('roller', -1.3, scale=1.1), prop('rock', 1.9), prop('rock_small', 3.1, -0.3)]],
    ['meadow', [working('forester', -1.9, 'lift'), earth('tree', 2.4, scale=1.2)]],
    ['meadow', [working('bulldozer', -1.6), behind('lifter/pool/water', 0.7, 0.2, [0.28, 0.5]), before('lifter/pool/duck', 2.3, 0.1, 1.3)]],
    ['field', [drilling(-1.4), prop('hole', 2.4, 0)]],
    ['street', [working('garbageTruck', 0.9, scale=0.95), before('lifter/litter/bag', -2.9, 0.3, 1.2)]],
    ['field', [working('backhoe', 1.1, 'dig', 0.85), earth('chest', -2.8, scale=1.2)]],
    ['street', [working('forklift', -1.9, scale=1.1), parked('greenCar', 2.1, scale=0.85)]],
    ['meadow', [working('crane', -1.3, 'lower', 0.85), behind('lifter/building/cabin', 2.4, 0, 0.75), before('lifter/building/beam1', 2.4, 1.4, 0.9)]],
    ['field', [working('excavator', -2.3, 'pour', 0.8), parked('dumpTruck', 1.9, scale=0.7)]],
    ['street', [oldHouse, working('wreckingCrane', -2.4, scale=0.75)]],
    ['meadow', [working('miniLoader', -1.4, 'lift'), earth('sand_pile', 2.3, 0.25), earth('sandbox', 2.3, -0.3, 0.65)]],
    ['meadow', [working('crawlerCrane', -1.3, 'lower', 0.85), prop('brick_stack', 2.4)]],
    ['field', [working('mixer', 1), prop('cement_bag', -2.7, scale=1.4)]],
    ['street', [behind('lifter/building/pump', -1.4, 0, 0.6), working('oilTanker', 1.4, scale=0.75)]],
    ['street', [working('tractor', 1.4, 'roll', parts=hitched('linePainter'))]],
    ['meadow', [working('harvester', -1.2, scale=0.95), earth('tall_grass', 2.3), earth('weed', 3.1, -0.3)]],
  ]),
}
