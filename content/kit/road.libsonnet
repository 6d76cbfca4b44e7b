// A gap in a road, closed layer by layer: each stage is a hidden layer and the hidden vehicle that works it.
//
//   local stretch = road.stretch(from=0, ground=-2.2);
//   objects: [stretch.bed] + stretch.works(spots=36, areas=4, stripes=98)      cues: [road.turnBack('rolling'), site.driveOn]
//
// `works` holds the layers 'pouring', 'rolling' and 'painting', their vehicles 'RoadMixer', 'Roller' and
// 'Painter', and 'newRoad', which the scene shows at the end.
local audio = import 'audio.libsonnet';
local cement = import 'cement.libsonnet';
local fleet = import 'fleet.libsonnet';
local hints = import 'hints.libsonnet';
local implements = import 'implements.libsonnet';
local kit = import 'kit.libsonnet';
local site = import 'site.libsonnet';

local tileWidth = 4.2, tiles = 4;
local length = tiles * tileWidth;
local rollerWidth = 4;
local layers = ['soil', 'turf', 'cement', 'asphalt', 'markings'];

local roadside(part) = 'sites/roadside/' + part;
local cue(when, actions) = { Stagehand+: { cues+: [when { actions: actions }] } };
local rolling(radius) = { Rolling: { radius: radius } };

// The pedals wait while the camera travels back to the vehicle.
local takesOver(lead) = kit.hidden + site.leadsCamera(lead, pace=0.22)
                        + cue({ shown: ['.'] }, 'Manager.ButtonOff') + cue({ shown: ['.'], delay: 1.5 }, 'Manager.ButtonOn');

local roller(body, at, from, to) =
  local machine = fleet.roller('Roller', at, children=[kit.mark(body) + kit.reports([rollerWidth, 2])]);
  machine + site.drives(from, to, speed=0.04) + takesOver(0.5)
  + { Animator: { enabled: false, initial: 'chug', states: { chug: machine.clip('chug', 0.7, loop=true) } } };

// One pass is not enough, so the hand sends the roller back from `right` until it has reached `left`.
local toAndFro(body, left, right, y) =
  local turningPoint(name, x, action) =
    kit.area(name, [0.2, 2], [x, y]) { Contact: { rules: [{ name: body, actions: { [action]: 'back' } }] } };
  kit.group('toAndFro', [
    turningPoint('left', left - rollerWidth / 2, 'hide'),
    turningPoint('right', right + rollerWidth / 2, 'show'),
    kit.mark('back') + kit.hidden,
  ]);

local stretch(from, ground) =
  local to = from + length, middle = ground + 0.1;
  local layer(id, x=from, count=tiles) = kit.picture(id, 'sites/road/' + id, [x, middle]) {
    order: kit.order.ground + std.find(id, layers)[0],
    SpriteRenderer+: { repeat: count },
  };
  local along(count, make) = [make(from + length * (i + 0.5) / count) { name: 'spot%d' % i } for i in std.range(0, count - 1)];
  // A layer that shows only through its spots' masks.
  local patchy(name, id, count, make) =
    kit.group(name, [kit.group('spots', along(count, make)), layer(id) { SpriteRenderer+: { mask: 'inside', maskedBy: 'spots' } }]);
  local spot(x, tag, shape) =
    kit.area('', [0.1, 2], [x, middle]) + kit.tagged(tag) + { SpriteMask: { enabled: false, sprite: roadside(shape) } };
  local finished(name, x, count) = kit.group(name, [layer('asphalt', x, count), layer('markings', x, count)]);

  local mixer = fleet.mixer('RoadMixer', [from + 1.2, ground], parts={ drum: { chain: { enabled: true } } }, children=[
    kit.group('MixerBody', [cement.stream('stream', [0, 0], drop=1.2) + audio.onShow('liquid', loop=true)], [-2.55, 1.2])
    + kit.reports([0.2, 3]),
  ]) { scale: 0.9 } + site.drives(from, to + 3, speed=0.04) + takesOver(-0.6);

  local linePainter = implements.linePainter('linePainter', parts={
    wheel: rolling(0.33),
    roller: rolling(0.28),
    tip: kit.reports([0.2, 2]) + audio.source('paintTool', 'spray')
         + { Contact: { rules: [{ tag: '9', actions: { call: 'AudioSource.playIfSilent', on: '.' } }] } },
  });
  local painter = fleet.tractor('Painter', [from + 3, ground], parts={ hitch: { children: [linePainter] } }) { scale: 0.85 }
                  + site.drives(from + 1, to + 4.5, speed=0.04) + takesOver(-2.03);

  {
    from: from,
    to: to,
    verge: ground + 1.3,
    along: along,
    patchy: patchy,
    bed: kit.group('bed', [finished('before', from - 3 * tileWidth, 3), layer('soil'), finished('beyond', to, 3)]),

    // Each layer takes over from the one before, so that few are drawn at a time.
    works(spots, areas, stripes): [
      patchy('pouring', 'cement', spots, function(x) spot(x, 'soapBubble2', 'puddle') { scale: 0.4 }) + kit.hidden,
      kit.group('rolling', [
        layer('cement'),
        kit.group('areas', along(areas, function(x)
          local width = length / areas;
          layer('asphalt', x - width / 2, tiles / areas) { SpriteRenderer+: { color: '#ffffff00' } }
          + kit.box([width, 2], [width / 2, 0]) + kit.tagged('scissor'))),
        toAndFro('RollerBody', from + 1.5, to - 1.5, ground),
      ]) + kit.hidden + cue({ shown: ['.'] }, { hide: 'pouring' }),
      patchy('painting', 'markings', stripes, function(x) spot(x, '9', 'stripe')) { children+: [layer('asphalt')] }
      + kit.hidden + cue({ shown: ['.'] }, { hide: 'rolling' }),
      finished('newRoad', from, tiles) + kit.hidden
      + cue({ shown: ['.'] }, ['Manager.ButtonOff', { hide: 'Painter' }, { hide: 'painting' }, { hide: 'bed/soil' }]),
      mixer,
      roller('RollerBody', [from - 1, ground], from - 1, to - 1),
      painter,
    ],
  };

{
  stretch: stretch,
  roller: roller,
  toAndFro: toAndFro,
  takesOver: takesOver,
  turnBack(parent): hints.hold('Canvas/Backward') + hints.during(parent + '/toAndFro/back'),
  art: roadside,
  // Mixin: a Stagehand's cue.
  cue: cue,

  // A car that passes from x = `from` to `to`, again and again.
  traffic(from, to, ground):
    fleet.blueCar('car', [from, ground], mover=false, parts={ wheel_rear: rolling(0.42), wheel_front: rolling(0.42) }) { scale: 0.65 }
    + kit.plays(6, [kit.track('x', [[0, from], [4.5, to]], ease='linear')], loop=true),
}
