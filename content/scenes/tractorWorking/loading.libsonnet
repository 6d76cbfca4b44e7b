// What Manager loads: sacks of seed from the dump truck into the seeder, and the crusher's baskets.
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local machines = import 'machines.libsonnet';
local stage = import 'stage.libsonnet';

// Manager lands an item at `landing` from the hopper, in its parent's measures; this parent brings that over the
// hopper. An item is tipped to the left there, and its first child pours.
local items(name, sprite, places, landing, pour) =
  local origin = kit.minus([0.7, 0.75], landing);
  local pouring = pour { at: [-0.1, 0.6], order: -1 } + effects.tuned({ direction: [130, 190], loop: false, duration: 1.7 });
  kit.group(name, at=origin, children=[
    kit.picture('item%d' % i, sprite, kit.minus(places[i], origin)) { children: [pouring + kit.hidden] }
    + kit.draggable([1.35, 1.5]) + kit.tagged('colorTag') + kit.pulses
    for i in std.range(0, 3)
  ]);

// Manager parks the truck at `parked` and sends it 75 units in a second; a small parent makes that a drive.
local parked = [-4.83, -1.2];
local truckAt = [4.7, stage.ground];
local shrink = 0.1;
local delivery = kit.group('delivery', at=kit.minus(truckAt, [shrink * parked[0], shrink * parked[1]]), children=[
  fleet.dumpTruck('DeliveryTruck', at=parked, without=['load']) { scale: 1 / shrink },
]) { scale: shrink };

local sackPlaces = [[3.15, 0.62], [4.4, 0.62], [2.9, -2.9], [4.3, -2.9]];

{
  items: items,

  props: [
    delivery,
    items('sacks', 'loading/loads/corn_sack', sackPlaces, [-15, 0.5], effects.pour('pour', '#ffd23f', drop=1.3)),
  ],
  hints: [hints.drag('sacks/*', to=machines.partOf('Seeder', 'cargo'))],
  cues: [
    { shown: ['sacks/item%d/pour' % i], delay: 0.7, actions: { show: machines.partOf('Seeder', 'seed') } }
    for i in std.range(0, 3)
  ],
}
