// A little of everything that a finger can do, for the tests of the player and of playtest.
local kit = import 'kit/kit.libsonnet';

local button(name, x, actions) =
  { name: name, at: [x, 280], Image: { sprite: 'ui/pictures/star', size: [100, 100] }, Button: actions };
local brick(name, x) = kit.picture(name, 'props/common/brick', at=[x, -2]) + kit.draggable([1, 1]) + kit.tagged('brick');

kit.scene([
  kit.group('bricks', [brick('left', -4), brick('right', -2), brick('far', 30)]),
  kit.picture('crate', 'props/common/crate', at=[3, -2]) + kit.box([2, 2]) + {
    Contact: { rules: [{ when: 'enter', name: 'left', actions: [{ store: 'Loaded', value: 1 }, { hide: 'left' }] }] },
  },
  kit.area('mud', [4, 2], at=[0, 0.5]),
  kit.area('farCorner', [0.1, 0.1], at=[1.9, 1.4]) + {
    Contact: { rules: [{ when: 'enter', name: 'right', actions: { hide: 'mud' } }] },
  },
  {
    name: 'Canvas',
    scale: 0.01,
    Canvas: {},
    children: [
      button('Covered', -500, {}),
      button('Cover', -500, { press: { show: 'Again' } }),
      button('Again', 0, { click: [{ store: 'Turn', value: 2 }, { load: 'tests/playground' }] }) + kit.hidden + kit.popsIn(),
    ],
  },
])
