// Rooms: a wall with things on it, a ceiling with lamps, and a floor.
local room(paint, wall, dado, ceiling, floor, furniture) =
  local surface = paint.surface(floor);
  local ceilingAt = std.max(paint.top - 0.2, paint.farEdge + 4);
  assert surface != null : 'a room needs a floor';
  {
    colours:: { sky: wall, ground: surface.colour },
    children: [paint.above(paint.farEdge + 1, wall)] + paint.roadway(surface, straight=true, bottom=-99) + [
      paint.strip(dado, paint.farEdge),
      paint.strip(ceiling, ceilingAt),
      paint.scatter('lamps', ceilingAt, 6.4, [paint.piece('pendant', 3.2, 0, 0.85)]),
      paint.scatter('furniture', paint.farEdge, 19.2, furniture),
    ],
  };

{
  garage(paint): room(paint, wall='#e0f3f7', dado='tiles', ceiling='girder', floor='concrete', furniture=[
    paint.piece('door', -8.6),
    paint.piece('soap_shelf', -4.9, 2.25),
    paint.piece('hose', -5.5, 1.05, 0.9),
    paint.piece('window', -1.7, 2.25),
    paint.piece('window', 1.7, 2.25, -1),
    paint.piece('clock', 0, 3.75, 0.85),
    paint.piece('blueprint', 5.4, 2.2),
    paint.piece('tyres', 4.3, -0.14, 0.9),
    paint.piece('chest', 5.5, -0.14, 0.95),
    paint.piece('paint_shelf', 7.9, 2.3),
    paint.piece('boxes', 7.8, -0.14),
  ]),

  workshop(paint): room(paint, wall='#fff0d4', dado='panelling', ceiling='bunting', floor='boards', furniture=[
    paint.piece('window', -8.2, 2),
    paint.piece('chest', -7.6, -0.14),
    paint.piece('pegboard', -4.8, 1.85),
    paint.piece('workbench', -4.8, -0.14),
    paint.piece('blueprint', -2.2, 2),
    paint.piece('window', 0.3, 2, 1.1),
    paint.piece('clock', 2.5, 2.6),
    paint.piece('paint_shelf', 4.8, 2.75),
    paint.piece('paint_shelf', 5.2, 1.7, -0.9),
    paint.piece('boxes', 5.4, -0.14),
    paint.piece('blueprint', 8, 2, -1),
    paint.piece('tyres', 8.2, -0.14),
  ]),
}
