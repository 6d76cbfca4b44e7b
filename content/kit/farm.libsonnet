// What the farm's scenes share: which visit of the story this is, and the people who watch.
//
//   farm.stagehand(visits=[farm.visit(farm.applePage, farm.swap('field', to='orchard'))])
//   farm.onlooker('Farmer', 'girl', [3, -1], 'cheer')
local drivers = import 'drivers.libsonnet';
local kit = import 'kit.libsonnet';

{
  // The stored keys that tell a visit.
  applePage: { Turn2: 1 },
  tendingCorn: { Turn: 7 },

  stagehand(visits=[], cues=[]): { name: 'Stagehand', Stagehand: { visits: visits, cues: cues } },
  visit(keys, actions): { keys: keys, actions: actions },
  swap(from, to): [{ hide: from }, { show: to }],

  // `move` is 'wave' or 'cheer', over and over.
  onlooker(name, who, at, move='wave', seconds=1.5):
    local figure = drivers.standing(name, who, at);
    figure { order: kit.order.behind, Animation: { playOnShow: true, clip: figure.clip(move, seconds, loop=true) } },
}
