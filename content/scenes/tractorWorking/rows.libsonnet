// What lies along a drive: furrows, crops, and the things that a machine runs into.
local kit = import 'kit/kit.libsonnet';
local stage = import 'stage.libsonnet';

local leftEdge = -8.5;
local rightEdge = stage.distance - 3.5;
local furrowHeights = [-1.3, -1.88, -2.46, -3.04];

local row(name, before, after, tool, from, y, gap, scale, order, to=rightEdge) = {
  name: name,
  at: [from, y],
  scale: scale,
  order: order,
  CropRow: {
    before: ['field/' + sprite for sprite in before],
    after: ['field/' + sprite for sprite in after],
    count: std.floor((to - from) / gap / scale),
    gap: gap,
    [if tool != null then 'tool']: tool,
  },
};

{
  furrowHeights: furrowHeights,

  // The ground, which changes from `before` to `after` as the tool passes.
  furrows(name, before, after=[], tool=null): kit.group(name, [
    row('furrow', before, after, tool, leftEdge - 0.1 * i, furrowHeights[i], 0.8, 1.12, kit.order.ground + i, rightEdge + 1)
    for i in std.range(0, 3)
  ]),

  // Two rows behind the machine and one in front, which `near` can keep low enough to see over.
  crops(name, before, after, tool, gap=1.2, size=1, near=size, from=leftEdge): kit.group(name, [
    row('far', before, after, tool, from, -1.36, gap, 0.88 * size, kit.order.behind + 1),
    row('middle', before, after, tool, from + gap / 2, -1.96, gap, size, kit.order.behind + 2),
    row('near', before, after, tool, from + gap / 4, -3.1, gap, near, kit.order.prop),
  ]),

  // One row in the machine's own track.
  trail(name, after, tool, gap): row(name, [], after, tool, -4, stage.ground, gap, 1.15, kit.order.behind + 3),

  // Things in the machine's way, `gap` apart. Their tag decides what becomes of them; `each` is a mixin.
  obstacles(name, sprites, tag, gap, from=7, each={}): kit.group(name, [
    kit.picture(name + i, 'field/' + sprites[i % std.length(sprites)], [from + i * gap, stage.ground - 0.3])
    + kit.box([0.6, 0.6], [0, 0.3]) + kit.tagged(tag) + { order: 60 } + each
    for i in std.range(0, std.floor((rightEdge - from) / gap))
  ]),
}
