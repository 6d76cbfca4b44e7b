// The end of the second way: night falls, and three wires bring light to the lamps and the two cottages.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';

local halo(at, scale) = kit.picture('halo', road.art('halo'), at) { scale: scale };
local lamp = { dark: kit.picture('lamp', road.art('lamp')), lit: [halo([0, 2.4], 1.2), kit.picture('lit', road.art('lamp_lit'))] };
local litWindows = std.flattenArrays([
  [halo([f.at[0], f.at[1] + 0.63], 1), kit.picture('lit', road.art('window_lit'), f.at)]
  for f in house.fittings
  if f.id == 'window'
]);

// `dark` is what the wire feeds, standing at `x`; `lit` is its light.
local panel(name, colour, dark, lit, x, scale) =
  local art(part, at=[0, 0]) = kit.picture(part, 'sites/wiring/' + part, at);
  local tinted = { SpriteRenderer+: { color: colour } };
  local gap = [-0.55, 0.3];
  local wire = art('wire') + tinted + kit.draggable([2.6, 1.2]) + kit.tagged('handRub') + kit.pulses + audio.source('wire', 'clank') + {
    Contact: { rules: [{ tag: 'itemBasket', actions: [audio.play('.'), { show: 'current' }] }] },
  };
  kit.group(name, at=[0, 8], children=[
    art('night'),
    art('cable', gap) + tinted + { order: 1 },
    art('pole', [-3.75, -1.6]) { order: 2 },
    hints.dropArea('gap', gap, 1.5) + kit.box([1, 0.4]) + kit.tagged('itemBasket'),
    kit.group('user', [dark, kit.group('light', lit) + kit.hidden + { order: 5 } + audio.onShow('sparkle')], [x, -1.6]) { scale: scale, order: 2 },
    effects.stars('current', gap) + kit.hidden
    + road.cue({ shown: ['.'], delay: 1 }, [effects.play('.'), { show: 'user/light' }, { hide: 'gap' }]),
    site.landing(wire, [0.66, 0.87], gap, from=[0, -1.8]) { order: -kit.order.dragged },
  ]) + kit.hidden + { order: kit.order.dragged };

function(cottages, verge, ground, night)
  local posts(make) = [make { at: [11.5 + 5.3 * i, verge - 0.1], scale: 0.9 } for i in std.range(-3, 1)];
  local panels = [panel('WirePop', '#f0523d', lamp.dark, lamp.lit, x=2.3, scale=1.1)] + [
    panel('WirePop%d' % (i + 2), ['#58cc5a', '#ff9f1c'][i], house.finished('cottage', colours=cottages.plots[i].colours), litWindows, x=2.9, scale=0.66)
    for i in [0, 1]
  ];
  {
    objects: panels + [
      kit.group('wireWoring', [
        night { name: 'night' },
        effects.opening('blink'),
        kit.group('lamps', posts(lamp.dark)) { order: kit.order.behind + 10 },
      ]) + kit.hidden + road.cue({ shown: ['.'] }, [{ show: 'newRoad' }, { hide: '/CloseUp' }, { hide: '/Backdrop' }]),
      kit.group('Final', posts(kit.group('lamp', lamp.lit)) + [
        kit.group('windows', litWindows, plot.at) { scale: cottages.size }
        for plot in cottages.plots
      ] + [road.traffic(2, 19, ground - 0.5)]) + kit.hidden + { order: kit.order.behind + 20 }
      + kit.plays(1.3, [kit.track('x', [[0, 0], [1.3, 11.5]], on='/Main Camera')])
      // Glows and town are costly to draw, and can hardly be seen through the level-up panel.
      + road.cue({ shown: ['/Canvas/LevelUp'], delay: 0.3 }, [{ hide: 'wireWoring/night/' + part } for part in ['buildings', 'skyline', 'hedge']] + [{ hide: '.' }]),
    ],
    cues: [hints.drag('street/%s/wirePlace/wire' % p.name, to='street/%s/gap' % p.name) for p in panels],
    fields: { [name]: 'street/' + name for name in ['wireWoring', 'WirePop', 'WirePop2', 'WirePop3', 'Final'] },
  }
