// News, and three recommended games. `panels` go on the first page; `readers` stay awake when it is hidden.
local kit = import 'kit/kit.libsonnet';
local promotion = import 'kit/promotion.libsonnet';
local ui = import 'kit/ui.libsonnet';

local news = kit.group('News', [
  promotion.card([380, 110]),
  ui.image('megaphone', 'ui/promotion/megaphone', [-188, 8], 0.9),
  ui.text('line', '', [30, 0], 24) { Text+: { box: [280, 100], wraps: true }, Group: {} },
], [410, 12]) { hidden: true, Image: { size: [400, 130], color: '#ffffff00' } } + ui.pressable('GameNews.viewAd');

local games = kit.group('Games', [
  promotion.slot(std.toString(i), [184, 104], { call: 'RecommendedGames.LoadAd', with: i }, at)
  for i in std.range(0, 2)
  for at in [[[-505, 150], [-280, 150], [-505, 10]][i]]
]);

local loading = ui.image('Loading', 'ui/promotion/wheel', [-280, 30])
                + kit.hidden + kit.plays(1.2, [kit.track('angle', [[0, 0], [1.2, -360]], ease='linear')], loop=true);

{
  panels: kit.group('outside', [news, games, loading]),

  readers(page):
    local on(name) = page + '/outside/' + name;
    local fades = kit.track('alpha', [[0, 0], [0.3, 1], [4.7, 1], [5, 0]], on=on('News/line'));
    kit.group('readers', [
      {
        name: 'GameNews',
        GameNews: { target: on('News'), ShowTXT: on('News/line') },
        Animator: { initial: 'line', states: { line: { length: 5, loop: true, tracks: [fades] } } },
      },
      { name: 'RecommendedGames', RecommendedGames: { targetSprite: on('Games/*'), Loading: on('Loading') } },
    ]),
}
