// The river is dammed, its bed cleared and a bridge built across it; overnight the water comes back.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local finish = import 'kit/building/finish.libsonnet';
local site = import 'kit/building/site.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local art = (import 'art/building/bridge.json').part;
local drawn(name, id) = kit.picture(name, art[id].sprite, art[id].at);
local call(handler) = 'BridgeActivity.' + handler;

// The controller puts the breaker at the world's (21.32, -2.15); the whole stage stands so that this is its place.
local breakerAt = [-3.9, -4];
local origin = [21.32 - breakerAt[0], -2.15 - breakerAt[1]];
local camera = 4.5;
local lane = -3.75;
local behind = 1.85;
local stoneAt = [0.6, -3.75];
local pitAt = [0, -2.75];
local deckY = 0.26;
local order = { river: -600, dam: -300, bridge: -90 };

// A step's props, which the controller moves as one.
local step(name, children, at=[0, 0]) = kit.group(name, children, at) + kit.hidden;
local fades(to, seconds) = { length: seconds, tracks: [kit.track('alpha', [[0, 1 - to], [seconds, to]])] };

local river = kit.group('River', [
  drawn('bed', 'bed'),
  kit.group('Water', [
    drawn('water', 'water'),
    kit.picture('Eddy', art.eddy.sprite, stoneAt),
    drawn('ripples', 'ripples') + kit.plays(4, [kit.track('x', [[0, -0.15], [2, 0.15], [4, -0.15]])], loop=true),
  ]) { Group: {}, Animation: { clips: { drain: fades(0, 1.2), flood: fades(1, 2) } } },
] + [
  kit.group(if side == 1 then 'LeftBank' else 'RightBank', [
    drawn('hill', 'left_bank'),
    site.prop('RoadBlock', 'barrier', [-6.1, deckY - 0.15], 0.6) { order: 200 },
    kit.picture('bush', 'scenery/plants/bush', [-7.2, -1.9]) { scale: 1.2 },
    kit.picture('daisy', 'scenery/plants/daisy', [-6.1, -1.2]),
    kit.picture('pinks', 'scenery/plants/pinks', [-7.5, -0.9]),
    kit.picture('reeds', 'scenery/plants/reeds', [-4.35, -3]),
    kit.picture('tuft', 'scenery/plants/tuft', [-5.1, -4.3]),
  ]) { scale: [side, 1], order: 1 }
  for side in [1, -1]
]) { order: order.river };

local damY = -1.72;
local damming =
  local craneAt = [-5.5, lane];
  local crane = site.crane('DamCrane', [3, -2.96], craneAt, 1, art.panel.sprite);
  local xs = [1.36 * (i - 2) for i in std.range(0, 4)], dropAt(x) = std.min(x, 1);
  [
    kit.group('Dam', [
      kit.picture('panel', art.panel.sprite) + site.slides(dropAt(x), [x, damY])
      for x in xs
    ]) { order: order.dam },
    site.yard('damYard', [9.29, -2.96], craneAt, [step('Damming', [
      crane + site.works([
        crane.lift([-2.2, -3.1], [dropAt(x), damY], call('AnimationComplete12A'), call('AnimationComplete12'))
        for x in xs
      ]),
      kit.group('raft', at=[12.6, -3.05], children=[
        kit.picture('logs', site.art('pallet')) { scale: [0.36, 1] },
        kit.picture('panel', art.panel.sprite, [0.1, 0.6]),
        kit.picture('panel', art.panel.sprite, [-0.1, 0.5]),
      ]),
    ])]),
  ];

