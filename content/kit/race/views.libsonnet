// The sheets of the views behind the tracks.
{
  meadow: import 'art/race/meadow.json',
  desert: import 'art/race/desert.json',
  snow: import 'art/race/snow.json',
  autumn: import 'art/race/autumn.json',
  seaside: import 'art/race/seaside.json',
}
