// Machines that only the back lifter's jobs use. Each works as a vehicle of the numbered fleet does.
local fleet = import 'farm_and_site.libsonnet';

local loader(sheet) = { sheet: sheet, job: 'lift', work: { lift: fleet.backhoe.work.lift } };
local digger(sheet) = { sheet: sheet, job: 'dig', work: fleet.excavator.work };

{
  wheelLoader: loader(import 'art/fleet/wheel_loader.json'),
  miniLoader: loader(import 'art/fleet/mini_loader.json'),
  wheeledDigger: digger(import 'art/fleet/wheeled_digger.json'),
  forester: digger(import 'art/fleet/forester.json'),
  crawlerCrane: { sheet: import 'art/fleet/crawler_crane.json', job: 'lift', work: fleet.crane.work },
}
