// A pool, a row of holes for saplings, and a pit with a surprise in it.
local arms = import 'kit/arms.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local yard = import 'yard.libsonnet';

{
  pool:
    // The controller parks at `from` and leaves the truck at `to`; the clip makes the push between them.
    local from = 5.82, to = 21.32, y = -2.15, x = 0.4, seconds = 4.5;
    local left = 9.3, width = 10.2, blade = x + 2.8;
    local passes(worldX, front=blade) = seconds * (worldX - front - from) / (to - from);
    local rig = fleet.bulldozer('rig', mover=false, parts={
      tip: { children: [yard.prop('spoil', 'earth/earth_pile', [0.25, 0], -3) + kit.hidden] },
    });
    local truck = yard.truck(rig, [0, y], x, to=to, speed=0.08);
    local spoil = truck.part('tip') + '/spoil', level = yard.ground - y;
    local push(i) =
      local start = passes(left), end = passes(left + width), floor = level - 0.12 * (i + 1);
      local isLast = i == 3;
      truck.clip(
        { times: [0, 0.2, seconds - 0.4, seconds], arm: [0, -2, -2, 0] },
        [yard.at(time, yard.sound('dig')) for time in [0.2, 1.2, 2.2]] + yard.streams('dust', start, end) + [
          yard.at(seconds, [yard.call('AnimationComplete'), yard.sound('gravel')]
                           + if isLast then yard.park + [{ show: 'site/filled' }] else [yard.pointBack]),
        ],
        [
          kit.track('x', [[0, from], [seconds, to]], ease='linear'),
          kit.track('y', [
            [passes(left, 1.5), level],
            [passes(left, -1), floor],
            [end + 0.5, floor],
            [seconds, level],
          ], 'rig'),
          kit.track('scaleX', [[start - 0.1, 0], [end + 0.15, 1]], 'site/swath', 'linear'),
          yard.between('site/cuts/#%d' % i, 0.01, end + 0.15),
          kit.track('shown', [[0, 1], [end + 0.15, 0]], 'site/stages/#%d' % i),
          kit.track('shown', [[0, 0], [end + 0.15, 1]], 'site/stages/#%d' % (i + 1)),
          kit.track('scale', [[start, 0.1], [end, 1]], spoil, 'linear'),
          yard.between(spoil, start + 0.01, seconds - 0.1),
          kit.track('scale', [[seconds - 0.3, 0.25 * i], [seconds, 0.25 * (i + 1)]], 'site/heap'),
        ],
      );
    local pushes = std.range(0, 3), layer(id) = yard.prop(id, 'pool/' + id, [0, 0], kit.order.ground);
    local behindBlade = { SpriteRenderer+: { mask: 'inside', maskedBy: 'swath' } };
    local swath = kit.group('swath', at=[left - 0.4, yard.ground], children=[
      { name: 'mask', at: [5.6, 0], scale: [11.2 / 0.64, 6], SpriteMask: { sprite: 'effects/particles/flash' } },
    ]) { scale: [0, 1] };
    local floats(id, at) = yard.prop(id, 'pool/' + id, at, 1)
                           + kit.plays(1.4, [kit.track('angle', [[0, -5], [0.7, 5], [1.4, -5]])], loop=true);
    local bank = 1.05, middle = left + width / 2;
    local jet = effects.water('jet') { angle: -150, scale: 1.5 } + effects.tuned({ life: [0.6, 0.75], speed: [3, 4] });
    local fireEngine = fleet.fireEngine('rig', mover=false, parts={ tip: { children: [jet + kit.hidden] } });
    local waterCarrier = yard.vehicle('fireEngine', fireEngine { scale: 0.8 }, [0, 0], [0, bank]);
    // The truck backs along the far bank, and the fire engine comes to fill the pool.
    local filled = kit.group('filled', at=[left, yard.ground], children=[
      yard.prop('water', 'pool/water', [0, 0], 0),
      yard.prop('parasol', 'pool/parasol', [-0.7, -1.1], 0) { scale: 0.8 },
      floats('duck', [7.3, -0.5]),
      floats('ring', [5.3, -0.7]),
      floats('duck', [3, -0.4]),
      effects.splash('splash', [5, -0.3]) { scale: 1.6 },
    ]) { hidden: true, order: kit.order.ground + 10, Group: {} } + kit.plays(
      8,
      [
        kit.track('alpha', [[2.6, 0], [4.6, 1]]),
        kit.track('x', [[0.3, to], [2.3, middle]], 'truck'),
        kit.track('x', [[0.3, x], [2.3, 2.3]], 'truck/rig'),
        kit.track('y', [[0.3, level], [1, level + bank]], 'truck/rig'),
        kit.track('x', [[0.5, middle - 10], [2.3, middle - 2.7]], 'fireEngine', 'outQuad'),
        yard.between(waterCarrier.part('tip') + '/jet', 2.3, 4.6),
      ],
      events=[
        yard.at(0, { show: 'fireEngine' }),
        yard.at(2.8, [yard.sound('splash'), effects.play('splash')]),
        yard.at(4.8, [yard.call('PoolCollider'), { hide: 'stages' }]),
      ],
    );
    {
      place: 'park',
      truck: truck { children+: [effects.dust('dust', [blade, 0.1]) + effects.waits] }
             + yard.rounds(std.map(push, pushes)),
      props: [
        // The plot as it was, and over it the next layer as far as the blade has come.
        kit.group('stages', [layer('plot')] + [layer('basin%d' % i) + kit.hidden for i in pushes], [left, yard.ground]),
        kit.group('cuts', [layer('basin%d' % i) + kit.hidden + behindBlade for i in pushes], [left, yard.ground]),
        swath,
        filled,
        waterCarrier { hidden: true, order: -60 },
        yard.prop('heap', 'earth/earth_hill', [to + blade + 1.3, yard.ground], 60) { scale: 0 },
        kit.mark('Pool', [from, 0]) + yard.zone(-1, 1) + yard.whenReached(
          [yard.on('.', 'BoxCollider.disable'), yard.call('PoolCollider'), yard.pointOn] + yard.offerWorkAfter(1)
        ),
        yard.onlooker('girl', 8.4, -0.95),
        yard.onlooker('puppy', 20.5, -0.95),
      ],
      buttons: [yard.button('dig', [yard.call('StarAnim')])],
      fields: { Pool: 'site/Pool' },
    },

  holes:
    // The controller parks 2 to the left of a hole and 0.5 above it.
    local x = -0.25, holeY = -2.35, y = holeY + 0.5, size = 0.62;
    local places = [6.5 + 2.2 * i for i in std.range(0, 5)];
    local inTheAir = { SpriteRenderer+: { mask: 'outside', maskedBy: 'earth' } };
    local rig = fleet.drillRig('rig', mover=false, parts={ auger: inTheAir, auger2: inTheAir });
    local truck = yard.truck(rig, [0, y], x, to=60);
    local auger = truck.part('auger');
    local drill = truck.clip(
      { times: [0, 0.4, 1.6, 1.9, 2.5], 'drill.y': [0, -0.4, -1.15, -1.15, 0], 'cable.scaleY': [1, 1.8, 3.3, 3.3, 1] },
      [
        yard.at(0, yard.on(auger, 'chain.enable')),
        yard.at(2.5, [yard.on(auger, 'chain.disable'), yard.call('StopAnim'), yard.call('AnimationComplete8')]),
      ] + [yard.at(time, effects.play('clods')) for time in [0.4, 1.4]] + yard.streams('dust', 0.4, 1.9),
      [yard.between('opening', 0.35, 2.5), kit.track('scale', [[0.35, 0.15], [1.7, size]], 'opening')],
    );
    local place(i) = yard.hole('hole', [places[i], holeY]) + {
      scale: size,
      SpriteRenderer+: { enabled: false },
      BoxCollider+: { enabled: i == 0 },
    } + yard.zone(-3 / size, 0) + yard.whenReached([
      yard.on('.', 'BoxCollider.disable'),
      yard.call('HoleCollider'),
    ] + yard.offerWorkAfter(1));
    local sapling(at, order=0) = yard.prop('sapling', 'earth/sapling', at, order);
    local pickup = fleet.pickup('rig', mover=false, without=['load'], parts={
      cargo: { children: [sapling([dx, -0.1]) { scale: 0.9 } for dx in [-0.5, 0.3]] },
    });
    {
      place: 'park',
      truck: truck {
        children+: [
          yard.hole('opening', [2, -0.5]) { hidden: true, order: kit.order.ground + 1 },
          { name: 'earth', at: [2, -1.55], scale: 3, SpriteMask: { sprite: 'effects/particles/flash' } },
          effects.clods('clods', [2, -0.4]),
          effects.dust('dust', [2, -0.4]) + effects.waits,
        ],
      } + yard.repeats(drill),
      props: [yard.prop('cross', 'earth/cross', [at, holeY], kit.order.ground - 1) for at in places] + [
        kit.group('holes', std.makeArray(6, place)),
        kit.group('saplings', [sapling([at, holeY], kit.order.prop) + kit.hidden + kit.popsIn() for at in places]),
        // The controller drives the second truck to (4.94, -3.22), which this parent makes the middle of the row.
        kit.group('lane', at=[8.5, 0], children=[
          yard.vehicle('pickup', pickup, [-4, -3.22], [0, 0.3]) {
            hidden: true,
            order: -60,
            CarController: { TyresParent: 'rig/tyres' },
          }
          + kit.plays(3, [], events=[yard.at(0, yard.park)] + [
            yard.at(0.6 + 0.35 * i, [{ show: 'saplings/#%d' % i }, yard.sound('place')])
            for i in std.range(0, 5)
          ]),
        ]),
        yard.onlooker('rabbit', 20),
      ],
      buttons: [yard.button('drill', [yard.call('StarAnim')])],
      fields: { Holes: 'site/holes/*', ExtraTruck8: 'site/lane/pickup' },
    },

  pit:
    local x = 2.2, pitX = 1 + x - 3.3, pitY = yard.ground - 0.25;
    local rig = fleet.backhoe('rig', mover=false, parts={
      tip: { children: [yard.prop('lump', 'earth/earth_lump', [-0.1, 0.25], -25) { hidden: true, angle: -90 }] },
    });
    local truck = yard.truck(rig, [1, -2.77], x, to=1);
    local dig(i) = truck.clip(
      arms.reach(fleet.byName.backhoe.sheet, 'bucket', [
        [0],
        [0.6, -3.9, 1.4, -50],
        [1.1, -3.7, 0.4, -20],
        [1.6, -3.1, 0.35, 70],
        [2.3, -3.9, 2.1, 95],
        [2.7, -4.5, 1.9, 95],
        [3.1, -4.5, 1.9, -50],
        [3.4, -4.5, 1.9, -50],
        [4.1],
      ]),
      [yard.at(1.1, [yard.sound('dig'), effects.play('clods')]), yard.at(2.9, yard.sound('gravel'))]
      + yard.streams('pour', 2.9, 3.4)
      + (if i == 2 then [yard.at(2, [{ show: 'site/chest' }, yard.sound('sparkle')])] else [])
      + [yard.at(4.1, [yard.offerWork, yard.call('AnimationComplete10')])],
      [yard.between(truck.part('tip') + '/lump', 1.5, 2.95)]
      // The first dig breaks the ground; from then on the controller makes both grow.
      + if i > 0 then [] else [
        kit.track('scale', [[1.1, 0], [1.6, 2]], 'site/pit/picture'),
        kit.track('scale', [[3, 0], [3.8, 1]], 'site/heap/picture'),
      ],
    );
    {
      place: 'field',
      opening: [],
      truck: truck {
        children+: [
          effects.clods('clods', [x - 3.3, 0.6]),
          effects.pour('pour', at=[x - 5, 2.1], drop=1.1) + effects.waits,
        ],
      } + yard.rounds(std.makeArray(3, dig)),
      props: [
        yard.prop('cross', 'earth/cross', [pitX, pitY], kit.order.ground - 1) { scale: 0.9 },
        kit.group('pit', [yard.hole('picture', [0, 0]) { scale: 0 }], [pitX, pitY]) { scale: 0.25 },
        kit.group(
          'heap', [yard.prop('picture', 'earth/earth_hill', [0, 0], -105) { scale: 0 }], [pitX - 2, yard.ground + 0.25]
        ) {
          scale: 0.25,
        },
        yard.prop('chest', 'earth/chest', [pitX, pitY + 0.1]) + kit.hidden + kit.popsIn(1.1) + {
          children: [effects.twinkles('glints', [0, 0.7], [1.5, 1])],
        },
        yard.onlooker('fox', -4.6),
      ],
      buttons: [yard.button('dig', [yard.call('StarAnim')])],
      fields: { digger: 'site/pit', mountain8: 'site/heap' },
    },
}
