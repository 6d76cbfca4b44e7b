// Repairs of a vehicle's works. jobs.libsonnet tells what a job is made of.
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';

local piece = parts.piece, each = parts.each;
local colours = ['red', 'yellow', 'blue'];
local zigzag = [[4.5, 0.55], [5.5, -0.8], [4.5, -2.1]];
local corners(x, y) = [[-x, y], [x, y], [x, -y], [-x, -y]];
local behind = { order: -5 };
local screwedDown(sheet, id, nutPlaces) = piece(sheet, id) { children: [parts.screwed('nuts', 'nut', nutPlaces)] };
// Three parts beside the job, for the slots of their names.
local toFit(name, sheet, ids, size, scale) =
  kit.group(name, each(ids, function(i, id) parts.loosePart(id, sheet.part[id].sprite, 'food', zigzag[i], size, scale)));

local wires =
  local sheet = import 'art/garage/wires.json';
  local nutPlaces = corners(2.15, 1.55);
  local wire(colour) = kit.group(colour, [
    // Its collider reaches back over the plug, so that there is something to take hold of while it is short.
    piece(sheet, 'wire_' + colour, [0, 0]) { name: colour + 'Wire', scale: [0.1, 1], order: 2 } + kit.tagged('lips')
    + parts.tappable([13.6, 1], [-4.15, 0]),
    piece(sheet, 'sparks', [2.45, 0]) + kit.pulses,
    kit.group('socket', [kit.area(colour + 'Wire', [0.8, 0.8]) + kit.tagged('colorTag')], [2.95, 0]),
  ], sheet.part['wire_' + colour].at);
  // The wrench leaves a tick on each nut that it has done up.
  local ticked(nut) = nut {
    CircleCollider: { radius: 0.2 },
    Contact: { rules: [{ when: 'exit', name: 'wrench', actions: { show: 'tick' } }] },
    children+: [kit.picture('tick', parts.tool('mended'), [0.34, 0.3]) { hidden: true } + kit.popsIn(0.6)],
  };
  {
    icon: piece(sheet, 'lid', [0, 0]) { scale: 0.14 },
    steps: [
      piece(sheet, 'box'),
      kit.group('wires', std.map(wire, colours)),
      piece(sheet, 'lit') + kit.hidden + kit.popsIn(),
      piece(sheet, 'lid', [12, -0.8]) {
        order: 5,
        children: [kit.group('nuts', std.map(ticked, parts.nuts(nutPlaces)))],
      },
    ],
    cues: [parts.whenGone(['wires/%s/sparks' % colour for colour in colours], { show: 'lit' })],
    hints: [hints.drag('wires/%s/#0' % colour, 'wires/%s/socket' % colour) + hints.stretches for colour in colours]
           + [hints.hold('lid/nuts/nut0/wrench')],
    mended: [piece(sheet, 'box'), piece(sheet, 'lit'), screwedDown(sheet, 'lid', nutPlaces)],
  };

local oil =
  local sheet = import 'art/garage/oil.json';
  local gears(turning) = kit.group('gears', [
    piece(sheet, 'gear' + i) { Rotate: { enabled: turning, speed: [2, -2.7, 2.6, -2.3][i] } }
    for i in std.range(0, 3)
  ]);
  {
    icon: piece(sheet, 'can_yellow', [0.1, 0]) { scale: 0.5 },
    steps: [
      piece(sheet, 'box'),
      gears(false),
      kit.group('flasks', [parts.slot(c, sheet.part['oil_' + c], 'nail2', [1, 1.8], '#ffffff00') for c in colours]),
      kit.group('cans', [
        local can = sheet.part['can_' + c];
        parts.loosePart(c, can.sprite, 'Player', [can.at[0] + 0.1, can.at[1]], [1.6, 1.3])
        for c in colours
      ]),
    ],
    hints: [hints.drag('cans/*', 'flasks/*') + hints.byName],
    mended: [piece(sheet, 'box'), gears(true)] + [piece(sheet, 'oil_' + c) for c in colours],
  };

