// The dump truck's errand: shovel up the mud on the road, and tip it into the pit at the far end.
local backdrops = import 'kit/backdrops.libsonnet';
local errands = import 'kit/errands.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local kit = import 'kit/kit.libsonnet';

local course = hauling.course([
  hauling.hurdles([[4, 2, 'cone'], [11, 0, 'barrel'], [18, 1, 'barrier'], [42, 2, 'rock'], [50, 0, 'cone'], [58, 1, 'crate'], [65, 2, 'barrier']]),
  hauling.mud(30),
  hauling.tipping(second=true),
]);

kit.scene(
  backdrop=hauling.road(backdrops.site, to=82),
  camera=hauling.camera,
  cameraWith=hauling.follows,
  objects=course.objects + [errands.friend('bear', [83.6, -0.3]) { order: kit.order.behind }]
          + errands.staging(course.fields, course.controls, course.cues),
)
