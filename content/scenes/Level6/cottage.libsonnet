// From the poured floor to the finished cottage: plaster, paint, the garden and the fittings.
local cement = import 'kit/cement.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local house = import 'kit/house.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

function(plot)
  local onPlot(at) = [plot[0] + at[0], plot[1] + at[1]];

  // Manager parks the mixer 2.7 to the right of this and 2 above it.
  local pourY = -3.6;
  local floor = kit.mark('floor', [plot[0], pourY]) + kit.box([0.2, 2], [1.9, 2]) + kit.tagged('Finish') + { children: [
    site.tapTarget('dustD', 'pour', [-1.7, 3.6]),
    kit.group('filled', at=[0, plot[1] - pourY], children=[
      house.stage('slab'),
      house.rising('shell', stages=['walls', 'roof'], start=5.4, pace=0.3) { hidden: false },
    ]) + kit.hidden + { order: kit.order.prop }
    + kit.plays(5, [kit.track('scaleX', [[0.5, 0], [4.8, 1]], on='slab', ease='linear')]),
  ] };

  local coat(name, stage, colour) = house.stage(stage) + kit.box([3.6, 2.2], [0, house.wallSize[1] / 2]) + kit.hidden + {
    name: name,
    at: plot,
    order: kit.order.prop,
    SpriteRenderer+: { color: colour + '00' },
  };
  local paintColour = house.colours[0].paint;
  local waiting = { at: [18, -1.37] };

  local gardenAt = onPlot([4.75, 0]);
  local canArt = 'sites/town_house/can';
  // Manager shows the can's child 0 and hides its child 4 while it is held.
  local can = kit.group('WaterTank22', [
                kit.group('pouring', [
                  effects.water('shower', [-1.3, -0.55]) { angle: 160 } + effects.tuned({ speed: [1.5, 2.6], direction: [65, 110], rate: 45 }),
                  kit.picture('can', canArt) + kit.plays(0.25, [kit.track('angle', [[0, 10], [0.25, 42]])]),
                ]) + kit.hidden,
              ] + [kit.mark('spare%d' % i) for i in [1, 2, 3]] + [kit.picture('resting', canArt) + kit.pulses])
              + kit.tappable([2.6, 2]) + kit.hidden + { order: kit.order.dragged };
  local garden = kit.picture('garden', house.art('garden'), gardenAt) + kit.hidden + {
    order: kit.order.prop,
    scale: 0.2,
    ScaleHelper2: { enabled: false, FinalScale: [1, 1, 1], time: 4 },
    Stagehand: { cues: [{ shown: ['.'], actions: { show: '/flowerBed' } }] },
  };

  // The two windows are alike, so they share a number and either fits either place.
  local numbers = ['0', '1', '1', '2', '3'];
  local onTray = [[-1.25, 0.75], [0.05, 0.85], [1.3, 0.85], [-0.7, -0.95], [0.8, -0.95]];
  local middle(fitting) = [0, fitting.size[1] / 2];
  local each(make) = std.mapWithIndex(function(i, fitting) make(numbers[i], fitting, onTray[i]), house.fittings);
  local decoration = kit.group('decoration', [
    kit.group('slots', at=plot, children=each(function(number, fitting, _)
      kit.picture(number, fitting.sprite, fitting.at) + kit.box([0.7, 0.8], middle(fitting)) + kit.tagged('money')
      + { SpriteRenderer+: { color: '#20143060' } })) { order: kit.order.prop + 2 },
    kit.group('glows', at=plot, children=[
      kit.group(number, [
        hints.dropArea('glow', [f.at[0], f.at[1] + middle(f)[1]])
        for i in std.find(number, numbers)
        for f in [house.fittings[i]]
      ]) + kit.hidden
      for number in std.set(numbers)
    ]) { order: kit.order.prop + 3 },
    kit.group('tray', at=onPlot([5.1, 3.85]), children=[
      ui.panel('board', [], size=[440, 410]) { scale: 0.01, order: kit.order.prop },
      kit.group('items', each(function(number, fitting, at)
        kit.group(number, [kit.picture('picture', fitting.sprite, [0, -middle(fitting)[1]])], at) { scale: 0.9 }
        + kit.draggable([1.3, 1.6]) + kit.tagged('nail2') + kit.pulses)),
    ]) + kit.popsIn(),
  ]) + kit.hidden;

  {
    objects: [
      floor,
      coat('KandiLayer', 'plaster', '#ffffff'),
      coat('paintLayer', 'paint', paintColour),
      site.rubTool('Kandi', 'props/common/trowel', 'KandiLayer', cement.colour) + waiting,
      site.rubTool('paint', 'sites/house/roller', 'paintLayer', paintColour) + waiting,
      kit.picture('flowerBed', house.art('bed'), gardenAt) + kit.hidden + kit.popsIn(),
      garden,
      site.landing(can, [13.08, 0], [gardenAt[0] + 1.6, 0.3], from=[4, 0]),
      decoration,
    ],
    cues: [
      hints.tap('floor/target/button'),
      hints.rub('Kandi', over='KandiLayer'),
      hints.rub('paint', over='paintLayer'),
      hints.hold('WaterTank22Place/WaterTank22'),
      hints.drag('decoration/tray/items/*', to='decoration/slots/*') + hints.byName,
    ],
    fields: {
      Kandi: 'Kandi',
      KandiLayer: 'KandiLayer',
      paint: 'paint',
      paintLayer: 'paintLayer',
      WaterTool: 'WaterTank22Place/WaterTank22',
      WaterToolLayer: 'garden',
      decoration: 'decoration',
      Shadows: 'decoration/glows/*',
    },
  }
