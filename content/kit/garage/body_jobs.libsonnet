// Repairs of a vehicle's outside. jobs.libsonnet tells what a job is made of.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';

local tyreSheet = import 'art/garage/tyre.json';

local piece = parts.piece, each = parts.each;
local panelRows = [5, 4, 5];
local brushingHint = hints.rub('brush', 'masks/*');

// Squashed, with the rim sunk towards the floor, until the pump has filled it.
local flatTyre(squash=0.78, sag=0.8) = kit.group('wheel', [
  piece(tyreSheet, 'shadow'),
  piece(tyreSheet, 'tyre') + parts.grows(parts.repairBar, { scale: [1.1 + (0.78 - squash) * 0.5, squash] }),
  piece(tyreSheet, 'rim') + parts.grows(parts.repairBar, { shift: [0, -sag] }),
]);
local fullTyre = [piece(tyreSheet, id) for id in ['shadow', 'tyre', 'rim']];
local tyreGleam = effects.twinkles('full', [-1.1, -0.4], [4, 4]) + kit.hidden;
// The pump and the button beside it both take the hold.
local pump = kit.group('pump', [
  piece(tyreSheet, 'hose') + parts.grows(parts.repairBar, { scale: [1, 0.6] }),
  piece(tyreSheet, 'handle'),
  piece(tyreSheet, 'barrel') { name: 'AirFillWorking' } + parts.tappable([1.7, 4], [0, 1]),
  piece(tyreSheet, 'needle') { Gauge: { bar: parts.repairBar, from: { angle: 105 }, to: { angle: -95 } } },
  kit.group('button', [
    kit.picture('AirFillWorking', 'ui/buttons/orange') + parts.tappable([1.6, 1.6]) + kit.pulses + {
      children: [kit.picture('socket', 'ui/buttons/socket'), kit.picture('air', 'ui/pictures/air')],
    },
  ], parts.onBench) { scale: 1.15 },
]) { order: 10 } + kit.plays(0.6, [kit.track('y', [[0, 0.2], [0.3, -0.7], [0.6, 0.2]], on='handle')], loop=true) + {
  Animation+: { enabled: false },
};
local pumpHint(prefix='') = hints.hold(prefix + 'pump/button/AirFillWorking');

local air = {
  // Nothing is stuck in this one, so it may sag further.
  steps: [flatTyre(0.7, 1), pump] + parts.fillers(2) + [tyreGleam],
  hints: [pumpHint()],
  mended: fullTyre,
};

local tyre =
  local hole = [0.35, 0.15];
  // Suds show where the air gets out.
  local sudsPlaces = [[-2.9, -0.2], [-1.7, 0.6], [-0.3, 0.4], [0.9, -0.7], [0.7, -2], [-3, -1.8]];
  local suds(i, at) = kit.picture('suds' + i, parts.grime('foam' + i % 2), at) + parts.grows(parts.washBar, { scale: 0 });
  // The patch rises with the tyre.
  local stuck = { scale: 0.8, angle: -60 };
  local patched = kit.picture('patched', parts.tool('patch'), [hole[0] - 0.1, hole[1] + 0.7]);
  {
    icon: kit.group('tyre', fullTyre[1:]) { scale: 0.165, at: [0.18, 0.07] },
    steps: [
      flatTyre(),
      parts.clearing(tyreSheet.part.nail.sprite, [[-2.7, 0.55], [0.35, 0.45], [-1.2, 0.95], [1.25, -1.7]]),
      parts.blower + parts.comesTo([5, -0.6]),
      parts.dust([[-3, -1.3], [0.8, -0.8]]),
      parts.spray('ShampCollider112n') { at: parts.offStage, scale: 1.3 } + parts.haloed(2.1),
      kit.group('suds', each(sudsPlaces, suds)) { order: 4, hidden: true },
      piece(tyreSheet, 'puncture', hole) { name: '0' } + kit.box([0.8, 0.8]),
      piece(tyreSheet, 'leak', hole) + kit.hidden + kit.pulses,
      kit.picture('patchTool', parts.tool('patch'), [9, -2.17]) + parts.draggable([1.7, 1.3]) + parts.haloed(2.5),
      patched { hidden: true, Gauge: { bar: parts.repairBar, from: stuck { shift: [0.1, -0.7] }, to: stuck } },
      kit.group('stand', [pump] + parts.fillers(1) + [tyreGleam], [9, 0]),
    ],
    cues: [
      parts.whenGone('clearing/bin', parts.bring('TyreBrush22')),
      parts.whenShown('/Garage/DummyCollider', { show: 'suds' }),
      parts.whenGone('/Garage/DummyCollider', [{ hide: 'suds' }, { show: 'leak' }]),
      parts.whenGone('0', { show: 'patched' }),
    ],
    hints: parts.clearingHints + [
      parts.blowingHint,
      hints.rub('spray', '/Garage/DummyCollider'),
      hints.rub('patchTool', '0'),
      pumpHint('stand/'),
    ],
    mended: fullTyre + [patched + stuck],
  };

