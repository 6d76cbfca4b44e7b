// The levels behind the gift boxes: one vehicle, one errand, and home to the boxes.
//
// Drag's rows do the work for anything named 'tractorCol'. It stops the vehicle at a gate named 'insectCol' or
// 'insectCol2', which shows Manager's OriginalItems 0 or 1; it wears down what is tagged 'mask' or 'money';
// and at 'insectCol3' it puts OriginalItems 1 away and ends the level.
local audio = import 'audio.libsonnet';
local drivers = import 'drivers.libsonnet';
local effects = import 'effects.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local home = { load: 'MainPage' };
local soakSeconds = 0.55;

{
  art(part): 'gifts/errands/' + part,

  // All but the actors: a list, to add to the scene's objects.
  staging(fields, controls, cues, tune='work'): [
    hints.hand(cues),
    ui.canvas([ui.homeButton(home)] + controls + [ui.levelUp(home, 'Manager.Replay')]),
    audio.sounds,
    audio.music(tune),
    { name: 'Manager', Manager: fields { LevelUp: 'Canvas/LevelUp' } },
  ],

  // The vehicle's nose meets it at `x`, and the controls go away.
  gate(name, x, actions=[]): kit.group(name + 'Gate', [kit.area(name, [0.4, 12])], [x + 0.2, 0]) {
    Stagehand: { cues: [{ gone: [name], actions: ['Manager.ButtonOff'] + actions }] },
  },
  // Ends the level once it is shown.
  finale(x): kit.area('insectCol3', [16, 12], [x, 0]) + kit.hidden,

  // A hidden hose with a nozzle to drag, 'NAME/tractorCol', whose child 0 is `burst`.
  hose(name, at, reach, sprite, burst, nozzle): kit.group(name, at=at, children=[
    kit.mark('line') { order: kit.order.dragged - 1, FuelHose: { sprite: sprite, to: 'tractorCol/hoseEnd', sag: 0.35 } },
    kit.group('tractorCol', [burst] + nozzle, reach) + kit.draggable([2.2, 1.6], [0.3, 0]) + kit.pulses,
  ]) + kit.hidden,

  // Things that give way to a nozzle stage by stage. Each is {at, stages: [objects], done: actions}; `next`
  // follows `delay` seconds after the last. `.targets` lists the stages for a hint.
  chores(name, chores, sound, next, delay=1.5):
    local path(i, n) = 'chore%d/stage%d' % [i, n];
    local stage(n, picture) = kit.group('stage%d' % n, [picture]) + kit.tagged('mask') + kit.box([1.2, 1.3]) + kit.closed
                              + kit.plays(soakSeconds, [], events=[{ time: soakSeconds, actions: { call: 'BoxCollider.enable', on: '.' } }])
                              + { hidden: n > 0 };
    local places = [[i, n] for i in std.range(0, std.length(chores) - 1) for n in std.range(0, std.length(chores[i].stages) - 1)];
    local paths = [path(p[0], p[1]) for p in places];
    local after(i, n) = if n + 1 < std.length(chores[i].stages) then [{ show: path(i, n + 1) }] else std.get(chores[i], 'done', []);
    kit.group(name, std.mapWithIndex(function(i, chore) kit.group('chore%d' % i, std.mapWithIndex(stage, chore.stages), chore.at), chores)) {
      order: kit.order.prop,
      AudioSource: { clip: sound },
      Stagehand: { cues: [{ gone: [path(p[0], p[1])], actions: [audio.play('.')] + after(p[0], p[1]) } for p in places]
                         + [{ gone: paths, delay: delay, actions: next }] },
      targets:: ['/%s/%s' % [name, each] for each in paths],
    },

  // Waves, and cheers after the action `cheer(path)`.
  friend(who, at):
    local figure = drivers.standing(who, who, at);
    figure { Animation: {
      playOnShow: true,
      clip: figure.clip('wave', 1.4, loop=true),
      clips: { cheer: figure.clip('cheer', 0.9, loop=true) },
    }, children+: [effects.hearts('hearts', [0, 2])] },
  cheer(path): [{ call: 'Animation.playClip', on: path, with: 'cheer' }, effects.play(path + '/hearts')],
}
