// The backhoe brings bricks, a town house is built of them, and the garbage truck tidies its street.
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local site = import 'kit/site.libsonnet';

local masonry = import 'masonry.libsonnet';
local tidying = (import 'tidying.libsonnet')(masonry.plot);

local ground = -1.7;
local lead = 2.9;
// Manager places the backhoe in its parent's measures, so this moves its entry down the street.
local approach = -14;
local tipsAt = -4.2;

// Manager raises the loader, shows its child 1 and shrinks its child 2.
local brick(at, angle) = kit.picture('brick', 'sites/town_house/brick', at) { angle: angle, scale: 0.5 };
local loader = { part: 'loader', name: 'backBody22', children: [
  'scoop',
  kit.group('tipping', [
    effects.pour('bricks', '#ffffff', [1.9, -0.9], drop=0.9) + effects.tuned({ sprites: ['props/common/brick'], rate: 12, loop: false, duration: 1.5 }),
  ]) + kit.hidden + kit.plays(3, [kit.track('angle', [[0, 0], [0.4, -60], [2.2, -60], [3, -15]], on='scoop')]),
  kit.group('load', [brick([-0.05, 0.05], 12), brick([0.4, -0.1], -14), brick([0.2, 0.45], -6)], [1.55, -0.75]),
] } + kit.reports([0.2, 2]);
local backhoe = fleet.backhoe('Backhoe', [-9, site.entry[1]], shift=[0, ground - site.entry[1]], children=[loader])
                + site.drives(approach - 7, 40) + site.leadsCameraWhileDriven(lead);

local spotX = tipsAt - approach - 1;
local spot = kit.mark('spot', [spotX, site.entry[1]]) + kit.box([0.2, 3], [tipsAt - spotX, 0]) + kit.tagged('binItem')
             + { children: [site.tapTarget('color', 'tip', [tipsAt + 3.9 - spotX, 2])] };

local cone(name, x) = kit.picture(name, 'props/common/cone', [masonry.plot[0] + x, -3.1]) { order: kit.order.prop + 1, scale: 0.7 };

kit.scene(
  backdrop=backdrops.street(ground=ground, from=-24, to=3, road='concrete', behind=0.75, front=1.65),
  cameraAt=[approach + site.entry[0] + lead, 0],
  objects=[kit.group('street', [backhoe], [approach, 0]), spot] + masonry.objects + tidying.objects + [
    cone('leftCone', -2.85),
    cone('rightCone', 2.85),
    kit.mark('Stagehand') {
      Stagehand: { cues: [{ shown: ['Manager'], delay: 0.5, actions: 'Manager.Level8Start' }] + masonry.stagehand + tidying.stagehand },
    },
    hints.hand([hints.tap('spot/target/button')] + masonry.cues + tidying.cues + [site.driveOn]),
    site.canvas('Level9', [tidying.pedal], pedals=false),
  ] + site.manager(masonry.fields {
    CurrentTruck: 'street/Backhoe',
    // Only entries 0, 1 and 6 are used here.
    WorkingTrucks: ['street/Backhoe'] + std.repeat(['Mixer'], 5) + ['GarbageTruck'],
    OriginalItems: tidying.panels + masonry.delivered + masonry.gableBricks,
    Shadows: ['leftCone', 'rightCone'] + tidying.rewards,
    Garbage: 'Garbage',
  }),
)
