// The mixer's errand: take four bags of cement aboard, then pour a path for the puppy to walk home on.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local errands = import 'kit/errands.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2.35;
local start = site.entry[0];
local grey = '#c4c7da';
local part = fleet.byName.mixer.sheet.part;
local onMixer(at) = [at[0], at[1] + ground - site.entry[1]];
local hopper = onMixer(part.hopper.at), spout = onMixer(part.tip.at);

local slabWidth = 1.6, slabs = 26;
local slabX(i) = start + spout[0] + 1.1 + slabWidth * i;
local pathEnd = slabX(slabs - 1);

local mixer = fleet.mixer('DumpTruck', at=[-7, site.entry[1]], shift=onMixer([0, 0]), children=[
  kit.mark('noSlots'),
  kit.group('tractorCol', [kit.mark('unused'), effects.clods('splash', colour=grey)], [spout[0], onMixer([0, 0])[1]])
  + kit.reports([0.2, 0.4]) + audio.source('tractorCol', 'splash', volume=0.5)
  + { Contact: { rules: [{ tag: 'money', actions: audio.play('.') }] } },
  effects.pour('stream', grey, spout, drop=1.3) + effects.tuned({ rate: 110 }) + kit.hidden + audio.onShow('pour', loop=true),
  kit.group('gulp', [effects.puff('puff', colour=grey), audio.source('sound', 'gravel')], [hopper[0], hopper[1] + 0.4]) {
    Animation: { clip: { length: 1.2, events: [{ time: 1.1, actions: [effects.play('puff'), audio.play('sound')] }] } },
  },
]) + site.drives(-7, pathEnd + 4, speed=0.05) + kit.box([2.4, 2.4], [hopper[0] + 0.5, hopper[1]]) + kit.closed + {
  Contact: { rules: [{ tag: 'nail4', actions: { call: 'Animation.play', on: 'gulp' } }] },
};

// Manager drops a load at (-4, 1) from the mixer's root, in its parent's measures; this parent makes that the hopper.
local yard = [hopper[0] + 4, hopper[1] - 0.5];
local bagPlaces = [[-6.4, -1], [-5.1, -1], [-6.2, -2.65], [-4.9, -2.65]];
local bags = kit.group('bags', at=yard, children=[
  kit.group('bag%d' % i, [kit.picture('picture', 'props/common/cement_bag', [0, -0.6]) { scale: 1.1 }], [
    start + 1.2 + bagPlaces[i][0] - yard[0],
    bagPlaces[i][1] - yard[1],
  ]) + kit.draggable([1.25, 1.4]) + kit.tagged('nail4') + kit.pulses
  for i in std.range(0, 3)
]) { Stagehand: { cues: [{ gone: ['bag%d' % i for i in std.range(0, 3)], actions: [
  'Manager.ButtonOn',
  { call: 'chain.enable', on: 'DumpTruck/' + mixer.path('drum') },
  { show: 'puppy' },
] }] } };

local row(name, with={}) = kit.group(name, [
  kit.picture(name + i, errands.art(name), [slabX(i), ground - 0.05]) + with
  for i in std.range(0, slabs - 1)
]) { order: kit.order.ground };

local puppy =
  local figure = drivers.standing('puppy', 'puppy', [start - 7.5, ground - 0.1]);
  figure + kit.hidden + {
    Follower: { target: 'DumpTruck', lead: -4.6, pace: 0.048 },
    Animation: { playOnShow: true, clip: figure.clip('walk', 0.6, loop=true) },
  };

kit.scene(
  backdrop=backdrops.farmyard(ground=ground, from=-8, to=pathEnd + 4, road='grass', behind=1.2, front=99),
  cameraWith={ Follower: { target: 'DumpTruck', lead: -0.2 } },
  objects=[
    row('paved'),
    row('bare', kit.tagged('money') + kit.box([slabWidth, 1])),
    house.finished('house', [pathEnd + 0.4, ground + 0.75], house.colours[1]) { order: kit.order.behind },
    errands.friend('girl', [pathEnd + 7.4, ground]),
    mixer,
    bags,
    puppy,
    errands.gate('insectCol2', pathEnd + 1.4, actions=errands.cheer('girl') + [{ hide: 'stream' }, { show: 'pause' }]),
    kit.mark('pause') + kit.hidden + kit.plays(2, [], events=[{ time: 2, actions: { show: 'insectCol3' } }]),
    effects.twinkles('twinkles', [pathEnd, ground], [6, 1]) + kit.hidden,
    errands.finale(pathEnd),
    effects.celebration('FullScreenEffect'),
  ] + errands.staging(
    tune='farm',
    fields={
      CurrentTruck: 'DumpTruck',
      DumpTruck: 'DumpTruck',
      ControlButton: ['Canvas/Forward'],
      OriginalItems: ['twinkles', 'twinkles'],
      FullScreenEffect: 'FullScreenEffect',
    },
    controls=[
      ui.pedal('Forward', 'right', ['Manager.moveForward', { show: 'stream' }], ['Manager.zeroVelocity', { hide: 'stream' }]) + kit.hidden,
    ],
    cues=[hints.drag('bags/*', to='DumpTruck/gulp'), site.driveOn],
  ),
)
