// Particle effects and screen flashes. Each function gives one object; particles look the same in the world
// and on a canvas, and `scale` sizes the whole effect.
//
//   effects.celebration('FullScreenEffect')              waits for ParticleSystem.play
//   effects.stars('StarEffect') + effects.onShow + kit.hidden       bursts whenever it is shown
//   effects.water('jet', at=[1, 2]) + { angle: -70 }     a stream runs while shown, up its own y axis
//   effects.dust('dust') + effects.waits                 a stream that waits for play
//   effects.pour('sand', '#e6b577') + effects.tuned({ rate: 60 })
//
// Bursts: celebration, confetti, stars, puff, clods, splash, hearts, leaves.
// Streams: smoke, dust, sparks, water, foam, bubbles, twinkles, pour, air, confettiRain.
// For the top of the scene's tree: opening, and flash and closing, which are hidden until wanted.
local kit = import 'kit.libsonnet';

local party = ['#ffd23f', '#f0523d', '#3aa3f5', '#58cc5a', '#ff9f1c', '#a678f0', '#ff8fb8'];
local cream = '#fff6e3';
local earth = '#a9683b';
local sand = '#ecd2a4';
local anyWay = [0, 360];
local tumbling = { angle: anyWay, spin: [-360, 360] };
local billowing = { angle: anyWay, spin: [-50, 50], fade: 0.7 };
local paper = ['confetti', 'confetti', 'streamer', 'dot'];

local particles(name, at, sprites, fields) = {
  name: name,
  at: at,
  order: kit.order.effect,
  ParticleSystem: { sprites: ['effects/particles/' + sprite for sprite in sprites] } + fields,
};
local burst(name, at, sprites, count, fields) =
  particles(name, at, sprites, { burst: count, duration: 0.05, playOnShow: false, direction: anyWay } + fields);
local stream(name, at, sprites, rate, fields) = particles(name, at, sprites, { rate: rate, loop: true } + fields);

local wholeStage(name, colour, alphas) = {
  name: name,
  hidden: true,
  order: kit.order.hint + 50,
  scale: 40,
  Canvas: {},
  SpriteRenderer: { sprite: 'effects/particles/flash', color: colour + '00' },
} + kit.plays(alphas[std.length(alphas) - 1][0], [kit.track('alpha', alphas)]);

