// The measures that all the field's tasks share.
local backdrops = import 'kit/backdrops.libsonnet';
local farm = import 'kit/farm.libsonnet';

{
  local stage = self,

  camera: 4.2,
  ground: -2.3,

  // A drive's clip lasts as long as the bar takes to fill, with the dash that LevelsManagers puts in.
  driveSeconds: 57.25,
  dashTime: 13.5,
  speed: 1.7,
  distance: self.speed * self.driveSeconds,

  backdrop(name, place, road, to=0, behind=1.45, front=1.3):
    backdrops[place](camera=stage.camera, ground=stage.ground, from=0, to=to, road=road, behind=behind, front=front)
    + { name: name },

  // A Stagehand cue: while `prop` is part of the task, `place` stands in for the usual backdrop.
  setIn(place, prop=place): { shown: [prop], actions: farm.swap('cornfield', to=place) },
}
