// The interface. Everything goes on a canvas and is measured in stage pixels, from the middle, y up:
//
//   ui.canvas([
//     ui.homeButton('Manager.Home'),
//     ui.pedal('Forward', 'right', press='Manager.Forward', release='Manager.Stop'),
//     ui.actionButton('Dig', 'dig', click='Manager.Dig') + kit.pulses,
//     ui.actionButton('Mix', 'mix', press='Manager.MixOn', release='Manager.MixOff', at=ui.places.second),
//     ui.progressBar('StatusSlider') + kit.hidden,
//     ui.levelUp(home='Manager.Home', replay='Manager.Replay', next={ call: 'Manager.Next', scene: 'Level7' }),
//   ])
//
// `click`, `press` and `release` are bindings. Every button squashes and pops, and its own scale stays 1.
// A colour is blue, green, red, yellow, orange or purple (a round button may also be cream or steel).
// An icon is a part of art/ui/icons.svg. A picture is a part of art/ui/pictures.svg, any sprite's full name,
// or an object in pixels, such as ui.miniature(fleet.tractor('picture', still=true), 0.25).
local audio = import 'audio.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local buttons = import 'art/ui/buttons.json';
local panels = import 'art/ui/panels.json';

local ink = '#3b2a4a';
local drawnButton = 150;
local list(binding) = if binding == null then [] else if std.isArray(binding) then binding else [binding];

local image(name, sprite, at=[0, 0], scale=1) = { name: name, at: at, scale: scale, Image: { sprite: sprite } };

// The fields of an Image that shows a sheet's part larger or smaller, still around its pivot.
local resized(part, factor) = {
  sprite: part.sprite,
  size: [100 * factor * length for length in part.size],
  pivot: [0.5 - part.centre[axis] / part.size[axis] for axis in [0, 1]],
};

local icon(id, scale=1, colour='#ffffff') = kit.group('icon', [
  image('shadow', 'ui/icons/' + id, [0, -4]) { Image+: { color: ink + '40' } },
  image('sign', 'ui/icons/' + id) { Image+: { color: colour } },
], [0, 2 * scale]) { scale: scale };

local spriteOf(picture) = if std.member(picture, '/') then picture else 'ui/pictures/' + picture;
local picture(what, scale=1) = if std.isObject(what) then what else image('picture', spriteOf(what), scale=scale);

local pressable(click=null, press=null, release=null) = {
  AudioSource: { clip: 'pop', ringsOut: true },
  Button: { press: [audio.play('.')] + list(press), release: list(release), click: list(click) },
};

local round(name, face, at, size, children) =
  kit.group(name, children, at) { Image: resized(buttons.part[face], size / drawnButton) };

local veil(name='veil') = {
  name: name,
  Image: { size: [1300, 740], color: ink + 'a0', raycastTarget: true },
};

