// A dump truck's course: three lanes with hurdles, a pit to tip into, mud to shovel up, and an end marker.
//
//   local course = hauling.course([hauling.hurdles([[8, 0, 'cone']]), hauling.mud(30), hauling.tipping(second=true)]);
//   kit.scene(backdrop=hauling.road(backdrops.site, to=82), camera=hauling.camera, objects=course.objects + [
//     hints.hand(course.cues),
//     ui.canvas([ui.homeButton('Manager.Home')] + course.controls),
//     { name: 'Manager', Manager: course.fields },
//   ])
//
// Every x is a place of the truck's root, which starts at -4.83. Manager ends the level on a tipping that
// comes after the mud. Outside the "DumpTruck" scenes, give the camera `hauling.follows`.
local audio = import 'audio.libsonnet';
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local camera = 4;
local scale = 0.9;
// The camera centres on the root, so the truck stands to its left and the road ahead is in view.
local stand = [-2.1, -1];
local shift = [stand[0] / scale, stand[1] / scale];
local nose = stand[0] + 2.3;

// Where Manager puts the root.
local lanes = [-1.52, -0.24, 0.97];
local stops = { firstTip: [53, -1.18], secondTip: [80.78, -1.18], end: [64.5, -2] };
local wheelLine(rootY) = rootY + stand[1];

local prop(part) = 'props/common/' + part;
local art(part) = 'hauling/road/' + part;
local onTruck(x, y) = [shift[0] + x, shift[1] + y];
local behind = { order: kit.order.behind };
local metByTruck(actions) = { Contact: { rules: [{ name: 'Body', actions: actions }] } };
local playOn(path) = { call: 'Animation.play', on: path };
// Spans all the lanes, and is met as the root reaches `x`.
local gate(name, x) = kit.area(name, [0.4, 8], [x + nose + 0.2, -1]);

local stretch = { objects: [], controls: [], cues: [], fields: {}, slots: [] };

// The bed's hinge carries the slots, so that they tip with it.
local hinge = fleet.byName.dumpTruck.sheet.part.bed.at;
local slotPlaces = [[0.3, 1.2], [1.45, 1.2], [0.85, 1.3], [0.9, 1.72]];
local tipAngle = 36;
local tipSeconds = 2;
local pourStarts = 0.6;

local bumper(name) = kit.mark(name, onTruck(2.35, 0)) + kit.reports([0.4, 0.9]);
local hauler(key, children, parts={}, without=[]) =
  fleet[key]('DumpTruck', at=[-8, -1.2], shift=shift, parts=parts, without=without, children=children + [
    bumper('Body'),
    effects.stars('StarEffect', onTruck(2.3, 1.6)) + effects.onShow + kit.hidden,
    effects.celebration('FullScreenEffect', [0, 1.5]),
  ]) { scale: scale, CarController+: { speed: 0.08, isRestricted: true, MinValue: -8, MaxValue: 85 } };

local dumpTruck(slots, cargo, loaded) =
  local rig = hauler(
    'dumpTruck',
    without=if loaded then [] else ['load'],
    parts={ cargo: { children: cargo } },
    children=[
      kit.group('slots', slots, onTruck(hinge[0], hinge[1])) { order: 3 },
      'tyres',
      { part: 'bed', RotateHelper: { enabled: false, FinalScale: [0, 0, tipAngle], time: pourStarts, easeType: 'outQuad' } },
      bumper('DumpBody'),
    ],
  );
  local times = [0, pourStarts / tipSeconds, 0.9, 0.99, 1];
  local unloading = rig.clip({
    times: times,
    gate: [0, -50, -50, -50, 0],
    'load.x': [0, -0.1, -1, -1, -1],
    'load.y': [0, 0, -0.3, -0.3, -0.3],
    'load.scale': [1, 1, 0, 0, 0],
  }, tipSeconds);
  rig {
    Animation: { clip: unloading { tracks+: [
      kit.track('angle', [[0, 0], [pourStarts, tipAngle], [1.99, tipAngle], [2, 0]], on='slots', ease='outQuad'),
      kit.track('scale', [[pourStarts, 1], [1.8, 0], [2.05, 0], [2.1, 1]], on='slots'),
    ], length: 2.1 } },
  };

