// Ads. None of this is seen unless the settings name a folder of pictures.
//
//   ads.controller     at the top of a scene; the first lasts for the whole run
//   ads.choices(at)    on a canvas: a grown-up's small button to the consent scene
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local stage = [1280, 720];

// While it shows, the stage makes room for it above, so it covers nothing of the game. It takes no touch.
local banner = ui.canvas(name='BannerCanvas', children=[{
  name: 'Banner',
  at: [0, stage[1] / 2],
  hidden: true,
  Image: { size: [stage[0], 48], pivot: [0.5, 0], keepsShape: true },
}]) { order: -1, Canvas+: { aboveStage: true } };

local fullScreen = kit.group('FullScreenAd', [
  ui.veil() { Image+: { color: '#3b2a4a' } },
  { name: 'poster', Image: { size: stage, keepsShape: true }, Button: { click: 'AdService.click', squash: 0 } },
  ui.image('tag', 'ui/promotion/tag', [-584, 318], 1.3),
  ui.button('CloseAd', 'cross', 'AdService.close', [545, 265], 'red', 140) + kit.pulses,
]) + kit.hidden;

local inspector = ui.dialog('Inspector', size=[940, 360], children=[
  ui.text('report', '', size=26) { Text+: { box: [820, 280], align: 'left', wraps: true } },
  ui.button('CloseInspector', 'cross', { hide: 'Inspector' }, [450, 160], 'red'),
]);

{
  controller: kit.group('OrvaneTriskoController', [
    banner,
    ui.canvas([fullScreen, inspector], 'AdCanvas') { order: 900 },
  ]) {
    OrvaneTriskoController: {},
    RealTime: {},
    AdService: {
      banner: 'BannerCanvas/Banner',
      fullScreen: 'AdCanvas/FullScreenAd',
      poster: 'AdCanvas/FullScreenAd/poster',
      inspector: 'AdCanvas/Inspector',
      report: 'AdCanvas/Inspector/board/report',
    },
  },

  // `makeRoom` are tracks that move things out of the button's way.
  choices(at, makeRoom=[]): kit.group('AdConsent', [
    ui.button('AdChoices', 'gear', 'AdConsent.ask', at, 'steel', 100) + kit.hidden + kit.plays(0.1, makeRoom),
  ]) { AdConsent: { withAds: 'AdChoices' } },
}
