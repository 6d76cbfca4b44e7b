// What turns a land into night: a dark wash over it, and the moon and stars, which lie in a picture of their
// own so that the wash can be filled as plain colour.
local kit = import '../kit.libsonnet';
local sky = (import 'art/race/sky.json').part;

{
  pictures: [
    kit.picture('dark', sky.night.sprite),
    kit.picture('moon', sky.moon.sprite, kit.minus(sky.moon.at, sky.night.at)),
  ],
}
