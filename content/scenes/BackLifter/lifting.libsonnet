// Cars onto the back lifter, trees out of the ground, and cars away on the fork.
local arms = import 'kit/arms.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local yard = import 'yard.libsonnet';

local brokenDown(model, size) = model('picture', still=true, without=['shadow']) {
  scale: size,
  children+: [effects.smoke('steam', [1.2, 1.2], '#8d89a6c0')],
};

{
  cars:
    // The controller stows the cars at (-1, 6) and (-6, 6) and scale 1.8; a root this small makes that the deck.
    local small = 0.393, x = 0.55, y = -3.14;
    local carSize = 0.56, roof = 2.02 * carSize;
    // The crane is enlarged to reach the end of the deck.
    local pickX = -2.2, sheet = fleet.byName.towTruck.sheet, enlarged = 1.25;
    local hinge = sheet.part.boom.at;
    local inCrane(key) = [key[0]] + [hinge[axis] + (key[axis + 1] - hinge[axis]) / enlarged for axis in [0, 1]] + [0];
    local hookOver(keys) = arms.reach(sheet, 'pulley', std.map(inCrane, keys)) {
      'boom.scale': [enlarged for k in keys],
      'pulley.scale': [1 / enlarged for k in keys],
      'hook.y': [-k[3] for k in keys],
      'cable.scaleY': [1 + k[3] / 0.5 for k in keys],
    };
    // [seconds, pulley x, pulley y, cable paid out]
    local raised(time) = [time, -1.9, 4.1, 0], lowered(time) = [time, pickX, 2.9, 1.3];
    local rig = fleet.towTruck('rig', mover=false, pose=[hookOver([raised(0), raised(1)]), 0], parts={
      tip: { children: [kit.mark('Hook', [0, -roof])] },
      tyres: { children: [kit.picture('wheel', 'fleet/tow_truck/wheel_rear', [-3.3, 0.47]) { order: 12 }] },
    }, children=[yard.prop('deck', 'building/deck', [-2.1, 0], 1)]);
    local truck = yard.truck(rig, [2, y], x, to=18);
    // The second car is right behind the first, so the truck backs up to it by itself.
    local lift(toX, afterwards) = truck.clip(
      hookOver([
        lowered(0),
        lowered(0.9),
        [2.2, pickX - 0.6, 3.5, 0],
        [3.2, toX, 3.42, 0],
        [3.9, toX, 3.42, 0],
        raised(4.8),
      ]),
      [yard.at(0.2, yard.sound('clank')), yard.at(1, yard.sound('ratchet')), yard.at(3.92, afterwards)],
    );
    local car(name, model, stop) = kit.group(
      name, [brokenDown(model, carSize / (1.8 * small))], [stop + x + pickX, yard.near]
    ) {
      scale: 1.8 * small,
      order: kit.order.prop,
    };
    {
      place: 'street',
      truck: truck {
        scale: small,
        children: [
          truck.children[0] { at: [length / small for length in super.at], scale: 1 / small },
          truck.children[1],
        ],
        Animation: { clip: truck.clip(hookOver([raised(0), lowered(1)])) },
        Animator+: {
          states: { first: lift(-0.95, yard.park + [yard.offerWork]), CarLifter: lift(-2.9, []) },
          initial: 'first',
        },
      },
      props: [
        car('Car1', fleet.blueCar, 15),
        car('Car2', fleet.yellowCar, 12.25),
        yard.common('cone', 8.4, yard.near),
        yard.common('cone', 19.8),
        yard.onlooker('girl', 18.9),
        yard.stop(14, [yard.offerWork]),
      ],
      buttons: [yard.button('lift', [yard.call('PickCar'), yard.on('truck', 'Animation.play')])],
      fields: { Car1: 'site/Car1', Car2: 'site/Car2', Hook: truck.part('tip') + '/Hook', DropButton: yard.workButton },
    },

  trees:
    // The controller parks 1.9 to the left of a tree and 1 below it, so a tree's own place is on its trunk.
    local x = -2.4, trunk = [1.9 - x, 0.85], places = [11, 14, 17], treeY = -1.2;
    // What is carried off is found in a pot when the truck is back.
    local pots = [5, 6.9, 8.8], potY = -1.05;
    local gripping(time) = [time, trunk[0] - 0.9, trunk[1] + 0.1, 0], carrying(time) = [time, 4.6, 2.3, 20];
    local grab = implements.grab('grab', pose=['grip', 0]) { scale: 0.7, angle: 90 };
    // The tree settles at (-0.26, -4.45) from this mark: between the jaws.
    local hook = kit.mark('Hook5', [0.93, 0.35]) { scale: 0.1 };
    local rig = fleet.forester('rig', mover=false, parts={ bucket: { SpriteRenderer: null, children: [grab, hook] } });
    local truck = yard.truck(rig, [3, -2.6], x, to=18, lane=-0.75);
    local arm(keys) = arms.reach(fleet.byName.forester.sheet, 'bucket', keys);
    local jaws(keys) = [
      kit.track('angle', [[key[0], side * key[1]] for key in keys], truck.part('bucket') + '/grab/' + grab.path(jaw))
      for jaw in ['jaw_left', 'jaw_right']
      for side in [if jaw == 'jaw_left' then -1 else 1]
    ];
    local tree(i) = kit.group('tree', [
      yard.prop('picture', 'earth/tree', [0, -0.5], 0) { scale: 1.15 },
    ], [places[i], treeY]) + {
      order: -5,
      BoxCollider+: { enabled: i == 0 },
    } + yard.zone(-3.2, 0) + yard.whenReached([yard.on('.', 'BoxCollider.disable'), yard.offerWork] + yard.park);
    local replant(i) = { gone: 'trees/#%d' % i, actions: { show: 'potted/#%d' % i } };
    local potted(i) = yard.prop('tree', 'earth/tree', [pots[i], potY + 0.55], kit.order.behind - 31) + kit.hidden;
    {
      place: 'orchard',
      truck: truck {
        children+: [
          effects.clods('clods', [1.9, 0.5]),
          effects.leaves('leaves', [1.9, 2.6]),
        ],
        Animation: {
          clips: { reach: truck.clip(arm([[0], gripping(0.9)])) },
          clip: truck.clip(
            arm([gripping(0), gripping(0.3), [1, 3.7, 1.3, 20], carrying(3), carrying(6.6), [7]]),
            [yard.at(0.35, [effects.play('clods'), effects.play('leaves'), yard.sound('dig')])],
            jaws([[0, 32], [0.3, -6], [6.6, -6], [7, 32]]),
          ),
        },
      },
      props: [
        kit.group('trees', std.makeArray(3, tree)),
        kit.group('potted', std.makeArray(3, potted)),
        kit.group('pots', [yard.prop('pot', 'earth/pot', [at, potY], kit.order.behind - 30) for at in pots]),
        kit.group('holes', [yard.hole('hole', [at, treeY - 0.75]) { scale: 0.75 } for at in places]),
        yard.errand(truck, leaves=5.3, returns=8.3, swerve=0.35),
        yard.onlooker('bear', 19.6),
        { name: 'gardener', Stagehand: { cues: std.makeArray(3, replant) } },
      ],
      buttons: [yard.button('grab', [
        yard.call('PickTree'),
        yard.startErrand,
        { call: 'Animation.playClip', on: 'truck', with: 'reach' },
      ])],
      ending: { length: 2.6 },
      fields: { Trees: 'site/trees/*', Hook5: truck.part('bucket') + '/Hook5' },
    },

  forking:
    // The controller raises the fork from (7.74, 3.12) to (7.74, 8) and puts a car at (1, 0.2) on it.
    local rail = 0.277, x = -1.8, load = [3.05, 0.18], kerb = 0.35;
    local sheet = fleet.byName.forklift.sheet;
    local fork = [load[0] - rail, load[1] - 0.2 * rail];
    local rig = fleet.forklift('rig', mover=false, without=['fork'], children=[
      kit.group('rail', at=[fork[0] - 7.74 * rail, fork[1] - 3.12 * rail], children=[
        kit.group('fork', at=[7.74, 3.12], children=[
          kit.picture('tines', sheet.part.fork.sprite, [(sheet.part.fork.at[i] - fork[i]) / rail for i in [0, 1]]) {
            scale: 1 / rail,
            order: 2,
          },
        ]),
      ]) { scale: rail, order: 20 },
    ]);
    local models = [fleet.greenCar, fleet.car, fleet.blueCar];
    local car(i) = kit.group('car', [brokenDown(models[i], 0.74)], [7.6 + 2.9 * i, yard.ground + kerb]) + {
      tag: 'car',
      BoxCollider+: { enabled: i == 0 },
    } + yard.zone(-x - load[0], 0);
    local truck = yard.truck(rig, [2, -3], x, to=14, lane=kerb) { order: 50 };
    // In the end they all drive by, mended.
    local mended(i) = yard.vehicle('car', models[i]('rig', mover=false) { scale: 0.74 }, [3.4 * (i - 1), 0], [0, -1.1]);
    {
      place: 'street',
      truck: truck + yard.meets('car', [
        yard.call('ForkCollider'),
        yard.call('zeroVelocity'),
        yard.sound('clank'),
        yard.startErrand,
      ]),
      props: [
        kit.group('cars', std.makeArray(3, car)),
        kit.group('mended', std.makeArray(3, mended), [-10, 0]) { order: kit.order.prop, hidden: true },
        yard.errand(truck, leaves=3.7, returns=6.7, swerve=1.1),
        yard.common('cone', 4.6, yard.far + 0.3),
        yard.onlooker('fox', 15.9, yard.far + 0.45),
      ],
      ending: {
        length: 3.8,
        tracks: [kit.track('x', [[0.4, -10], [3, 2.4]], 'mended', 'outQuad')],
        events: [yard.at(0, { show: 'mended' }), yard.at(2.2, yard.sound('horn'))],
      },
      fields: { Cars11: 'site/cars/*', fork: 'truck/rig/rail/fork' },
    },
}
