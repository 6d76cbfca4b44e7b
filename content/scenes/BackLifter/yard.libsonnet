// What the twenty jobs are made of. A job is:
//
//   place         a backdrop of scene.jsonnet
//   truck         yard.truck(...), named 'truck'
//   props         what stands on its 'site', which stays in view behind the level-up panel
//   buttons       the first is its drop button, at yard.workButton
//   opening       actions for the moment when it is chosen; unless it says otherwise, the arrows are offered
//   ending        a clip that shows off the finished work; the level-up panel comes at its end
//   fields        the controller's fields, as paths from the job's group
//
// The controller fixes where a truck's root stops, and centres the camera on it. The drawing is the root's
// child 'rig', moved so that its wheels are on the ground and the work is in the middle of the stage.
local audio = import 'kit/audio.libsonnet';
local drivers = import 'kit/drivers.libsonnet';
local effects = import 'kit/effects.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local ground = -2;
local arrows = ['/Canvas/Left', '/Canvas/Right'];
local rolling(tyres) = tyres { children: [wheel { Rolling: { radius: wheel.at[1] } } for wheel in tyres.children] };
local call(handler) = 'WorkingLevelManager.' + handler;

{
  local yard = self,

  ground: ground,
  far: ground + 0.6,
  near: ground - 0.55,
  workButton: 'activity/buttons/Work',

  // Actions.
  call: call,
  sound(clip): audio.play('/noises/' + clip),
  on(path, handler): { call: handler, on: path },
  park: [call('zeroVelocity'), { hide: arrows }],
  offerArrows: { show: arrows },
  offerWork: { show: yard.workButton },
  // Waits for the one or two seconds that the truck takes to park.
  offerWorkAfter(seconds):
    [yard.offerWork, { call: 'Animation.playClip', on: yard.workButton, with: 'after%d' % seconds }],
  // Which arrow the hand points at.
  pointBack: { show: '/wayBack' },
  pointOn: { hide: '/wayBack' },

  // Props. Those in the far lane are behind the truck, and those in the near lane in front of it.
  prop(name, sprite, at, order=kit.order.behind): kit.picture(name, 'lifter/' + sprite, at) { order: order },
  common(id, x, y=yard.far): kit.picture(id, 'props/common/' + id, [x, y]) {
    order: if y < ground then kit.order.prop else kit.order.behind - 20,
  },
  hole(name, at): kit.picture(name, 'props/common/hole', at) { order: kit.order.ground },
  onlooker(who, x, y=yard.far + 0.2):
    local figure = drivers.standing('onlooker', who, [x, y]);
    figure {
      scale: 0.85,
      order: kit.order.behind - 45,
      Animation: { playOnShow: true, clip: figure.clip('wave', 1.6, loop=true) },
    },

  // Mixin: a collider that the truck meets while its root is between two x, counted from the object.
  zone(from, to): kit.box([to - from, 30], [(from + to) / 2, 0]),
  // Mixin: acts when the truck comes.
  whenReached(actions): { Contact+: { rules+: [{ tag: 'truck', actions: actions }] } },
  // The place where the truck has to stop, once.
  stop(x, actions): kit.mark('stop', [x, ground]) + yard.zone(0, 8) + yard.whenReached(
    [yard.on('.', 'BoxCollider.disable')] + yard.park + actions
  ),
  // Mixin for the truck: hands itself and whatever has this tag to a handler.
  meets(tag, actions, when='enter'): { Contact+: { rules+: [{ when: when, tag: tag, actions: actions }] } },

  // `offset` is the drawing's place: x from the root, y from the ground.
  vehicle(name, rig, at, offset): {
    local has(id) = std.length([child for child in rig.children if child.name == id]) > 0,
    name: name,
    at: at,
    children: [rig {
      name: 'rig',
      at: [offset[0], ground + offset[1] - at[1]],
      [if has('track') then 'UnderWay']: { track: 'track' },
      children: [if child.name == 'tyres' then rolling(child) else child for child in rig.children],
    }],

    part(id):: name + '/rig/' + rig.path(id),
    // A clip of a move whose times are in seconds.
    clip(move, events=[], tracks=[])::
      local length = move.times[std.length(move.times) - 1];
      rig.clip(move, length, events, span=[0, length], prefix=name + '/rig/') { tracks+: tracks },
  },
  // The one that the child drives, from `at` up to the x `to`; `lane` is how far above the ground line.
  truck(rig, at, x, to, speed=0.06, lane=0): yard.vehicle('truck', rig, at, [x, lane]) + kit.box([0.1, 1]) {
    local root = self,
    tag: 'truck',
    hidden: true,
    // The wheels turn by themselves, so the mover gets none.
    children+: [kit.mark('noTyres')],
    CarController: { TyresParent: 'noTyres', speed: speed, isRestricted: true, MinValue: root.at[0], MaxValue: to },
    Animator: { enabled: false },
  },

  // Some trucks drive out of the picture and are put back at the start. Played by `startErrand`, this prop
  // pulls the truck out by `swerve` when it `leaves`, and draws a curtain over the moment when it `returns`.
  errand(truck, leaves, returns, swerve):
    local lane = truck.children[0].at[1], out = lane - swerve, closes = returns - 0.6, opens = returns + 0.8;
    local steering = [[leaves - 0.5, lane], [leaves + 0.3, out], [returns, out], [returns + 0.02, lane]];
    kit.group('errand', [effects.closing('curtain') { order: 0, Animation: null }]) {
      Animation: { clip: { length: opens, tracks: [
        kit.track('y', steering, 'truck/rig'),
        yard.between('curtain', closes, opens),
        kit.track('alpha', [[closes, 0], [returns - 0.1, 1], [returns + 0.25, 1], [opens, 0]], 'curtain'),
      ] } },
    },
  startErrand: yard.on('site/errand', 'Animation.play'),

  at(time, actions): { time: time, actions: actions },
  // A track that shows an object only between two times.
  between(path, from, to): kit.track('shown', [[0, 0], [from, 1], [to, 0]], path),
  // Events that run a stream of particles.
  streams(path, from, to): [
    yard.at(from, yard.on(path, 'ParticleSystem.play')),
    yard.at(to, yard.on(path, 'ParticleSystem.stop')),
  ],
  // Mixins: an animator that plays one clip each time it is enabled; the clip's last event must disable it.
  repeats(clip): { Animator+: { states: { work: clip { loop: true } }, initial: 'work' } },
  rounds(clips):
    local name(i) = 'round%d' % i, last = std.length(clips) - 1;
    {
      Animator+: {
        enabled: false,
        states: { [name(i)]: clips[i] for i in std.range(0, last) },
        initial: name(0),
        transitions: [{ from: name(i - 1), to: name(i), atEnd: true } for i in std.range(1, last)],
      },
    },

  // It rises into its place when it is shown, and leaves when it is pressed.
  button(picture, click, name='Work', at=ui.places.right):
    local rise(delay) = {
      length: delay + 0.3,
      tracks: [kit.track('y', [[delay, -480], [delay + 0.3, at[1]]], ease='outBack')],
    };
    ui.actionButton(name, picture, click + [{ hide: '.' }], at) + kit.hidden + kit.pulses + {
      Animation: { playOnShow: true, clip: rise(0), clips: { ['after%d' % delay]: rise(delay) for delay in [1, 2] } },
    },
}