local battery =
  local sheet = import 'art/garage/battery.json';
  local cell(colour) =
    parts.loosePart(colour, sheet.part['cell_' + colour].sprite, 'soapBubble', parts.offStage, [1.6, 2.4], 0.75);
  {
    icon: piece(sheet, 'case', [0.06, 0.04]) { scale: 0.125 },
    steps: [
      piece(sheet, 'case'),
      parts.clearing(sheet.part.crust.sprite, [[-2.1, -0.3], [-1.9, -1.6], [0.9, -0.3], [1.1, -1.6]]),
      parts.blower,
      parts.dust([[-2.3, 1.6], [1.3, 1.6]]),
      kit.group('bays', [parts.slot(c, sheet.part['cell_' + c], 'itemPic', [1, 2]) for c in ['red', 'blue']]) + kit.hidden,
      kit.group('cells', [cell('red') + parts.comesTo([4.8, 0.53]), cell('blue') + parts.comesTo([4.9, -1.7])]),
    ],
    cues: [
      // The pickup's pliers and blower belong to its tyre job.
      parts.whenShown('/Garage/Bay/pickup', [{ hide: ['clearing', 'TyreDust (1)'] }, { show: 'bays' }]),
      parts.whenShown('/Garage/Bay/pickup', parts.bring('cells/red')),
      parts.whenGone('TyreDust (1)/*', { show: 'bays' }),
      parts.whenShown('bays', parts.bring('cells/blue')),
      // The controller leaves the excavator's battery open.
      parts.whenGone('cells/*', { hide: '.' }, delay=1.1),
    ],
    hints: parts.clearingHints + [parts.blowingHint, hints.drag('cells/*', 'bays/*') + hints.byName],
    mended: [piece(sheet, id) for id in ['case', 'cell_red', 'cell_blue']],
  };

local steering =
  local sheet = import 'art/garage/steering.json';
  local hub = sheet.part.wheel.at;
  // Clockwise from the top.
  local ring(radius, count) = [
    local angle = 2 * std.acos(-1) * i / count;
    [radius * std.sin(angle), radius * std.cos(angle)]
    for i in std.range(0, count - 1)
  ];
  local nutPlaces = ring(1.3, 3);
  local gears = ['gear_yellow', 'gear_blue', 'gear_pink'];
  local maskPlaces = [[0, 0]] + ring(0.68, 8) + ring(1.33, 16);
  {
    icon: kit.group('steering', [piece(sheet, id, [0, 0]) for id in ['wheel', 'cover']]) { scale: 0.15 },
    steps: [
      kit.group('nuts', parts.nuts(nutPlaces) + [
        piece(sheet, 'cover', [0, 0]) {
          children: [
            piece(sheet, 'stain', [1, 0.2]),
            parts.screwed('holes', 'hole', nutPlaces),
            parts.screwed('tight', 'nut', nutPlaces) + kit.hidden,
          ],
        },
      ], hub) { order: 5 },
      kit.group('inside', [
        piece(sheet, 'rust') + parts.rubsOff,
        parts.masks(maskPlaces, 1.05) { at: hub },
        kit.group('slots', [parts.slot(id, sheet.part[id], 'block', [0.5, 0.5], '#ffffff80') for id in gears]),
        toFit('gears', sheet, gears, [1.4, 1.4], 0.85),
      ]) + kit.hidden,
      kit.group('scrubbing', [parts.brush(parts.tool('wire_brush'), 'BrushCollider4', parts.onBench)], [9, 0]),
      piece(sheet, 'wheel') + behind,
    ],
    cues: [parts.whenGone('nuts/cover/stain', { show: 'nuts/cover/tight' })],
    hints: [
      hints.hold('nuts/nut0/wrench'),
      hints.drag('inside/gears/*', 'inside/slots/*') + hints.byName,
      hints.rub('scrubbing/brush', 'inside/masks/*'),
    ],
    mended: [piece(sheet, 'wheel'), screwedDown(sheet, 'cover', nutPlaces)],
  };

local engine =
  local sheet = import 'art/garage/engine.json';
  local nutPlaces = corners(1.86, 1.08);
  local pistons = ['piston_yellow', 'piston_green', 'piston_blue'];
  local neck = [0, 1.95];
  local pouring = effects.water('water', [-0.95, 0.42]) + effects.tuned({
    direction: [215, 235],
    speed: [1, 1.6],
    life: [0.3, 0.4],
    rate: 45,
  });
  // Off its grid, and of several sizes.
  local soot(i, at) =
    local size = 0.85 + 0.1 * (i % 4);
    kit.picture('soot' + i, parts.grime('soot'), [at[0] + 0.16 * std.sin(i * 2.4), at[1] + 0.14 * std.cos(i * 1.7)]) {
      tag: 'WaterBubble2',
      scale: [[size, -size][i % 2], size],
      CircleCollider: { radius: 0.25 },
    };
  {
    icon: kit.group('engine', [piece(sheet, id) for id in ['block'] + pistons]) { scale: 0.125, at: [0, 0.04] },
    steps: [
      piece(sheet, 'cover') {
        order: 2,
        children: parts.nuts(nutPlaces, parts.wrench + kit.hidden)
                  + [parts.screwed('holes', 'hole', nutPlaces), parts.screwed('tight', 'nut', nutPlaces) + kit.hidden],
      },
      toFit('tray', sheet, pistons, [1.4, 2.1], 0.72) + kit.hidden,
      piece(sheet, 'cap') { name: 'lidd', children: [hints.dropArea('hint', [0, 2.36]) + kit.hidden] }
      + parts.tappable([1.6, 1.1], [0, 2.36]) + kit.closed,
      kit.picture('waterTooll', parts.tool('jug'), parts.offStage) + parts.draggable([1.7, 1.5]) + {
        children: [parts.whileWorking(pouring)],
      } + parts.haloed(),
      kit.area('waterCol', [1.2, 0.9], [neck[0] + 0.6, neck[1] + 0.2]) + kit.hidden,
      piece(sheet, 'block') + behind,
      piece(sheet, 'level') + parts.grows(parts.washBar, { scale: [1, 0.12] }),
      kit.group('slots', [parts.slot(id, sheet.part[id], 'block', [0.6, 1.6]) for id in pistons]),
      kit.group('soot', each(parts.grid([6, 6, 6, 6, 6], -2.7, -2.4, 2.7, 1.4), soot)) { order: 8 },
      parts.brush('garage/wash_tools/tyre_brush', 'BrushCollider5', parts.onBench) { scale: 1.25 },
    ],
    cues: [parts.whenShown('waterCol', { show: 'cover/tight' })],
    hints: [
      hints.rub('brush', 'soot/*'),
      hints.hold('cover/nut0/wrench'),
      hints.drag('tray/*', 'slots/*') + hints.byName,
      hints.tap('lidd'),
      hints.rub('waterTooll', 'waterCol'),
    ],
    mended: [piece(sheet, id) for id in ['block', 'level', 'cap']] + [screwedDown(sheet, 'cover', nutPlaces)],
  };

