// The end of both stories: the harvest is driven through the town to the market.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local load(i, what) = kit.picture('load%d' % i, 'loading/loads/' + what, [0.8 * i - 0.9, 0.25]) { scale: 0.8, angle: 6 - 6 * i };

local course = hauling.course(cargo=std.mapWithIndex(load, ['corn_sack', 'apple_basket', 'corn_sack']), stretches=[
  hauling.hurdles([
    [5, 0, 'cone'],
    [11, 2, 'barrier'],
    [18, 1, 'cone'],
    [25, 0, 'barrier'],
    [31, 2, 'cone'],
    [38, 1, 'barrel'],
    [45, 0, 'cone'],
    [51, 2, 'barrier'],
  ]),
  hauling.finish(57),
]);

local cheering(who, at, seconds) =
  local figure = drivers.standing(who, who, at);
  figure { Animation: { playOnShow: true, clip: figure.clip('cheer', seconds, loop=true) } };

local market = kit.group('market', at=hauling.endPlace, children=[
  cheering('bear', [3.9, 1.9], 1.3) { order: -60 },
  kit.picture('stall', 'hauling/road/stall', [3.9, 1.5]) { scale: 1.15 },
  cheering('girl', [1.5, 0.2], 1),
  cheering('rabbit', [3.2, -0.2], 0.9),
  cheering('fox', [5.8, 0.1], 1.1),
]) { order: kit.order.behind };

kit.scene(backdrop=hauling.road(backdrops.street, to=66), camera=hauling.camera, cameraAt=[-8, 0], objects=course.objects + [
  market,

  hints.hand(course.cues),
  ui.canvas([ui.homeButton('Manager.Home')] + course.controls + [ui.levelUp(home='Manager.Home', replay='Manager.Replay')]),
  audio.sounds,
  audio.music('work'),
  { name: 'Manager', Manager: course.fields { LevelUp: 'Canvas/LevelUp' } },
])
