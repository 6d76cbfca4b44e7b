// Pictures of other games. All of it stays out of sight until a picture has arrived.
//
//   promotion.canvas                        the title's two slots; it lasts for the whole run
//   promotion.exitRow, .exitFeeds(dialog)   three slots for a dialog, and what fills them while it is hidden
//   promotion.slot(name, size, click, at)   one framed picture, for code to fill and show
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local stretched(part, size, margin) = ui.image(part, 'ui/promotion/' + part) {
  Image+: { size: [length + margin for length in size], border: 30 },
};
local card(size) = stretched('card', size, 12);
local frame(size) = stretched('frame', size, 22);
local tag(size) = ui.image('tag', 'ui/promotion/tag', [14 - size[0] / 2, size[1] / 2], 0.8);

local picture(name, size, click) =
  { name: name, hidden: true, Image: { size: size, keepsShape: true } } + ui.pressable(click);

local slot(name, size, click, at=[0, 0]) =
  picture(name, size, click) { at: at, children: [card(size) { order: -1 }, frame(size), tag(size)] };

local opens(feed) = { call: 'SmallAd.ShowAdGame', on: feed };
local panel(name, image, at) = kit.group(name, [image], at) { smartBannerScript: { tempImage: image.name } };
local feeds(image) = { SmallAd: { BigAdImage: image } };

local small = panel('AdPanel', slot('SmallAd', [224, 126], opens('..')), [470, 84]) + feeds('SmallAd');

// Its own picture is the card, which is clear until there is something to put on it.
local big =
  local size = [288, 162];
  // It reaches well beyond its rim, because a near miss would leave the game.
  local close = ui.button('Dismiss', 'cross', { hide: 'AdPanelPBBig' }, [size[0] / 2 - 6, 6 - size[1] / 2], 'steel', 72) {
    Image+: { reach: 18 },
  };
  panel('AdPanelPBBig', picture('BigBanner', size, opens('..')), [-460, 132]) + feeds('BigBanner') + {
    Image: card(size).Image { color: '#ffffff00' },
    children+: [kit.group('trimmings', [frame(size), tag(size), close]) + kit.hidden],
  };

local exitSuffixes = ['', '2', '3'];

{
  slot: slot,
  card(size): kit.group('card', [card(size), frame(size)]),

  canvas: ui.canvas(name='smartBannerCanvas', children=[
    kit.group('first', [kit.group('panel', [small, big])]),
    kit.group('second', [kit.mark('panel')]),
  ]) { order: 1, smartBannerCanvas: {} },

  exitRow: kit.group('others', [
    local suffix = exitSuffixes[i];
    panel('AdPanelpBigExit' + suffix, slot('ExitAd' + suffix, [192, 108], opens('feeds/game' + suffix)), [240 * (i - 1), 0])
    for i in std.range(0, 2)
  ], [0, -272]) { order: 2 },
  exitFeeds(dialog): kit.group('feeds', [
    kit.mark('game' + suffix) + feeds('%s/others/AdPanelpBigExit%s/ExitAd%s' % [dialog, suffix, suffix])
    for suffix in exitSuffixes
  ]),
}
