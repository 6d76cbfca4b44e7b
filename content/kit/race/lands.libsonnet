// The six tracks, by level: the sheets they are painted from, their hills, how far apart the fuel cans
// are, what stands beside them and who else is racing. A full tank lasts for about 1,100.

// What can overturn a truck comes in the opening, so that a mishap costs seconds and not a whole race.
local usual = { opening: [], isNight: false, light: '#ffffff' };

std.map(function(land) usual + land, [
  {
    art: 'meadow',
    hills: ['swell', 'rolling', 'rest', 'hill', 'ripples', 'hop', 'valley', 'swell', 'steps', 'rest', 'hop', 'rolling'],
    fuelEvery: 300,
    roadside: ['apple_tree', 'flowers', 'sheep', 'poplar', 'bush', 'flowers', 'windmill', 'apple_tree', 'bush'],
    rivals: ['blueCar', 'tractor', 'pickup', 'yellowCar', 'oilTanker', 'harvester'],
    colours: { sky: '#62bdf4', ground: '#b97a47' },
  },
  {
    art: 'desert',
    hills: ['swell', 'camel', 'ripples', 'hill', 'hop', 'camel', 'valley', 'rest', 'leap', 'rolling'],
    fuelEvery: 400,
    roadside: ['cactus', 'round_cactus', 'rock', 'camel', 'cactus', 'round_cactus', 'palm'],
    rivals: ['greenCar', 'dumpTruck', 'oilTanker', 'blueCar', 'bulldozer', 'mixer'],
    colours: { sky: '#6cc8ee', ground: '#dc8250' },
  },
  {
    art: 'snow',
    hills: ['rolling', 'slide', 'ripples', 'steps', 'hop', 'mountain', 'swell', 'valley', 'leap'],
    fuelEvery: 450,
    roadside: ['fir', 'snowman', 'fir', 'penguin', 'igloo', 'penguin', 'fir'],
    rivals: ['yellowCar', 'towTruck', 'fireEngine', 'greenCar', 'tractor', 'pickup'],
    colours: { sky: '#7fb4ee', ground: '#7f93c9' },
  },
  {
    art: 'autumn',
    hills: ['ripples', 'steps', 'hop', 'hop', 'valley', 'camel', 'ripples', 'mountain', 'rolling', 'leap'],
    fuelEvery: 500,
    roadside: ['red_tree', 'toadstools', 'gold_tree', 'pumpkin', 'cottage', 'gold_tree', 'pumpkin'],
    rivals: ['blueCar', 'harvester', 'tractor', 'greenCar', 'garbageTruck', 'backhoe'],
    colours: { sky: '#8cc6ee', ground: '#a06240' },
  },
  {
    art: 'seaside',
    opening: ['swell', 'hop', 'rest', 'bluff'],
    hills: ['swell', 'leap', 'rolling', 'hop', 'slide', 'ripples', 'leap', 'camel', 'valley', 'hop'],
    fuelEvery: 550,
    roadside: ['palm', 'parasol', 'sandcastle', 'palm', 'lighthouse', 'parasol', 'palm'],
    rivals: ['yellowCar', 'fireEngine', 'pickup', 'blueCar', 'crane', 'roller'],
    colours: { sky: '#4fbff2', ground: '#dfae70' },
  },
  {
    art: 'meadow',
    isNight: true,
    light: '#a8aee6',
    opening: ['hill', 'rest', 'bluff', 'rolling', 'rest', 'cliff'],
    hills: ['hill', 'camel', 'leap', 'mountain', 'ripples', 'hop', 'slide', 'valley', 'leap', 'steps'],
    fuelEvery: 600,
    roadside: ['lamp', 'cottage', 'poplar', 'lamp', 'sheep', 'apple_tree', 'toadstools'],
    rivals: ['greenCar', 'garbageTruck', 'towTruck', 'yellowCar', 'fireEngine', 'mixer'],
    colours: { sky: '#171450', ground: '#6b4f5a' },
  },
])