local wrecker = fleet.wreckingCrane('Wrecker', [-12, -2.34]);
local breaker = fleet.excavator('Breaker', [-1, -2.15], without=['bucket'], parts={
  arm: { children: [implements.breaker('hammer', [0.44, -1.5]) { scale: 0.72, order: 1 }] },
});
local blows = [0.75, 1, 1.25];
local stroke(blow) = [[blow - 0.2, -1.28], [blow - 0.08, -1], [blow, -1.28]];
local clearing = [
  kit.picture('BigStone', art.boulder.sprite, stoneAt) { order: kit.order.behind, scale: 0.85 },
  kit.picture('SmallStone', art.broken.sprite, [stoneAt[0] - 1.3, stoneAt[1]]) {
    order: kit.order.behind,
    hidden: true,
  },
  effects.puff('StoneDust', [stoneAt[0], stoneAt[1] + 0.8], '#dfe2ee') { scale: 1.7 },
  effects.clods('Chips', [0.1, -3], '#b4b4c8') { scale: 1.3 },
  site.yard('wreckerYard', [-4.34, -2.34], [-4.9, -4], [step('Wrecking', [
    wrecker + kit.box([3, 2]) + site.works([wrecker.clip('swing', 1.9, events=[
      site.at(0.9, [site.sound('HouseHitSound'), effects.play('Chips'), effects.play('StoneDust')]),
      site.at(1.75, effects.play('StoneDust')),
      site.at(1.9, call('AnimationComplete8')),
    ])]),
  ])]) { order: -48 },
  site.yard('breakerYard', [7, -2.15], breakerAt, [step('Breaking', [
    breaker + site.works([breaker.clip(
      { times: [0, 0.22, 0.35, 0.75, 1], boom: [0, 24, 12, 12, 0], arm: [0, 4, 10, 10, 0] },
      1.9,
      loop=true,
      events=[site.at(time, [site.sound('HitSound'), effects.play('Chips')]) for time in blows]
             + [site.at(1.9, [call('StopAnim'), call('AnimationComplete')])],
    ) + { tracks+: [
      kit.track('y', std.flatMap(stroke, blows), on='chisel'),
    ] }]),
  ])]),
];

local footing = [
  site.yard('diggerYard', [1, -2.77], [-4.7, -2.75], [step('Digging', [
    site.digs(fleet.backhoe('Digger', [-5.6, -2.77]), [call('StopAnim'), call('AnimationComplete10')]) {
      scale: [-1, 1],
    },
  ])]) { order: -49 },
  kit.group('Diggings', site.pit(pitAt, 0.85)) + kit.hidden,
  kit.picture('BridgeHole', site.art('pit'), pitAt) { scale: 0.85, order: kit.order.ground, hidden: true },
  site.cement('Footing', 'building/roof/cement', pitAt, call('CemenetOff'), full=1.5, size=0.9) {
    order: kit.order.ground + 1,
  },
  site.yard('mixerYard', [5.68, 0], [2.9, -3.4], [
    step('Filling', [site.mixer('Mixer'), site.spout('Spout', [-3.4, 1.55], 0.75)], at=[15, 0]),
  ]),
];

// Each part, and where the crane sets it down.
local parts = [
  { id: 'left_span', to: [-3.2, -0.8] },
  { id: 'right_span', to: [2, -0.8] },
  { id: 'middle_span', to: [0, -0.5] },
  { id: 'deck', to: [0, deckY], order: 1, grows: 'scaleX' },
  { id: 'left_tower', to: [-2.36, 1], order: -2 },
  { id: 'right_tower', to: [1.8, 1], order: -2 },
  { id: 'cables', to: [0, 1.6], order: -3 },
];
local building =
  local craneAt = [-5.5, -3.9];
  local crane = site.crane('Crane', [-12, -2.6], craneAt, 1.05, art.stones.sprite);
  [
    kit.group('Parts', [
      drawn(part.id, part.id) + kit.hidden + { order: std.get(part, 'order', 0) }
      + kit.plays(0.55, [kit.track(std.get(part, 'grows', 'scaleY'), [[0, 0.1], [0.55, 1]], ease='outBack')])
      for part in parts
    ]) { order: order.bridge },
    step('Building', [
      site.yard('craneYard', [-5, -2.6], craneAt, scale=1.05, children=[
        crane + site.works([
          crane.lift([0.2, -2.1], part.to, call('AttachBridgeParts'), call('StopAnim'))
          for part in parts
        ]),
      ]),
      site.yard('partsYard', [5.46, -2.76], [1.4, -4.1], scale=0.95, children=[site.carrier('PartsTruck', [16, -2.76], [
        kit.picture('girder', art.girder.sprite, [0, 0.2]),
        kit.picture('stones', art.stones.sprite, [0, 0.75]) { scale: 0.9 },
      ])]) { order: 50 },
    ]),
  ];

