// One of everything in the interface kit, and a small job for the hand to explain.
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local item(name, at) = kit.picture(name, 'ui/pictures/' + name, at) + kit.draggable([1, 1]);
local streams = ['smoke', 'dust', 'sparks', 'water', 'foam', 'bubbles', 'twinkles', 'pour', 'air'];
local bursts = ['celebration', 'confetti', 'stars', 'puff', 'clods', 'splash', 'hearts', 'leaves'];
local row(names, y) = [effects[names[i]](names[i], at=[1.35 * i - 5.4, y]) + effects.onShow for i in std.range(0, std.length(names) - 1)];

kit.scene(backdrop=backdrops.farmyard(), objects=[
  kit.group('items', [item('apple', [3, -1]), item('corn', [1.6, -1])]),
  kit.group('places', [kit.area('corn', [1, 1], [-4, 0]), kit.area('apple', [1, 1], [-2, -1])]),
  kit.group('effects', row(streams, -1) + row(bursts, 1)) + kit.hidden,
  hints.dropArea('dropArea', [4.8, 1.2]),
  hints.target('target', [3.2, 1.2]),
  hints.arrow('arrow', [3.2, 1.7]),
  effects.flash('flash'),
  effects.closing('closing'),
  hints.hand([
    hints.drag('items/*', to='places/*') + hints.byName,
    hints.tap(['Dig', 'Effects']) + hints.pulsing,
    hints.hold('Forward') + hints.during('bar') + hints.unless('effects'),
  ]),
  ui.canvas([
    ui.homeButton({ show: 'flash' }),
    ui.pauseButton({ show: 'dialog' }),
    ui.pedal('Back', 'left', press=[], release=[]),
    ui.pedal('Forward', 'right', press=[], release=[]),
    ui.actionButton('Dig', 'dig', { show: 'LevelUp' }, at=ui.places.second) + kit.pulsesLater,
    ui.actionButton('Effects', 'spray', { show: 'effects' }, at=ui.places.secondLeft, colour='blue') + kit.pulsesLater,
    ui.progressBar('bar') { Slider+: { value: 0.4 } },
    ui.slider('slider', at=ui.places.bottom),
    ui.counter('coins', 'coin', at=[-360, 200]),
    ui.lock('lock', at=[0, 150]),
    ui.dialog('dialog', [ui.button('Close', 'tick', { hide: 'dialog' }, colour='green')], size=[400, 300]),
    ui.levelUp(home={ hide: 'LevelUp' }, replay={ load: 'tests/interface_kit' }, next={ show: 'closing' }),
  ]),
])
