// The scene of a race, by its number. Its track is its own; sky and turf follow "LevelNumber".
local audio = import '../audio.libsonnet';
local hints = import '../hints.libsonnet';
local kit = import '../kit.libsonnet';
local hud = import 'hud.libsonnet';
local lands = import 'lands.libsonnet';
local trackOf = import 'track.libsonnet';
local trucks = import 'trucks.libsonnet';

local dayLands = [land.art for land in lands if !land.isNight];
local night = (import 'night.libsonnet').pictures;
local skyGuests = ['balloon', 'airship', 'kite'];
local truckInView = [0.3, 0.38];
local stageWidth = 12.8;
// Where each rival starts, and its speed: a child who holds the gas passes one every half minute.
local grid = [[10, 15.5], [19, 17.5], [130, 16], [380, 15], [700, 14], [1100, 12.5]];

local band(name, sprite, follow, y=0, drift=0) = kit.group(name, [
  kit.picture('picture', sprite, [-stageWidth / 2, y]) { SpriteRenderer+: { repeat: 2 } },
]) { Parallax: { follow: follow, rise: 1, period: stageWidth, drift: drift } };

// The sun stays where it is on the screen, behind the clouds that drift past it.
local view(art) =
  local part = (import 'views.libsonnet')[art].part;
  kit.group(art, [
    kit.group('sun', [kit.picture('picture', part.sun.sprite)], part.sun.at) { order: -1, Parallax: { follow: 1, rise: 1 } },
    band('far', part.far.sprite, 0.97, part.far.at[1]),
    band('near', part.near.sprite, 0.88, part.near.at[1]),
  ]);

local falling(name, sprite, fields) = {
  name: name,
  at: [3, 4],
  order: kit.order.effect,
  hidden: true,
  ParticleSystem: {
    sprites: ['race/sky/' + sprite],
    loop: true,
    'local': true,
    area: [20, 0],
    direction: [225, 250],
    life: 5,
    speed: [1.6, 2.8],
    spin: [-160, 160],
  } + fields,
};

function(number)
  local land = lands[number];
  local way = trackOf(land);
  local camera = 3.6 * way.zoom;
  local byTruck(choices) = [choices[n % std.length(choices)] for n in std.range(0, std.length(trucks.names) - 1)];

  // Fixed to the camera, in the units of the pictures.
  local overlays = kit.group('overlays', [
    kit.picture('bg', 'race/%s/sky' % land.art) { order: -1000 },
    kit.group('NightView', night) { order: -600, scale: 1.01, hidden: !land.isNight },
    falling('snowfall', 'flake', { rate: 26, size: [0.4, 1.1] }),
    falling('Leafe', 'leaf', { rate: 7, size: [0.7, 1.2], colors: ['#ffffff', '#ffb0a0', '#ffe8a0'] }),
  ], [0, 0, 10]) { scale: way.zoom };

  local backdrop = kit.group('Backdrop', [
    band('clouds', 'race/sky/clouds', 0.985, 2.1, drift=-0.06),
    kit.group('floating', [
      kit.picture('guest', 'race/sky/balloon', [0, 1.5]) + kit.plays(5, [kit.track('y', [[0, 1.4], [2.5, 1.7], [5, 1.4]])], loop=true),
    ], [1.5, 0]) { Parallax: { follow: 0.96, rise: 1, period: 18 } },
    kit.group('hills', [view(art) { hidden: art != land.art } for art in dayLands]),
  ]) { scale: way.zoom, order: -900, colours:: land.colours };

  local rivals = std.mapWithIndex(function(i, key) trucks.rival(key, grid[i][1]) {
    at: [grid[i][0], way.heightAt(grid[i][0]) + trucks.startHeight + 0.6],
  }, land.rivals);

  kit.scene(
    backdrop=backdrop,
    camera=camera,
    cameraAt=[(0.5 - truckInView[0]) * stageWidth * way.zoom, trucks.startHeight + (0.5 - truckInView[1]) * 2 * camera],
    cameraWith={ SmoothFollow2D: { position: truckInView }, children: [overlays] },
    templates=trucks.templates { LevelMusic: audio.source('LevelMusic', 'music/race', loop=true) },
    objects=[
      way.track,
      kit.group('Coins', way.coins),
      kit.group('Rivals', rivals),
      {
        name: 'StartPoint',
        at: [0, trucks.startHeight],
        StartPoint: {
          cars: trucks.names,
          bg: 'bg',
          bgImages: ['race/%s/sky' % art for art in dayLands],
          bgHills: 'hills/*',
          NightView: 'NightView',
          cap: 'cap',
          Mats: ['race/%s_ground/cap' % art for art in dayLands],
          path: 'path',
          PathMats: ['race/%s_ground/path' % art for art in dayLands],
          Leafe: 'Leafe',
          snow: 'snowfall',
          EnemyTrucks: 'Rivals/*',
          CoinsSound: 'CoinsSound',
          FuilSound: 'FuilSound',
        },
        Controller: {
          Tracks: byTruck(['Track']),
          bg: 'guest',
          bgs: byTruck(['race/sky/' + guest for guest in skyGuests]),
          CoinsSpawner: byTruck([row.name for row in way.coins]),
        },
        children: [audio.source('CoinsSound', 'pop', volume=0.7), audio.source('FuilSound', 'fuel')],
      },
      {
        name: 'Rules',
        GameManager: { [field]: field for field in ['DistanceTXT', 'FuelTXT', 'LastRecord', 'FuelSlider', 'DitanceSlider'] } + {
          CoinTXT: 'coins/number',
          coinSound: 'coinSound',
          coinAwardedBox: 'award',
          awardedText: 'awardedText',
          awardAnimator: 'award',
          youWinMenu: 'LevelUp',
          youLostMenu: 'Lost',
          levelLength: way.length,
        },
        Pause: { PauseMen: 'Paused' },
        CarInput: { CarSound: 'CarSound' },
        SettingsLoader: { distanceSlider: 'DitanceSlider', coinAudio: 'coinSound', musicPrefab: 'LevelMusic' },
        children: [audio.source('coinSound', 'coin'), audio.source('CarSound', 'engine', loop=true, volume=0.7)],
      },
      hud(way.length, (number + 1) % std.length(lands)),
      hints.hand([hints.hold('Gas')], idle=2),
    ],
  )
