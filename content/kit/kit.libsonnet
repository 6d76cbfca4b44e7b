// The plainest pieces of a scene. Functions make objects; mixins are added to them:
//
//   kit.scene(backdrop=backdrops.farmyard(), objects=[
//     kit.picture('sack', 'farm/loads/corn_sack', at=[1, -2]) + kit.draggable([1.2, 1.4]) + kit.pulses,
//   ])
local defaultColours = { sky: '#6cc6f5', ground: '#72c65f' };

{
  local kit = self,

  // Draw orders, from the back. A vehicle's parts take 0 to 49.
  order: { ground: -100, behind: -50, vehicle: 0, prop: 100, dragged: 200, foreground: 250, effect: 300, hint: 400 },

  // `camera` is half the height of the view, in world units. The camera is named 'Main Camera'.
  scene(objects, backdrop=null, camera=3.6, cameraAt=[0, 0], cameraWith={}, templates={}):
    local colours = if backdrop != null && std.objectHasAll(backdrop, 'colours') then backdrop.colours else defaultColours;
    {
      objects: [
        {
          name: 'Main Camera',
          at: cameraAt + [-10],
          Camera: { size: camera, background: colours.sky, marginTop: colours.sky, marginBottom: colours.ground },
        } + cameraWith,
        backdrop,
      ] + objects,
      templates: templates,
    },

  plus(a, b): [a[0] + b[0], a[1] + b[1]],
  minus(a, b): [a[0] - b[0], a[1] - b[1]],

  group(name, children, at=[0, 0]): { name: name, at: at, children: children },
  // An empty object: a place, or a filler where code counts children.
  mark(name, at=[0, 0]): { name: name, at: at },
  picture(name, sprite, at=[0, 0]): { name: name, at: at, SpriteRenderer: { sprite: sprite } },
  // An unseen area that reports contacts.
  area(name, size, at=[0, 0]): kit.mark(name, at) + kit.box(size),

  hidden: { hidden: true },
  tagged(tag): { tag: tag },
  box(size, offset=[0, 0]): { BoxCollider+: { size: size, offset: offset } },
  touchable: { BoxCollider+: { touchable: true } },
  // Its collider starts switched off.
  closed: { BoxCollider+: { enabled: false } },

  // Follows the finger. `drag` is the behaviour that routes its touches and contacts.
  draggable(size, offset=[0, 0], drag='Drag'): kit.box(size, offset) + kit.touchable + { order: kit.order.dragged, [drag]+: {} },
  // Takes a tap or a hold, and stays put.
  tappable(size, offset=[0, 0], drag='Drag'): kit.box(size, offset) + kit.touchable + { [drag]+: { isStop: true } },
  // Routes its contacts, and takes no touch: a vehicle's bumper.
  reports(size, offset=[0, 0], drag='Drag'): kit.box(size, offset) + { [drag]+: { isStop: true } },

  pulses: { HeartBeatAnimationEffect+: {} },
  // Has a pulse for the level to switch on.
  pulsesLater: { HeartBeatAnimationEffect+: { enabled: false } },

  // One track of a clip; keys are [seconds, value].
  track(property, keys, on='.', ease='smooth'): { on: on, property: property, keys: keys, ease: ease },
  // Mixin: plays a clip whenever the object is shown.
  plays(length, tracks, loop=false, events=[]):
    { Animation+: { playOnShow: true, clip: { length: length, loop: loop, tracks: tracks, events: events } } },
  // Mixin: rises by `height` from its place and sinks again, for ever.
  bobs(height, seconds): {
    local rest = std.get(self, 'at', [0, 0])[1],
    local rising = kit.track('y', [[0, rest], [seconds / 2, rest + height], [seconds, rest]]),
    Animation+: kit.plays(seconds, [rising], loop=true).Animation,
  },
  // Mixin: grows into view with a little overshoot whenever it is shown.
  popsIn(scale=1, length=0.35): kit.plays(length, [kit.track('scale', [[0, 0.2 * scale], [length, scale]], ease='outBack')]),
}
