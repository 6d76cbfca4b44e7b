// The measures that all the field's tasks share.
local backdrops = import 'kit/backdrops.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local kit = import 'kit/kit.libsonnet';

{
  local stage = self,

  camera: 4.2,
  ground: -2.3,

  // A drive's clip lasts as long as the bar takes to fill, with the dash that LevelsManagers puts in.
  driveSeconds: 57.25,
  dashTime: 13.5,
  speed: 1.7,
  distance: self.speed * self.driveSeconds,

  plus(a, b): [a[0] + b[0], a[1] + b[1]],
  minus(a, b): [a[0] - b[0], a[1] - b[1]],

  backdrop(name, place, road, to=0, behind=1.45, front=1.3):
    backdrops[place](camera=stage.camera, ground=stage.ground, from=0, to=to, road=road, behind=behind, front=front)
    + { name: name },

  farmer(name, who, at, move='wave'):
    local figure = drivers.standing(name, who, at);
    figure { order: kit.order.behind, Animation: { playOnShow: true, clip: figure.clip(move, 1.4, loop=true) } },

  // A Stagehand cue: while `prop` is part of the task, `place` stands in for the usual backdrop.
  setIn(place, prop=place): { shown: [prop], actions: [{ show: place }, { hide: 'cornfield' }] },
}
