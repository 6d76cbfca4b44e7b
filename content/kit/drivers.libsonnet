// The six drivers, by name or by their place in `names`.
//
//   drivers.standing('Farmer', 'rabbit', at=[3, -2])    two units tall, root between the feet; has `.clip(move)`
//   fleet.bulldozer('Dozer', parts={ seat: { children: [drivers.seated('Driver', 2)] } })
//
// The cars and the bulldozer have room for a driver beside the eyes. In a smaller window, add without=['eyes'].
local rig = import 'rig.libsonnet';

local names = ['girl', 'boy', 'bear', 'fox', 'rabbit', 'puppy'];
local sheets = {
  girl: import 'art/fleet/drivers/girl.json',
  boy: import 'art/fleet/drivers/boy.json',
  bear: import 'art/fleet/drivers/bear.json',
  fox: import 'art/fleet/drivers/fox.json',
  rabbit: import 'art/fleet/drivers/rabbit.json',
  puppy: import 'art/fleet/drivers/puppy.json',
};
local sheetOf(who) = sheets[if std.isNumber(who) then names[who] else who];

local quarters = [0, 0.25, 0.5, 0.75, 1];
local work = {
  wave: { times: quarters, arm_wave: [0, -30, 8, -30, 0], head: [0, 3, 6, 3, 0] },
  cheer: { times: quarters, 'body.y': [0, 0.3, 0, 0.3, 0], arm_rest: [0, -60, -30, -60, 0], arm_wave: [0, 8, -20, 8, 0] },
  walk: { times: quarters, body: [0, 5, 0, -5, 0], 'body.y': [0, 0.06, 0, 0.06, 0] },
};

{
  names: names,

  standing(name, who, at=[0, 0], pose=null)::
    rig({ sheet: sheetOf(who), work: work, job: 'wave' }).place(name, at, without=['bust'], pose=pose, still=true),

  // Head and shoulders, with the root at their lower edge. The default size fits a cab window.
  seated(name, who, at=[0, 0], scale=0.55)::
    { name: name, at: at, scale: scale, SpriteRenderer: { sprite: sheetOf(who).part.bust.sprite } },
}