local track =
  local sheet = import 'art/garage/track.json';
  local wheel = piece(sheet, 'sprocket');
  local jacks = [kit.picture('jack', 'garage/service/jack', [x, -2.75]) { scale: 1.25 } for x in [-1.75, 1.15]];
  local linkPlaces = [[x, y] for y in [-0.14, -2.38] for x in [-2.3, -0.97, 0.36, 1.7]];
  local link(i, at) = piece(sheet, 'link', at) + parts.draggable([1.25, 1]) + {
    name: 'link' + i,
    tag: 'style',
    angle: (if at[1] < -1 then 180 else 0) + [8, -6, 4, -9][i % 4],
    HeartBeatAnimationEffect: { intensity: 1.05 },
  };
  local switch = piece(sheet, 'switch', parts.onBench) { name: 'switch22' } + parts.tappable([1.8, 2]) + {
    children: parts.fillers(3) + [kit.picture('hint', parts.grime('ring')) + kit.pulses],
  };
  // It grows to its true size as it settles on the wheels.
  local belt = piece(sheet, 'belt', [16, -1.34]) + kit.tagged('tracks') + parts.draggable([7.6, 4.4]) + {
    scale: 0.3,
    order: 4,
    ScaleHelper2: { enabled: false, FinalScale: 1, time: 1, easeType: 'smooth' },
    children: [kit.area('middle', [1, 1]) {
      Contact: { rules: [{ tag: 'color', actions: [parts.enable('ScaleHelper2', '..'), { show: 'fitting/pin' }] }] },
    }],
  } + parts.haloed(10.5);
  local pin = parts.loosePart('pin', sheet.part.pin.sprite, 'food', [13, -1.17], [1.3, 1.3]);
  {
    icon: kit.group('track', [piece(sheet, id) for id in ['frame', 'sprocket', 'belt']], [0.04, 0.06]) { scale: 0.125 },
    steps: [
      kit.group('machine', jacks + [piece(sheet, 'frame'), wheel]),
      kit.group('links', each(linkPlaces, link)),
      kit.group('fitting', [
        switch,
        parts.slot('belt', sheet.part.belt, 'color', [5, 2], '#ffffff60') + kit.hidden,
        kit.group('beltRest', [belt], [-6.1, 0.5]),
        parts.slot('pin', sheet.part.pin { at: wheel.at }, 'money', [0.8, 0.8], '#3b2a4a90') + kit.hidden + {
          children: [effects.stars('stars') + effects.onShow + kit.hidden],
        },
        kit.group('pinRest', [pin], [-3.3, 0.35]),
      ]) + kit.hidden,
      parts.bin,
    ],
    cues: [
      parts.whenShown('fitting/belt', { hide: 'fitting/switch22' }),
      // No controller closes this job.
      parts.whenShown('fitting/pin/stars', { hide: '.' }, delay=1.1),
    ],
    hints: [
      hints.drag('links/*', 'bin'),
      hints.hold('fitting/switch22'),
      hints.drag('fitting/beltRest/belt', 'fitting/belt'),
      hints.drag('fitting/pinRest/pin', 'fitting/pin'),
    ],
    mended: [
      piece(sheet, 'frame'),
      wheel { Rotate: { speed: -2 }, children: [piece(sheet, 'pin', [0, 0])] },
      piece(sheet, 'belt'),
    ],
  };

{ wires: wires, oil: oil, battery: battery, steering: steering, engine: engine, track: track }
