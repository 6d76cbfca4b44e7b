// The picture menu behind the hub: a front page of six doors, of which three open on pages of their own.
local cards = import 'cards.libsonnet';
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local ui = import 'kit/ui.libsonnet';

local turn(from, to) = [{ show: to }, { hide: from }];
local tiles(list, shade=0) = kit.group('tiles', menus.grid(list, shade))
                             + kit.plays(0.3, [kit.track('scale', [[0, 0.85], [0.3, 1]], ease='outBack')]);

// Spreads its cards evenly over as few pages as hold them.
local section(name, list) =
  local count = std.ceil(std.length(list) / 6), each = std.ceil(std.length(list) / count);
  local pageName(n) = 'page%d' % n;
  local dot(n, open) = ui.image('dot%d' % n, 'ui/buttons/' + (if open then 'orange' else 'cream'), [46 * (n - (count - 1) / 2), -314], 0.21);
  local arrow(name, direction, x, from, to) = ui.arrow(name, direction, turn(pageName(from), pageName(to)), [x, 12], size=116);
  local page(n) = kit.group(pageName(n), [
    tiles(list[n * each:(n + 1) * each], shade=2 * n),
    if n > 0 then arrow('Left', 'left', -572, n, n - 1),
    if n < count - 1 then arrow('Right', 'right', 572, n, n + 1) + kit.pulses,
  ] + [dot(i, i == n) for i in std.range(0, count - 1)]) { hidden: n > 0 };
  kit.group(name, std.makeArray(count, page) + [ui.homeButton(turn(name, 'front'))]) + kit.hidden;

// Takes every tap on its tile until it is opened.
local lock = kit.group('lock', [ui.lock('padlock', [112, -84], size=96)]) { Image: { size: [330, 260], color: '#00000000' } } + ui.pressable('VendelAdScript.SaveOBect');

local front = kit.group('front', [
  tiles([
    cards.doors.levels(turn('front', 'levelPages')),
    cards.doors.sites(turn('front', 'sitePages')),
    cards.doors.jobs(turn('front', 'jobPages')),
    cards.doors.garage({ load: 'RepairingLevel' }),
    cards.doors.drivers({ load: 'DriverSelection' }, [lock]),
    cards.doors.gifts({ load: 'MainPage' }, [lock]),
  ]) { at: [0, -12] },
  ui.homeButton({ load: 'selection' }),
]);

// With no video to watch, the key opens the lock at once.
local keyPanel = ui.dialog('WatchVideoAd', size=[620, 380], children=[
  ui.image('padlock', 'ui/pictures/lock', [-140, 0], 2) + kit.plays(1.2, loop=true, tracks=[
    kit.track('angle', [[0.5, 0], [0.6, 8], [0.75, -8], [0.9, 6], [1, 0]]),
  ]),
  ui.actionButton('Open', 'gifts/box/key', at=[120, 0], colour='green', size=210, click=[
    'VendelAdScript.ShowRewardedVideo',
    'VendelAdScript.GiveReward',
    audio.play('unlocked'),
    effects.play('cheer'),
  ]) + kit.pulses,
  ui.button('Close', 'cross', { hide: 'WatchVideoAd' }, [295, 175], 'red', 104),
  kit.mark('VideoNotAvailable') + kit.hidden,
]);

kit.scene(backdrop=backdrops.site(ground=-2.9, from=0, to=0, front=99), objects=[
  ui.canvas([
    front,
    // `selection` wipes the store as it wakes, and the opened locks with it, so it sleeps until its buttons show.
    section('levelPages', cards.levels) { selection: {} },
    section('sitePages', cards.sites),
    section('jobPages', cards.jobs),
    keyPanel,
    effects.celebration('cheer') { order: keyPanel.order },
  ]),
  hints.hand([hints.tap(['Open', 'front/tiles/levels'])], idle=4),
  audio.music('menu'),
  audio.source('unlocked', 'sparkle'),
  effects.opening('opening'),
  menus.exitCanvas,
  {
    name: 'VendelAdScript',
    VendelAdScript: {
      WatchVideoAd: 'WatchVideoAd',
      VideoNotAvailable: 'VideoNotAvailable',
      locks: ['front/tiles/drivers/lock', 'front/tiles/gifts/lock'],
    },
  },
])
