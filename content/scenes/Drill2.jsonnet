// The rig drills for four posts, and the child builds a playhouse on them.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local drilling = import 'kit/drilling.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local works = import 'kit/works.libsonnet';

local sizes = (import 'art/sites/piles.json').part;
local ground = -1.85, lane = -0.35, lead = 2.2;
local row = drilling.row(ground, first=-2.6, gap=1.8, lane=lane);
local middle = [(row.hole(0)[0] + row.hole(3)[0]) / 2, ground + lane];
local view = middle[0] - 1.7;

local pieces = [
  { id: 'deck', at: [0, 1], order: 1 },
  { id: 'cabin', at: [0.5, 1.36], order: 2 },
  { id: 'roof', at: [0.5, 3.3], order: 3 },
  { id: 'slide', at: [-4.4, -0.12], order: 0 },
];
local each(make) = std.mapWithIndex(make, pieces);

local slot(i, piece) = works.prop(piece.id, drilling.art(piece.id), piece.at, piece.order) + kit.tagged('nail1') + kit.hidden
                       + kit.box(sizes[piece.id].size, sizes[piece.id].centre) + { SpriteRenderer+: { color: '#3b2a4a60' } };
local part(i, piece) =
  local scale = 3.4 / std.max(sizes[piece.id].size[0], 5);
  site.landing(kit.group('group', [
    kit.group(piece.id, [kit.group('grip', [
      works.prop('picture', drilling.art(piece.id), [0, -scale * sizes[piece.id].centre[1]], 0, scale),
    ]) + kit.pulses]) + kit.tagged('nail2') + kit.draggable([2.2, 1.5]),
  ]), lands=[12, 1], at=[view - 3.6, 1.4], from=[0, 4]) { name: 'parts%d' % i };
local group(i) = 'parts%d/group' % i;

local post = kit.group('post', [works.prop('picture', drilling.art('post'), order=kit.order.prop - 1)]) + drilling.rises + audio.onShow('place');

// Manager sends the rig away a second and a half after the last post.
local lookBack = kit.mark('lookBack') + kit.hidden + kit.plays(
  2.6,
  [kit.track('x', [[1.2, row.leaves(3) + lead], [2.6, view]], on='/Main Camera')],
  events=[works.at(0, { hide: '/escort' }), works.at(2.4, { show: 'playhouse/deck' })],
);

kit.scene(
  backdrop=backdrops.orchard(ground=ground, from=-6, to=8, road='soil', behind=0.8, front=1.1),
  cameraAt=[works.start + lead, 0],
  objects=[
    works.vehicle(mover=row.mover { speed: 0.04 }),
    works.escort(lead),
    row.machine,
    kit.group('spots', [row.spot(i, post) for i in row.all]),
    lookBack,
    kit.group('playhouse', each(slot) + [
      drivers.standing('girl', 'girl', [-2.2, 1.3]) + works.acts('cheer') + kit.hidden + { scale: 0.85, order: 4 },
    ], middle) {
      order: kit.order.prop,
      Stagehand: { cues: [
        { shown: ['/spots/spot3/post'], actions: { show: '/lookBack' } },
        { gone: [group(2)], actions: { show: 'girl' } },
      ] + [{ gone: [group(i - 1)], actions: { show: pieces[i].id } } for i in [1, 2, 3]] },
    },
    kit.mark('noParts'),
    hints.hand(
      [hints.drag(each(function(i, piece) group(i) + '/' + piece.id), to='playhouse/*') + hints.byName]
      + works.cues(['spots/spot%d' % i for i in row.all])
    ),
    works.canvas(),
  ] + each(part) + works.manager({ LevelUp:: null, OriginalItems: std.map(group, row.all) + ['noParts'] }),
)
