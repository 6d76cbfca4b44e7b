// The lie of a track. A feature is a list of slopes, [length, rise] in whole world units; each slope is an
// S-curve that starts and ends level. A truck is about 8 long and does 20 a second.
{
  features: {
    rest: [[26, 0]],
    swell: [[26, 3], [26, -3]],
    rolling: [[20, 3], [22, -4], [20, 4], [20, -3]],
    ripples: [[8, 0.6], [8, -0.6], [8, 0.6], [8, -0.6], [8, 0.6], [8, -0.6]],
    hop: [[14, 2.6], [17, -2.6], [16, 0]],
    hill: [[36, 9], [8, 0], [38, -9]],
    valley: [[32, -7], [6, 0], [32, 7]],
    steps: [[18, 3], [8, 0], [18, 3], [8, 0], [18, 3], [12, 0], [42, -9]],
    camel: [[22, 6], [18, -3], [16, 3], [28, -6], [12, 0]],
    leap: [[19, 5.5], [26, -8], [20, 0], [24, 2.5]],
    slide: [[44, 12], [6, 0], [40, -18], [14, 0], [18, 4], [22, -3], [30, 5]],
    mountain: [[26, 8], [8, 0], [26, 9], [10, 0], [46, -17], [14, 0]],
  },

  // The heights, one a unit, from `from` to `to`: level until `start`, then the features over and over, a
  // little taller toward the end, and level again before `finish`.
  heights(features, from, start, finish, to)::
    local slopes = std.flattenArrays([self.features[name] for name in features]);
    local curve(y, length, rise) = [y + rise * (1 - std.cos(std.acos(-1) * i / length)) / 2 for i in std.range(1, length)];
    local lay(index, x, y) =
      local slope = slopes[index % std.length(slopes)];
      local rise = slope[1] * (0.85 + 0.25 * x / finish);
      if x + slope[0] > finish then [curve(y, to - x, 0)]
      else [curve(y, slope[0], rise)] + lay(index + 1, x + slope[0], y + rise);
    [std.floor(1000 * y + 0.5) / 1000 for y in std.repeat([0], start - from + 1) + std.flattenArrays(lay(0, start, 0))],
}
