// What every building site has, all of it wired to the object 'Manager'.
local audio = import 'audio.libsonnet';
local effects = import 'effects.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

{
  local site = self,

  // Where Manager puts the first vehicle's root.
  entry: [-4.83, -1.2],

  // Home, the pedals, the bar and the level-up panel; `next` is the scene that follows.
  canvas(next, more=[], pedals=true): ui.canvas([
    ui.homeButton('Manager.Home'),
    ui.pedal('Forward', 'right', 'Manager.moveForward', 'Manager.zeroVelocity') { hidden: !pedals },
    ui.pedal('Backward', 'left', 'Manager.moveBackward', 'Manager.zeroVelocity') { hidden: !pedals },
    ui.progressBar('StatusSlider') + kit.hidden,
  ] + more + [ui.levelUp('Manager.Home', 'Manager.Replay', { call: 'Manager.Next', scene: next })]),
  driveOn: hints.hold('Canvas/Forward'),

  // The controller with its effect and sounds: a list, to add to the scene's objects.
  manager(fields, sounds={}): [
    effects.celebration('FullScreenEffect') { order: kit.order.hint - 10 },
    audio.sounds { sources+: { pouringsound: audio.looping('pour'), RollerSound: audio.once('crusher') } + sounds },
    audio.music('work'),
    {
      name: 'Manager',
      Manager: {
        ControlButton: ['Canvas/Forward', 'Canvas/Backward'],
        StatusSlider: 'Canvas/StatusSlider',
        LevelUp: 'Canvas/LevelUp',
        FullScreenEffect: 'FullScreenEffect',
      } + fields,
    },
  ],

  // Mixins for a vehicle.
  drives(from, to, speed=0.07): { CarController+: { speed: speed, isRestricted: true, MinValue: from, MaxValue: to } },
  leadsCamera(lead, pace=0.15): { Follower+: { target: '.', carried: '/Main Camera', lead: lead, pace: pace } },
  // The same only while the pedals show, so that Manager can move the camera in between.
  leadsCameraWhileDriven(lead): site.leadsCamera(lead) { Follower+: { enabled: false } }
                                + site.whileShown('/Canvas/Forward', 'Follower'),

  // Mixin: the object's `component` is enabled as `path` comes into view, and disabled as it leaves.
  whileShown(path, component): {
    Stagehand+: { cues+: [
      { shown: [path], actions: { call: component + '.enable', on: '.' } },
      { gone: [path], actions: { call: component + '.disable', on: '.' } },
    ] },
  },
  // Mixin: a clip that moves on only while `path` is showing.
  playsWhileShown(path, length, tracks): kit.plays(length, tracks) { Animation+: { enabled: false } }
                                         + site.whileShown(path, 'Animation'),

  // A spot's hidden first child, which holds a round button in the world: 'target/button'.
  tapTarget(tag, picture, at): kit.group('target', [
    kit.picture('button', 'ui/buttons/orange') + kit.tappable([1.7, 1.7]) + kit.tagged(tag) + kit.pulses + {
      children: [kit.picture('socket', 'ui/buttons/socket', [0, 0.01]), kit.picture('picture', ui.spriteOf(picture))],
    },
  ], at) + kit.hidden + kit.popsIn() + { order: kit.order.foreground },

  // A parent for an object that Manager moves to the local point `lands`, which makes that point `at`.
  landing(object, lands, at, from=[0, 8], scale=1): kit.group(object.name + 'Place', [
    object { at: [lands[0] + from[0], lands[1] + from[1]] },
  ], [at[0] - scale * lands[0], at[1] - scale * lands[1]]) { scale: scale },

  // A hidden hand tool that throws drops of `colour` while it is over the object named `layer`.
  rubTool(name, sprite, layer, colour, scale=1.3): kit.group(name, [
    effects.pour('drops', colour, drop=0.7) + effects.tuned({ rate: 16, area: [1, 0.6] }) + effects.waits + { order: -1 },
    kit.group('grip', [kit.picture('picture', sprite) { scale: scale }]) + kit.pulses,
  ]) + kit.draggable([1.7, 1.7]) + kit.hidden + {
    Contact: { rules: [
      { name: layer, actions: effects.play('drops') },
      { name: layer, when: 'exit', actions: { call: 'ParticleSystem.stop', on: 'drops' } },
    ] },
  },
}
