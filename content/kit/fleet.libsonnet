// The vehicles. Each faces right, and its root is on the ground midway between its wheels.
//
//   fleet.dumpTruck('DumpTruck', at=[-9, -1.2], without=['load']) + { CarController+: { speed: 0.03 } }
//   fleet.tractor('picture', still=true) + { scale: 0.4 }
//   local digger = fleet.excavator('Digger', children=[marker, 'tyres', { part: 'boom', name: 'Arm' }]);
//   digger { Animation: { clip: digger.clip('dig', 3, events=[{ time: 3, actions: 'Manager.Dug' }]) } }
//
// rig.libsonnet tells the arguments; each vehicle's moves are in fleet/. `fleet.byNumber[n]` (by "TruckNumber")
// and `fleet.byName.dumpTruck` hold: key, number, place(...), sheet, work, job (its main move),
// bounds {left, right, bottom, top}, wheels [{id, sprite, at, radius}] and pieces (lists of part ids, base first).
local rig = import 'rig.libsonnet';

local machines = (import 'fleet/farm_and_site.libsonnet') + (import 'fleet/town_and_yard.libsonnet')
                 + (import 'fleet/specialists.libsonnet');
local rigs = [[key, rig(machines[key] { key: key })] for key in std.objectFields(machines)];
local byNumber = std.sort([pair[1] for pair in rigs if std.objectHas(pair[1], 'number')], function(v) v.number);

{ [pair[0]]: pair[1].place for pair in rigs } + {
  byName: { [pair[0]]: pair[1] for pair in rigs },
  byNumber: byNumber,
}
