// Heaps that go into dump trucks, into potholes and into a sandbox.
local arms = import 'kit/arms.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local yard = import 'yard.libsonnet';

local colours = { earth: '#a9683b', sand: '#f7cf6e', gravel: '#b4b4c8' };
local dig(keys) = arms.reach(fleet.byName.excavator.sheet, 'bucket', keys);
local hill(name, stuff, x, size) = kit.group(name, at=[x, yard.ground + 0.05], children=[
  yard.prop('picture', 'earth/%s_hill' % stuff, [0, 0]) { scale: size },
]);
local lump(stuff, at) = yard.prop('lump', 'earth/%s_lump' % stuff, at, 0) + kit.hidden;
local bucketful(stuff) = { cargo: { children: [lump(stuff, [-0.3, 0.05]) { angle: 90 }] } };
local pour(stuff, at, drop) = effects.pour('pour', colours[stuff], at, drop) + effects.waits;

// A dump truck that backs up from the left to the root's place `parked`, with its bed at the world's `bedX`.
// Its load is child 11, and starts at scale 0.5.
local tipper(parked, bedX, size, loadSize) =
  local lane = -0.3, x = bedX - size - parked[0];
  local rig = fleet.dumpTruck('rig', mover=false, without=['load']) { scale: [-size, size] };
  yard.vehicle('tipper', rig, parked, [x, lane]) + {
    at: [parked[0] - 6, parked[1]],
    hidden: true,
    order: 50,
    children+: std.makeArray(10, function(_) kit.mark('spare')) + [
      kit.group('load', [yard.prop('picture', 'earth/earth_pile', [0, 0], 3) { scale: loadSize }]) {
        at: [x + size, yard.ground + lane - parked[1] + 2.1 * size],
        scale: 0.5,
        hidden: true,
      },
    ],
  };