local dents =
  local sheet = import 'art/garage/door.json';
  local hammering = kit.picture('bang', parts.tool('bang'), [-0.5, 0.1]) {
    order: -1,
    hidden: true,
    AudioSource: { clip: 'clank' },
  } + kit.plays(0.5, loop=true, events=[{ time: 0.25, actions: audio.play('.') }], tracks=[
    kit.track('angle', [[0, 0], [0.15, -30], [0.25, 35], [0.5, 0]], on='../mallet'),
    kit.track('scale', [[0, 0], [0.22, 0], [0.3, 1], [0.5, 0]]),
  ]);
  // The harvester's door is red, and the pickup's blue.
  local inItsColour(name, sprite) = kit.group(name, [
    kit.picture('red', sprite + '_red'),
    kit.picture('blue', sprite + '_blue') + kit.hidden,
  ]) + parts.cues([parts.whenShown('/Garage/Bay/pickup', [{ hide: 'red' }, { show: 'blue' }])]);
  local door = inItsColour('door', 'garage/door/door');
  {
    icon: kit.group('dents', [door, piece(sheet, 'dent', [-0.2, -1.2]) { scale: 2 }], [0.03, 0.03]) { scale: 0.135 },
    steps: [
      door,
      piece(sheet, 'scuffs') + parts.rubsOff,
      piece(sheet, 'handle'),
      parts.masks(parts.grid([7, 7, 7, 7], -3, -2.96, 2.5, 0.44), 1.32),
      kit.group('dents', each([[-2.1, -0.9], [-0.8, -2.1], [0.4, -0.55], [1.6, -2]], function(i, at)
        piece(sheet, 'dent', at) { name: 'dent' + i, CircleCollider: { radius: 0.4 } } + kit.tagged('dent'))),
      parts.clearing(sheet.part.twig.sprite, [[-2.3, -2.1], [-0.9, 0.2], [0.4, -1.7], [1.8, -0.4]]),
      parts.blower,
      parts.dust([[-1.7, 1.45], [0.2, 1.35]]),
      kit.group('dentMachine', [hammering, kit.picture('mallet', parts.tool('mallet'))], parts.offStage)
      + parts.draggable([1.5, 1.7]) + parts.swellsLater() + parts.comesTo([4.47, -2]) + parts.haloed(),
      parts.brush(null, 'BrushCollider5', [9, -2.13]) { children+: [inItsColour('paint', parts.tool('brush'))] },
    ],
    cues: [
      // The pickup's pliers and blower belong to its tyre job.
      parts.whenShown('/Garage/Bay/pickup', [{ hide: ['clearing', 'TyreDust (1)'] }] + parts.bring('dentMachine')),
    ],
    hints: parts.clearingHints + [parts.blowingHint, hints.drag('dentMachine', 'dents/*'), brushingHint],
    mended: [door, piece(sheet, 'handle')],
    dentSprite: sheet.part.smooth.sprite,
  };

