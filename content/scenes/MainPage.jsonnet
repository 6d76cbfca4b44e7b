// The menu of the six gift boxes.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local gifts = import 'kit/gifts.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';

local card(gift) = menus.card(gift.scene, 'workshop', click={ load: gift.scene }, things=[
  menus.showing(gift.vehicle, [5.2, 3.8], x=0.95),
  gifts.box('present', gift.paper, [-2.3, -0.45]) { order: 50, scale: 1.1 },
]);

kit.scene(backdrop=backdrops.orchard(ground=-2.9, from=0, to=0, front=99), objects=[
  ui.canvas([
    kit.group('gifts', menus.grid(std.map(card, gifts.all), shade=5), [0, -12]),
    ui.homeButton({ load: 'constructionSelection' }),
  ]),
  hints.hand([hints.tap('gifts/*')], idle=4),
  audio.music('menu'),
  effects.opening('opening'),
  menus.exitCanvas,
])
