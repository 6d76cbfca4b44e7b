// A roof and a playhouse go up piece by piece, and an old house comes down.
local arms = import 'kit/arms.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local yard = import 'yard.libsonnet';

local sizes = (import 'art/lifter/building.json').part;
local craneX = -4.1;

// The crane `model`, which parks at `parked` and carries each piece {id, height, from, to, stockWidth} from the
// stock to its place. Places are of a piece's foot, from the crane's own origin.
local hoisting(model, start, parked, pieces, stockPath, placed, done) =
  local picture(piece, at, order) = yard.prop(piece.id, 'building/' + piece.id, at, order);
  local squeeze(piece) = std.min(1, piece.stockWidth / sizes[piece.id].size[0]);
  local sling = 0.3;
  local rig = model.place('rig', mover=false, parts={
    boom: { children: [yard.prop('section', 'building/section', [1.4, 0.54], -2) { angle: 21, scale: [0.01, 1] }] },
    tip: {
      children: [
        kit.group('load', [
          yard.prop('sling', 'building/sling', [0, 0.04], -1),
          picture(piece, [0, -sling - piece.height], 60),
        ]) + kit.hidden
        for piece in pieces
      ],
    },
  });
  local truck = yard.truck(rig, [start, parked[1]], craneX, to=parked[0]);
  local round(i) =
    local piece = pieces[i], load = '%s/#%d' % [truck.part('tip'), i];
    local over(time, place, pulley, isDown) =
      [time, place[0], pulley, if isDown then place[1] + piece.height + sling else pulley - 1.36];
    local move = arms.hoist(model.sheet, [
      [0],
      over(0.9, piece.from, 5.2, false),
      over(1.4, piece.from, 5.2, true),
      over(2, piece.from, 5.4, false),
      over(2.7, piece.to, 5.4, false),
      over(3.3, piece.to, 5.4, true),
      [4.1],
    ]);
    local stretches = std.mapWithIndex(function(k, time) [time, move.slides[k] + 0.01], move.times);
    truck.clip(
      move,
      [
        yard.at(1.4, yard.sound('clank')),
        yard.at(3.31, [yard.call(placed), yard.sound('place')]),
        yard.at(4.1, [yard.offerWork, yard.call(done)]),
      ],
      [
        kit.track('scaleX', stretches, truck.part('boom') + '/section'),
        yard.between(load, 1.4, 3.3),
        kit.track('scaleX', [[1.4, squeeze(piece)], [2, 1]], load + '/#1'),
        kit.track('shown', [[0, 1], [1.4, 0]], '%s/#%d' % [stockPath, i]),
      ],
    );
  local origin = [parked[0] + craneX, yard.ground];
  {
    origin: origin,
    truck: truck + yard.rounds(std.makeArray(std.length(pieces), round)),
    stock: kit.group('stock', [
      picture(piece, piece.from, -i) { scale: [squeeze(piece), 1] }
      for i in std.range(0, std.length(pieces) - 1)
      for piece in [pieces[i]]
    ], origin),
    built: kit.group('built', [picture(piece, piece.to, kit.order.behind) + kit.hidden for piece in pieces], origin),
  };

