// The machines of the drives, in the order of LevelsManagers' Tractors. They ride in `rig`, which the drives move.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local stage = import 'stage.libsonnet';

// LevelsManagers parks a machine here in the lane; the lane puts that right of the middle, so the work shows.
local parked = [-4.6, -1.1];
local lane = kit.minus([2.2, stage.ground], parked);
local waiting = kit.minus(parked, [4, 0]);

local degreesPerSecond(radius) = -stage.speed / radius * 180 / std.acos(-1);
local stream(effect, fields={}) = effect + effects.waits + effects.tuned(fields);
local dust(at) = stream(effects.dust('work', at), { rate: 7 });
local sound(name, clip) = audio.source(name, clip, volume=0.7);

// Reports what it runs into; Drag plays its first child for a weed and its second for a clod.
local bumper(at, size=[0.6, 2], offset=[0, 0], clip='crumble') = kit.group('tractorCol', at=at, children=[
  effects.leaves('leaves'),
  effects.clods('clods'),
  sound('knock', clip),
]) + kit.reports(size, offset) + {
  Contact: { rules: [{ tag: tag, actions: audio.play('knock') } for tag in ['mask', 'money', 'style']] },
};

// `work` and `work2` are the particles that fly while the pedal is held.
local machine(vehicle, name, parts={}, children=[], at=waiting, shift=0, work='work', work2=null, pose=null, without=[]) =
  local wheels = fleet.byName[vehicle].wheels;
  local spinner(wheel) = { Rotate: { speed: degreesPerSecond(wheel.radius) / 60, enabled: false } };
  local spinners = { [wheel.id]: spinner(wheel) for wheel in wheels };
  fleet[vehicle](name, at, children, parts + spinners, without, [shift, 0], pose) + kit.hidden + {
    CarController+: { HallParticles: work, [if work2 != null then 'HallParticles2']: work2 },
  } + if at != waiting then {} else kit.plays(1, [
    kit.track('angle', [[0, 0], [1, -300]], on=wheel.id, ease='linear')
    for wheel in wheels
  ]);
local towing(things) = { hitch: { children: things } };
local atTip(things) = { tip: { children: things } };

local plough = implements.plough('Plough', parts=atTip([
  stream(effects.pour('turf'), { area: [1.6, 0.1], direction: [70, 140], speed: [2, 4], life: 0.6, rate: 30 }),
  bumper([1, 0.2]),
])) + kit.hidden;
local mower = implements.mower('Mower', parts=atTip([
  stream(effects.leaves('clippings', [-0.7, 0.5]), {
    burst: 0,
    rate: 26,
    loop: true,
    area: [0.3, 0.3],
    direction: [95, 150],
    speed: [3, 6],
    size: [0.5, 0.9],
  }),
  bumper([0.4, 0.2], clip='rub'),
])) + kit.hidden;

local seeder = implements.seeder('Seeder', parts={
  seed: kit.hidden,
  cargo: { children: [kit.mark('tractorColl') + kit.reports([2.4, 3], [0, -0.5])] },
} + atTip([
  stream(effects.pour('work', '#ffd23f', [0, 0.3], drop=0.6), { area: [0.9, 0.1], rate: 30, size: [0.35, 0.5] }),
]));
local seederWaits = kit.minus(parked, [3.1, 0]);

local fountain = { area: [0.9, 0.1], direction: [75, 150], speed: [2.5, 5], life: [0.9, 1.1], rate: 60 };
local mist = { area: [0.9, 0.2], direction: [60, 260], speed: [1, 3], life: [0.7, 1.1], rate: 30 };
local waterer = implements.sprayer('Waterer', parts=atTip([stream(effects.water('work'), fountain)]));
local sprayer = implements.sprayer('Sprayer', parts=atTip([
  stream(effects.dust('work', colour='#c9f7c0c0'), mist),
  stream(effects.bubbles('bubbles')),
  bumper([0.5, 1], size=[0.6, 4]),
]));

