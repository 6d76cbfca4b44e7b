// What the farm's three working scenes share: a vehicle drives along six spots, parks at each, and works there
// for six seconds when the child taps.
//
//   local row = digging.row(ground=-2, gap=4, reach=3.6, parks=[1, 2]);
//   row.scene(backdrop, row.vehicle(drawing), [row.spot(i, 'dig', [dug]) for i in row.all], ...)
//
// `reach` is from the vehicle's middle to its work, and `parks` is where Manager parks the root from a spot.
// The work is always at the spot's own x.
local audio = import 'audio.libsonnet';
local effects = import 'effects.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local ui = import 'ui.libsonnet';

local count = 6;
local entry = [-4.83, -1.2];  // where Manager brings the root at the start
local firstStop = -1.3;
local framesBetweenSpots = 90;
local rollIn = 0.5;  // from the contact to the stop
local hidesPedals = { Animation+: { clip+: { events: [{ time: 0, actions: { hide: '/Canvas/pedals' } }] } } };

{
  workSeconds: 6,

  row(ground, gap, reach, parks=[1, 2], workOnStage=2):: {
    local row = self,
    local spotY = entry[1] - parks[1],
    local lead = -parks[0] - workOnStage,

    all: std.range(0, count - 1),
    last: count - 1,
    stopX(i):: firstStop + gap * i,
    spotX(i):: row.stopX(i) - parks[0],
    cameraX(i):: row.stopX(i) + lead,
    // The ground's height, from a spot.
    level: ground - spotY,
    // The vehicle's middle on the ground, from the root.
    stand: [-parks[0] - reach, ground - entry[1]],

    // The root that Manager drives. `wheels` are the CarController's paths into `children`.
    vehicle(children, wheels):: kit.group('Vehicle', at=[entry[0] - 2, entry[1]], children=children + [
      kit.mark('ExcavatorBody', [-parks[0], 0]) + kit.reports([0.1, 6]),
    ]) {
      CarController: wheels {
        speed: gap / framesBetweenSpots,
        isRestricted: true,
        MinValue: -10,
        MaxValue: row.stopX(row.last),
      },
    },

    // `shows` is the picture on its button; `children` follow the button's holder.
    spot(i, shows, button, children):: kit.group('spot%d' % i, at=[row.spotX(i), spotY], children=[
      kit.group('holder', at=[button[0], row.level + button[1]], children=[
        kit.group('button', [
          kit.picture('face', 'ui/buttons/orange'),
          kit.picture('socket', 'ui/buttons/socket', [0, 0.01]),
          kit.picture('picture', shows),
        ]) + kit.tagged('block') + kit.tappable([2.4, 2.4]) + kit.pulses,
      ]) + kit.hidden + kit.popsIn(1.1) + { order: kit.order.dragged } + (
        // Nothing is left to drive to, though Manager offers the pedal again.
        if i == row.last then hidesPedals else {}
      ),
    ] + children) + kit.tagged('brushRubTag') + kit.box([0.1, 2], [0.1 - rollIn, 2]),

    // `fields` are more of Manager's, and `sound` is looped during the work.
    scene(backdrop, vehicle, spots, sound, objects=[], fields={}, cues=[], camera=3.6, eye=0):: kit.scene(
      backdrop=backdrop,
      camera=camera,
      cameraAt=[entry[0] - 2 + lead, eye],
      cameraWith={
        Follower: { target: 'Vehicle', lead: lead },
        children: [effects.celebration('FullScreenEffect', [0, 0.5, 10])],
      },
      objects=[vehicle, kit.group('spots', spots)] + objects + [
        hints.hand([
          hints.tap(['spots/spot%d/holder/button' % i for i in row.all]),
          hints.hold('Canvas/pedals/Forward'),
        ] + cues),
        ui.canvas([
          ui.homeButton('Manager.Home'),
          kit.group('pedals', [ui.pedal('Forward', 'right', 'Manager.moveForward', 'Manager.zeroVelocity')]),
        ]),
        audio.sounds { sources+: { DiggingSound: audio.looping(sound) } },
        audio.music('farm'),
        {
          name: 'Manager',
          children: [kit.mark('noButton')],
          Manager: fields {
            CurrentTruck: 'Vehicle',
            ControlButton: ['Canvas/pedals/Forward'],
            DumpTruckButton: 'noButton',
            FullScreenEffect: 'Main Camera/FullScreenEffect',
          },
        },
      ],
    ),
  },
}
