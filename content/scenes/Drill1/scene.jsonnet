// Two jobs to choose from by picture: drilling for a viaduct, or laying the bricks of a cottage.
local backdrops = import 'kit/backdrops.libsonnet';
local fleet = import 'kit/fleet.libsonnet';
local hints = import 'kit/hints.libsonnet';
local hoisting = import 'kit/hoisting.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';
local works = import 'kit/works.libsonnet';

local camera = 4.4, ground = -2.3;
local viaduct = (import 'viaduct.libsonnet')(ground);
local bricks = (import 'bricks.libsonnet')(ground);

local job(name, site, x, colour, machine, prop) = ui.tile(
  name,
  [prop, ui.miniature(machine('machine', still=true), 0.42, [-42, 0])],
  [{ hide: '/Canvas/jobs' }, { show: '/Canvas/pedals' }, { show: '/' + site.name }],
  [x, 0],
  colour,
  scale=1.3,
) + kit.pulses;

kit.scene(
  camera=camera,
  cameraAt=[0.6, 0],
  backdrop=backdrops.site(camera=camera, ground=ground, from=-6, to=16, behind=0.9, front=99),
  objects=[
    works.vehicle(mover=viaduct.mover { Chain: 'viaduct/' + super.Chain }),
    viaduct.site + kit.hidden,
    bricks.site + kit.hidden,
    hints.hand([hints.tap('Canvas/jobs/*')] + works.cues(viaduct.spots + bricks.spots)),
    works.canvas('crane', [
      works.pedals() + kit.hidden,
      kit.group('jobs', [
        job('Drill', viaduct.site, -260, 'blue', fleet.drillRig, ui.image('pier', 'sites/piles/pier', [105, 0], 0.4)),
        job('Bricks', bricks.site, 260, 'orange', fleet.crane, ui.image('bricks', 'props/common/brick_stack', [100, 0], 0.36)),
      ]),
    ]),
  ] + works.manager(bricks.fields, hoisting.sounds),
)
