// After the second night the site has become a town square, and the plaza gets its door, windows and paint.
local backdrops = import 'kit/backdrops.libsonnet';
local finish = import 'kit/building/finish.libsonnet';
local site = import 'kit/building/site.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local plan = import 'plan.libsonnet';

local offStage = 11;
local art = (import 'art/building/plaza.json').part;
local colours = [
  { name: 'pink', paint: '#ff9dbf' },
  { name: 'yellow', paint: '#ffd23f' },
  { name: 'green', paint: '#7fdc8b' },
  { name: 'blue', paint: '#74c4fa' },
  { name: 'purple', paint: '#bd9bf7' },
];
// The controller paints with a button's own sprite, so that is the whole front, unseen behind a pot.
local pot(i, colour) = kit.group(colour.name, at=[132 * (i - 2), 0], children=[
  ui.image('pot', site.art('paint_pot')),
  ui.image('paint', site.art('paint')) { Image+: { color: colour.paint } },
]) + ui.pressable('PlazaManager.SelectColor') + {
  Image: { sprite: art[colour.name].sprite, size: [124, 112], color: '#ffffff00' },
};

local windows = [
  { at: [x, 1.04], frame: 'shop_frame', glass: if x < 0 then 'cake_shop' else 'toy_shop' }
  for x in [-1.96, 1.96]
] + [{ at: [x, plan.storey + 1.1], frame: 'frame', glass: 'glass' } for x in [-2, 0, 2]];

// It waits off the stage until the controller brings it to (5.72, -0.73).
local fitting(name, part, goal, fitted) =
  kit.picture(name, art[part].sprite, [offStage, -0.73]) + kit.draggable([1.5, 1.9])
  + site.meets(goal, 'PlazaManager.' + fitted);
local glowing = kit.pulses { children: [kit.picture('glow', 'ui/hints/glow') { scale: 1.5, order: -1 }] };

local cells = [
  kit.area('cell', [0.7, 0.6], [1.1 * column - 2.75, 0.9 * row + 0.45])
  { SpriteMask: { sprite: art.dab.sprite, enabled: false } }
  for row in std.range(0, 4)
  for column in std.range(0, 5)
];

{
  objects: [
    // The controller shows it after both nights; the cues keep its contents for the second.
    kit.group('Morning', [kit.group('Square', [
      backdrops.street(camera=plan.camera, ground=plan.lane, behind=1.75, front=99, road='concrete') { name: 'Town' },
      effects.flash('dawn') { hidden: false },
      kit.group('Front', at=[0, plan.base], children=[
        kit.picture('crest', art.crest.sprite, art.crest.at) { order: 4 } + kit.popsIn(),
        kit.area('Doorway', [1.4, 1.8], [0, 0.9]),
        kit.area('Facade', [6.2, 4.3], [0, 2.25]),
        kit.group('Coats', [
          { name: 'DryCoat', SpriteRenderer: { enabled: false } },
          { name: 'WetCoat', order: 1, SpriteRenderer: { mask: 'inside', maskedBy: '.' }, children: cells },
        ]) + kit.hidden,
        kit.group('Windows', [
          kit.picture('frame', art[window.frame].sprite, window.at) + kit.popsIn()
          + { children: [kit.picture('glass', art[window.glass].sprite) + kit.popsIn() + { order: -1, hidden: true }] }
          for window in windows
        ]) { order: 4, hidden: true },
      ]) { order: plan.order.finish },
      site.yard('doorYard', [0, -0.73], [0, plan.base + art.door.at[1]], [
        fitting('Door', 'door', 'Doorway', 'DoorCollider')
        + { ScaleHelper2: { enabled: false, FinalScale: 1.1, time: 0.5, loopType: 'pingPong' } }
        + { order: 100, Animation: { clip: { length: 0.1, tracks: [kit.track('scale', [[0, 1]])] } } }
        + { Contact+: { rules+: [{ name: 'Doorway', actions: { call: 'Animation.play', on: '.' } }] } },
      ]),
      fitting('Window', 'frame', 'Facade', 'WindowCollider') + glowing,
      fitting('Glass', 'glass', 'Facade', 'MirrorCollider') + glowing,
      kit.group('Brush', [site.prop('brush', 'paint_brush', [0, 0], 1.4) { angle: -20 }], [offStage, -0.53])
      + kit.draggable([1.2, 1.7]) + kit.closed + site.meets('cell', 'PlazaManager.MaskCollider'),
    ]) + kit.hidden]) + kit.hidden,
  ],

  panels: [
    ui.panel('Colours', std.mapWithIndex(pot, colours), [0, -268], 'tray', [740, 136]) + kit.hidden + kit.popsIn(),
    finish.tick('ColourDone', 'PlazaManager.AfterColor'),
  ],

  cues: [
    { shown: ['Roof', 'Wall2'], actions: [{ hide: 'Morning' }, { show: 'Square' }] },
    { shown: 'Square', actions: { hide: ['/Backdrop', 'Supplies'] } },
  ],

  hints: [
    hints.drag('Door', to='Doorway'),
    hints.drag(['Window', 'Glass'], to='Facade'),
    hints.rub('Brush', over='Facade') + hints.during('Coats'),
    hints.tap(['ColourDone', 'Colours/*']),
  ],

  plazaManager: {
    plaza: 'Morning',
    Door: 'Door',
    window: 'Window',
    Mirror: 'Glass',
    plazaWindew: 'Windows',
    ColorGrid: 'Colours',
    ColorBrush: 'Brush',
    colorDone: 'ColourDone',
    LayerParent: 'Coats',
    UpperLayer: 'DryCoat',
    LowerLayer: 'WetCoat',
  },
}
