// The small sites, where a machine drives from spot to spot and works at each when the child taps.
//
// Manager parks its vehicle at all sorts of heights, so what it drives is the unseen root 'Vehicle', and the
// machine only keeps level with that along x. A place along the road is told by the root's x.
local effects = import 'effects.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local site = import 'site.libsonnet';
local ui = import 'ui.libsonnet';

{
  local works = self,

  start: site.entry[0],
  // The action that calls a handler of the object at `path`.
  tell(path, handler): { call: handler, on: path },
  at(time, actions): { time: time, actions: actions },
  prop(name, sprite, at=[0, 0], order=kit.order.behind, scale=1): kit.picture(name, sprite, at) { order: order, scale: scale },

  bumper(name='ExcavatorBody'): kit.mark(name) + kit.reports([0.1, 20]),
  vehicle(bumper=works.bumper(), mover={}): kit.group('Vehicle', [bumper, kit.mark('noTyres')], [works.start - 2, site.entry[1]]) {
    CarController: { speed: 0.06, TyresParent: 'noTyres' } + mover,
  },
  // Mixin for the machine, which stands `lead` to the right of the root.
  follows(lead=0): { Follower: { target: '/Vehicle', lead: lead }, vibration: {} },
  // Keeps the camera `lead` to the right of the root.
  escort(lead): kit.mark('escort') { Follower: { target: '/Vehicle', carried: '/Main Camera', lead: lead } },
  // A rig's `parts`, for wheels that turn whatever moves the machine.
  rolling(machine): { [wheel.id]: { Rolling: { radius: wheel.radius } } for wheel in machine.wheels },

  // Its button comes up `delay` seconds after the root has touched it, when the machine has all but stopped.
  // Manager parks the root at `parks` from a spot; `button` and `children` are placed from the point `work`.
  spot(name, stop, work, button, children, parks=[1, 2], rollIn=0.5, delay=1):
    local at = [stop - parks[0], site.entry[1] - parks[1]];
    local fromWork(child) =
      local own = std.get(child, 'at', [0, 0]);
      child { at: [work[0] - at[0] + own[0], work[1] - at[1] + own[1]] };
    local waits = kit.plays(delay + 0.35, [
      kit.track('shown', [[0, 0], [delay, 1]], on='button'),
      kit.track('scale', [[delay, 0.2], [delay + 0.35, 1.15]], ease='outBack'),
    ]);
    kit.group(name, std.map(fromWork, [button + waits] + children), at)
    + kit.tagged('brushRubTag') + kit.box([0.3, 2], [parks[0] - rollIn + 0.2, 0]),
  button: site.tapTarget,
  // The hand's cues: the button of any of these spots, or else the pedal.
  cues(spots): [hints.tap([spot + '/target/button' for spot in spots]), hints.hold('Canvas/pedals/Forward')],

  forward: ui.pedal('Forward', 'right', 'Manager.moveForward', 'Manager.zeroVelocity'),
  // Manager shows and hides the pedals themselves, and the scene their group.
  pedals(list=[works.forward]): kit.group('pedals', list),
  noPedals: { hide: '/Canvas/pedals' },
  // A scene that ends by loading another has no `next`, and no level-up panel.
  canvas(next=null, controls=[works.pedals()], home='Manager.Home'): ui.canvas(
    [ui.homeButton(home)] + controls
    + (if next == null then [] else [ui.levelUp(home, 'Manager.Replay', { call: 'Manager.Next', scene: next })])
  ),

  // Stands in for Manager's level-up panel, and gives the child `seconds` to admire the work before the real one.
  finale(children, seconds=3.5, tracks=[], events=[]): kit.group('finale', children) + kit.hidden + kit.plays(
    seconds,
    tracks,
    events=[works.at(0, works.noPedals), works.at(seconds, { show: '/Canvas/LevelUp' })] + events,
  ),
  confetti(at): effects.confetti('confetti', at) + effects.onShow,
  // Mixin for a figure from kit/drivers.
  acts(move): { local figure = self, Animation: { playOnShow: true, clip: figure.clip(move, 1.4, loop=true) } },

  manager(fields={}, sounds={}): [kit.mark('noButton')] + site.manager({
    CurrentTruck: 'Vehicle',
    ControlButton: ['Canvas/pedals/Forward'],
    DumpTruckButton: 'noButton',
    StatusSlider:: null,
  } + fields, sounds),
}
