// Four piers close the gap in a viaduct, and a car follows the work along the top.
local audio = import 'kit/audio.libsonnet';
local drilling = import 'kit/drilling.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local kit = import 'kit/kit.libsonnet';
local works = import 'kit/works.libsonnet';

local gap = 4.6, height = 4.3;

function(ground)
  local row = drilling.row(ground, first=-1.8, gap=gap, lane=0.1);
  local pier = works.prop('pier', drilling.art('pier'));
  local span(name, side) = works.prop(name, drilling.art('span'), [side * gap / 2, height]);
  local standing(i, side) = kit.group('standing%d' % i, [pier, span('span', side)], row.hole(i));
  local waitsAt(i) = row.hole(i)[0] - 1;

  local risen(i) =
    local spans = [span('behind', -1)] + (if i == 3 then [span('ahead', 1)] else []);
    kit.group('risen', [pier + drilling.rises] + [s { scale: 0 } for s in spans]) + audio.onShow('place') + kit.plays(
      2,
      [kit.track('scale', [[0.3, 0], [0.6, 1]], on=s.name, ease='outBack') for s in spans]
      + [kit.track('x', [[0.6, waitsAt(i - 1)], [2, waitsAt(if i == 3 then 5 else i)]], on='car')],
    );

  {
    mover: row.mover,
    spots: ['viaduct/spot%d' % i for i in row.all],
    site: kit.group('viaduct', [
                                 works.escort(1.8),
                                 row.machine,
                                 fleet.car('car', [waitsAt(-1), row.hole(0)[1] + height + 0.42], mover=false, parts=works.rolling(fleet.byName.car)) {
                                   scale: 0.55,
                                   order: kit.order.ground - 10,
                                 },
                               ] + [works.prop('cone%d' % i, 'props/common/cone', [row.hole(i)[0] + gap / 2, ground - 1.3], kit.order.prop, 0.8) for i in std.range(-2, 4)]
                               + [standing(i, -1) for i in [-2, -1]] + [standing(i, 1) for i in [4, 5]] + [row.spot(i, risen(i)) for i in row.all]),
  }
