// The title: the fleet at work under the game's name.
local ads = import 'kit/ads.libsonnet';
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local menus = import 'kit/menus.libsonnet';
local promotion = import 'kit/promotion.libsonnet';
local ui = import 'kit/ui.libsonnet';

local sheet = import 'art/ui/logo.json';
local letters = ['t1', 'i', 'p1', 'p2', 'e', 'r', 't2', 'o', 'w', 'n'];

// A hop runs along the letters, and the wheel takes a turn.
local logo =
  local hop(i) =
    local y = sheet.part[letters[i]].at[1], time = 0.6 + 0.09 * i;
    kit.track('y', [[time, y], [time + 0.18, y + 0.2], [time + 0.36, y]], on=letters[i]);
  local turn = kit.track('angle', [[1.1, 0], [2.4, -360]], on='o');
  kit.group('logo', [kit.picture(id, sheet.part[id].sprite, sheet.part[id].at) for id in sheet.parts], [0, 1.9])
  + { scale: 0.72, order: kit.order.foreground }
  + kit.plays(3.5, std.makeArray(std.length(letters), hop) + [turn], loop=true);

local ground = -2.75;

// When play is pressed it backs up, then races off.
local truck =
  local x = -4.25;
  local body = fleet.dumpTruck('DumpTruck', mover=false);
  local run(from, perUnit) = [[0, from], [0.45, from - 0.35 * perUnit], [1.9, from + 13 * perUnit]];
  kit.group('truck', [body { scale: 0.8, vibration: {} }], [x, ground - 0.15]) {
    order: 60,
    AudioSource: { clip: 'horn' },
    Animation: { clip: { length: 1.9, tracks: [kit.track('x', run(x, 1), ease='inQuad')] + [
      kit.track('angle', run(0, -130), on='DumpTruck/' + body.path(wheel.id), ease='inQuad')
      for wheel in fleet.byName.dumpTruck.wheels
    ] } },
  };

// Its bucket bites every three seconds, just as the earth flies.
local digger =
  local body = fleet.excavator('Digger', [5.15, ground + 0.1], mover=false);
  body {
    scale: [-0.7, 0.7],
    Animator: {
      initial: 'bite',
      states: { bite: body.clip('dig', 1.65, span=[0.45, 1]), reach: body.clip('dig', 1.35, span=[0, 0.45]) },
      transitions: [{ from: 'bite', to: 'reach', atEnd: true }, { from: 'reach', to: 'bite', atEnd: true }],
    },
  };

local play = ui.button('Play', 'play', at=[0, -72], colour='green', size=196, click=[
  'mainManger.GoToSlection',
  audio.play('truck'),
  effects.play('cheer'),
  { call: 'Animation.play', on: 'truck' },
  { call: 'Animation.play', on: 'leave' },
  { hide: 'Hint' },
]);

kit.scene(backdrop=backdrops.street(ground=ground, road='dirt', behind=1.15, front=99), objects=[
  { name: 'mainManger', mainManger: { hole: 'hole', bgSound: 'Music' } + ui.soundFaces },
  audio.music('menu'),
  truck,
  digger,
  kit.picture('heap', 'props/common/heap_small', [2.8, ground - 0.1]) { order: 55 },
  effects.clods('hole', [2.8, ground + 0.4]) { scale: 0.8 },
  logo,
  effects.celebration('cheer', [0, -0.7]),
  ui.canvas([
    play + kit.pulses,
    ui.actionButton('Race', 'flag', 'mainManger.Race', [-142, -268], colour='red', size=124),
    ui.actionButton('Assembly', 'puzzle', 'mainManger.washing', [0, -268], colour='blue', size=124),
    ui.actionButton('Plaza', 'plaza', 'mainManger.PlazaMaking', [142, -268], colour='orange', size=124),
    ui.soundButton('mainManger.SoundSwitch'),
    // For grown-ups, so pale and out of the way.
    ui.button('Rate', 'star', 'mainManger.rateUs', [-572, 292], 'steel', 100),
    ui.button('MoreGames', 'more', 'mainManger.moreGames', [-458, 292], 'steel', 100),
    ads.choices([-344, 292], makeRoom=[kit.track('y', [[0, 1.72]], on='/logo'), kit.track('scale', [[0, 0.62]], on='/logo')]),
  ]),
  hints.hand([hints.tap('Play')], idle=4),
  menus.leaving('leave', after=2),
  menus.exitCanvas,
  ads.controller,
  promotion.canvas,
])
