// What backdrops are built from: washes of colour, strips that repeat, scattered pieces and the road.
local parts = std.foldl(function(all, sheet) all + sheet.part, [
  import 'art/scenery/borders.json',
  import 'art/scenery/distance.json',
  import 'art/scenery/farm.json',
  import 'art/scenery/ground.json',
  import 'art/scenery/indoors.json',
  import 'art/scenery/plants.json',
  import 'art/scenery/site.json',
  import 'art/scenery/sky.json',
  import 'art/scenery/town.json',
  import 'art/scenery/washes.json',
], {});

// `marks` is a strip of the ground sheet, laid in rows.
local surfaces = {
  dirt: { colour: '#e6b577', rim: '#cf9a5e', marks: 'scuffs', markColour: '#d9a569', lines: '#f8e0b4' },
  soil: { colour: '#c4915f', rim: '#ab7849', marks: 'furrows', markColour: '#b78352' },
  grass: { colour: '#8bd46e', rim: '#7fcd66', marks: 'blades', markColour: '#6fc05c' },
  asphalt: { colour: '#a5a6bf', rim: '#9192ae', marks: 'scuffs', markColour: '#9d9eb8', lines: '#f4f1ee' },
  concrete: { colour: '#cdd0df', rim: '#b9bdd1', marks: 'slabs', markColour: '#bfc3d6', lines: '#ffe9a8' },
  boards: { colour: '#ebc797', rim: '#d7ae7b', marks: 'boards', markColour: '#dcb582' },
};

local halfWidth = 10;  // wider than the stage, for a camera that pulls back
local farAway = 30;  // how far the sky and the ground go on
local rowDepth = 1.25;
local washSize = [0.16, 4];

function(view) view {
  local paint = self,

  // A layer that goes with the camera by the share `follow` has that much less ground to cover.
  local span(follow) = [view.from * (1 - follow) - halfWidth, view.to * (1 - follow) + halfWidth],
  local parallax(follow) = if follow == 0 then {} else { Parallax: { follow: follow } },
  local picture(id, colour=null) = {
    name: id,
    SpriteRenderer: { sprite: parts[id].sprite, [if colour != null then 'color']: colour },
  },

  piece(id, x, y=0, scale=1):: picture(id) + { at: [x, y], scale: [scale, std.abs(scale)] },

  wash(top, bottom, colour=null, id='flat'):: picture(id, colour) + {
    at: [(view.from + view.to) / 2, top],
    scale: [(view.to - view.from + 2 * halfWidth) / washSize[0], (top - bottom) / washSize[1]],
  },
  above(y, colour):: self.wash(y + farAway, y - 0.1, colour),
  below(y, colour):: self.wash(y, y - farAway, colour),

  strip(id, y, follow=0, colour=null, shift=0)::
    local width = parts[id].size[0];
    local first = std.floor((span(follow)[0] - shift) / width + 0.5);
    local last = std.floor((span(follow)[1] - shift) / width + 0.5);
    picture(id, colour) + parallax(follow) + {
      at: [first * width + shift, y],
      SpriteRenderer+: { repeat: last - first + 1 },
    },

  // The pieces lie within half a period of x = 0, and come round again every period.
  scatter(name, y, period, pieces, follow=0)::
    local reach = span(follow);
    parallax(follow) + {
      name: name,
      at: [0, y],
      children: [
        piece { at: [x, piece.at[1]] }
        for turn in std.range(std.floor(reach[0] / period), std.ceil(reach[1] / period))
        for piece in pieces
        for x in [piece.at[0] + turn * period]
        if x > reach[0] - 2 && x < reach[1] + 2
      ],
    },

  // Like `scatter`, but blown along for ever at `speed`.
  drifting(name, y, period, pieces, follow, speed):: {
    name: name,
    at: [0, y],
    Parallax: { follow: follow, drift: speed, period: period },
    children: [piece { at: [piece.at[0] + turn * period, piece.at[1]] } for turn in [-1, 0, 1] for piece in pieces],
  },

  // Ground of one colour with a gently waving top edge.
  bank(top, bottom, colour, shift=0):: [
    paint.wash(top - 0.12, bottom - 0.2, colour),
    paint.strip('wave', top, colour=colour, shift=shift),
  ],

  surface(usual):: std.get(surfaces, if view.road == null then usual else view.road),

  // Indoors and along a pavement the far edge is straight, and whatever stands there covers it.
  roadway(surface, straight=false, bottom=view.nearEdge)::
    local top = view.farEdge;
    local deepest = std.max(bottom, -farAway);
    local rows = std.clamp(std.floor((top - deepest) / rowDepth + 0.5), 1, 8);
    local rowStep = if top - deepest > 8 * rowDepth then rowDepth else (top - deepest - 0.15) / rows;
    if surface == null then [] else (
      if straight
      then [paint.wash(top, deepest - 0.2, surface.colour), paint.wash(top + 0.1, top - 0.14, surface.rim)]
      else [paint.strip('wave', top, colour=surface.rim)] + paint.bank(top - 0.12, deepest, surface.colour, shift=1)
    ) + [
      paint.strip(surface.marks, top - 0.15 - (row + 0.5) * rowStep, colour=surface.markColour, shift=row * 4.8)
      for row in std.range(0, rows - 1)
    ] + [
      paint.strip('dashes', y, colour=std.get(surface, 'lines', surface.rim))
      for y in view.laneLines
    ],
}
