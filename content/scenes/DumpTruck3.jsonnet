// The end of both stories: the harvest is driven through the town to the market.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local farm = import 'kit/farm.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local harvest(name, load) = kit.group(name, [
  kit.picture('load%d' % i, 'loading/loads/' + load, [0.8 * i - 0.9, 0.45]) { scale: 0.85, angle: 6 - 6 * i }
  for i in std.range(0, 2)
]);
local cargo = [harvest('corn', 'corn_sack'), harvest('apples', 'apple_basket') + kit.hidden];
local inBed(name) = 'DumpTruck/bed/cargo/' + name;

local course = hauling.course(cargo=cargo, stretches=[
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

local cheering(who, at, seconds) = farm.onlooker(who, who, at, 'cheer', seconds) { order: 0 };
local balloons(at) =
  kit.picture('balloons', 'hauling/road/balloons', at)
  + kit.plays(3, [kit.track('angle', [[0, -4], [1.5, 4], [3, -4]])], loop=true);

local market = kit.group('market', at=hauling.endPlace, children=[
  kit.picture('square', 'hauling/road/square', [4.3, 1.1]) { order: -70 },
  balloons([1.75, 2.6]) { order: -1 },
  balloons([5.85, 2.3]) { order: -1 },
  cheering('bear', [3.9, 1.9], 1.3) { order: -60 },
  kit.picture('stall', 'hauling/road/stall', [3.9, 1.5]) { scale: 1.15 },
  cheering('girl', [1.5, 0.2], 1),
  cheering('rabbit', [3.2, -0.2], 0.9),
  cheering('fox', [5.8, 0.1], 1.1),
]) { order: kit.order.behind };

local street = hauling.road(backdrops.street, to=66);
local levelUp = ui.levelUp(home='Manager.Home', replay='Manager.Replay');

kit.scene(backdrop=street, camera=hauling.camera, cameraAt=[-8, 0], objects=course.objects + [
  market,
  farm.stagehand(visits=[farm.visit(farm.applePage, farm.swap(inBed('corn'), to=inBed('apples')))]),

  hints.hand(course.cues),
  ui.canvas([ui.homeButton('Manager.Home')] + course.controls + [levelUp]),
  audio.sounds,
  audio.music('work'),
  { name: 'Manager', Manager: course.fields { LevelUp: 'Canvas/LevelUp' } },
])
