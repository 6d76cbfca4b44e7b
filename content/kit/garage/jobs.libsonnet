// The repair jobs, each a close-up on the bench. A job is
//   icon     its picture on an issue circle, a unit across
//   steps    the children of its root, in the order in which the controllers count them
//   cues     for the root's Stagehand
//   hints    for the hand; like the cues, their paths start at the root
//   mended   what the child sees for a moment once the root is hidden
local effects = import 'kit/effects.libsonnet';
local kit = import 'kit/kit.libsonnet';
local parts = import 'parts.libsonnet';
local vehicles = import 'vehicles.libsonnet';

local benchSheet = import 'art/garage/bench.json';

local all = (import 'machine_jobs.libsonnet') + (import 'body_jobs.libsonnet');
local names = std.objectFields(all);
local root(name) = '/Garage/jobs/%s/job' % name;

// The vehicle whose part this is looks on through the window.
local onlookers = [vehicles.small(vehicle, 0.39) + kit.hidden for vehicle in vehicles.all];

local bench = kit.group('Bench', [
  parts.piece(benchSheet, 'wall'),
  kit.group('window', onlookers, benchSheet.part.window.at),
]) { order: parts.wallOrder, hidden: true } + parts.cues([
  parts.whenShown(vehicles.path(vehicle), { show: 'window/' + vehicle.key })
  for vehicle in vehicles.all
]);

// What the bench covers.
local bay = vehicles.each('rig') + ['/Garage/Canvas/bay', '/Backdrop'];
local bars = [parts.washBar, parts.repairBar];

local place(name) = kit.group(name, [
  kit.group('job', all[name].steps) + kit.hidden + parts.cues(std.get(all[name], 'cues', [])),
  kit.group('mended', all[name].mended + [
    effects.twinkles('gleam', [-0.5, -0.4], [5.5, 4]) + effects.tuned({ rate: 16 }),
    kit.picture('star', 'ui/prize/star', parts.onBench) + kit.popsIn(1.15),
  ]) + kit.hidden,
]) + parts.cues([
  parts.whenShown('job', [{ show: 'Bench' }, { hide: bay }]),
  parts.whenGone('job', [{ show: 'mended' }, { hide: bars }] + std.map(parts.empty, bars)),
  parts.whenGone('job', [{ hide: ['mended', 'Bench'] }, { show: bay }, 'WashingManager.reopenIssueCircles'], delay=2),
]);

local from(name, paths) =
  [if std.startsWith(path, '/') then path else root(name) + '/' + path for path in paths];

{
  all: all,
  root: root,
  object: kit.group('jobs', [bench] + std.map(place, names)) { order: 180 },
  hints: [
    cue { targets: from(name, cue.targets), to: from(name, cue.to) }
    for name in names
    for cue in all[name].hints
  ],
}
