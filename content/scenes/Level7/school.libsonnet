// The first way: the excavator takes its drill and breaks two boulders, and a school goes up in their place.
local audio = import 'kit/audio.libsonnet';
local effects = import 'kit/effects.libsonnet';
local excavator = import 'kit/excavator.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local implements = import 'kit/implements.libsonnet';
local kit = import 'kit/kit.libsonnet';
local road = import 'kit/road.libsonnet';
local site = import 'kit/site.libsonnet';
local ui = import 'kit/ui.libsonnet';

// `y` is above the plot; `lands` is the local point to which Manager moves the part's group.
local parts = [
  { id: 'frame', y: 0.88, lands: [11.44, 2.51] },
  { id: 'frame', y: 2.62, lands: [11.44, 2.53] },
  { id: 'hall', y: 0.88, lands: [8.77, 1.66] },
  { id: 'classrooms', y: 2.62, lands: [8.77, 1.66] },
  { id: 'roof', y: 4.02, lands: [12.5, 1.66] },
  { id: 'clock', y: 4.95, lands: [12.5, 1.66], scale: 0.9 },
];
local picture(name, part, at=[0, 0]) = kit.picture(name, 'sites/school/' + part.id, at);
local each(make) = std.mapWithIndex(function(i, part) make('part%d' % i, part, i), parts);

