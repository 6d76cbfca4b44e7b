// The farm's water cart, with its root on the ground. Its child 'water' shows the level by its scaleY.
local fleet = import 'fleet.libsonnet';
local kit = import 'kit.libsonnet';

local part = (import 'art/hauling/road.json').part;
local wheel = fleet.byName.tractor.wheels[1];
local radius = 0.38;

function(name, at=[0, 0], level=1) kit.group(name, at=at, children=[
  kit.picture('back', part.cart_back.sprite),
  kit.picture('water', part.cart_water.sprite, [0, 0.8]) { scale: [1, level] },
  kit.picture('frame', part.cart.sprite),
  kit.group('tyres', [
    kit.picture('wheel%d' % i, wheel.sprite, [1.1 * i - 0.55, radius]) { scale: radius / wheel.radius }
    for i in [0, 1]
  ]),
]) { hitch:: [1.72, 0.64] }
