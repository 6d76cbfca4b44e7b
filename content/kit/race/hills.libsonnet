// The lie of a track. A feature is a list of slopes, [length, rise] in whole world units; each slope is an
// S-curve that starts and ends level. A truck is about 8 long and does 20 a second.
{
  features: {
    rest: [[22, 0]],
    swell: [[22, 4], [22, -4]],
    rolling: [[17, 3.5], [20, -5], [18, 5], [18, -3.5]],
    ripples: [[7, 0.7], [7, -0.7], [7, 0.7], [7, -0.7], [7, 0.7], [7, -0.7]],
    hop: [[12, 3.2], [17, -3.2], [16, 0]],
    hill: [[30, 10], [8, 0], [32, -10]],
    valley: [[28, -8], [4, 0], [26, 8], [10, 0]],
    steps: [[15, 3.5], [9, 0], [15, 3.5], [9, 0], [15, 3.5], [12, 0], [36, -10.5]],
    camel: [[19, 6], [17, -4], [15, 4], [24, -6], [12, 0]],
    leap: [[16, 6], [24, -9], [20, 0], [22, 3]],
    slide: [[36, 13], [4, 0], [36, -19], [14, 0], [15, 5], [20, -4], [26, 5]],
    // Long flights: a truck may rear over unless the gas is let go in the air.
    bluff: [[44, 12], [16, 0], [16, 6.4], [30, -22], [30, 0], [22, 3.6]],
    cliff: [[44, 14], [16, 0], [16, 7.2], [30, -26], [30, 0], [22, 4.8]],
    mountain: [[22, 9], [10, 0], [22, 9], [10, 0], [40, -18], [14, 0]],
  },

  // The heights, one a unit, from `from` to `to`: level until `start`, then the `opening` features, then the
  // others over and over, a little taller toward the end, and level again before `finish`.
  heights(opening, features, from, start, finish, to)::
    local slopesOf(names) = std.flattenArrays([self.features[name] for name in names]);
    local once = slopesOf(opening), repeated = slopesOf(features);
    local curve(y, length, rise) = [y + rise * (1 - std.cos(std.acos(-1) * i / length)) / 2 for i in std.range(1, length)];
    local lay(index, x, y) =
      local slope = if index < std.length(once) then once[index] else repeated[(index - std.length(once)) % std.length(repeated)];
      local rise = slope[1] * (0.85 + 0.25 * x / finish);
      if x + slope[0] > finish then [curve(y, to - x, 0)]
      else [curve(y, slope[0], rise)] + lay(index + 1, x + slope[0], y + rise);
    [std.floor(1000 * y + 0.5) / 1000 for y in std.repeat([0], start - from + 1) + std.flattenArrays(lay(0, start, 0))],
}
