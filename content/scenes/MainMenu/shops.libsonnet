// The three pages on the way to a race, and what shows when the coins are short.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local pages = import 'kit/race/pages.libsonnet';
local trucks = import 'kit/race/trucks.libsonnet';
local ui = import 'kit/ui.libsonnet';

// A first race pays about 100,000, and each one after it about 35,000.
local levelPrices = [0, 5000, 10000, 20000, 30000, 40000];
local truckPrices = [2000 * vehicle.number for vehicle in fleet.byNumber];
local upgradePrices = [1000, 3000, 6000, 10000];
assert std.length(upgradePrices) == trucks.upgradeLevels;

local purse = ui.counter('purse', 'coin', [490, 286]);
local cardGap = 440;

// A row of cards that slides under the middle of the stage. `type` is the shop's behaviour, and
// `card(number, click, at)` makes one entry.
local shop(name, type, from, next, prices, card) =
  local numbers = std.range(0, std.length(prices) - 1);
  local kind = if type == 'LevelSelect' then { field: 'levelSelect', setter: '.SetLevelID' }
  else { field: 'carSelect', setter: '.SetCarID' };
  local entry(n) = card(n, [{ call: type + kind.setter, with: n }, { call: type + '.Buy', with: n }], [cardGap * n, 0]) {
    CurrentSelected: { id: n, centerPoint: 'middle', [kind.field]: name },
    children+: [kit.group('lock', [
      if prices[n] == 0 then ui.image('present', 'ui/pictures/gift', [125, 98]) else ui.lock('padlock', [125, 98], size=84) { order: 0 },
      ui.counter('price', 'coin', [0, -128]) { scale: 0.8, children: [super.children[0], super.children[1] { Text+: { text: '%d' % prices[n] } }] },
    ]) { order: 70 }],
  };
  local slide(direction, sign) = ui.arrow(
    'Slide' + direction, direction, { call: 'ScrollView.glideBy', with: -sign * cardGap }, [sign * 230, -250], size=124
  );
  pages.page(name, from, [
    purse,
    ui.rays('middle', [0, 40], 1.25) + kit.plays(4, [kit.track('angle', [[0, 0], [4, -30]], ease='linear')], loop=true),
    kit.group('list', [kit.group('cards', std.map(entry, numbers))], [0, 30]) {
      Image: { size: [1280, 390], color: '#ffffff00' },
      ScrollView: { content: 'cards', travel: cardGap * (std.length(prices) - 1) },
    },
    slide('left', -1),
    slide('right', 1),
    ui.button('Choose', 'tick', type + '.Select', [0, -250], 'green', 150),
  ]) {
    [type]: {
      CoinsTXT: 'purse/number',
      priceList: prices,
      levelTexts: ['cards/%d/lock/price/number' % n for n in numbers],
      locks: ['cards/%d/lock' % n for n in numbers],
      shop: 'TooDear',
      currentMenu: '.',
      nextMenu: next,
      bought: [effects.play('Bought'), audio.play('Bought')],
    },
  };

local upgrades = [
  { name: 'Engine', texts: 'Torque', icon: 'race/menu/engine', colour: 'orange' },
  { name: 'Speed', texts: 'Speed', icon: 'race/menu/dial', colour: 'blue' },
  { name: 'Suspension', texts: 'Suspension', icon: 'race/menu/spring', colour: 'purple' },
  { name: 'Fuel', texts: 'Fuel', icon: 'race/track/fuel', colour: 'yellow' },
];
local stall(i, upgrade) = ui.panel(upgrade.name, [
  ui.actionButton('Buy', ui.image('picture', upgrade.icon, scale=0.66), 'Upgrade.%sUpgrade' % upgrade.name, [0, 50], colour=upgrade.colour, size=140),
  ui.progressBar('bar', [0, -46]) { scale: [0.38, 0.55], children: super.children[:1] },
  ui.text('level', '', [0, -74], 19),
  ui.text('price', '', [0, -102], 28),
], [-500 + 232 * i, -175], 'tray', [218, 300]);
local stallFields(upgrade) =
  local key = std.asciiLower(upgrade.name);
  {
    [key + 'Price']: upgradePrices,
    [key + 'Bar']: upgrade.name + '/bar',
    [upgrade.texts + 'TXT']: upgrade.name + '/level',
    ['price%sTXT' % upgrade.texts]: upgrade.name + '/price',
  };

local workshop = pages.page('Upgrades', 'TruckShop', [
  purse,
  ui.rays('rays', [-150, 150], 1.1),
  kit.group('pictures', [pages.fitted(v, [470, 290]) + kit.hidden for v in fleet.byNumber], [-150, 10]),
  kit.group('stalls', std.mapWithIndex(stall, upgrades)) { order: 60 },
  (import 'switch.libsonnet')('Assistance', 'ui/pictures/heart', 'Upgrade.SetControll', [540, 150]),
  ui.actionButton('Race', 'flag', ['Upgrade.StartGame', 'RaceEntry.Enter'], [490, -190], colour='green', size=200) + kit.pulses,
]) {
  AudioSource: {},
  Upgrade: std.foldl(function(all, upgrade) all + stallFields(upgrade), upgrades, {
    CoinsTXT: 'purse/number',
    pictures: 'pictures/*',
    Shop: 'TooDear',
    Buy: 'sparkle',
    Caution: 'bump',
    audioSource: '.',
    ControllAsist: 'Assistance',
    bought: effects.play('Bought'),
  }),
};

// Choosing with the tick leaves a page showing, so each page puts away the one before it.
local replaces(page) = kit.plays(0.1, [], events=[{ time: 0, actions: { hide: page } }]);

[
  shop('LevelShop', 'LevelSelect', 'Front', 'TruckShop', levelPrices, function(n, click, at) pages.levelCard(n, click, at) { scale: 1.2 }),
  shop('TruckShop', 'CarSelect', 'LevelShop', 'Upgrades', truckPrices, function(n, click, at) pages.truckCard(fleet.byNumber[n], click, at, 1) { scale: 1.12 }) + replaces('LevelShop'),
  workshop + replaces('TruckShop'),
  effects.celebration('Bought', [0, 60]) { order: 450, AudioSource: { clip: 'gift' } },
  ui.dialog('TooDear', [
    ui.image('piggy', 'race/menu/piggy', [0, 55], 1.25),
    ui.button('Close', 'tick', { hide: 'TooDear' }, [0, -125], 'green', 130),
  ], [480, 470]),
]
