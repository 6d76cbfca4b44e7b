// One vehicle's puzzle: its outline and slots on the platform, and its loose parts on the tray.
local effects = import 'kit/effects.libsonnet';
local kit = import 'kit/kit.libsonnet';
local piecesOf = import 'pieces.libsonnet';

local roadY = -1.45;  // AssemblyManager drives the truck off along this line of its parent
local platform = { width: 7.2, height: 4.3 };  // the room for a truck
local growth = 0.3;  // what ItemsDrag adds to a held part's scale
local flashSize = (import 'art/effects/particles.json').part.flash.size[0];
local slotScale = 5;  // tames the weld's punch, which adds 1
local leastGrip = 1.15;
local outline = { fill: '#a9cdf2', drawing: '#ffffff38' };

local sum(numbers) = std.foldl(function(a, b) a + b, numbers, 0);
local indices(list) = std.range(0, std.length(list) - 1);
local scaled(name, scale, children) = kit.group(name, children) { scale: scale };

// The body would hide most of a wheel's shape, so a disc marks its place in front.
local wheelPlace(wheel) = kit.picture('disc', 'assembly/bench/wheel_place') {
  scale: 0.9 * wheel.size[1],
  order: wheel.still()[0].order - kit.order.behind,
};

// Where a piece belongs: its shape in one flat colour, with a faint drawing of it on top.
local shape(piece, i) = kit.group(std.toString(i), at=piece.middle, children=[
  picture { order+: 1, SpriteMask: { sprite: picture.SpriteRenderer.sprite } }
  for picture in piece.still(outline.drawing)
] + [
  kit.picture('fill', 'effects/particles/flash') {
    scale: [(length + 0.2) / flashSize for length in piece.size],
    SpriteRenderer+: { color: outline.fill, mask: 'inside', maskedBy: '../..' },
  },
] + if piece.isWheel then [wheelPlace(piece)] else []);

local slot(piece, i) =
  // A generous drop area: the part's own grip has only to touch it.
  local half = [std.max(length / 2, 0.6) / slotScale for length in piece.size];
  local sparks(name, side) =
    effects.sparks(name, [side * 0.3 * piece.size[0] / slotScale, -0.3 * piece.size[1] / slotScale]) + kit.hidden;
  kit.group(std.toString(i), [
    scaled('picture', 1 / slotScale, piece.pictures('#ffffffa8')),
    effects.twinkles('glints', area=piece.size)
    + effects.tuned({ rate: 16, colors: ['#ffd23f'] }) + { scale: 1 / slotScale },
    sparks('leftSparks', -1) { scale: 1 / slotScale },
    sparks('rightSparks', 1) { scale: 1 / slotScale },
  ]) {
    hidden: true,
    scale: slotScale,
    PolygonCollider: { points: [[-half[0], -half[1]], [half[0], -half[1]], half, [-half[0], half[1]]] },
  } + kit.plays(0.7, loop=true, tracks=[
    kit.track('scale', [[0, 0.99 / slotScale], [0.35, 1.012 / slotScale], [0.7, 0.99 / slotScale]], on='picture'),
  ]);

local fitted(name, piece, contents) = kit.group(name, at=piece.middle, children=[
  kit.mark('hub') + (if piece.isWheel then kit.tagged('food') else {}),
  contents,
]) {
  Breathing: { enabled: false, amount: 0.025 },
  [if piece.isWheel then 'Rotate']: { enabled: false, speed: -5 / piece.size[0] },
};

// `size` is the part's scale on the tray; in the hand it grows to nearly the truck's.
local loose(piece, i, at, size, truckScale) =
  local picture = (0.9 * truckScale - size) / growth;
  local root = size / picture;
  kit.group(std.toString(i), [scaled('picture', picture, piece.pictures())], at) {
    tag: 'TruckPart',
    scale: root,
    order: kit.order.dragged,
    ItemsDrag: {},
  } + kit.box([std.max(size * length, leastGrip) / root for length in piece.size]) + kit.touchable
  + kit.plays(1.8 + 0.2 * i, loop=true, tracks=[
    kit.track('angle', [[0, 0], [0.6, 0], [0.8, 4], [1, -4], [1.2, 0]], on='picture'),
  ]);

function(vehicle, ground, tray)
  local cut = piecesOf(vehicle), bounds = vehicle.bounds;
  local base = cut.base, pieces = cut.loose, count = std.length(pieces);
  local scale = std.min(platform.width / (bounds.right - bounds.left), platform.height / bounds.top);
  local stand = [-scale * (bounds.left + bounds.right) / 2, roadY];

  // Parts lie in an order of their own, evenly spaced, as large as the tray allows.
  local room = std.min(2.6, 1.25 * tray.width / count);
  local sizes = [std.min(0.68 * scale, std.min(room / p.size[0], tray.height / p.size[1])) for p in pieces];
  local widths = [std.max(sizes[i] * pieces[i].size[0], leastGrip) for i in indices(pieces)];
  local gap = (tray.width - sum(widths)) / count;
  local turn = std.sort(indices(pieces), function(i) (5 * i + 3) % 8);
  local onTray(i) =
    local before = turn[:std.find(i, turn)[0]];
    [sum([widths[j] + gap for j in before]) + (widths[i] + gap - tray.width) / 2, tray.y - ground + roadY];

  local name = vehicle.key;
  kit.group(name, at=[0, ground - roadY], children=[
    kit.group('look', [shape(pieces[i], i) for i in indices(pieces)], stand) { scale: scale, order: kit.order.behind },
    kit.mark('whole') + kit.hidden,
    kit.group('truck', at=stand, children=[
      kit.picture('shadow', vehicle.sheet.part.shadow.sprite, vehicle.sheet.part.shadow.at) { order: kit.order.ground },
      kit.group('pieces', [fitted('base', base, kit.group('picture', base.pictures()))] + [
        fitted('piece%d' % i, pieces[i], slot(pieces[i], i))
        for i in indices(pieces)
      ]),
    ]) { scale: scale },
    kit.group('parts', [loose(pieces[i], i, onTray(i), sizes[i], scale) for i in indices(pieces)]),
  ]) {
    hidden: true,
    Stagehand: { cues: [{ gone: ['look'], actions: { show: 'whole' } }] },
    slots:: ['%s/truck/pieces/piece%d/%d' % [name, i, i] for i in indices(pieces)],
  }
