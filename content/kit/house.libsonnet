// A cottage that goes up stage by stage. It is 5 units wide and 4.7 high, with its root under the front door.
//
//   house.finished('Neighbour', at=[12, -1.5], colours=house.colours[1])
//   house.rising('House', at=[8, -2.5])                      hidden; builds itself when shown
//   house.rising('Shell', stages=['walls', 'roof'], start=5, pace=0.3)
//   house.stage('paint') + kit.hidden                        one stage, for a level that shows them itself
//   house.fittings                                           [{id, sprite, at, size}], to make parts and slots of
local audio = import 'audio.libsonnet';
local kit = import 'kit.libsonnet';

local sheet = import 'art/sites/house.json';
local piece(name, id, at=[0, 0]) = kit.picture(name, sheet.part[id].sprite, at);
local tinted(colour) = { SpriteRenderer+: { color: colour } };

local colours = [
  { paint: '#ffe07a', roof: '#f0604a' },
  { paint: '#ffc2d6', roof: '#8f7bd8' },
  { paint: '#bfe6ff', roof: '#ff9f1c' },
  { paint: '#c8eeb0', roof: '#4f9be8' },
];
local courseHeight = 0.64, eaves = 4 * courseHeight;

local fittings = [
  { id: f[0], sprite: sheet.part[f[0]].sprite, at: f[1], size: sheet.part[f[0]].size }
  for f in [['door', [0, 0]], ['window', [-1.33, 0.75]], ['window', [1.33, 0.75]], ['attic', [-0.3, 2.8]], ['chimney', [1.15, 3.7]]]
];

// The pieces of each stage, in the order in which they go up.
local piecesOf(stage, tint) = {
  slab: [piece('slab', 'slab', [0, -0.12])],
  walls: [piece('course%d' % i, 'course', [0, i * courseHeight]) for i in std.range(0, 3)],
  plaster: [piece('plaster', 'plaster')],
  paint: [piece('paint', 'paint') + tinted(tint.paint)],
  roof: [piece('roof', 'roof', [0, eaves - 0.08]) + tinted(tint.roof) + { order: 1 }],
  fittings: [piece('fitting%d' % i, fittings[i].id, fittings[i].at) { order: 2 } for i in std.range(0, 4)],
  scaffold: [piece('scaffold', 'scaffold') { order: 3 }],
}[stage];
local all(stages, tint) = std.flattenArrays([piecesOf(stage, tint) for stage in stages]);

{
  colours: colours,
  fittings: fittings,
  wallSize: [4.2, eaves],
  art(part): sheet.part[part].sprite,

  // One of slab, walls, plaster, paint, roof, fittings and scaffold: a picture, or a group if it has several.
  stage(stage, colours=self.colours[0]):
    local pieces = piecesOf(stage, colours);
    if std.length(pieces) == 1 then pieces[0] else kit.group(stage, pieces),

  finished(name, at=[0, 0], colours=self.colours[0]): kit.group(name, all(['paint', 'roof', 'fittings'], colours), at),

  // The first piece springs up `start` seconds after the house is shown, and another every `pace`.
  rising(name, at=[0, 0], stages=['walls', 'roof', 'paint', 'fittings'], colours=self.colours[0], start=0, pace=0.2):
    local pieces = all(stages, colours);
    local steps = std.range(0, std.length(pieces) - 1);
    local time(i) = start + pace * i;
    kit.group(name, [p { scale: [1, 0] } for p in pieces], at) + kit.hidden + audio.source(name, 'place') + kit.plays(
      time(std.length(pieces)) + 0.3,
      [kit.track('scaleY', [[time(i), 0], [time(i) + 0.3, 1]], on=pieces[i].name, ease='outBack') for i in steps],
      events=[{ time: time(i), actions: audio.play('.') } for i in steps],
    ),
}
