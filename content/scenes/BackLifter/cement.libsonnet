// The mixer is filled and driven to a site, and a tanker tows a pump that pours a floor.
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local yard = import 'yard.libsonnet';

local stream(name, at, drop) = effects.pour(name, '#b4b6cc', at, drop) + effects.tuned({
  sprites: ['effects/particles/puff'],
  size: [0.25, 0.35],
  rate: 110,
  area: [0.12, 0.05],
  direction: [265, 275],
});
// A wooden form, and the slab that spreads in it.
local form(at) = kit.group('form', at=at, children=[
  yard.prop('boards', 'building/form', [0, 0], 0),
  yard.prop('slab', 'building/slab', [0, 0], 1) { scale: 0 },
]) { order: kit.order.ground };
local flowing(from, to) = [
  yard.at(from, yard.sound('liquid')),
  yard.at(to, yard.on('/noises/liquid', 'AudioSource.stop')),
];

{
  mixing:
    local x = 1.6, hopper = x - 1.89, site = 20;
    local truck = yard.truck(fleet.mixer('rig', mover=false), [0, -2.6], x, to=site);
    // The controller draws the spout up to this place, so its parent stands that far off.
    local raised = [-13.86, -0.26], spoutY = yard.ground + 3.75;
    local pour = truck.clip(
      { times: [0, 0.6, 3.4, 4.2], chute: [0, 12, 12, 0], 'chute.scale': [1, 1.5, 1.5, 1] },
      yard.streams('pour', 0.6, 3.3) + flowing(0.6, 3.3)
      + [yard.at(3.4, yard.sound('sparkle')), yard.at(3.6, yard.call('LevelUpFunction'))],
      [kit.track('scale', [[0.9, 0], [3.5, 1]], 'site/form/slab', 'outQuad')],
    );
    {
      place: 'site',
      opening: [],
      truck: truck { children+: [stream('pour', [x - 2.8, 1.45], 1.3) + effects.waits], Animation: { clip: pour } },
      props: [
        yard.prop('silo', 'building/silo', [hopper - 2, yard.ground + 0.15]),
        kit.group('filler', at=[hopper - raised[0], spoutY - raised[1]], children=[
          yard.prop('spout', 'building/spout', [raised[0], raised[1] - 0.22], kit.order.behind - 1),
        ]),
        stream('filling', [hopper, spoutY - 0.22], 0.6) { order: -60 } + effects.waits
        + kit.plays(5, [], events=yard.streams('.', 0.2, 4.8) + flowing(0.2, 4.8)),
        yard.common('cement_bag', hopper - 3.8),
        yard.common('cement_bag', hopper - 4.5, yard.far - 0.2),
        form([site + x - 3.1, yard.ground - 0.55]),
        yard.onlooker('bear', site - 4.4),
        yard.common('cone', 11),
        yard.stop(site - 0.1, [yard.on('truck', 'Animation.play')]),
      ],
      fields: { pip: 'site/filler/spout', mixer: truck.part('drum') },
    },

  pumping:
    // The controller brings the truck to `parked` and the pump to `pumpAt`; child 6 of the truck spins as it drives.
    local x = 3.7, y = -3.16, start = 12, parked = 26.78, pumpAt = [24.71, 0.51], towed = pumpAt[0] - parked;
    local base = [x - 3.5 - towed, yard.ground - pumpAt[1]], nozzle = [base[0] - 3.64, base[1] + 2.3];
    local sign = yard.prop('sign', 'building/cement_sign', [-0.8, 1.56], 10);
    local tanker = fleet.oilTanker('rig', mover=false, children=[sign], parts={ hose: { angle: -62 } });
    local truck = yard.truck(tanker, [start, y], x, to=parked);
    local wheel(name, at) = yard.prop(name, 'building/flywheel', at, 30);
    local pump = kit.group('pump', at=[start + towed, pumpAt[1]], children=[
      stream('stream', nozzle, 2.95) + kit.hidden,
      wheel('wheel', [base[0], base[1] + 0.72]) { Rotate: { enabled: false, speed: -12 } },
      yard.prop('body', 'building/pump', base, 0),
    ]) { order: kit.order.behind, Follower: { target: 'truck', lead: towed } };
    local pour(i) = {
      length: 2.2,
      tracks: [kit.track('scale', [[0.5, std.sqrt(i / 3)], [2.2, std.sqrt((i + 1) / 3)]], 'slab', 'linear')],
      events: flowing(0, 2.2) + [
        yard.at(2.2, [yard.call('CemenetOff'), yard.on('.', 'Animator.disable')]),
      ] + if i < 2 then [yard.at(2.2, yard.offerWork)] else [],
    };
    {
      place: 'river',
      truck: truck {
        children+: std.makeArray(4, function(_) kit.mark('spare')) + [
          wheel('gear', [x + 0.26, yard.ground - y + 0.64]) {
            scale: 0.8,
            RotateHelper: { enabled: false, FinalScale: [0, 0, -90], time: 0.3, loopType: 'restart' },
          },
        ],
      },
      props: [
        pump,
        form([pumpAt[0] + nozzle[0], yard.ground - 0.8]) + yard.rounds(std.makeArray(3, pour)),
        yard.onlooker('puppy', 21),
        yard.stop(24.5, [yard.call('house17Collider')] + yard.offerWorkAfter(2)),
      ],
      buttons: [yard.button('pour', [yard.call('CemenetOn'), yard.on('site/form', 'Animator.enable')])],
      fields: { Pip2: 'site/pump' },
    },
}