{
  onShow: { ParticleSystem+: { playOnShow: true } },
  waits: { ParticleSystem+: { playOnShow: false } },
  tuned(fields): { ParticleSystem+: fields },
  // The action that plays the effect at `path`.
  play(path): { call: 'ParticleSystem.play', on: path },

  // The end of a step: it fills most of the stage.
  celebration(name, at=[0, 0]): burst(name, at, paper + ['white_star', 'white_star'], 110, tumbling {
    colors: party,
    life: [1.3, 2.2],
    speed: [3, 15],
    size: [0.8, 1.4],
    gravity: 4,
    drag: 2.4,
  }),
  confetti(name, at=[0, 0]): burst(name, at, paper, 50, tumbling {
    colors: party,
    direction: [55, 125],
    life: [1.2, 2],
    speed: [5, 13],
    size: [0.8, 1.2],
    gravity: 6,
    drag: 2,
  }),
  stars(name, at=[0, 0]): burst(name, at, ['star', 'star', 'twinkle'], 14, tumbling {
    life: [0.6, 1],
    speed: [2.5, 6],
    size: [0.5, 1],
    gravity: 2,
    drag: 3,
    grow: 0.6,
  }),
  puff(name, at=[0, 0], colour=sand): burst(name, at, ['puff'], 12, billowing {
    colors: [colour],
    direction: [-10, 190],
    life: [0.6, 1],
    speed: [1.2, 3.2],
    size: [0.5, 0.9],
    drag: 3,
    grow: 1.8,
  }),
  clods(name, at=[0, 0], colour=earth): burst(name, at, ['clod'], 14, tumbling {
    colors: [colour],
    direction: [45, 135],
    life: [0.6, 0.9],
    speed: [2.5, 5],
    size: [0.5, 1.2],
    gravity: 12,
  }),
  splash(name, at=[0, 0]): burst(name, at, ['drop'], 18, {
    direction: [30, 150],
    life: [0.5, 0.8],
    speed: [2.5, 5],
    size: [0.5, 1],
    gravity: 12,
    aligned: true,
    angle: 180,
  }),
  hearts(name, at=[0, 0]): burst(name, at, ['heart'], 7, {
    direction: [40, 140],
    life: [1, 1.5],
    speed: [1.5, 3.5],
    size: [0.6, 1.1],
    angle: [-20, 20],
    gravity: -0.8,
    drag: 2,
  }),
  leaves(name, at=[0, 0]): burst(name, at, ['leaf'], 12, tumbling {
    area: [1.2, 0.8],
    life: [1, 1.6],
    speed: [0.5, 2.5],
    gravity: 3,
    drag: 2,
  }),

  smoke(name, at=[0, 0], colour='#eef0f8d0'): stream(name, at, ['puff'], 5, billowing {
    colors: [colour],
    direction: [95, 120],
    life: [0.9, 1.3],
    speed: [0.7, 1],
    size: [0.2, 0.3],
    grow: 3,
  }),
  dust(name, at=[0, 0], colour=sand): stream(name, at, ['puff'], 12, billowing {
    colors: [colour],
    area: [0.4, 0.1],
    direction: [30, 150],
    life: [0.5, 0.9],
    speed: [0.5, 1.4],
    size: [0.25, 0.45],
    drag: 1.5,
    grow: 2.4,
  }),
  sparks(name, at=[0, 0]): stream(name, at, ['spark'], 36, tumbling {
    direction: [15, 165],
    life: [0.25, 0.55],
    speed: [2, 5],
    size: [0.4, 0.9],
    gravity: 10,
    grow: 0.4,
  }),
  water(name, at=[0, 0]): stream(name, at, ['drop'], 70, {
    direction: [83, 97],
    life: [0.45, 0.65],
    speed: [4.5, 6],
    size: [0.45, 0.8],
    gravity: 7,
    grow: 1.4,
    aligned: true,
    angle: 180,
  }),
  foam(name, at=[0, 0]): stream(name, at, ['foam', 'foam', 'bubble'], 16, billowing {
    area: [0.7, 0.5],
    direction: anyWay,
    life: [0.7, 1.2],
    speed: [0.2, 0.9],
    size: [0.3, 0.6],
    grow: 1.8,
    fade: 0.35,
  }),
  bubbles(name, at=[0, 0]): stream(name, at, ['bubble'], 6, {
    area: [1.2, 0.4],
    direction: [60, 120],
    life: [1.2, 2],
    speed: [0.5, 1.2],
    size: [0.4, 1],
    grow: 1.3,
    fade: 0.1,
  }),
  // Glints on something clean or new.
  twinkles(name, at=[0, 0], area=[3, 2]): stream(name, at, ['twinkle'], 6, {
    colors: ['#ffffff', '#fff6c2'],
    area: area,
    life: [0.5, 0.8],
    speed: 0.1,
    size: [0.2, 0.35],
    spin: [-90, 90],
    grow: 3.5,
    fade: 0.6,
  }),
  // Earth, grain or cement falling about `drop` units.
  pour(name, colour=earth, at=[0, 0], drop=1.5): stream(name, at, ['clod'], 60, tumbling {
    colors: [colour],
    area: [0.25, 0.05],
    direction: [255, 285],
    life: std.sqrt(2 * drop / 9) - 0.05,
    speed: [0.4, 0.9],
    size: [0.5, 1],
    gravity: 9,
    fade: 0.1,
  }),
  air(name, at=[0, 0]): stream(name, at, ['puff', 'streamer'], 18, {
    colors: ['#ffffffa0'],
    direction: [78, 102],
    life: [0.35, 0.55],
    speed: [3.5, 5],
    size: [0.3, 0.5],
    grow: 2.2,
    fade: 0.7,
    aligned: true,
    angle: 90,
  }),
  // Falls across the whole stage from just above it.
  confettiRain(name, at=[0, 3.9]): stream(name, at, paper, 22, tumbling {
    colors: party,
    area: [13, 0],
    direction: [250, 290],
    life: 4.5,
    speed: [1.6, 2.6],
    size: [0.7, 1.2],
    fade: 0.1,
  }),

  // Blinks white each time it is shown.
  flash(name): wholeStage(name, '#ffffff', [[0, 0], [0.08, 0.9], [0.6, 0]]),
  // Covers the stage within half a second and stays, for the moment before the next scene.
  closing(name): wholeStage(name, cream, [[0, 0], [0.45, 1]]),
  // Its opposite, for the first moments of a scene.
  opening(name): wholeStage(name, cream, [[0, 1], [0.35, 0]]) { hidden: false, SpriteRenderer+: { color: cream } },
}
