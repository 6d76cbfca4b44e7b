// Controls and touchable things for tests/engine/input_test.cpp. Each event stores a key or shows a lamp.
local kit = import 'kit/kit.libsonnet';

local area(size) = { Image: { size: size } };
local button(name, at) = kit.mark(name, at) + area([100, 100]) + {
  Button: { press: { store: name, value: 1 }, release: { store: name, value: 2 }, click: { store: name, value: 3 } },
};
local thing(name, at) = kit.mark(name, at) + kit.draggable([1, 1]);

kit.scene([
  thing('front', [0, 0]) { order: 2 },
  thing('back', [0.3, 0]) { order: 1 },
  thing('covered', [-4, 2]),
  kit.area('bumper', [9, 9]) + { order: 9 },
  kit.group('Canvas', [
    button('left', [-400, 200]),
    button('right', [400, 200]) { children: [kit.mark('icon') + area([50, 50])] },
    kit.group('group', [button('grouped', [0, 200])]) + { Group: {} },
    kit.mark('slider', [-400, 0]) + area([200, 40]) + { Slider: { max: 10 } },
    kit.mark('toggle', [400, 0]) + area([80, 80]) + { Toggle: { mark: 'tick' }, children: [kit.mark('tick')] },
    kit.mark('field', [400, -250]) + area([200, 60]) + { Text: {}, TextField: { label: '.', limit: 4 } },
    kit.group('view', [kit.group('row', [button('near', [0, 0]), button('far', [300, 0])])], at=[0, -250])
    + area([300, 120]) + { ScrollView: { content: 'row', travel: 300, scrollbar: 'bar' } },
    kit.mark('bar') + { Scrollbar: {} },
  ]) + { Canvas: {}, scale: 0.01 },
])
