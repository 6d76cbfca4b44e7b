// The places where scenes are set. Each is a function that returns one object, named 'Backdrop':
//
//   backdrops.farmyard()                                   a camera of size 3.6 that stays near x = 0
//   backdrops.street(camera=5, ground=-3.4, to=140, lanes=3)     a long drive on three lanes
//   backdrops.site(road='soil', behind=2.5, front=99)      open earth down to the bottom of the stage
//
// Places: farmyard, field, orchard, site, street, petrolStation, river, night; indoors: garage, workshop.
// `nightfall` is an overlay: give it the arguments of an outdoor backdrop, then show it or fade its Group.
//
//   camera    the camera's size; the picture scales with it
//   ground    the world y on which wheels stand (in the nearest lane)
//   from, to  the least and greatest x that the camera reaches
//   eye       the camera's usual y, so that the sun and the ceiling are in view
//   road      'dirt', 'asphalt', 'soil', 'grass', 'concrete', 'boards' or 'none'; each place has its own
//   lanes     how many lanes, `laneGap` apart, going up from `ground`
//   behind    how far the road reaches above the farthest lane, in world units; the horizon rises with it
//   front     how far it reaches below `ground`
//
// The hidden field `colours` holds `sky` and `ground`, for the margins of the stage.
local indoors = import 'backdrops/indoors.libsonnet';
local layers = import 'backdrops/layers.libsonnet';
local outdoors = import 'backdrops/outdoors.libsonnet';

local drawnForCamera = 3.6;

local backdrop(place) = function(
  camera=drawnForCamera,
  ground=-2.2 * camera / drawnForCamera,
  from=-10,
  to=10,
  eye=0,
  road=null,
  lanes=1,
  laneGap=1.25,
  behind=0.95 * camera / drawnForCamera,
  front=0.7 * camera / drawnForCamera,
                        )
  local zoom = camera / drawnForCamera;
  // The stage in the backdrop's own units, with the wheels at y = 0.
  local view = {
    from: from / zoom,
    to: to / zoom,
    top: (eye + camera - ground) / zoom,
    farEdge: ((lanes - 1) * laneGap + behind) / zoom,
    nearEdge: -front / zoom,
    bottom: (eye - camera - ground) / zoom,
    laneLines: [(lane - 0.4) * laneGap / zoom for lane in std.range(1, lanes - 1)],
    road: road,
  };
  { name: 'Backdrop', at: [0, ground], scale: zoom, order: -1000 } + place(layers(view));

std.mapWithKey(function(_, place) backdrop(place), outdoors + indoors)
