// Six friends wait by the truck; the one who is tapped climbs in, and drives in the garage's race.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';

local numbers = std.range(0, std.length(drivers.names) - 1);

// The window has no room for both: a seat brings its own cab, without the eyes.
local sheet = fleet.byName.dumpTruck.sheet;
local window = [1.24, 1.9];
local seat(n) = kit.group('seat%d' % n, at=window, children=[
  kit.picture('cab', sheet.part.cab.sprite, [sheet.part.cab.at[axis] - window[axis] for axis in [0, 1]]),
  drivers.seated('driver', n, scale=0.62) + kit.popsIn(0.62),
  effects.hearts('hearts', [0, 0.8]) + effects.onShow,
]) + { order: std.find('lids', sheet.parts)[0] + 1, Stagehand: { cues: [{ shown: ['.'], actions: { show: 'Canvas/Next' } }] } };

local truck = fleet.dumpTruck('truck', [-0.3, -0.85], mover=false, children=['tyres'] + std.map(seat, numbers)) { scale: 1.25 };

local stand(n) =
  local figure = drivers.standing(std.toString(n), n);
  kit.group('stand%d' % n, at=[1.72 * n - 5.2, -3.25], children=[
    figure + kit.tappable([1.5, 2.1], [0, 1]) + kit.tagged('Player') + {
      Animation: { playOnShow: true, clip: figure.clip('wave', 1.4 + 0.13 * n, loop=true) },
    },
  ]) { order: kit.order.prop };
local waiting = ['stand%d/%d' % [n, n] for n in numbers];

kit.scene(backdrop=backdrops.site(ground=-3.2, from=0, to=0, behind=2.8, front=99), objects=[truck] + std.map(stand, numbers) + [
  ui.canvas([
    ui.homeButton({ call: 'selection.LoadNextLevel', scene: 'constructionSelection' }),
    ui.nextButton({ call: 'selection.LoadNextLevel', scene: 'RepairingLevel' }) + kit.pulses + kit.hidden,
  ]),
  hints.hand([hints.tap(['Canvas/Next'] + waiting)], idle=3),
  audio.music('menu'),
  audio.source('driverSound', 'horn'),
  effects.opening('opening'),
  menus.exitCanvas,
  { name: 'selection', selection: { Trucks: ['truck'], Drivers: waiting, driverSound: 'driverSound' } },
])
