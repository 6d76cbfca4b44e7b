// The six gift boxes. A vehicle drives up to its garage, a present drops beside it, and Next leads from the
// opened present to the vehicle's own level.
//
//   gifts.scene('Dump1')                  the whole scene
//   gifts.box('present', '#f0523d')       a present for the world, two units wide
local audio = import 'audio.libsonnet';
local backdrops = import 'backdrops.libsonnet';
local effects = import 'effects.libsonnet';
local fleet = import 'fleet.libsonnet';
local hints = import 'hints.libsonnet';
local kit = import 'kit.libsonnet';
local menus = import 'menus.libsonnet';
local ui = import 'ui.libsonnet';

local all = [
  { scene: 'GirlsCar', vehicle: 'car', paper: '#ff8fb8', place: 'street', next: 'TruckAssembling' },
  { scene: 'Dump1', vehicle: 'dumpTruck', paper: '#3aa3f5', place: 'site', next: 'Dump2' },
  { scene: 'Builder1', vehicle: 'crane', paper: '#58cc5a', place: 'street', next: 'Builder2' },
  { scene: 'Oil1', vehicle: 'oilTanker', paper: '#a678f0', place: 'orchard', next: 'Oil2' },
  { scene: 'Fire1', vehicle: 'fireEngine', paper: '#2fcfc4', place: 'street', next: 'Fire2' },
  { scene: 'Cem1', vehicle: 'mixer', paper: '#f0523d', place: 'farmyard', next: 'Cem2' },
];

local papered(name, under, over, colour, at=[0, 0]) = kit.group(name, [
  kit.picture(under, 'gifts/box/' + under) { SpriteRenderer+: { color: colour } },
  kit.picture(over, 'gifts/box/' + over),
], at);
local tub(colour) = papered('tub', 'paper', 'ribbon', colour);
local lid(colour) = papered('top', 'lid', 'bow', colour, [0, 1.45]);
local box(name, colour, at=[0, 0]) = kit.group(name, [tub(colour), lid(colour)], at) + kit.plays(1.8, loop=true, tracks=[
  kit.track('y', [[1, 1.45], [1.15, 1.7], [1.3, 1.45], [1.45, 1.6], [1.6, 1.45]], on='top'),
  kit.track('angle', [[1, 0], [1.15, 6], [1.3, 0], [1.45, -5], [1.6, 0]], on='top'),
]);

local ground = -2.75;
local play(path) = { call: 'Animation.play', on: path };

// GirlsCarManager shrinks the root to 0.123 and takes it to (5, -0.6) of its parent, which is in the garage.
local doorway = [4.1, -1.25];
local street = [doorway[0] - 5, doorway[1] + 0.6];
local vehicle(key) =
  local rootScale = 0.25, parked = -3.5 - street[0], y = ground - street[1];
  local rig = fleet[key]('rig', mover=false, parts={ [w.id]: { Rolling: { radius: w.radius } } for w in fleet.byName[key].wheels });
  kit.group('street', at=street, children=[kit.group('Car', [rig { scale: 1 / rootScale, vibration: {} }], [-10, y]) {
    scale: rootScale,
    AudioSource: { clip: 'horn' },
    Animator: {
      states: {
        arrive: {
          length: 2.4,
          tracks: [kit.track('x', [[0, -10], [2.2, parked]], ease='outQuad')],
          events: [{ time: 2.2, actions: audio.play('.') }],
        },
        enter: { length: 2, tracks: [
          kit.track('x', [[0, parked], [2, 5]]),
          kit.track('y', [[0.8, y], [2, -0.6]]),
          kit.track('scale', [[0.8, rootScale], [2, 0.123]]),
        ] },
      },
      transitions: [{ to: 'arrive', when: { CarIn: true } }, { from: 'arrive', to: 'enter', when: { CarIn: false } }],
    },
  }]);

local garage =
  local piece(id) = kit.picture(id, 'gifts/garage/' + id);
  kit.group('garage', at=doorway, children=[
    piece('drive'),
    piece('inside'),
    kit.group('door', [piece('shutter') { MoveHelperGen: { enabled: false, FinalScale: [0, 1.45], time: 2 } }]),
    piece('front'),
    piece('front') { name: 'CarMask', order: 150 } + kit.hidden,
  ]) { order: kit.order.behind };

// GirlsCarManager grows it to a scale of 0.48 as it falls.
local present(colour) = kit.group('Box', [ui.miniature(box('present', colour), 2.2)], [60, 400]) {
  scale: 0.3,
  Image: { size: [560, 660], pivot: [0.5, 0.05], color: '#00000000' },
} + ui.pressable('GirlsCarManager.ClickOnBox');

