// A course whose pit comes after the mud.
local audio = import 'kit/audio.libsonnet';
local backdrops = import 'kit/backdrops.libsonnet';
local hauling = import 'kit/hauling.libsonnet';
local kit = import 'kit/kit.libsonnet';
local ui = import 'kit/ui.libsonnet';

local course = hauling.course([hauling.mud(8), hauling.tipping(second=true)]);

kit.scene(backdrop=hauling.road(backdrops.site, to=82), camera=hauling.camera, cameraWith=hauling.follows, objects=course.objects + [
  ui.canvas(course.controls + [ui.levelUp(home='Manager.Home')]),
  audio.sounds,
  { name: 'Manager', Manager: course.fields { LevelUp: 'Canvas/LevelUp' } },
])
