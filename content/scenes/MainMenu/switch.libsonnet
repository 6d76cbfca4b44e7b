// A Toggle: a round button with a picture, and a tick while it is on.
local ui = import 'kit/ui.libsonnet';

function(name, sprite, change, at)
  local button = ui.actionButton(name, ui.image('picture', sprite, scale=0.62), at=at, colour='steel', size=112);
  local tick = ui.button('on', 'tick', at=[42, -40], colour='green', size=52) { Button: null, AudioSource: null };
  button { Button: null, Toggle: button.Button { mark: 'on', change: change }, children+: [tick] }
