// The race menu: a level, then a truck, which is put together before it races.
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local pages = import 'kit/race/pages.libsonnet';
local ui = import 'kit/ui.libsonnet';

local cell(n, columns, first, step) = [first[0] + step[0] * (n % columns), first[1] - step[1] * std.floor(n / columns)];

pages.scene([
  {
    name: 'MenuManager',
    MenuManager: { Menu: 'Menu', tempImage: 'tempImage', LevelSelection: 'levels', TruckSelection: 'trucks' },
  },
  ui.canvas([
    kit.group('Menu', [
      ui.image('arch', 'race/track/finish', [0, -230], 1.08) { order: -70 },
      pages.lineUp([['blueCar', -370], ['dumpTruck', 380]]),
      { name: 'tempImage', at: [470, 200], Image: { size: [240, 240], color: '#ffffff00' } },
      ui.homeButton({ load: 'main' }),
      ui.button('Start', 'play', [{ show: 'levels' }, { hide: 'Menu' }], [0, -10], 'green', 210) + kit.pulses,
      ui.actionButton('Shops', 'coin', 'MenuManager.Home', [0, -245], size=140),
    ]),
    pages.page('levels', 'Menu', [
      pages.levelCard(n, 'MenuManager.SelectLevel', cell(n, 3, [-384, 88], [384, 268])) { scale: 1.1 }
      for n in std.range(0, pages.levels - 1)
    ]),
    pages.page('trucks', 'levels', [
      pages.truckCard(v, 'MenuManager.SelectTruck', cell(v.number, 6, [-520, 128], [208, 180]), 0.59)
      for v in fleet.byNumber
    ]),
  ]),
  hints.hand([hints.tap(['Start', 'levels/0', 'trucks/0'])], idle=3),
])
