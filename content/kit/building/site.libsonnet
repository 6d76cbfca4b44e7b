// What the scenes "Plaza" and "Bridge" share: yards, machines at work, cement, and their buttons.
//
// Their controllers send each machine to fixed local places. `yard` is the parent that makes such a place land
// where the picture needs it.
local arms = import 'kit/arms.libsonnet';
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local art(part) = 'building/site/' + part;
local wetCement = '#b4b5ca';
local craneSheet = fleet.byName.crane.sheet;

{
  local site = self,

  art: art,
  prop(name, part, at, scale=1): kit.picture(name, 'props/common/' + part, at) { scale: scale },

  yard(name, parking, lands, children, scale=1):
    kit.group(name, children, [lands[axis] - scale * parking[axis] for axis in [0, 1]]) { scale: scale },

  // Mixins for a vehicle.
  rolls: { UnderWay: if 'Chain' in self.CarController then { track: 'track' } else {} },
  // The child drives it between two world x's, once its mover is enabled.
  driven(from, to, speed=0.05, enabled=false): site.rolls {
    CarController+: { isRestricted: true, MinValue: from, MaxValue: to, speed: speed, enabled: enabled },
  },
  // Each start of its animator plays the next of `clips`; the last one repeats if it loops.
  works(clips): site.rolls {
    local states = ['turn%d' % i for i in std.range(0, std.length(clips) - 1)],
    Animator: {
      enabled: false,
      initial: states[0],
      states: { [states[i]]: site.busy(clips[i]) for i in std.range(0, std.length(clips) - 1) },
      transitions: [{ from: states[i - 1], to: states[i], atEnd: true } for i in std.range(1, std.length(clips) - 1)],
    },
  },
  // While this clip plays the buttons are pale and the hand stays away.
  busy(clip): clip {
    tracks+: [
      kit.track('shown', [[0, 1], [clip.length, 0]], on='/AtWork'),
      kit.track('alpha', [[0, 1], [0.15, 0.4], [clip.length - 0.15, 0.4], [clip.length, 1]], on='Controls'),
    ],
  },
  atWork: kit.mark('AtWork') + kit.hidden,

  at(time, actions): { time: time, actions: actions },
  sound(source): audio.play('/sounds/' + source),
  shownBetween(path, from, to): kit.track('shown', [[0, 0], [from, 1], [to, 0]], on=path),
  enable(component, path): { call: component + '.enable', on: path },
  disable(component, path): { call: component + '.disable', on: path },
  meets(name, actions, when='enter'): { Contact: { rules: [{ when: when, name: name, actions: actions }] } },

  // Stagehand cues: no button until the step's machine has driven in.
  arrival(step, seconds, afterwards=[]): [
    { shown: step, actions: { hide: 'Controls' } },
    { shown: step, delay: seconds, actions: [{ show: 'Controls' }] + afterwards },
  ],

  // A machine that digs `Pit` and leaves `Spoil`; `dug` is called after each scoop.
  digs(machine, dug): machine + site.works([machine.clip('dig', 2.6, loop=true, events=[
    site.at(1.05, [site.sound('DiggingSound'), effects.play('Clods')]),
    site.at(2.6, dug),
  ])]),
  pit(at, size=1): [
    kit.group('Pit', [kit.picture('earth', art('pit')) { scale: size }], at) { scale: 0.1, order: kit.order.ground },
    kit.group('Spoil', [site.prop('heap', 'heap_large', [0, 0], 1.3)], [at[0] - 1.6, -4]) { scale: 0.3, order: 60 },
    effects.clods('Clods', [at[0] - 0.8, at[1] - 0.1]) { scale: 1.4 },
  ],

  // A crane that will stand at `lands`, with a load on its 'Hook'. `.lift(from, to, ...)` is the clip that carries
  // the load between two places.
  crane(name, at, lands, scale, load):
    local rigged = fleet.crane(name, at, parts={
      boom: { children: [
        kit.picture('stage', art('tube'), [1.4, 0.54]) { angle: 21, scale: [0.01, 1], order: -2 },
      ] },
      hook: { children: [kit.group('Hook', at=[0, -0.5], children=[
        kit.picture('load', load, [0, -0.72]),
        kit.picture('sling', art('sling')) { order: -1 },
      ]) + kit.hidden] },
    });
    // The key that holds a load at `place`, on `cable` units of cable.
    local holding(time, place, cable) =
      local x = (place[0] - lands[0]) / scale, hook = (place[1] - lands[1]) / scale + 0.58;
      [time, x, hook + 0.66 + cable, hook];
    rigged {
      lift(from, to, landed, done, loop=false)::
        local picked = 0.7, released = 2.3, length = 3.2;
        local move = arms.hoist(craneSheet, [
          [0],
          holding(picked, from, 1.6),
          holding(1.85, [to[0], to[1] + 0.4], 0.15),
          holding(released, to, 0.55),
          [length],
        ]) + { 'legs.y': [0, -0.27, -0.27, -0.27, 0] };
        rigged.clip(move, length, span=[0, length], loop=loop, events=[
          site.at(picked, site.sound('PickSound')),
          site.at(released, [site.sound('HitSound'), landed]),
          site.at(length, done),
        ]) + {
          tracks+: [
            site.shownBetween('Hook', picked, released),
            kit.track('scaleX', std.mapWithIndex(function(i, time) [time, std.max(move.slides[i], 0.01)], move.times), on='stage'),
          ],
        },
    },
  // Mixin: when shown, it slides to its place `at` from where the crane let go.
  slides(from, at): kit.hidden { at: at } + kit.plays(0.5, [
    kit.track('x', [[0, from], [0.5, at[0]]], ease='outQuad'),
    kit.track('scale', [[0, 0.7], [0.5, 1]], ease='outBack'),
  ]),
  // Brings the crane's loads.
  carrier(name, at, loads): fleet.pickup(name, at, without=['load'], parts={ cargo: { children: loads } }) + site.rolls,

  mixer(name, at=[0, 0], children=[]):
    fleet.mixer(name, at, children, without=['chute'], parts={ drum: { chain: {} } }) + site.rolls,
  // The two kinds of pipe. Child 0 of each is the stream, which falls `drop`, and child 1 a wheel.
  local pipe(name, at, part, mouth, wheel, drop) = kit.group(name, at=at, children=[
    effects.pour('stream', wetCement, mouth, drop) + effects.tuned({ rate: 130, size: [0.8, 1.3] }) + kit.hidden
    + { order: 0 },
    kit.picture('wheel', art('wheel'), wheel) { order: 2, Rotate: { enabled: false, speed: -6 } },
    kit.picture('tube', art(part)) { order: 1, scale: if part == 'spout' then [1.08, 1] else 1 },
  ]) { order: -5 },
  // Low, reaching back from the mixer; `at` is its mouth.
  spout(name, at, drop): pipe(name, at, 'spout', [0, -0.3], [0.8, 0.2], drop),
  // A mixer with a mast and a boom, whose mouth is 5.5 ahead of it and `height` up.
  pump(name, pipeName, at, height): site.mixer(name, at, [
    kit.picture('mast', art('tube'), [0, 1.2]) { angle: 90, scale: [height - 1.5, 1], order: -6 },
    pipe(pipeName, [0, height], 'boom', [5.5, -0.25], [0, -0.7], 0.85),
  ]),
  // The layer `name` grows to the scale `full`; when it is nearly there, `stop` is called even if the button is held.
  cement(name, sprite, at, stop, full=1, size=1): kit.group(name + 'Bed', at=at, children=[
    kit.group(name, [
      kit.picture('cement', sprite) { scale: size / full },
      kit.area('rim', [0.02, 0.3], [3 / full, 0]),
    ]) { scale: 0 },
    kit.area('brim', [0.5, 0.5], [3.215, 0]) + site.meets('rim', stop),
  ]),

  // Buttons, hidden until their step.
  button(name, picture, click): ui.actionButton(name, picture, click) + kit.hidden + kit.pulses,
  pourButton(name, press, release):
    ui.actionButton(name, 'pour', press=press, release=release, colour='blue') + kit.hidden + kit.pulses,
  pedals(prefix, controller, press=[], release=[]): [
    ui.pedal(
      prefix + way.name,
      way.direction,
      [controller + way.handler] + press,
      [controller + '.zeroVelocity'] + release
    )
    + kit.pulsesLater
    for way in [
      { name: 'Left', direction: 'left', handler: '.moveBackward' },
      { name: 'Right', direction: 'right', handler: '.moveForward' },
    ]
  ],
  controls(buttons): kit.group('Controls', buttons) { Group: {} },
  tapWhenIdle(buttons): hints.tap(buttons) + hints.unless('/AtWork'),
}