local rolling(action) = [{ call: 'BoxCollider.' + action, on: 'Roller' }];
local roadway = [
  site.cement('Roadway', art.wet.sprite, [0, deckY], call('CemenetOff2')) { order: order.bridge + 2 },
  site.yard('pumpYard', [5.68, 0], [-5.5, lane], scale=1.25, children=[
    step('Pumping', [site.pump('Pump', 'Pipe', [0, 0], deckY + 1.05 - lane) { scale: 0.8 }], at=[-2, 0]),
  ]),
  drawn('RoughRoad', 'rough') + kit.box([13, 2], [1.5, 0]) + kit.hidden
  + kit.plays(0.4, [kit.track('scaleY', [[0, 0.2], [0.4, 1]])]) + {
    order: order.bridge + 3,
    children: [kit.picture('smooth', art.road.sprite) { order: 1, SpriteRenderer+: { color: '#ffffff00' } }],
  },
  step('Rolling', [kit.area('FarEnd', [1, 4], [6.5, 1]) + site.meets('Roller', { show: 'Crossed' })]),
  kit.mark('Crossed') + kit.hidden,
  site.yard('rollerYard', [-7.31, -2.54], [-6.3, deckY - 0.14], [
    fleet.roller('Roller', [-12, -2.54]) + kit.hidden + kit.box([0.3, 1], [1.3, 0]) + kit.closed
    + site.driven(origin[0] - 6.3, origin[0] + 6, speed=0.04) + site.meets('RoughRoad', call('SmoothRoad'), when='stay')
    + { scale: 0.75, MoveHelperGen: { enabled: false, FinalScale: [10, -2.54, 0], time: 2.5 } },
  ]),
];

local car(place, from, delay) =
  place('car', [from, 0]) + site.rolls + { scale: [if from < 0 then 0.55 else -0.55, 0.55] }
  + kit.plays(14, [kit.track('x', [[delay, from], [delay + 6.5, -from]], ease='linear')], loop=true);
local opened = [
  drawn('Road', 'road') + kit.hidden + { order: order.bridge + 5, Animation: { playOnShow: true, clip: fades(1, 2) } },
  kit.group('Traffic', [car(fleet.car, -10, 0), car(fleet.blueCar, 10, 7)], [0, deckY - 0.14]) + kit.hidden,
];

local decoration = finish.decoration('BridgeActivity', [
  { family: 'garlands', at: [-4.4, -0.42], repeat: 5, order: kit.order.prop },
  { family: 'boats', at: [0, -3.9], scale: 1.15, bobs: true },
  { family: 'garden', at: [-4.7, -4.2], scale: 1.1 },
  { family: 'sky', at: [0, 2.85], bobs: true },
]);

