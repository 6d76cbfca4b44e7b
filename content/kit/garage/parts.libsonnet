// What the garage's steps are built from. Names and tags here are the ones that Drag2's tables look for.
local effects = import 'kit/effects.libsonnet';
local hints = import 'kit/hints.libsonnet';
local kit = import 'kit/kit.libsonnet';

local list(x) = if std.isArray(x) then x else [x];

{
  local parts = self,

  offStage: [9, -0.6],
  onBench: [4.9, -0.8],
  wallOrder: -60,  // from a job's root

  tool(id): 'garage/repair_tools/' + id,
  grime(id): 'garage/grime/' + id,
  // A part of a sheet where it was drawn, or with its pivot on `at`.
  piece(sheet, id, at=sheet.part[id].at): kit.picture(id, sheet.part[id].sprite, at),
  each(places, make): std.mapWithIndex(make, places),
  // Empty children, where a controller counts past them.
  fillers(count): [kit.mark('filler' + i) for i in std.range(1, count)],

  // Stagehand's cues, and their actions.
  cues(all): { Stagehand+: { cues+: all } },
  whenShown(paths, actions, delay=0): { shown: list(paths), actions: actions, delay: delay },
  whenGone(paths, actions, delay=0): { gone: list(paths), actions: actions, delay: delay },
  enable(type, path): { call: type + '.enable', on: path },
  offer(path): { call: 'Drag2.offer', on: path },
  withhold(path): { call: 'Drag2.withhold', on: path },
  empty(bar): { call: 'Slider.setValue', on: bar, with: 0 },
  // A tool that `comesTo` a place waits there for `bring`.
  comesTo(place): { MoveHelperGen: { enabled: false, FinalScale: place, time: 0.5 } },
  bring(path): [parts.enable('MoveHelperGen', path), parts.offer(path)],

  washBar: '/Garage/Canvas/StatusSlider',
  repairBar: '/Garage/Canvas/RepairSlider',
  grows(bar, from): { Gauge: { bar: bar, from: from } },

  draggable(size, offset=[0, 0]): kit.draggable(size, offset, 'Drag2'),
  tappable(size, offset=[0, 0]): kit.tappable(size, offset, 'Drag2'),
  locked: { Drag2+: { isStop: true } },
  swellsLater(to=1.12): {
    ScaleHelper2: { enabled: false, FinalScale: to, time: 0.4, easeType: 'smooth', loopType: 'pingPong' },
  },
  // Mixin, to be added last: while the tool may be taken, it throws a light on the bench's wall.
  haloed(across=2.9): {
    local order = super.order,
    children+: [kit.picture('halo', 'garage/bench/halo') {
      scale: across / 2,
      order: parts.wallOrder + 1 - order,
      ReadyLight: { tool: '..' },
    }],
  },

  // The end of a tool that does the work; `trail` flies from it meanwhile.
  workingEnd(name, size, offset=[0, 0], trail=null):
    kit.group(name, if trail == null then [] else [parts.whileWorking(trail)]) + kit.reports(size, offset, 'Drag2'),
  whileWorking(stream): stream + effects.tuned({ loop: false, duration: 0.2, playOnShow: false }) + { order: 1 },

  local mist = effects.foam('mist', [-0.55, 0.48]) + effects.tuned({
    area: [0, 0],
    direction: [160, 205],
    speed: [2, 4],
    drag: 2,
    rate: 40,
    size: [0.15, 0.35],
  }),
  spray(colliderName): kit.picture('spray', 'garage/wash_tools/spray') + parts.draggable([1.3, 1.25]) + {
    children: [parts.workingEnd(colliderName, [1.6, 1], [-0.5, 0], mist)],
  },
  // Mud or dust that fades under a tool; its ring shows while the tool is held.
  patch(name, id, at): kit.picture(name, parts.grime(id), at) + kit.tagged('TyreDust') + kit.box([1.1, 1.1]) + {
    children: [kit.picture('ring', parts.grime('ring')) { scale: 1.15, hidden: true, Rotate: { speed: -0.6 } }],
  },

  // Pliers, four loose parts for them, and the bin. The parts are under 'loose'.
  clearing(sprite, places): kit.group('clearing', [
    kit.group('loose', parts.each(places, function(i, at)
      kit.picture('part' + i, sprite, at) { angle: [18, -24, -12, 28][i], scale: 1.2, order: 8 }
      + kit.tagged('iconAd') + kit.box([0.5, 0.7]) + kit.pulses)),
    kit.picture('plucker', parts.tool('pliers'), parts.onBench) + kit.tagged('plucker') + parts.draggable([1.8, 1.2]) + {
      children: [kit.picture('held', sprite, [-0.8, 0.3]) { order: -1, hidden: true }],
    } + parts.haloed(),
    parts.bin,
  ]) + parts.cues([parts.whenShown('plucker/held', { show: 'bin/glow' })]),
  clearingHints: [
    hints.drag('clearing/plucker', 'clearing/loose/*') + hints.tagged('plucker'),
    hints.drag('clearing/plucker', 'clearing/bin') + hints.tagged('busy'),
  ],
  bin: kit.picture('bin', parts.tool('bin'), [-5.2, -1.9]) + kit.box([1.7, 2.2]) + {
    order: 1,
    children: [kit.picture('glow', parts.tool('glow')) { order: -1, scale: 1.35, hidden: true }],
  },

  // A blower, 'TyreBrush22', and two patches of dust for it.
  local blownDust = effects.dust('dust', [-1.1, 0], '#c9c0b8') + effects.tuned({
    direction: [110, 230],
    speed: [2, 4],
    rate: 24,
  }),
  blower: kit.picture('TyreBrush22', parts.tool('dryer'), parts.offStage) + parts.draggable([1.8, 1.6], [0, -0.2]) + {
    children: [
      parts.workingEnd('BrushCollider2', [1.8, 0.9], [-0.5, 0], blownDust),
      kit.picture('fan', parts.tool('fan'), [0.22, 0.04]) { Rotate: { enabled: false, speed: 14 } },
    ],
  } + parts.haloed(),
  blowingHint: hints.rub('TyreBrush22', 'TyreDust (1)/*'),
  dust(places):
    kit.group('TyreDust (1)', parts.each(places, function(i, at) parts.patch('dust' + i, 'dust', at))) { order: 6 },

  brush(sprite, colliderName, at=parts.offStage): kit.mark('brush', at) + parts.draggable([1.8, 1.7]) + {
    [if sprite != null then 'SpriteRenderer']: { sprite: sprite },
    children: [parts.workingEnd(colliderName, [1.1, 1.1], [-0.2, -0.2])],
  } + parts.haloed(),
  // Rows of places that fill the box from `left`, `bottom` to `right`, `top`.
  grid(rows, left, bottom, right, top): [
    [left + (right - left) * (i + 0.5) / rows[row], top - (top - bottom) * (row + 0.5) / std.length(rows)]
    for row in std.range(0, std.length(rows) - 1)
    for i in std.range(0, rows[row] - 1)
  ],
  masks(places, size): kit.group('masks', parts.each(places, function(i, at) kit.mark('mask' + i, at) {
    tag: 'mask',
    scale: size,
    angle: 47 * i,
    SpriteMask: { sprite: parts.grime('dab') },
    CircleCollider: { radius: 0.2 },
  })),
  // Mixin: a picture that comes off with the 'masks' beside it.
  rubsOff: { SpriteRenderer+: { mask: 'inside', maskedBy: 'masks' } },

  // A part to carry, and the dim picture of it that is its slot. They have one name.
  loosePart(name, sprite, tag, at, size, scale=1):
    kit.picture(name, sprite, at) + kit.tagged(tag) + parts.draggable(size) + kit.pulses + { scale: scale }
    + parts.haloed(1.5 * std.max(size[0], size[1])),
  slot(name, part, tag, size, dim='#ffffff48'):
    kit.picture(name, part.sprite, part.at) + kit.tagged(tag) + kit.box(size) + { SpriteRenderer+: { color: dim } },

  wrench: kit.picture('wrench', parts.tool('wrench')) + kit.box([2.4, 1.1], [0.7, 0]) + kit.touchable + {
    order: 10,
    angle: 20,
    Rotate: { enabled: false, speed: -4 },
    DragRotateSlowDown: { enabled: false },
    children: [
      kit.picture('hint', parts.grime('ring')) { hidden: true } + kit.pulses,
      kit.picture('nut', parts.tool('nut')) { order: -1 },
    ],
  },
  // Nuts, with the wrench on the first.
  nuts(places, wrench=parts.wrench): parts.each(places, function(i, at) kit.picture('nut' + i, parts.tool('nut'), at) {
    order: 3,
    children: if i == 0 then [wrench] else [],
  }),
  // Pictures of nuts or of their holes, for show.
  screwed(name, id, places):
    kit.group(name, parts.each(places, function(i, at) kit.picture('' + i, parts.tool(id), at))) { order: 1 },
}
