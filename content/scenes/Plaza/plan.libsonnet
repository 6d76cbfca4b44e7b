// The plaza's measures, in world units.
{
  camera: 5,
  base: -2.6,  // the foot of the wall
  storey: 2.37,  // with its slab
  lane: -3.75,  // where the machines stand in front of it
  roof(floor): self.base + (floor + 1) * self.storey + 0.5,  // its middle
  // Draw orders: each floor takes ten from `wall`.
  order: { footing: -95, wall: -90, roof: -66, finish: -58 },
}
