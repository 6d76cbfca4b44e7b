// The second way, after the mixing: two floors are poured, and the cottages that go up on them are plastered.
local audio = import 'kit/audio.libsonnet';
local cement = import 'kit/cement.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

local size = 0.8;
local holdSeconds = 7.9;
local drops = '/street/plasePlace/plase/drops';  // showing while the child plasters

function(verge)
  local plots = [
    { name: 'left', at: [9.1, verge], colours: house.colours[1], bag: 4, lands: [8.93, -3], plastered: [0, 4.1] },
    { name: 'right', at: [13.9, verge], colours: house.colours[2], bag: 5, lands: [15.47, -3.17], plastered: [4.6, holdSeconds] },
  ];
  local onPlots(make) = [make(plot) { name: plot.name, at: plot.at, scale: size } for plot in plots];
  local group(children) = kit.group('', children);
  local behind(order) = { order: kit.order.behind + order };
  local bags = [cement.bag(plot.bag, [plot.at[0] - 1, verge + 2.1], plot.lands, drop=1.5) for plot in plots];

  local floor = house.stage('slab') { scale: 0, ScaleHelper2: { enabled: false, FinalScale: [1, 1, 1], time: holdSeconds } };

  // Manager changes a wall's own bricks for its first child. The wet coat that creeps up before is ours.
  local wall(plot) = kit.picture('', house.art('course')) { children: [
    house.stage('plaster') + kit.hidden + { order: 1 },
    house.rising('shell', stages=['walls', 'roof'], colours=plot.colours, start=0.5 + plot.plastered[0] / 2, pace=0.45) { hidden: false },
    house.stage('plaster') { name: 'wet', scale: [1, 0] } + site.playsWhileShown(drops, holdSeconds, [
      kit.track('scaleY', [[plot.plastered[0], 0], [plot.plastered[1], 1]], ease='linear'),
    ]),
  ] };

  local trowel = kit.group('plase', [
    kit.picture('trowel', 'props/common/trowel') { scale: 1.2 },
    effects.pour('drops', cement.colour, drop=0.7) + effects.tuned({ rate: 16, area: [2, 0.6] }) + kit.hidden
    + audio.onShow('rub', loop=true),
  ]) + kit.hidden + { Animation: { clip: { length: 1, loop: true, tracks: [
    kit.track('x', [[0, 0], [0.25, 1], [0.75, -1], [1, 0]], on='trowel'),
    kit.track('y', [[0, 0], [0.25, 0.5], [0.5, 0], [0.75, -0.4], [1, 0]], on='trowel'),
  ] } } };
  local plasterer = drivers.standing('Plasterer', 'bear', [11.5, verge - 0.9]);

  {
    plots: plots,
    size: size,
    objects: [
      kit.group('trenches', onPlots(function(_) group([kit.picture('trench', house.art('trench'), [0, -0.12])]))) + behind(0),
      kit.group('floors', onPlots(function(_) group([floor]))) + behind(1),
      kit.group('walls', [kit.mark('spare')] + onPlots(wall)) + kit.hidden + behind(2),
      kit.group('scaffolds', onPlots(function(_) house.stage('scaffold'))) + kit.hidden + behind(6),
      kit.group('cottages', [effects.celebration('confetti', [11.5, 1]) + effects.onShow] + onPlots(function(plot)
        group([house.stage('slab'), house.finished('cottage', colours=plot.colours)]))) + kit.hidden + behind(2),
      plasterer { Animation: { playOnShow: true, clip: plasterer.clip('wave', 1.6, loop=true) } },
      site.landing(trowel, [3.21, -0.84], [plots[1].at[0], verge + 1], from=[plots[0].at[0] - plots[1].at[0], 0]) { order: kit.order.prop },
      // Manager keeps the bar empty for six seconds after the last bag; the walls go up meanwhile.
      kit.mark('Stagehand')
      + road.cue({ gone: [bags[1].path] }, [{ show: 'walls' }, { show: 'scaffolds' }])
      + road.cue({ shown: ['walls'], delay: 6.1 }, [{ show: 'plasePlace/plase' }, { show: '/Canvas/Plaster' }])
      + road.cue({ shown: ['cottages'] }, [{ hide: 'walls' }, { hide: 'plasePlace' }]),
    ] + bags,
    button: ui.actionButton(
      'Plaster',
      ui.image('picture', 'props/common/trowel', [-12, -4], 0.68) { angle: 25 },
      press=['Manager.StartPlas', { show: drops }],
      release=['Manager.StopPlas', { hide: drops }],
    ) + kit.pulses + kit.hidden,
    cues: [hints.hold(['street/' + bag.path for bag in bags] + ['Canvas/Plaster'])],
    fields: {
      Bag4: 'street/' + bags[0].path,
      Bag5: 'street/' + bags[1].path,
      CFullLayer: 'street/floors/left/slab',
      CFullLayer2: 'street/floors/right/slab',
      StoneLayers: 'street/trenches',
      Shadows: 'street/scaffolds/*',
      plase: 'street/plasePlace/plase',
      plasePop: 'street/walls',
      plasButton: 'Canvas/Plaster',
    },
  }
