// What lies over a race: pedals, gauges, the award banner and the panels.
local audio = import '../audio.libsonnet';
local effects = import '../effects.libsonnet';
local kit = import '../kit.libsonnet';
local ui = import '../ui.libsonnet';

local whilePaused = { RealTime: {} };

local fuel = ui.progressBar('FuelSlider', [-235, 288], 'race/track/fuel') {
  scale: 0.9,
  Slider+: { max: 100, value: 100 },
  children: [
    super.children[0],
    ui.image('can', 'race/track/fuel', [-218, 4], 0.8),
    ui.text('FuelTXT', '100', [-150, 1], 26),
  ],
};

local distance(length) = ui.progressBar('DitanceSlider', [0, -300], 'race/menu/chequered_flag') {
  Slider+: { max: length },
  children+: [
    ui.text('DistanceTXT', '0', [0, 1], 26),
    // Outlined, for it lies over snow and sand as well as grass.
    ui.text('LastRecord', '', [0, 42], 24, '#fff6e3') { Text+: { outline: 2.5, outlineColor: '#3f4c74' } },
  ],
};

local award =
  local slide(from, to, ease) = { length: 0.5, tracks: [kit.track('y', [[0, from], [0.5, to]], on='banner', ease=ease)] };
  kit.group('award', [
    ui.panel('banner', [
      ui.image('coin', 'race/track/coin', [-232, 4], 1.3) { angle: 12 },
      ui.text('awardedText', '', [44, 2], 40),
      effects.twinkles('twinkles', area=[6, 1.4]),
    ], [0, 480], 'tray', [620, 150]) { scale: 0.62 },
  ]) + kit.hidden + audio.onShow('sparkle') + {
    order: -10,
    Animator: {
      states: { down: slide(480, 196, 'outBack'), up: slide(196, 480, 'inQuad') },
      transitions: [{ to: 'down', when: { Award: true } }, { from: 'down', to: 'up', when: { Award: false } }],
    },
  };

local home = ui.button('Home', 'home', 'Pause.Exit', size=140);
local replay = ui.button('Replay', 'replay', 'Pause.Retry', colour='orange', size=140);

// `next` is the level that the winner is offered.
function(length, next) ui.canvas([
  ui.homeButton('Pause.Exit', 'Leave'),
  ui.pauseButton('Pause.Pausing', 'PauseButton'),
  ui.counter('coins', 'coin', [350, 286]),
  fuel,
  distance(length),
  ui.pedal('Gas', 'right', 'CarInput.Gas', 'CarInput.ReleaseGasBrake'),
  ui.pedal('Brake', 'left', 'CarInput.Brake', 'CarInput.ReleaseGasBrake'),
  award,
  kit.group('cheer', [effects.celebration('confetti', [0, 100]) + effects.onShow])
  + kit.hidden + audio.onShow('win') + whilePaused,

  ui.dialog('Paused', [
    home { at: [-205, 0] },
    replay { at: [-30, 0] },
    ui.button('Resume', 'play', 'Pause.Resume', [175, 0], 'green', 190) + kit.pulses,
  ], [680, 320]) + whilePaused,
  ui.dialog('Lost', [
    ui.image('tyre', 'race/menu/flat_tyre', [0, 88], 1.3)
    + kit.plays(2, [kit.track('angle', [[0, -5], [1, 5], [2, -5]])], loop=true),
    home { at: [-120, -112] },
    replay { at: [120, -112] } + kit.pulses,
  ], [600, 470]) + audio.onShow('lose') + whilePaused,
  ui.levelUp(home='Pause.Exit', replay='Pause.Retry', next=[
    { store: 'LevelNumber', value: next },
    { store: 'SelectedLevel', value: next },
    { load: 'Level%d' % next },
  ]) + whilePaused,
])
