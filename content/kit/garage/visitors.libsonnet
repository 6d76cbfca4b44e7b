// Where things are on the six vehicles, in their own units from the ground between their wheels:
//   arm        the part that waves to the horn
//   roof       where the race's driver looks out
//   stickers   one place for each
//   spots      take mud, foam and water
//   faults     in the order of the issue circles
//   hubs       what the tyre brush cleans, where that is not wheels
local fault(job, at) = { job: job, at: at };

{
  dumpTruck: {
    arm: 'bed',
    roof: [1.25, 2.8],
    stickers: [[-1.65, 1.8], [-0.2, 1.8], [0.85, 1.5], [-0.9, 1.72], [0, 0.8]],
    spots: self.stickers + [[-1.9, 2.25], [-0.9, 2.25], [0, 2.3], [-1.75, 1.15], [-0.5, 1.2], [2.1, 1], [0.65, 2.7]],
    faults: [fault('wires', [2, 0.95]), fault('oil', [-1, 1.3])],
  },
  excavator: {
    arm: 'boom',
    roof: [0.5, 2.9],
    stickers: [[-1.25, 1.6], [-0.5, 1.3], [0.15, 1.35], [1.8, 2.95], [3.15, 1.1]],
    spots: self.stickers + [[-1.35, 1.15], [-0.55, 1.85], [0, 0.5], [1.1, 1.15], [1.45, 2.3], [2.9, 2.2], [0.05, 2.75]],
    faults: [fault('track', [1, 0.5]), fault('battery', [-1.1, 1.6])],
    hubs: [{ at: [x, 0.43], radius: 0.45 } for x in [-1.05, 1.05]],
  },
  tractor: {
    arm: 'stack',
    roof: [0, 3.05],
    stickers: [[1.45, 1.6], [0.7, 1.25], [-0.1, 1.15], [-1.7, 1.6], [0, 3]],
    spots: self.stickers + [[-0.95, 1.85], [-0.85, 2.95], [0.5, 2.9], [1.7, 1.15], [0.2, 0.7], [0.9, 1.8], [-2, 1.15]],
    faults: [fault('battery', [1.65, 1.4]), fault('oil', [-1.4, 1]), fault('steering', [0.15, 0.7])],
  },
  harvester: {
    arm: 'pipe',
    roof: [1.7, 3.05],
    stickers: [[-1.25, 1.55], [0.2, 1.5], [-0.3, 2.35], [-0.45, 1.2], [2.6, 0.5]],
    spots: self.stickers + [[-1.4, 1.1], [-1.1, 2.05], [0.35, 2.15], [2.05, 1.15], [1.1, 2.95], [2, 2.95], [3.15, 0.8]],
    faults: [fault('engine', [-1, 1.5]), fault('dents', [1.9, 0.8])],
  },
  pickup: {
    arm: 'bed',
    roof: [0.45, 2.6],
    stickers: [[-1.85, 1.3], [-0.5, 1.25], [1.85, 1.4], [0.35, 0.85], [-1.15, 1.4]],
    spots: self.stickers + [[-2.05, 0.85], [-0.35, 0.7], [2.15, 0.9], [1.3, 1.5], [-1.6, 1.8], [-0.7, 1.8], [0.05, 2.55]],
    faults: [fault('battery', [1.8, 1.3]), fault('tyre', [-1.3, 0.55]), fault('dents', [0.1, 0.7])],
  },
  backhoe: {
    arm: 'loader',
    roof: [-0.15, 3.05],
    stickers: [[1, 1.6], [2.2, 0.55], [-1.85, 1.9], [-2.6, 1.2], [0, 2.95]],
    spots: self.stickers + [[-0.75, 1.55], [0.15, 0.95], [1.5, 1.05], [-2.2, 2.5], [-1.65, 1.1], [-0.7, 2.9], [0.5, 2.85]],
    faults: [fault('silencer', [1.2, 2.4]), fault('bucket', [-2.3, 1.2])],
  },
}