// A tapped coin spins and rings.
local coin(i) =
  local angle = std.acos(-1) * [1, 0.86, 0.72, 0.28, 0.14, 0][i];
  kit.group(std.toString(i), [ui.image('face', 'gifts/box/coin')], [430 * std.cos(angle), 330 * std.sin(angle) - 30]) {
    tag: 'coin',
    Image: { size: [130, 130], color: '#00000000' },
    children+: [effects.stars('stars')],
    Animation: { clip: { length: 0.6, tracks: [kit.track('scaleX', [[0, 1], [0.3, -1], [0.6, 1]], on='face')] } },
  } + ui.pressable(press=[play('.'), effects.play('stars'), audio.play('coinsSound')]);

// The lid flies off, and the vehicle springs out.
local opened(gift) =
  local basket = kit.group('basket', [ui.miniature(tub(gift.paper), 1.25), effects.stars('BoxParticles', [0, 200])], [0, -320]) {
    order: 60,
    Animation: { clip: { length: 0.4, tracks: [kit.track('scale', [[0, 1], [0.15, 1.15], [0.4, 1]])] } },
  };
  kit.group('ZoomPopUp', [
    kit.group('prize', [
      ui.rays('rays', [0, 40], 2.1) + kit.plays(3, [kit.track('angle', [[0, 0], [3, -30]], ease='linear')], loop=true),
      kit.group('toy', [ui.miniature(menus.showing(gift.vehicle, [4.7, 3.5]), 1)], [0, -250]) { scale: 0 },
      basket,
      kit.group('lid', [ui.miniature(lid(gift.paper) { at: [0, 0] }, 1.25)], [0, -140]) { order: 60 },
      kit.group('coins', std.makeArray(6, coin)) { scale: 0 },
      effects.celebration('confetti', [0, -100]),
    ]),
    ui.veil() { order: -1, Image+: { color: '#2a74e0cc' } },
    // The assembly builds whichever truck is stored.
    ui.nextButton([{ store: 'TruckNumber', value: fleet.byName[gift.vehicle].number }, { call: 'GirlsCarManager.Next', scene: gift.next }])
    + kit.pulses,
  ]) + kit.hidden + audio.onShow('gift') + kit.plays(1.2, events=[{ time: 0.15, actions: effects.play('prize/confetti') }], tracks=[
    kit.track('x', [[0.1, 0], [0.9, -370]], on='prize/lid', ease='outQuad'),
    kit.track('y', [[0.1, -140], [0.45, 160], [0.9, -310]], on='prize/lid'),
    kit.track('angle', [[0.1, 0], [0.9, 368]], on='prize/lid'),
    kit.track('scale', [[0.2, 0], [0.9, 1]], on='prize/toy', ease='outBack'),
    kit.track('y', [[0.2, -250], [0.9, -105]], on='prize/toy', ease='outBack'),
    kit.track('scale', [[0.5, 0], [1.2, 1]], on='prize/coins', ease='outBack'),
  ]);

{
  all: all,
  box: box,

  scene(name):
    local gift = [each for each in all if each.scene == name][0];
    kit.scene(backdrop=backdrops[gift.place](ground=ground, from=0, to=0, behind=1.6, front=99), objects=[
      garage,
      vehicle(gift.vehicle),
      kit.group('cones', [kit.picture('cone%d' % i, 'props/common/cone', [3.5 + i, -3.2 + 0.2 * (i % 2)]) { scale: 0.8 } for i in [0, 1, 2]]) {
        order: kit.order.prop,
      },
      // The pointer's own y is fixed; this parent lifts it over the box.
      kit.group('overBox', [hints.arrow('PingPongHand') + kit.hidden + audio.onShow('drop')], [0, 1.8]),
      effects.celebration('FullScreenEffect', [doorway[0], 0]),
      hints.hand([hints.tap(['Box', 'ZoomPopUp/Next'])], idle=2.5),
      ui.canvas([
        kit.mark('BoxPos', [60, -300]),
        present(gift.paper),
        opened(gift),
        ui.homeButton('GirlsCarManager.Home') { order: 100 },
      ]),
      audio.source('coinsSound', 'coin'),
      audio.source('donesond', 'complete'),
      audio.source('carSound', 'whoosh'),
      audio.music('garage'),
      {
        name: 'GirlsCarManager',
        GirlsCarManager: {
          GirlsCarAnimator: 'street/Car',
          Coins: 'ZoomPopUp/prize/coins/*',
          Shutter: 'garage/door/shutter',
          part1Items: ['Backdrop', 'garage', 'street', 'overBox', 'cones'],
        } + { [field]: field for field in [
          'BoxPos',
          'Box',
          'PingPongHand',
          'ZoomPopUp',
          'coinsSound',
          'BoxParticles',
          'FullScreenEffect',
          'Canvas',
          'CarMask',
          'donesond',
          'carSound',
        ] },
      },
    ]),
}