{
  mudHeap:
    local x = 0.4, size = 1.1, parked = 20.85;
    // The controller puts each piece at (11.2, 0.51) from the plough, and grows them to 3, 7 and 10.
    local plough = kit.area('plough', [24, 30], [-0.52, -0.55]) { scale: 0.1 }
                   + yard.meets('mud', [yard.call('mudTouch'), yard.sound('dig')]);
    local rig = fleet.wheelLoader('rig', mover=false, parts={
      cargo: { children: [plough, lump('earth', [0.1, 0.1])] },
    });
    local truck = yard.truck(rig { scale: size }, [2, -2.8], x, to=21);
    local mud(i) = kit.group('mud', [
      yard.prop('picture', 'earth/earth_pile', [0, 0], 0) { scale: [1.5, 0.95, 0.9][i] },
    ]) {
      at: [8 + 4 * i, yard.ground],
      scale: [0.3, 0.55, 0.62][i],
      tag: 'mud',
    } + kit.box([0.4, 4]);
    // Scoops, turns on the spot, tips into the dump truck and comes back.
    local round = truck.clip(
      {
        times: [0, 0.7, 1.1, 2, 2.7, 3.1, 3.6, 4.8],
        loader: [0, 0, 14, 84, 84, 84, 84, 0],
        scoop: [0, 0, 20, -50, -50, -120, -120, 0],
      },
      [yard.at(0.6, yard.sound('dig')), yard.at(2.9, yard.sound('gravel')), yard.at(3.2, yard.call('Anim2Complete'))]
      + yard.streams('pour', 2.9, 3.4),
      [
        kit.track('x', [
          [0, x],
          [0.7, x + 1],
          [1.1, x + 1],
          [1.7, x],
          [2.1, x],
          [2.7, x - 1.7],
          [3.6, x - 1.7],
          [4.3, x],
        ], 'rig'),
        kit.track('scaleX', [[1.7, size], [2.11, -size], [4.3, -size], [4.71, size]], 'rig'),
        yard.between(truck.part('cargo') + '/lump', 0.7, 3),
      ],
    );
    {
      place: 'site',
      truck: truck { children+: [pour('earth', [x - 4.3, 2.9], 0.5) { order: 45 }], Animation: { clip: round } },
      props: [
        kit.group('muds', std.makeArray(3, mud)),
        hill('mountain', 'earth', parked + 4.7, 1.25),
        tipper([15.5, -2.8], parked - 4.1, 0.78, 0.85),
        yard.common('cone', 10.3),
        yard.stop(19.8, [yard.call('MountainTouch')]),
      ],
      buttons: [
        yard.button('horn', [yard.call('Drop2'), yard.sound('horn')]),
        yard.button('dig', [yard.call('PlayAnim2')], 'Load'),
      ],
      fields: {
        smallMud: 'site/muds/*',
        mountain: 'site/mountain',
        ExtraTruck: 'site/tipper',
        DropButton2: yard.workButton,
        DropButton2A: 'activity/buttons/Load',
      },
    },

  concrete:
    // The controller parks 1.5 to the left of a pothole, and level with it.
    local x = -2.2, y = -2.5, holes = [5.5, 8, 10.5];
    local truck = yard.truck(fleet.wheeledDigger('rig', mover=false, parts=bucketful('gravel')), [3, y], x, to=15.4);
    local carrying = [3.5, 2.7, -95], load = truck.part('cargo') + '/lump';
    local pick = truck.clip(
      dig([[0], [0.7, 4.6, 2.2, 50], [1.4, 4.4, 1.2, 20], [2, 3.8, 1, -70], [2.8] + carrying, [3.05] + carrying]),
      [yard.at(1.3, yard.sound('dig')), yard.at(3.05, [yard.offerArrows, yard.pointBack])],
      [kit.track('shown', [[0, 0], [1.8, 1]], load)],
    );
    local drop = truck.clip(
      dig([[0] + carrying, [0.7, 3.8, 2, -95], [1.3, 3.7, 1.9, 45], [2, 3.7, 1.9, 45], [2.7]]),
      [yard.at(1.1, yard.sound('gravel')), yard.at(2, yard.pointOn)] + yard.streams('pour', 1.1, 1.9),
      [kit.track('shown', [[0, 1], [1.2, 0]], load)],
    );
    local patch(at) = yard.prop('patch', 'earth/patch', [at, y], kit.order.ground + 2) + {
      tag: 'pothole',
      hidden: true,
      SpriteRenderer+: { enabled: false },
      children: [hints.dropArea('here') { scale: [1, 0.32], order: -1 }],
    } + yard.zone(-6, -0.6);
    {
      place: 'site',
      truck: truck {
        children+: [pour('gravel', [1.5, 1.6], 1.6)],
        Animator: {
          states: { pick: pick, drop: drop },
          transitions: [{ to: state, when: { [state]: true } } for state in ['pick', 'drop']],
        },
      } + yard.meets('pothole', [yard.call('smallMudTouch'), yard.call('zeroVelocity')]),
      props: [
        hill('mountain2', 'gravel', 18.3, 1.2) + yard.zone(-5.3, 0) + yard.whenReached(yard.park + [yard.offerWork]),
        kit.group('patches', std.map(patch, holes)),
        yard.common('barrier', 6.6, yard.far + 0.2),
        yard.onlooker('puppy', 21.2),
        kit.group('holes', [yard.hole('hole', [at, y]) { scale: 0.92 } for at in holes]),
        kit.group('covers', [yard.prop('cover', 'earth/cover', [at, y]) + kit.popsIn() for at in holes]) + kit.hidden,
      ],
      buttons: [yard.button('dig', [yard.call('PickConcrete')])],
      // The heaps set flat.
      ending: {
        length: 3.2,
        events: [yard.at(1.2, [yard.call('MountainTouch2'), { hide: 'holes' }, { show: 'covers' }])],
      },
      fields: { DropButton3: yard.workButton, mountain2: 'site/mountain2', smallMud2: 'site/patches/*' },
    },

  unloading:
    // The controller parks 2 to the right of a pile and 1 below it.
    local x = 0.9, stuffs = ['sand', 'gravel', 'earth'], places = [8, 11, 14], pileY = -1.6;
    local load(i) = yard.prop('load', 'earth/%s_pile' % stuffs[i], [-0.1, -0.2], 0) { hidden: i > 0 };
    local rig = fleet.dumpTruck('rig', mover=false, without=['load'], parts={
      cargo: { children: std.makeArray(3, load) },
    });
    local truck = yard.truck(rig, [3, -2.9], x, to=17, lane=-0.5);
    local pile(i) = yard.prop('pile', 'earth/%s_hill' % stuffs[i], [places[i], pileY]) {
      SpriteRenderer+: { enabled: false },
      ScaleHelper2: { enabled: false, FinalScale: 0.8, easeType: 'outQuad', time: 2.6 },
      // While it is this small, its zone is that much larger.
      scale: 0.1,
      BoxCollider: { enabled: i == 0, size: [30, 300], offset: [28, 0] },
    } + yard.whenReached(yard.park + [
      yard.on('.', 'BoxCollider.disable'),
      yard.offerWork,
      { hide: 'truck/pours/*' },
      { show: 'truck/pours/#%d' % i },
    ]);
    local stream(i) = pour(stuffs[i], [0, 0], 0.6) + kit.hidden;
    local pours = ['truck/pours/#%d' % i for i in [0, 1, 2]];
    {
      place: 'river',
      truck: truck {
        children+: [kit.group('pours', std.makeArray(3, stream), [x - 2.4, 1.7])],
        Animation: {
          clip: truck.clip(
            { times: [0, 0.5, 2.8, 3.9], bed: [0, 36, 38, 0], gate: [0, -50, -44, 0] },
            [yard.at(time, yard.sound('gravel')) for time in [0.2, 1.4]]
            + std.flatMap(function(path) yard.streams(path, 0.2, 2.6), pours),
          ),
        },
      },
      props: [kit.group('piles', std.makeArray(3, pile))] + [
        hints.dropArea('place', [at, pileY + 0.15]) { scale: [1.1, 0.26], order: kit.order.ground }
        for at in places
      ] + [
        yard.errand(truck, leaves=5.2, returns=10.2, swerve=0.3),
        yard.onlooker('rabbit', -1),
      ],
      buttons: [yard.button('tip', [yard.call('Drop4'), yard.startErrand])],
      // Behind the curtain, the truck is put beside its three piles.
      ending: {
        length: 2.6,
        tracks: [kit.track('x', [[0, 13.2]], 'truck'), kit.track('x', [[0, 4]], 'truck/rig')],
      },
      fields: { DropButton4: yard.workButton, items: 'site/piles/*', OnTruckItems: truck.part('cargo') + '/*' },
    },

  swivelling:
    local x = 0.5, parked = 7.86;
    local rig = fleet.excavator('rig', mover=false, parts=bucketful('earth'), children=[
      { name: 'deck', children: ['boom', 'chassis', 'cab', 'exhaust'] },
    ]);
    local truck = yard.truck(rig, [0, -2.36], x, to=8);
    local round = truck.clip(
      dig([
        [0],
        [0.6, 4.7, 2, 50],
        [1.1, 4.4, 1, 10],
        [1.5, 3.8, 1, -70],
        [2.2, 3.4, 3.4, -95],
        [2.8, 3.4, 3.4, -95],
        [3.2, 3.3, 3.3, 45],
        [3.7, 3.3, 3.3, 45],
        [4.6],
      ]),
      [
        yard.at(1, yard.sound('dig')),
        yard.at(3, yard.sound('gravel')),
        yard.at(3.4, yard.call('AnimationComplete13')),
        yard.at(4.6, [yard.call('StopAnim'), yard.offerWork]),
      ] + yard.streams('pour', 3, 3.4),
      [
        kit.track('scaleX', [[2.1, 1], [2.7, -1], [3.7, -1], [4.2, 1]], 'rig/deck'),
        yard.between(truck.part('cargo') + '/lump', 1.4, 3.05),
      ],
    );
    {
      place: 'farmyard',
      truck: truck { children+: [pour('earth', [x - 3.3, 2.8], 0.8) { order: 45 }] } + yard.repeats(round)
             + yard.meets('heap', [yard.call('MountainCollider19')] + yard.offerWorkAfter(2)),
      props: [
        hill('mud13', 'earth', parked + x + 4.4, 1.25) + kit.tagged('heap') + yard.zone(-7, 0),
        tipper([15.16, -3.85], parked + x - 3.4, 0.85, 0.6) { at: [8, -3.85] },
      ],
      buttons: [yard.button('dig', [yard.call('StarAnim')])],
      fields: { mud13: 'site/mud13', mud13A: 'site/tipper/load', ExtraTruck13: 'site/tipper' },
    },

  sandbox:
    // The controller empties the picker by turning it upright, so the scoop is fixed on it tipped.
    local x = -1.8, tipped = -45, raised = 60, box = 3.28 + x + 3.3;
    local sheet = fleet.byName.miniLoader.sheet;
    local rig = fleet.miniLoader('rig', mover=false, pose=[
      { times: [0, 1], loader: [raised, raised], scoop: [-raised, -raised] },
      0,
    ], parts={
      scoop: {
        SpriteRenderer: null,
        children: [
          lump('sand', [0.42, -0.36]) { angle: tipped, scale: 1.15 },
          kit.picture('picture', sheet.part.scoop.sprite) { angle: tipped },
        ],
      },
    });
    local truck = yard.truck(rig, [3.28, -2.45], x, to=18);
    local scoop = truck.clip(
      { times: [0, 0.7, 1.4, 1.9, 2.8], loader: [raised, 0, 0, 14, raised], scoop: [-raised, 45, 45, 62, 75 - raised] },
      [yard.at(1.3, yard.sound('dig')), yard.at(2.8, [yard.call('Anim16Complete'), yard.pointBack])],
      [
        kit.track('x', [[0.7, x], [1.4, x + 1.1], [1.9, x + 1.1], [2.8, x]], 'rig'),
        kit.track('shown', [[0, 0], [1.5, 1]], truck.part('scoop') + '/lump'),
      ],
    );
    {
      place: 'park',
      truck: truck { children+: [pour('sand', [x + 2.55, 1.6], 0.7)] } + yard.repeats(scoop)
             + yard.meets('heap', [yard.call('MountainCollider16')] + yard.offerWorkAfter(1))
             + yard.meets('sandbox', [
               yard.call('MountainCollider16B'),
               yard.call('zeroVelocity'),
               yard.pointOn,
               yard.on('truck', 'Animation.play'),
             ]) + {
        Animation: { clip: { length: 1, events: [yard.at(0.2, yard.sound('gravel'))] + yard.streams('pour', 0.2, 1) } },
      },
      props: [
        yard.prop('box', 'earth/sandbox', [box, -1.75]) { scale: 0.9 },
        yard.prop('sand', 'earth/sand_pile', [box - 0.2, -1.8]) + {
          scale: 0.8,
          tag: 'sandbox',
          SpriteRenderer+: { enabled: false },
        } + yard.zone(-6, -0.9) + kit.closed,
        yard.onlooker('boy', box + 2.3),
        yard.onlooker('girl', box + 0.9, -1.05) { order: -120 },
        hill('heap', 'sand', 17.86 + x + 4.7, 1.2) + kit.tagged('heap') + yard.zone(-4, 0),
      ],
      buttons: [yard.button('dig', [yard.call('StarAnim')])],
      // The last scoop is taken to the box too.
      ending: { length: 5.2, tracks: [kit.track('x', [[0.5, 17.86], [3, 3.28]], 'truck')] },
      fields: { smallMounain16: 'site/sand', Bigmountain16: 'site/heap', picker16: truck.part('scoop') },
    },
}
