// The race shops: coins open levels, buy trucks and upgrade them.
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local pages = import 'kit/race/pages.libsonnet';
local ui = import 'kit/ui.libsonnet';
local news = import 'news.libsonnet';
local settings = import 'settings.libsonnet';
local shops = import 'shops.libsonnet';

local opens(page) = [{ show: page }, { hide: 'Front' }];

pages.scene([
  { name: 'RaceEntry', RaceEntry: {} },
  news.readers('Canvas/Front'),
  ui.canvas([
    kit.group('Front', [
      pages.lineUp([['tractor', -330], ['fireEngine', 350]]),
      ui.image('trophy', 'race/menu/trophy', [0, 175], 1.1)
      + kit.plays(2.4, [kit.track('angle', [[0, -6], [1.2, 6], [2.4, -6]])], loop=true),
      ui.homeButton({ load: 'main' }),
      ui.button('OpenSettings', 'gear', opens('Settings'), ui.places.topRight, 'purple', 104),
      ui.button('Start', 'play', opens('LevelShop'), [0, -50], 'green', 200) + kit.pulses,
      ui.actionButton('FreeRace', 'flag', { load: 'LevelSelection' }, [0, -260], colour='red', size=130),
      news.panels,
    ]),
    settings,
  ] + shops),
  hints.hand([
    hints.tap(['TooDear/board/Close', 'Front/Start', 'Upgrades/Race']),
    hints.tap(['TruckShop/list/cards/0', 'LevelShop/list/cards/0']),
  ], idle=4),
])