local silencer =
  local sheet = import 'art/garage/silencer.json';
  {
    icon: piece(sheet, 'silencer', [0.07, 0.03]) { scale: 0.125 },
    steps: [
      piece(sheet, 'silencer'),
      piece(sheet, 'rust') + parts.rubsOff,
      piece(sheet, 'smoke') + kit.pulses,
      parts.masks(parts.grid(panelRows, -3, -1.8, 1.8, 0.9), 1.65),
      parts.clearing(sheet.part.clinker.sprite, [[-2.3, -0.9], [-1.2, 0.3], [0, -1], [1, 0.2]]),
      parts.blower,
      parts.dust([[-3.7, 0.8], [2.6, 0.5]]),
      parts.brush(parts.tool('wire_brush'), 'BrushCollider7'),
    ],
    cues: [parts.whenGone('TyreDust (1)/*', { hide: 'smoke' })],
    hints: parts.clearingHints + [parts.blowingHint, brushingHint],
    mended: [piece(sheet, 'silencer')],
  };

local bucket =
  local sheet = import 'art/garage/bucket.json';
  local gaps = [[-1.56, -2.06], [0.56, -2.06]];
  local hinge = [-0.5, 1.76];
  local tooth(at) = parts.loosePart('tooth', sheet.part.tooth.sprite, 'trainShadow', at, [1.2, 1.4]);
  local gap(at) = parts.slot('tooth', sheet.part.tooth { at: at }, 'itemPic', [0.7, 1], '#3b2a4a50');
  local whole = [piece(sheet, 'bucket')] + [piece(sheet, 'tooth', at) for at in gaps];
  {
    icon: kit.group('bucket', [piece(sheet, 'tooth', [x, 0]) for x in [-0.75, 0, 0.75]], [0, 0.08]) { scale: 0.38 },
    steps: [
      piece(sheet, 'bucket'),
      piece(sheet, 'rust') + parts.rubsOff,
      parts.masks(parts.grid(panelRows, -3.25, -1.45, 2.25, 1.2), 1.8),
      parts.blower { at: parts.onBench },
      parts.dust(gaps),
      kit.group('teeth', [
        kit.group('gaps', std.map(gap, gaps)),
        kit.group('first', [tooth(parts.onBench)]),
        kit.group('second', [tooth([14, 0])], [-3.48, -0.8]),
      ]) + kit.hidden,
      kit.picture('nut', parts.tool('nut'), hinge) { children: [parts.wrench { at: [14, 0] }] },
      parts.brush(parts.tool('brush_yellow'), 'BrushCollider8', [9, -2]),
    ],
    hints: [
      parts.blowingHint,
      hints.drag(['teeth/first/*', 'teeth/second/*'], 'teeth/gaps/*'),
      hints.hold('nut/wrench'),
      brushingHint,
    ],
    mended: whole + [kit.picture('nut', parts.tool('nut'), hinge)],
  };

// A panel that only needs its rust scrubbed off.
local rusty(id, colliderName, box) =
  local sheet = import 'art/garage/panels.json';
  {
    icon: piece(sheet, id, [0.07, 0.05]) { scale: 0.135 },
    steps: [
      piece(sheet, id, [0, 0]),
      piece(sheet, id + '_rust', [0, 0]) + parts.rubsOff,
      parts.masks(parts.grid(panelRows, box[0], box[1], box[2], box[3]), 2.05),
      parts.brush(parts.tool('wire_brush'), colliderName, parts.onBench),
    ],
    hints: [brushingHint],
    mended: [piece(sheet, id, [0, 0])],
  };

{
  air: air,
  tyre: tyre,
  dents: dents,
  silencer: silencer,
  bucket: bucket,
  bed: rusty('bed', 'BrushCollider6', [-3.6, -2.36, 2.5, 0.94]),
  steel: rusty('grille', 'BrushCollider3', [-3.4, -1.76, 2.4, 1.1]),
}