{
  local ui = self,

  places: {
    home: [-564, 284],
    topRight: [564, 284],
    bar: [0, 290],
    left: [-530, -250],
    right: [530, -250],
    // Beside `left` and `right`, and above them.
    secondLeft: [-355, -250],
    second: [355, -250],
    aboveLeft: [-530, -65],
    above: [530, -65],
    bottom: [0, -255],
  },

  canvas(children, name='Canvas'): { name: name, scale: 0.01, Canvas: {}, children: children },
  image: image,
  // The rays that turn behind a prize.
  rays(name, at, scale): {
    name: name,
    at: at,
    scale: scale,
    Rays: { count: 12, length: 300, width: 80, color: '#fff6c2f2', midColor: '#ffe87380', midway: 0.55 },
  },
  spriteOf: spriteOf,
  icon: icon,
  // Mixin: makes a button of any object that has an Image.
  pressable: pressable,
  // Puts something drawn for the world on a canvas, at `scale` times the size that a camera of 3.6 shows.
  miniature(object, scale, at=[0, 0]): kit.group('picture', [object], at) { scale: 100 * scale },
  text(name, text, at=[0, 0], size=44, colour=ink): { name: name, at: at, Text: { text: text, size: size, color: colour } },

  // A round button with a white icon.
  button(name, sign, click=null, at=[0, 0], colour='blue', size=110, press=null, release=null):
    round(name, colour, at, size, [icon(sign, size / drawnButton, if colour == 'cream' then ink else '#ffffff')])
    + pressable(click, press, release),
  homeButton(action, name='Home'): ui.button(name, 'home', action, ui.places.home, size=104),
  nextButton(action, name='Next', at=ui.places.right): ui.button(name, 'next', action, at, 'green', 150),
  pauseButton(action, name='Pause'): ui.button(name, 'pause', action, ui.places.topRight, 'purple', 104),
  // `direction` is left, right, up or down.
  arrow(name, direction, click=null, at=[0, 0], press=null, release=null, colour='orange', size=150):
    ui.button(name, direction, click, at, colour, size, press, release),
  // Its handler swaps the button's own sprite between the two `soundFaces`.
  soundButton(action, name='Sound', at=ui.places.topRight): round(name, 'sound_on', at, 104, []) + pressable(action),
  soundFaces: { SoundOn: 'ui/buttons/sound_on', SoundOff: 'ui/buttons/sound_off' },

  // A round button with a picture of what it does.
  actionButton(name, shows, click=null, at=ui.places.right, press=null, release=null, colour='orange', size=156):
    local scale = size / drawnButton;
    round(name, colour, at, size, [image('socket', 'ui/buttons/socket', [0, scale], scale), picture(shows, scale)])
    + pressable(click, press, release),

  // Held to drive: 'right' is green and stands on the right, 'left' is red and stands on the left.
  pedal(name, direction, press, release, at=null, colour=null):
    local back = direction == 'left';
    kit.group(name, [icon(direction, 0.85)], if at != null then at else if back then ui.places.left else ui.places.right) {
      Image: { sprite: 'ui/controls/pedal_' + (if colour != null then colour else if back then 'red' else 'green'), reach: 8 },
    } + pressable(press=press, release=release),

  // A Slider from 0 to 1 that takes no touch, with `goal` at its end.
  progressBar(name, at=ui.places.bar, goal='star'): image(name, 'ui/controls/bar_track', at) {
    Slider: { fill: 'fill', interactable: false },
    Image+: { raycastTarget: false },
    children: [
      image('fill', 'ui/controls/bar_fill') { Image+: { border: [15, 0] } },
      picture(goal, 0.95) { at: [214, 2] },
    ],
  },
  // A Slider or Scrollbar with a knob to drag.
  slider(name, at=[0, 0], change=null, type='Slider'): image(name, 'ui/controls/bar_track', at) {
    [type]: { fill: 'fill', handle: 'knob', change: list(change) },
    Image+: { reach: [30, 26] },
    children: [image('fill', 'ui/controls/bar_fill') { Image+: { border: [15, 0] } }, image('knob', 'ui/controls/knob')],
  },
  // A picture and a number; the Text is its child 'number'.
  counter(name, shows, at=[0, 0]): image(name, 'ui/panels/counter', at) {
    children: [picture(shows, 0.9) { at: [-96, 0] }, ui.text('number', '0', [22, 2])],
  },

  // A framed picture, 340 x 260 times `scale`, on a view: meadow, field, street, workshop or night. `contents`
  // are in pixels from the middle of the ground line, with room for 150 to each side and 195 above.
  tile(name, contents, click, at=[0, 0], colour='blue', view='meadow', scale=1): kit.group(name, [
    kit.group('view', [
      kit.group('contents', contents, [0, -86]),
      image('frame', 'ui/tiles/' + colour) { order: 60 },
    ]) { scale: scale },
  ], at) { Image: resized((import 'art/ui/tiles.json').part[view], scale) } + pressable(click),

  // A padlock for what is not open yet; with `click`, it is a button.
  lock(name, at=[0, 0], click=null, size=110):
    round(name, 'steel', at, size, [picture('lock', size / 135)]) { order: 70 }
    + (if click == null then {} else pressable(click)),

  // A board: 'dialog' (680 x 440), 'tray' (760 x 170), 'rail' (170 x 540) or 'slot' (150 x 150), stretched to
  // `size` if one is given.
  panel(name, children, at=[0, 0], shape='dialog', size=null): image(name, panels.part[shape].sprite, at) {
    Image+: if size == null then {} else { size: [size[0] + 5, size[1] + 20], pivot: [0.5, 0.5 + 7.5 / size[1]], border: 72 },
    children: children,
  },
  // Dims the stage and stops every finger.
  veil: veil,
  // A board over a veil, hidden at first; it pops in when shown. `children` are under its child 'board'.
  dialog(name, children, size=null): kit.group(name, [veil(), ui.panel('board', children, size=size) + kit.popsIn()]) {
    hidden: true,
    order: 500,
  },

  // The panel that ends a level, hidden at first. Its buttons are its children 'Home', 'Replay' and 'Next';
  // one without an action is left out. `extra` is a button of the scene's own, put before 'Next'.
  levelUp(home=null, replay=null, next=null, extra=null):
    local choices = [choice for choice in [
      if home != null then ui.button('Home', 'home', home, size=140),
      if replay != null then ui.button('Replay', 'replay', replay, colour='orange', size=140),
      extra,
      if next != null then ui.button('Next', 'next', next, colour='green', size=176) + kit.pulses,
    ] if choice != null];
    local count = std.length(choices);
    local row = -205;
    local stars = [
      { name: 'left', at: [-205, 112], angle: 14, scale: 0.95, time: 0.35 },
      { name: 'right', at: [205, 112], angle: -14, scale: 0.95, time: 0.6 },
      { name: 'middle', at: [0, 165], angle: 0, scale: 1.3, time: 0.85 },
    ];
    local star(s) = image(s.name, 'ui/prize/star_slot', s.at, s.scale) {
      angle: s.angle,
      children: [
        image('star', 'ui/prize/star') + kit.plays(1.6, [kit.track('angle', [[0, -5], [0.8, 5], [1.6, -5]])], loop=true),
        effects.stars('burst') { scale: 1.3 },
      ],
    };
    local grows(on, time, to=1) = kit.track('scale', [[time, 0], [time + 0.35, to]], on=on, ease='outBack');
    kit.group('LevelUp', [
      veil() { Image+: { color: '#2a74e000' } },
      effects.confettiRain('rain', [0, 390]) { order: 0 },
      effects.celebration('confetti', [0, 120]) { order: 0 },
      kit.group('prize', [
        $.rays('rays', [0, 70], 1.9)
        + kit.plays(3, [kit.track('angle', [[0, 0], [3, -30]], ease='linear')], loop=true),
        image('ribbon', 'ui/prize/ribbon', [0, -5]),
      ] + std.map(star, stars)),
    ] + [choices[i] { at: [215 * (i - (count - 1) / 2), row] } for i in std.range(0, count - 1)]) {
      hidden: true,
      order: 500,
    } + audio.onShow('fanfare') + kit.plays(
      1.6,
      [kit.track('alpha', [[0, 0], [0.3, 0.6]], on='veil'), grows('prize', 0)]
      + [grows('prize/%s/star' % s.name, s.time) for s in stars]
      + [
        kit.track('y', [[0.8 + 0.12 * i, -480], [1.25 + 0.12 * i, row]], on=choices[i].name, ease='outBack')
        for i in std.range(0, count - 1)
      ],
      events=[{ time: s.time + 0.1, actions: effects.play('prize/%s/burst' % s.name) } for s in stars]
             + [{ time: 0.95, actions: effects.play('confetti') }],
    ),
}
