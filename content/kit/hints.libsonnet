// The hand that shows what to do next. A scene lists its cues once, at the top of its tree, and needs no logic:
//
//   hints.hand([
//     hints.drag('sacks/*', to='DumpTruck/bed'),
//     hints.drag('pieces/*', to='slots/*') + hints.byName,
//     hints.rub('sponge', over='mud/*') + hints.during('washing'),
//     hints.hold('Canvas/Forward') + hints.unless('Canvas/Tip'),
//     hints.tap(['Canvas/Dig', 'Canvas/Tip']) + hints.pulsing,
//   ])
//
// The hand acts out the first cue that can be done now: its target is on the stage, uncovered, takes a touch
// and, if it has to travel, is not locked; its destination is shown, with its collider (if any) enabled.
// The hand leaves while a finger is down and returns after `idle` seconds. Wherever a path goes, a list or
// 'parent/*' may go too.
local kit = import 'kit.libsonnet';

local sprite(part) = 'ui/hints/' + part;
local list(paths) = if std.isArray(paths) then paths else [paths];
local cue(gesture, targets, to=[]) = { gesture: gesture, targets: list(targets), to: list(to) };

{
  hand(cues, idle=1.2, name='Hint'): {
    name: name,
    order: kit.order.hint,
    scale: 0.01,
    Canvas: {},
    Hint: { cues: cues, idle: idle } + { [part]: sprite(part) for part in ['hand', 'ripple', 'dot', 'glow', 'ring'] },
  },

  tap(targets): cue('tap', targets),
  hold(targets): cue('hold', targets),
  // With no `to`, a swipe to the left.
  drag(targets, to=[]): cue('drag', targets, to),
  // Carries a tool to `over` and rubs there; with no `over`, rubs the target itself.
  rub(targets, over=[]): cue('rub', targets, over),

  // Mixins for a cue.
  byName: { byName: true },  // each target goes to the destination of its own name
  pulsing: { pulsing: true },  // only a target whose pulse is switched on
  stretches: { stretches: true },  // the target is locked, and reaches out to its destination
  tagged(tag): { tag: tag },  // only a target that has this tag at the moment
  during(paths): { while: list(paths) },  // only while all of these are showing
  unless(paths): { unless: list(paths) },  // not while any of these is showing

  // Marks in the world, for a level that shows and hides its own. `size` is across, in units.
  dropArea(name, at=[0, 0], size=1.7): kit.group(name, [
    kit.picture('glow', sprite('glow')),
    kit.picture('ring', sprite('ring')),
  ], at) + { scale: size / 1.7 } + kit.plays(2, loop=true, tracks=[
    kit.track('angle', [[0, 0], [2, -360 / 7]], on='ring', ease='linear'),
    kit.track('scale', [[0, 0.9], [1, 1.15], [2, 0.9]], on='glow'),
  ]),
  target(name, at=[0, 0], size=0.9): kit.group(name, [
    kit.picture('ripple', sprite('ripple')),
    kit.picture('mark', sprite('target')),
  ], at) + { scale: size / 0.9, order: kit.order.prop } + kit.plays(1, loop=true, tracks=[
    kit.track('scale', [[0, 0.7], [1, 1.5]], on='ripple', ease='outQuad'),
    kit.track('alpha', [[0, 1], [1, 0]], on='ripple'),
  ]),
  // Bobs above `at`, pointing down at it.
  arrow(name, at=[0, 0]): kit.group(name, [kit.picture('tip', sprite('arrow'))], at) + { order: kit.order.hint }
                          + kit.plays(0.9, [kit.track('y', [[0, 0], [0.45, 0.3], [0.9, 0]], on='tip')], loop=true),
}