local trailer = implements.trailer('Trailer', parts={
  cargo: { children: [kit.picture('stoneLoad', 'field/soil/stone_load') { scale: 0.5 }] },
});
// It flies from the tractor's nose, over the cab, into the trailer.
local tossedStone =
  local from = [2.2, 0], to = [-4.5, 1.9], rise = 3.4, lands = 1.1;
  local height(t) = from[1] + (to[1] - from[1]) * t + 4 * rise * t * (1 - t);
  local picture = kit.picture('picture', 'field/soil/stone', [0, -0.35]) + kit.hidden;
  kit.group('tossedStone', [picture, effects.puff('puff'), sound('thud', 'drop')], from) {
    order: 60,
    Animation: { clip: {
      length: lands,
      tracks: [
        kit.track('x', [[0, from[0]], [lands, to[0]]]),
        kit.track('y', [[step * lands / 10, height(step / 10)] for step in std.range(0, 10)], ease='linear'),
        kit.track('angle', [[0, 0], [lands, 360]], ease='linear'),
        kit.track('shown', [[0, 1], [lands, 0]], on='picture'),
      ],
      events: [{ time: lands, actions: [effects.play('puff'), audio.play('thud')] }],
    } },
  };

local all = [
  machine('tractor', 'PloughTractor', towing([plough, mower]), work='turf', work2='clippings'),
  machine('tractor', 'SeedTractor', towing([seeder]), at=seederWaits),
  machine('dumpTruck', 'Spreader', atTip([
    stream(effects.pour('work', '#66412f', [-0.3, 0.1], drop=1.3), { direction: [150, 250], speed: [0.8, 2.4] }),
  ]), shift=-0.6, pose=['tip', 0.22]),
  machine('pickup', 'WaterTruck', towing([waterer { at: [0, -0.06] }]), without=['load']),
  machine('tractor', 'SprayTractor', towing([sprayer]), at=parked, work2='bubbles'),
  machine('harvester', 'Harvester', shift=-2.8, work2='chaff', parts=atTip([
    stream(effects.leaves('work', [0, 1]), { burst: 0, rate: 10, loop: true }),
  ]) + {
    spout: { children: [stream(effects.pour('chaff', '#ecd27a', drop=1.6), { rate: 24, direction: [190, 250] })] },
  }),
  machine('harvester', 'ParkedHarvester', children=[dust([0, 0])], at=kit.minus([4.3, -1.2], lane)) {
    scale: 0.62,
    order: -60,
    MoveHelperGen: { FinalScale: kit.minus([10, -1.2], lane), time: 1.2, enabled: false },
  },
  machine('tractor', 'Hauler', towing([trailer]), shift=-0.4, children=[
    dust([-2.2, 0.1]),
    bumper([1.6, 0.2], clip='pop'),
    tossedStone,
  ]),
];

// The path of a machine's or an implement's part.
local byName = { [each.name]: each for each in all + [plough, mower, seeder, waterer, sprayer, trailer] };
local partOf(name, id) = name + '/' + byName[name].path(id);

local turns(path, radius) =
  kit.track('angle', [[0, 0], [stage.driveSeconds, degreesPerSecond(radius) * stage.driveSeconds]], path, 'linear');
local changes(path, property, from, to) = kit.track(property, [[0, from], [stage.driveSeconds, to]], path, 'linear');

{
  lane: kit.group('lane', all, lane),
  partOf: partOf,
  names: [each.name for each in all],

  // What moves on the machines during each drive.
  tracks: {
    first: [turns(partOf('Mower', 'reel'), 0.2), turns(partOf('Mower', 'wheel'), 0.24)],
    third: [turns(partOf('Seeder', 'wheel'), 0.35), changes(partOf('Seeder', 'seed'), 'scaleY', 1.3, 0.1)],
    third2: [changes(partOf('Spreader', 'load'), 'scaleY', 1, 0.15)],
    four: [turns(partOf('Waterer', 'wheel'), 0.38)],
    fifth: [turns(partOf('Sprayer', 'wheel'), 0.38)],
    fifth2: [turns(partOf('Harvester', 'reel'), 0.4), changes(partOf('Harvester', 'load'), 'scaleY', 0.1, 1.9)],
    six: [turns(partOf('Trailer', wheel), 0.38) for wheel in ['wheel_rear', 'wheel_front']]
         + [changes('stoneLoad', 'scale', 0.5, 1.1)],
  },
}
