// Asks a grown-up whether the game may show ads. It is the one scene that is meant to be read.
local ads = import 'kit/ads.libsonnet';
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';

local toTitle = { load: 'main' };

local answer(name, x, colour, shows, sign, handler) =
  local click = [handler, toTitle];
  ui.tile(name, [shows], click, [x, -20], colour) {
    children+: [ui.button('sign', sign, click, [0, -170], colour, 120) { order: 70 }],
  };

kit.scene(backdrop=backdrops.street(), objects=[
  { name: 'AdConsent', AdConsent: {} },
  audio.music('menu'),
  ui.canvas([
    ui.panel('board', size=[880, 590], at=[0, -10], children=[
      ui.text('question', 'Grown-ups: may the game show ads?', [0, 218], 40),
      ui.text('promise', 'They are only pictures. Nothing about your child is collected or sent.', [0, 162], 22),
      answer('Refuse', -195, 'red', ui.miniature(fleet.dumpTruck('truck', still=true), 0.5), 'cross', 'AdConsent.refuse'),
      answer('Allow', 195, 'green', ui.image('billboard', 'ui/promotion/billboard'), 'tick', 'AdConsent.allow'),
    ]),
    ui.homeButton(toTitle),
    ui.actionButton('Inspect', 'magnifier', 'AdConsent.inspect', ui.places.topRight, colour='steel', size=104),
  ]),
  menus.exitCanvas,
  ads.controller,
])