function(ground)
  local lane = site.entry[1];
  local plot = [9.9, -2.8];

  local hovering = [3.1, 3.4, 0];
  local blows = [[1.3 + 0.06 * i, 3.1, 2.8 - 0.015 * i - 0.14 * (i % 2), 0] for i in std.range(0, 25)];
  local drill = kit.group('pickerTool', at=excavator.wrist, children=[
    implements.breaker('breaker') { scale: 0.8 },
    effects.sparks('sparks', [0, -1.55]) + kit.hidden,
  ]) + kit.hidden;
  local digger = fleet.excavator('Excavator', site.entry, shift=[0.1, ground - lane], children=[
    excavator.bumper(3.4),
    excavator.boom(hovering, [{ part: 'bucket' }, drill], { clip: {
      length: 4,
      tracks: excavator.tracks('pickerTool', [[0] + hovering] + blows + [[4] + hovering])
              + [kit.track('shown', [[0, 0], [1.3, 1], [2.8, 0]], on='arm/pickerTool/sparks')],
      events: [{ time: 1.3, actions: audio.play('/sounds/DrillSound') }],
    } }),
  ]) + kit.hidden + kit.popsIn() + site.drives(-6, 12) + site.leadsCameraWhileDriven(2.4);
  // It is sent off at a crawl once the second boulder is broken; it speeds up, or it would idle under the first
  // part's panel while the child fits it.
  local leaving = digger {
    Animation+: { clips+: { leave: { length: 3, tracks: [
      kit.track('x', [[0, part.at[0]], [3, part.at[0] + 16]], on=part.name, ease='inQuad')
      for part in digger.children
      if std.isObject(part) && std.objectHas(part, 'at') && part.name != 'ExcavatorBody'
    ] } } },
  };

  local toolStand = kit.group('toolStand', at=[1.3, ground], children=[
    kit.picture('crate', 'props/common/crate'),
    implements.breaker('breaker', [0, 2.3]) { scale: 0.8, order: -5 },
  ]) + kit.box([0.2, 2], [-0.7, 1]) + { Contact: { rules: [
    { name: 'ExcavatorBody', actions: ['Manager.ButtonOff', { show: 'ChangingPop' }, { hide: '.' }] },
  ] } };

  // Manager parks the excavator's root 2 above a stone, and shows the stone's pieces one by one.
  local chunk(side) = kit.picture('chunk', 'props/common/rock') + kit.plays(2.4, [
    kit.track('x', [[0, 0.3 * side], [0.7, 1.1 * side]], ease='outQuad'),
    kit.track('y', [[0, 0.7], [0.7, 0]], ease='outBounce'),
    kit.track('scale', [[1.9, 0.9], [2.4, 0]]),
  ]);
  local stone(name, x) = kit.mark(name, [x, lane - 2]) + kit.box([0.2, 2], [0, 2]) + kit.tagged('brushRubTag') + { children: [
    site.tapTarget('blockShadow', 'drill', [2.2, 3.6]),
    kit.group('pieces', at=[0, ground - lane + 2], children=[
      kit.picture(id, road.art(id)) + kit.hidden
      for id in ['crack', 'cracks']
    ] + [
      effects.clods('chips', [0, 1.2], '#b4b8cc') + effects.onShow + kit.hidden,
      effects.puff('dust', [0, 0.6]) { scale: 1.6 } + effects.onShow + kit.hidden + audio.onShow('crumble'),
      kit.group('rubble', std.map(chunk, [-1, 0, 1])) + kit.hidden
      + road.cue({ shown: ['.'] }, [{ hide: id } for id in ['boulder', 'crack', 'cracks']]),
    ]) { scale: 0.85 },
    kit.picture('boulder', road.art('boulder'), [0, ground - lane + 2]) { scale: 0.85, order: -1 },
  ] };

  // Only the place of the part in hand is marked, or the shadows would lie over each other.
  local holder(name) = '/school/%sPlace/%s/holder' % [name, name];
  local slots = kit.group('slots', at=plot, children=each(function(name, part, i)
    picture(name, part, [0, part.y]) + kit.box([3, 0.8]) + kit.tagged('nail1') + kit.hidden
    + { SpriteRenderer+: { color: '#20143070' } }));
  local trays = each(function(name, part, i) site.landing(lands=part.lands, at=[15.6, 1.1], object=kit.group(name, [
    ui.panel('board', [], size=[380, 270]) { scale: 0.01, order: kit.order.prop + 10 },
    kit.group('holder', [picture(name, part) { scale: std.get(part, 'scale', 0.55) } + kit.reports([2, 1.6]) + kit.tagged('nail2')])
    + kit.draggable([3.2, 2.1]) + kit.pulses,
  ])) + road.cue({ gone: [holder(name)] }, [{ hide: name }] + [{ show: 'slots/part%d' % next } for next in [i + 1] if next < 6]));

  {
    // The finished school, with its root under the door.
    picture: kit.group('school', each(function(name, part, _) picture(name, part, [0, part.y]))[2:]),
    object: kit.group('school', [
              leaving,
              toolStand,
              excavator.toolChange(implements.breaker('breaker') { scale: 0.75 }, [3.2, 0.5]),
              kit.group('stones', [stone('first', 8.2), stone('second', 11.8)]),
              kit.picture('footing', 'sites/house/slab', [plot[0], plot[1] - 0.1]) + kit.hidden + kit.popsIn() + { order: kit.order.prop - 5 },
              slots { order: kit.order.prop },
            ] + trays) + kit.hidden
            // The excavator is on its way while the rubble settles, and off the plot before the footing shows.
            + road.cue({ shown: ['stones/second/pieces/rubble'], delay: 1.1 }, [
              { call: 'Animation.playClip', on: 'Excavator', with: 'leave' },
            ])
            + road.cue({ shown: ['stones/second/pieces/rubble'], delay: 3.3 }, [{ show: 'footing' }, { show: 'slots/part0' }]),
    cues: [
      excavator.toolChangeCue { targets: ['school/' + super.targets[0]], to: ['school/' + super.to[0]] },
      hints.tap(['school/stones/%s/target/button' % name for name in ['first', 'second']]),
    ] + each(function(name, _, i) hints.drag(holder(name), to='school/slots/' + name)),
    fields: {
      Arm: 'school/Excavator/Arm',
      ChangingPop: 'school/ChangingPop',
      OriginalItems: each(function(name, _, i) 'school/%sPlace/%s' % [name, name]),
    },
  }