local plays(clip) = { call: 'Animation.playClip', on: 'Water', with: clip };
local arrivals = { Damming: 1, Wrecking: 2, Breaking: 4, Digging: 5, Filling: 1, Building: 2, Pumping: 2 };
local cues = std.flattenArrays([site.arrival(name, arrivals[name]) for name in std.objectFields(arrivals)])
             + site.arrival('Rolling', 2, [site.enable('CarController', 'Roller')]) + [
  { shown: 'Wrecking', actions: plays('drain') },
  { shown: 'Digging', delay: 3, actions: [{ show: 'Diggings' }, { hide: ['Damming', 'Wrecking'] }] },
  { shown: 'Rolling', actions: { hide: ['LeftBank/RoadBlock', 'RightBank/RoadBlock'] } },
  { shown: 'Rolling', delay: 1, actions: { show: 'RoughRoad' } },
  { gone: 'BridgeHole', actions: [
    call('zeroVelocity'),
    site.disable('CarController', 'Roller'),
    site.enable('MoveHelperGen', 'Roller'),
    { hide: ['Controls', 'Dam', 'Eddy'] },
    { show: 'Road' },
    plays('flood'),
  ] },
  { gone: 'BridgeHole', delay: 2.5, actions: { hide: ['Roller', 'RoughRoad', 'Roadway'] } },
  { shown: 'DecoGrid', actions: { show: 'Traffic' } },
];

local buttons = [
  site.button('DamButton', 'lift', call('StarAnim')),
  site.button('SwingButton', 'swing', call('StarAnim')),
  site.button('HammerButton', 'hammer', call('StarAnim')),
  site.button('DigButton', 'dig', call('StarAnim')),
  site.pourButton('FillButton', call('CemenetOn'), call('CemenetOff')),
  site.button('PartButton', 'lift', call('StarAnim')),
  site.pourButton('PourButton', call('CemenetOn2'), call('CemenetOff2')),
];
local pedals = site.pedals('', 'BridgeActivity', press=rolling('enable'), release=rolling('disable'));
local backdrop = backdrops.river(camera=camera, ground=lane, behind=behind, front=99, road='none');

kit.scene(
  camera=camera,
  cameraAt=origin,
  backdrop=backdrop { at: [origin[0], origin[1] + lane] },
  objects=[
    kit.group('Stage', at=origin, children=[river] + damming + clearing + footing + building + roadway + opened + [
      decoration.places,
      finish.sparkle,
      finish.night(camera, lane, behind),
      effects.confetti('Cheer'),
    ]),
    site.atWork,
    hints.hand([
      hints.tap('Alldone') + hints.during('Crossed'),
      hints.hold(['FillButton', 'PourButton', 'Right']),
      site.tapWhenIdle(['DamButton', 'SwingButton', 'HammerButton', 'DigButton', 'PartButton']),
    ] + decoration.cues),
    ui.canvas([
      site.controls(buttons + [pedal + kit.hidden for pedal in pedals] + [
        finish.tick('Alldone', call('AllDonefunctio'), ui.places.bottom),
      ]),
    ] + decoration.panels + [
      ui.homeButton(call('Home')),
      ui.levelUp(home=call('Home'), replay=call('Replay'), next=call('washing')),
    ]),
    audio.sounds,
    audio.music('work'),
    { name: 'Stagehand', Stagehand: { cues: cues } },
    {
      name: 'BridgeActivity',
      BridgeActivity: decoration.fields {
        Activities: ['Damming', 'Wrecking', 'Breaking', 'Digging', 'Filling', 'Building', 'Pumping', 'Rolling'],
        Trucks: ['DamCrane', 'Wrecker', 'Breaker', 'Digger', 'Mixer', 'Crane', 'PartsTruck', 'Roller'],
        DropButtons: [button.name for button in buttons],
        LeftButton: 'Left',
        RightButton: 'Right',
        fullScreenEffect: 'Cheer',
        RoofRods: 'Dam/*',
        BigStone: 'BigStone',
        SmallStone: 'SmallStone',
        digger: 'Pit',
        mountain8: 'Spoil',
        BridgeHole: 'BridgeHole',
        Pip2: 'Spout',
        CementLayer: 'Footing',
        Hook: 'Crane/' + fleet.crane('crane').path('hook') + '/Hook',
        BridgeParts: 'Parts/*',
        Rod: art.girder.sprite,
        Pip3: 'Pipe',
        CementLayer2: 'Roadway',
        RoughRoads: ['RoughRoad'],
        Alldone: 'Alldone',
      },
    },
  ],
)