{
  camera: camera,
  // A backdrop whose road fits the lanes.
  road(place, to):: place(
    camera=camera, ground=wheelLine(lanes[0]), from=-10, to=to, lanes=3, laneGap=lanes[1] - lanes[0], behind=0.6, front=1.05
  ),
  follows: { Follower: { target: 'DumpTruck' } },
  // Another of the fleet to drive the course, and a collider for its nose.
  hauler:: hauler,
  bumper:: bumper,
  // The line on which wheels stand in a lane, from 0 (nearest) to 2.
  laneY(lane):: wheelLine(lanes[lane]),
  // Where the wheels' line crosses the middle of the stage once the truck has passed the end marker.
  endPlace: [stops.end[0], wheelLine(stops.end[1])],

  // Each is [x, lane from 0 (nearest) to 2, a part of props/common]. One that is hit tumbles away.
  hurdles(places):: stretch {
    local tumble = { length: 1, tracks: [
      kit.track('x', [[0, 0], [1, 3.5]], on='picture', ease='outQuad'),
      kit.track('y', [[0, 0], [0.45, 2.2], [1, 0.8]], on='picture'),
      kit.track('angle', [[0, 0], [1, -400]], on='picture', ease='linear'),
      kit.track('alpha', [[0.6, 1], [1, 0]], on='picture'),
    ] },
    local hurdle(i, place) =
      local x = place[0], y = wheelLine(lanes[place[1]]);
      kit.group('hurdle%d' % i, [kit.picture('picture', prop(place[2])) { scale: 1.1 }], [x, y])
      + behind + kit.tagged('itemPic') + kit.box([0.9, 0.3])
      + metByTruck([{ call: 'BoxCollider.disable', on: '.' }, playOn('.')]) + { Animation: { clip: tumble } },
    objects: [kit.group('hurdles', std.mapWithIndex(hurdle, places))],
  },

  // Manager rolls the truck to a fixed place: x 53, or x 80.78 after the mud.
  tipping(second=false):: stretch {
    local stop = if second then stops.secondTip else stops.firstTip,
    local name = if second then 'secondPit' else 'pit',
    local pour = effects.pour('pour', at=[0.3, 1.5], drop=1.4) + effects.tuned({ rate: 90, area: [0.4, 0.1] }),
    local settles = kit.plays(0.4, [kit.track('scale', [[0, 0.8], [0.4, 1.1]], ease='outBack')], events=[
      { time: 0, actions: effects.play('puff') },
    ]),
    local sign = [kit.picture('post', art('sign')), kit.picture('picture', 'ui/pictures/tip', [0, 1.84])],
    objects: [
      gate('DumpHole', stop[0] - 6) + metByTruck({ hide: '.' }),
      kit.group(name, at=[stop[0] - 4.75, wheelLine(stop[1]) - 0.5], children=[
        kit.picture('hole', prop('hole')) { scale: [1.35, 1.15], order: kit.order.ground },
        kit.picture('rising', prop('heap'), [0, -0.22]) { scale: 0, order: kit.order.prop },
        kit.picture('heap', prop('heap_large'), [0, -0.3]) + kit.hidden + settles + { order: kit.order.prop },
        effects.puff('puff'),
        pour + effects.waits,
        audio.source('rumble', 'gravel'),
        kit.group('sign', sign, [0.1, 3.3]) + behind,
      ]) { Animation: { clip: {
        length: tipSeconds,
        tracks: [kit.track('scale', [[pourStarts + 0.3, 0], [tipSeconds, 1.2]], on='rising', ease='outQuad')],
        events: [
          { time: pourStarts - 0.1, actions: [effects.play('pour'), audio.play('rumble')] },
          { time: 1.7, actions: { call: 'ParticleSystem.stop', on: 'pour' } },
        ],
      } } },
    ],
    // Manager offers the button 2 s into a roll of 5; it rises only when the truck is at the pit.
    controls: [
      kit.group('TipButton', [
        ui.actionButton('Tip', 'tip', ['Manager.DumpIt', playOn('DumpTruck'), playOn(name)]) + kit.pulses,
      ], [0, -300]) + kit.hidden + kit.plays(3, [kit.track('y', [[2.7, -300], [3, 0]], ease='outBack')]),
    ],
    cues: [hints.tap('Canvas/TipButton/Tip')],
    fields: { DumpTruckButton: 'Canvas/TipButton' }
            + if second then { secondHeap:: name + '/heap' } else { EarthDump: name + '/heap' },
  },

  // The truck stops with its root at `x`, and four shovelfuls clear the road.
  mud(x):: stretch {
    local rootY = -1.3,
    local anchor = [x - 1, rootY - 2],  // Manager parks the root 1 to the right of it and 2 above
    local inMud(dx, dy) = [x + dx - anchor[0], wheelLine(rootY) + dy - anchor[1]],
    local shovelRest = [-1.15, 0.46],
    local heaps = [[2.05, 1.25, 0.85], [3, 0.6, 0.8], [1.9, 0.2, 0.9], [2.5, -0.5, 1]],  // x, y and size
    local shrinks(size, time) =
      { scale: size, Animation: { clip: { length: time, tracks: [kit.track('scale', [[0, size], [time, 0]])] } } },
    local heap(i, h) = kit.picture('heap%d' % i, prop('heap_large'), inMud(h[0], h[1])) + shrinks(h[2], 0.3),
    local shovel = kit.group('belcha', at=kit.minus(inMud(5.4, 0.2), shovelRest), children=[
      kit.picture('load', art('lump'), [-0.22, -0.3]) + kit.hidden + kit.popsIn(1.2) + audio.onShow('dig') + { order: 1 },
      kit.picture('picture', prop('shovel'), [-0.4, -0.7]) { angle: -32, scale: 1.35 },
    ]) + kit.draggable([1.7, 2.3], [0.2, 0.3]) + kit.pulses,
    objects: [
      kit.group('mud', at=anchor, children=[
        kit.group('hand', [shovel], [shovelRest[0], 10]),
        kit.picture('puddle', art('puddle'), inMud(2.3, 0.7)) + shrinks(1.05, 0.7) + { order: kit.order.ground },
        kit.group('pile', std.mapWithIndex(heap, heaps) + [
          kit.area('bella', [1.8, 2.6], inMud(2.4, 0.9)),
          kit.area('Body', [3, 2.4], inMud(stand[0] - 0.8, 2.3)),
        ]) + behind,
      ]) + kit.box([0.4, 8], inMud(nose - 0.7, 1)),
    ],
    slots: [
      { name: std.toString(i), at: slotPlaces[i], hidden: true, SpriteRenderer: {} }
      + kit.plays(0.35, [kit.track('scale', [[0, 0.3], [0.35, 1.4]], ease='outBack')], events=[
        { time: 0, actions: [playOn('/mud/pile/heap%d' % i)] + (if i == 3 then [playOn('/mud/puddle')] else []) },
      ])
      for i in std.range(0, 3)
    ],
    cues: [
      hints.drag('mud/hand/belcha', to='mud/pile/Body') + hints.tagged('food'),
      hints.drag('mud/hand/belcha', to='mud/pile/bella'),
    ],
    fields: { pile:: 'mud/pile' },
  },

  // Manager takes the truck from here to `endPlace`.
  finish(x):: stretch {
    objects: [
      gate('end', x),
      kit.picture('flag', prop('finish_flag'), [stops.end[0] - 3.9, wheelLine(lanes[2]) + 0.6]) + behind,
    ],
  },

  // `loaded`: the truck starts with earth to tip. `cargo`: objects that ride in its bed. `truck`: a hauler
  // in the dump truck's place.
  course(stretches, loaded=false, cargo=[], truck=null)::
    local all(key) = std.flattenArrays([s[key] for s in stretches]);
    local fields = std.foldl(function(sum, s) sum + s.fields, stretches, {});
    local drive(name, direction, handler, at) = ui.pedal(name, direction, 'Manager.' + handler, 'Manager.zeroVelocity', at);
    local driving = [
      drive('Forward', 'right', 'moveForward', ui.places.right),
      drive('Backward', 'left', 'moveBackward', ui.places.second),
      // Where the garage's race has them, as large as the pedals.
      ui.arrow('Up', 'up', press='Manager.MoveUp', at=ui.places.aboveLeft),
      ui.arrow('Down', 'down', press='Manager.MoveDown', at=ui.places.left),
    ];
    {
      objects: [if truck != null then truck else dumpTruck(all('slots'), cargo, loaded)] + all('objects'),
      controls: driving + all('controls'),
      cues: all('cues') + [hints.hold('Canvas/Forward')],
      fields: fields {
        CurrentTruck: 'DumpTruck',
        DumpTruck: 'DumpTruck',
        MoveCounter: -1,
        ControlButton: ['Canvas/' + control.name for control in driving],
        StarEffect: 'DumpTruck/StarEffect',
        FullScreenEffect: 'DumpTruck/FullScreenEffect',
        OriginalItems: [fields[key] for key in ['pile', 'secondHeap'] if std.objectHasAll(fields, key)],
      },
    },
}
