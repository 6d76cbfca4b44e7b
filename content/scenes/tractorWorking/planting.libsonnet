// Twelve holes to dig and twelve flowers to plant; and the shower that makes the corn grow.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local farm = import 'kit/farm.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local rows = import 'rows.libsonnet';
local stage = import 'stage.libsonnet';

local garden(id) = 'field/garden/' + id;
local barrowAt = [5.7, -3.1];

local spot(i) =
  local row = std.floor(i / 4);
  kit.picture('spot%d' % i, garden('hole'), [-5.9 + 2.4 * (i % 4) + 1.2 * (row % 2), -0.55 - 1.25 * row]) {
    order: kit.order.ground + row,
    // Faint, so that a hole which was only touched can still be found.
    SpriteRenderer+: { color: '#ffffff44' },
    children: [kit.picture('marker', garden('marker'))],
  } + kit.box([1.4, 0.7]) + kit.tagged('dustD');

local flowers = ['daisy', 'sunflower', 'tulip', 'cornflower', 'sunflower', 'tulip'];
local seedling(i) =
  kit.picture('flower%d' % i, garden(flowers[i % 6]), [2.6, 0]) { children: [effects.stars('stars', [0, 0.5])] }
  + kit.draggable([1.1, 1.6], [0, 0.4]) + kit.tagged('tracks') + kit.pulses + {
    AudioSource: { clip: 'place' },
    Contact: { rules: [{ tag: 'dustD', actions: [effects.play('stars'), audio.play('.')] }] },
  };

local stalksInRow = 9;
local stalk(i) =
  local row = i % 3;
  kit.picture('stalk%d' % i, 'field/crops/tall_corn') {
    at: [-6.3 + 0.48 * i, rows.furrowHeights[[0, 3, 2][row]] - 0.08],
    order: [0, 2, 1][row],
    scale: 0.3,
  };
local showerSeconds = 3 * stalksInRow * 0.3;
local cloud = kit.picture('cloud', 'field/weather/cloud', [-6, 2]) {
  order: kit.order.foreground,
  children: [
    effects.water('rain', [0, -0.5]) { order: -1 }
    + effects.tuned({ area: [2.4, 0.1], direction: 270, life: [0.45, 0.75], speed: [3.5, 4.5], grow: 1, rate: 45 }),
  ],
} + audio.onShow('hose', loop=true) + kit.plays(showerSeconds + 1, [
  kit.track('x', [[0, -5.6], [showerSeconds + 1, 8.4]], ease='linear'),
  kit.track('alpha', [[2, 0], [5, 1]], on='rainbow'),
]);

{
  props: [
    kit.group('shower', [
      kit.picture('rainbow', 'field/weather/rainbow', [0, -0.3])
      + { order: -950, scale: 1.1, SpriteRenderer+: { color: '#ffffff00' } },
      rows.furrows('furrows', ['soil/wet_ridge']),
      cloud,
    ]),
    kit.group('stalks', std.makeArray(3 * stalksInRow, stalk)),
    kit.group('garden', [
      stage.backdrop('gardenBackdrop', 'orchard', 'soil', behind=2.5, front=1.5),
      farm.onlooker('gardener', 'rabbit', [4.4, -0.1]),
      kit.picture('barrow', garden('barrow'), barrowAt) { scale: 1.15, order: kit.order.behind },
    ]),
    kit.picture('ramba', garden('spade'), kit.plus(barrowAt, [-0.1, 1.85])) {
      scale: 1.15,
      children: [effects.clods('clods', [0, -0.3]) + effects.tuned({ burst: 0, rate: 22, duration: 0.2, life: 0.45 })],
    } + kit.draggable([1.2, 1.5], [0.1, 0.2]) + kit.pulses,
    kit.group('spots', std.makeArray(12, spot)),
    // The next child is offered after every planting, the last one too.
    kit.group('seedlings', std.makeArray(12, seedling) + [kit.mark('none')], kit.plus(barrowAt, [0, 1.62])),
  ],
  objects: [effects.stars('ApplyEffect')],
  hints: [hints.rub('ramba', over='spots/*'), hints.drag('seedlings/*', to='spots/*')],
  cues: [stage.setIn('garden')],
}