{
  roof:
    local houseX = 4.35, stockX = 7.2, lane = -0.3, arrival = [15.14, -3.67];
    local beam(i) = {
      id: 'beam%d' % i,
      height: 0.32,
      stockWidth: 1.9,
      from: [stockX, lane + 0.98 + 0.3 * (4 - i)],
      to: [houseX, 1.7 + 0.32 * i],
    };
    local work = hoisting(
      fleet.byName.crane,
      start=1,
      parked=[9.29, -2.96],
      pieces=std.makeArray(5, beam),
      stockPath='site/flatbed/stock',
      placed='AnimationComplete12A',
      done='AnimationComplete12',
    );
    local flatbed = fleet.towTruck('rig', mover=false, without=['boom']) { scale: 0.8 };
    {
      place: 'orchard',
      truck: work.truck + yard.meets('house', [yard.call('HouseCollider')] + yard.offerWorkAfter(2)),
      props: [
        yard.prop('cabin', 'building/cabin', [work.origin[0] + houseX, yard.ground + 0.05])
        + kit.tagged('house') + yard.zone(-2.4, 0),
        work.built,
        yard.vehicle('flatbed', flatbed, arrival, [work.origin[0] + stockX + 0.95 - arrival[0], lane]) {
          at: [arrival[0] + 8, arrival[1]],
          hidden: true,
          order: 20,
          children+: [work.stock { at: [work.origin[i] - arrival[i] for i in [0, 1]], order: 10 }],
        },
      ],
      buttons: [yard.button('lift', [yard.call('StarAnim')])],
      fields: { RoofRods: 'site/built/*', ExtraTruck12: 'site/flatbed' },
    },

  playhouse:
    local houseX = 4.2, floor = 0.2;
    local panel(i) = {
      id: ['wall', 'door', 'wall', 'window', 'wall', 'window'][i],
      height: 0.8,
      stockWidth: 2,
      from: [6.8 + 1.12 * (i % 2), 0.8 * (2 - std.floor(i / 2)) - 0.2],
      to: [houseX + 1.08 * (i % 3 - 1), floor + 0.8 * std.floor(i / 3)],
    };
    local gable = { id: 'gable', height: 0.88, stockWidth: 2.1, from: [7.35, 0.1], to: [houseX, floor + 1.6] };
    local work = hoisting(
      fleet.byName.crawlerCrane,
      start=6,
      parked=[16.86, -2.6],
      pieces=std.makeArray(6, panel) + [gable],
      stockPath='site/stock',
      placed='Anim17Complete',
      done='StopAnim',
    );
    {
      place: 'farmyard',
      truck: work.truck + yard.meets('bricks', [yard.call('BrickCollider')] + yard.offerWorkAfter(1)),
      props: [
        yard.prop('footing', 'building/footing', [work.origin[0] + houseX, yard.ground + 0.04])
        + kit.tagged('bricks') + yard.zone(-1.4, 0),
        work.built,
        work.stock,
        yard.onlooker('boy', work.origin[0] + 9.6),
      ],
      buttons: [yard.button('brick', [yard.call('StarAnim')])],
      fields: { Bricks: 'site/built/*' },
    },

  wrecking:
    local x = -3.6, houseX = 8.68 + x + 4.9, house = (import 'art/lifter/old_house.json').part;
    local falling = ['chimney', 'roof_right', 'roof_left'] + [
      row + i
      for row in ['upper', 'lower']
      for i in [3, 2, 1, 0]
    ] + ['stub'];
    local rubble(hits) = 1.15 * std.sqrt(hits / std.length(falling));
    local piece(id) = kit.picture(id, house[id].sprite, house[id].at);
    local truck = yard.truck(fleet.wreckingCrane('rig', mover=false), [0, -2.6], x, to=8.68);
    // The controller hides a piece two seconds after its hit; the clip lets it fall before that.
    local swing(i) =
      local id = falling[i], at = house[id].at, path = 'site/house/' + id, hit = 0.85, landed = 1.55;
      truck.clip(
        { times: [0, 0.5, hit, 1.25, 1.6, 1.9], boom: [0, 4, -3, 0, 0, 0], chain: [0, -22, 38, -10, 6, 0] },
        [
          yard.at(hit, [yard.call('HouseHit'), effects.play('site/dust')]),
          yard.at(1.9, [yard.call('StopAnim')] + if id == 'stub' then [] else [yard.offerWork]),
        ],
        [
          kit.track('x', [[hit, at[0]], [landed, at[0] + 0.9]], path, 'linear'),
          kit.track('y', [[hit, at[1]], [landed, 0.3]], path, 'inQuad'),
          kit.track('angle', [[hit, 0], [landed, -70]], path, 'linear'),
          kit.track('alpha', [[landed - 0.15, 1], [landed + 0.1, 0]], path),
          kit.track('scale', [[landed - 0.2, rubble(i)], [landed + 0.2, rubble(i + 1)]], 'site/rubble'),
        ],
      );
    {
      place: 'site',
      truck: truck + yard.rounds(std.makeArray(12, swing))
             + yard.meets('house', [yard.call('MountainCollider14')] + yard.offerWorkAfter(1)),
      props: [
        kit.group('house', at=[houseX, yard.ground], children=[
          piece(id) { order: if id == 'chimney' || id == 'stub' then -1 else 0 }
          for id in falling
        ]) { tag: 'house', order: kit.order.behind } + yard.zone(-2.5, 0),
        piece('rubble') { at: [houseX + 2.5, yard.ground - 0.3], scale: 0, order: -40 },
        effects.clods('bits', [houseX + 0.2, -0.3], '#e8694a'),
        effects.puff('dust', [houseX + 1.5, -1.2]) { scale: 1.6 },
        yard.common('cone', houseX - 1, yard.near),
      ],
      buttons: [yard.button('swing', [yard.call('StarAnim')])],
      fields: { HouseParts: ['site/house/' + id for id in falling[0:11]], HouseParticles: 'site/bits' },
    },
}
