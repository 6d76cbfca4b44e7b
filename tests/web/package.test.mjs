// Checks the APK, and plays the files that are in it. ./test web builds all that this needs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import zlib from 'node:zlib';

import {Tablet} from './tablet.mjs';

const apk = 'build/tippertown.apk';
const unpacked = 'build/apk-files';
const pictures = 'build/playthroughs/web';

const output = (program, args, input) => execFileSync(program, args, {encoding: 'utf8', input});

const playtest = (commands) => output('build/playtest', [], commands).trim().split('\n').map((line) => JSON.parse(line));

// A walkthrough's touches frame by frame: for each, what the finger does, or nothing; and what the same touches do
// on the desktop: the scene loads, {frame, scene}, and the keys a little after the end.
const settling = 30;
const pageSeed = 0x01010101;  // the page's dice are seeded from bytes of ones, as tablet.mjs gives them
function playthrough(name) {
  const inputs = fs.readFileSync(`build/playthroughs/${name}.inputs`, 'utf8');
  const [first, ...lines] = inputs.split('\n');
  const scene = first.match(/^start (\w+)$/)?.[1];
  assert.ok(scene && !lines.some((line) => line.startsWith('start')), `${name} starts once, with no keys`);
  const frames = lines.flatMap((line) => {
    const [command, ...numbers] = line.split(' ');
    const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[command];
    if (type) return [{type, points: numbers.length ? [numbers.map(Number)] : [], line}];
    if (command === 'wait') return Array(Number(numbers[0])).fill(null);
    assert.ok(['shot', 'look', ''].includes(command), `${name} does only what a finger can: ${line}`);
    return [];
  });
  // The desktop's commands for the frames before `frame`.
  const commandsTo = (frame) =>
    [`seed ${pageSeed}`, `start ${scene}`, ...frames.slice(0, frame).map((touch) => touch?.line ?? 'wait 1')];
  const loads = playtest(`${commandsTo(frames.length).join('\n')}\nwait ${settling}\nlook\n`);
  const {keys} = loads.pop();

  // Plays the frames from `from` up to `to` in the browser.
  async function play(tablet, from, to, wait = (steps) => tablet.wait(steps)) {
    let steps = 0;
    for (const touch of frames.slice(from, to)) {
      if (touch) {
        await wait(steps);
        await tablet.touch(touch.type, ...touch.points);
        steps = 0;
      }
      ++steps;
    }
    await wait(steps);
  }
  return {scene, frames, loads, keys, commandsTo, play};
}
const road = playthrough('first_road');

fs.rmSync(unpacked, {recursive: true, force: true});
output('unzip', ['-q', apk, 'assets/*', '-d', unpacked]);

// What the test server does besides serving the APK's files: `missing` names files that fail to download,
// `replaced` maps a name to another file, and `held` maps a name to a function that is given the file's bytes
// and a way to send some, and resolves to how many it sent once the rest may follow.
function tabletTest(name, play) {
  test(name, {timeout: 600_000}, async () => {
    const serving = {missing: [], replaced: {}, held: {}};
    const server = http.createServer(async (request, response) => {
      const name = path.basename(new URL(request.url, 'http://localhost').pathname);
      const file = serving.replaced[name] ?? path.join(unpacked, 'assets', name);
      if (serving.missing.includes(name) || !fs.existsSync(file)) return response.writeHead(404).end();
      // As the wrapper serves them: with these types and no length.
      const type = {'.html': 'text/html', '.js': 'text/javascript'}[path.extname(name)];
      response.writeHead(200, {'Content-Type': type ?? 'application/octet-stream'});
      if (!serving.held[name]) return fs.createReadStream(file).pipe(response);
      response.flushHeaders();
      const bytes = fs.readFileSync(file);
      const sent = await serving.held[name](bytes, (part) => response.write(part));
      response.end(bytes.subarray(sent));
    }).listen(0, '127.0.0.1');
    await once(server, 'listening');
    const tablet = await Tablet.start();
    try {
      await play(tablet, `http://127.0.0.1:${server.address().port}/index.html?verbose`, serving);
      assert.deepEqual(tablet.errors, []);
      assert.deepEqual(tablet.log.filter((line) => line.startsWith('scene ')), [], 'scene errors');
    } finally {
      await tablet.close();
      server.close();
    }
  });
}

const scenesOf = (tablet) => tablet.log.filter((line) => line.startsWith('Scene ')).map((line) => line.slice(6));
const difference = (a, b) => a.reduce((sum, value, i) => sum + Math.abs(value - b[i]), 0) / a.length;

// A page that goes out of sight, as when the home button is pressed.
function setHidden(hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}

// Sends the game away, so that it saves, and checks that the browser's storage holds these keys, among others.
async function assertKeysKept(tablet, keys) {
  await tablet.run(setHidden, true);
  const stored = JSON.parse(await tablet.run(() => localStorage['tippertown.preferences']));
  assert.deepEqual(stored, {...stored, ...keys});
}

test('the APK is signed, small, and asks for little', () => {
  assert.match(output('apksigner', ['verify', '--verbose', apk]), /v2 scheme.*: true/);
  output('zipalign', ['-c', '4', apk]);
  assert.ok(fs.statSync(apk).size < 30 * 2 ** 20, 'under 30 MiB');

  const manifest = output('aapt', ['dump', 'badging', apk]);
  assert.deepEqual(manifest.match(/(?<=uses-permission: name='android.permission.)\w+/g).sort(),
      ['ACCESS_NETWORK_STATE', 'INTERNET', 'VIBRATE']);
  assert.match(manifest, /package: name='org.tippertown.game'/);
  const [, icon] = manifest.match(/application: label='Tipper Town' icon='(res\/.+png)'/);
  const picture = execFileSync('unzip', ['-p', apk, icon]);
  assert.deepEqual([picture.readUInt32BE(16), picture.readUInt32BE(20)], [192, 192], 'the icon is a 192-pixel PNG');
  assert.match(manifest, /launchable-activity: name='org.tippertown.game.GameActivity'/);
  assert.match(manifest, /android.hardware.screen.landscape/);
});

test('a key of ones own signs the APK, and no key is kept in the checkout', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tippertown-key-'));
  const ownApk = `${folder}/own.apk`;
  const env = {...process.env, TIPPERTOWN_KEYSTORE: `${folder}/own.keystore`, TIPPERTOWN_KEY_PASSWORD: 'secret'};
  try {
    execFileSync('keytool', ['-genkeypair', '-keystore', env.TIPPERTOWN_KEYSTORE, '-alias', 'own', '-keyalg', 'RSA',
      '-storepass:env', 'TIPPERTOWN_KEY_PASSWORD', '-validity', '1', '-dname', 'CN=Our own'], {env});
    execFileSync('android/build', [ownApk], {env});
    assert.match(output('apksigner', ['verify', '--print-certs', ownApk]), /DN: CN=Our own/);
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  assert.match(output('apksigner', ['verify', '--print-certs', apk]), /DN: CN=Tipper Town debug/);
  if (fs.existsSync('.git')) {
    assert.equal(output('git', ['ls-files', '*.keystore', '*.jks', '*.p12', '*.pk8', '*.pem']), '');
  }
});

tabletTest('the loading picture fills its bar as the game arrives', async (tablet, address, serving) => {
  const total = Number(fs.readFileSync(`${unpacked}/assets/size.txt`, 'utf8'));
  const wasm = fs.statSync(`${unpacked}/assets/tippertown.wasm`).size;
  const gates = [];
  const gate = () => new Promise((resolve) => gates.push(resolve));
  let half = 0;
  serving.held['content.tar'] = async (bytes, send) => {
    await gate();
    send(bytes.subarray(0, half = bytes.length >> 1));
    await gate();
    return half;
  };
  const filledTo = (bytes) => tablet.until((percent) =>
    Math.abs(parseFloat(element('filled').style.width) - percent) < 0.01, 100 * bytes / total);
  const openGate = async () => {
    while (!gates.length) await sleep(10);
    gates.shift()();
  };

  await tablet.navigate(address);
  await filledTo(wasm);
  await openGate();
  await filledTo(wasm + half);
  await tablet.look(`${pictures}/loading.png`, [0, 0, 1, 1]);
  await openGate();
  await tablet.until(() => game !== null && element('cover').hidden);
});

tabletTest('the first road plays by touch, and its keys survive a reload on the way', async (tablet, address) => {
  const truck = road.loads.findIndex(({scene}) => scene === 'DumpTruck');
  await tablet.open(address);
  assert.deepEqual(await tablet.run(() => speakers.map(({state}) => state)), ['suspended']);
  const firstLift = road.frames.findIndex((touch) => touch?.type === 'touchEnd') + 1;
  await road.play(tablet, 0, firstLift);
  await tablet.until(() => speakers[0].state === 'running');
  await road.play(tablet, firstLift, road.loads[truck].frame);
  await tablet.wait(2);
  assert.deepEqual(scenesOf(tablet), road.loads.slice(0, truck + 1).map(({scene}) => scene));

  // The story step at the end comes out right only if the keys that the hub stored were read back.
  tablet.log = [];
  await tablet.open(`${address}&scene=DumpTruck`);
  const midway = Math.floor((road.loads[truck].frame + road.frames.length) / 2);
  await road.play(tablet, road.loads[truck].frame, midway);
  await tablet.look(`${pictures}/dump-truck.png`, [0, 0, 1, 1]);
  await road.play(tablet, midway, road.frames.length);
  await tablet.wait(settling);
  assert.deepEqual(scenesOf(tablet), road.loads.slice(truck).map(({scene}) => scene));
  await assertKeysKept(tablet, road.keys);
});

// The garage and a race by the touches of their walkthroughs, with a picture on the way beside the desktop's. The
// truck drifts from its path on the desktop as the race goes on, as the two builds' maths differ in the last digits.
const touchStarts = (walk) => walk.frames.flatMap((touch, frame) => touch?.type === 'touchStart' ? [frame] : []);
const visits = [
  ['the garage', 'garage_0', (walk) => touchStarts(walk)[2]],  // the faults that the scan found
  ['a race', 'race_0', (walk) => walk.loads.findLast(({scene}) => scene === 'Level0').frame + 60],  // a second in
];
for (const [what, name, pictureFrame] of visits) {
  tabletTest(`${what} plays by touch as on the desktop, and looks the same`, async (tablet, address) => {
    const walk = playthrough(name);
    const whole = [0, 0, 1280, 720];
    const assertDrawnAsOnDesktop = async (picture, commands) => {
      const desktop = `${pictures}/${picture}-desktop.png`;
      playtest(`${commands.join('\n')}\nshot ${desktop}\n`);
      const drawn = await tablet.look(`${pictures}/${picture}.png`, whole);
      assert.ok(difference(drawn, await tablet.colours(desktop, whole)) < 1, `${picture} as the desktop draws it`);
    };
    const frame = pictureFrame(walk);
    await tablet.setScreen(640, 360, 2);
    await tablet.open(`${address}&scene=${walk.scene}`);
    await walk.play(tablet, 0, frame);
    await assertDrawnAsOnDesktop(name, walk.commandsTo(frame));

    await tablet.setScreen(320, 180, 1);  // drawing less, to play the rest more quickly
    await walk.play(tablet, frame, walk.frames.length);
    await tablet.setScreen(640, 360, 2);
    await tablet.wait(settling);
    await assertDrawnAsOnDesktop(`${name}-end`, [...walk.commandsTo(walk.frames.length), `wait ${settling}`]);
    assert.deepEqual(scenesOf(tablet), walk.loads.map(({scene}) => scene));
    await assertKeysKept(tablet, walk.keys);
  });
}

tabletTest('a 120 Hz display does not speed the game up', async (tablet, address) => {
  const wait = (steps) => tablet.run((count) => {
    while (count--) refresh(1 / 120);
  }, 2 * steps);
  const hub = road.loads[1];
  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  await road.play(tablet, 0, hub.frame - 3, wait);
  assert.deepEqual(scenesOf(tablet), ['main']);
  await wait(6);
  assert.deepEqual(scenesOf(tablet), ['main', hub.scene]);
});

tabletTest('the stage fits any screen, at its density, and comes back after GL is lost', async (tablet, address) => {
  const show = async (name, width, height, stage) => {
    await tablet.setScreen(width / 2, height / 2, 2);
    await tablet.open(address);
    await tablet.wait(60);
    assert.deepEqual(await tablet.run(() => [element('canvas').width, element('canvas').height]), [width, height]);
    return tablet.look(`${pictures}/${name}.png`, stage);
  };
  const whole = [0, 0, 1280, 720];
  const square = await show('4-by-3', 1280, 960, [0, 120, 1280, 720]);
  const [red, , blue] = await tablet.look(`${pictures}/4-by-3.png`, [0, 0, 1280, 110]);
  assert.ok(blue > 200 && red < blue, 'the sky goes on above the stage');
  const wide = await show('20-by-9', 1600, 720, [160, 0, 1280, 720]);
  const exact = await show('16-by-9', 1280, 720, whole);
  assert.ok(difference(exact, Array(exact.length).fill(0).map((_, i) => exact[i % 4])) > 10, 'more than one colour');
  assert.ok(difference(square, exact) < 1 && difference(wide, exact) < 1, 'the same stage on each');

  await tablet.run(() => (window.loser = Module.ctx.getExtension('WEBGL_lose_context')).loseContext());
  await tablet.until(() => page.awaitingDrawing);
  await tablet.wait(1);
  await tablet.run(() => loser.restoreContext());
  await tablet.until(() => !page.awaitingDrawing);
  await tablet.wait(1);
  await tablet.wait(1);
  assert.ok(difference(await tablet.look(`${pictures}/restored.png`, whole), exact) < 2);
});

tabletTest('a resting hand blocks no finger, no gesture moves the page, and the background stops the game',
    async (tablet, address) => {
      const hand = [640, 715];
      const play = road.frames.findIndex(Boolean);
      await tablet.setScreen(320, 180, 1);
      await tablet.open(address);
      await tablet.wait(play);

      // A finger that drags, two that spread and a right click, on the road below the buttons.
      await tablet.run(() => {
        window.menus = [];
        addEventListener('contextmenu', (event) => menus.push(event.defaultPrevented));
      });
      const slowly = async (type, ...points) => {
        await tablet.touch(type, ...points);
        await sleep(16);  // the browser tells gestures apart in real time
      };
      for (const [[fromX, fromY], [toX, toY]] of [[[640, 712], [640, 100]], [[600, 712], [200, 712]]]) {
        const spread = fromY === toY;
        for (let step = 0; step <= 10; ++step) {
          const [x, y] = [fromX + (toX - fromX) * step / 10, fromY + (toY - fromY) * step / 10];
          await slowly(step ? 'touchMove' : 'touchStart', [x, y], ...spread ? [[1280 - x, y]] : []);
        }
        await slowly('touchEnd');
      }
      for (const type of ['mousePressed', 'mouseReleased']) {
        await tablet.send('Input.dispatchMouseEvent', {type, x: 160, y: 178, button: 'right', clickCount: 1});
      }
      await tablet.wait(3);
      assert.deepEqual(await tablet.run(() => ({
        scale: visualViewport.scale, scrolled: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
        menus: window.menus,
      })), {scale: 1, scrolled: [0, 0, 0, 0], menus: [true]});

      const tap = [['touchStart', hand], ['touchStart', hand, ...road.frames[play].points], ['touchEnd']];
      for (const [type, ...points] of tap) {
        await tablet.touch(type, ...points);
        await tablet.wait(3);
      }
      await tablet.run(setHidden, true);
      await tablet.wait(200);
      assert.deepEqual(scenesOf(tablet), ['main']);
      await tablet.run(setHidden, false);
      await tablet.wait(130);
      assert.deepEqual(scenesOf(tablet), ['main', 'selection']);
    });

// The frames just after the first road's taps: the title's play button, the hub's apple page and its third
// activity.
const taps = road.frames.flatMap((touch, frame) => touch?.type === 'touchEnd' ? [frame + 1] : []);

tabletTest('the background lets go of held buttons, silences the game, saves and says so', async (tablet, address) => {
  const stored = async () => JSON.parse(await tablet.run(() => localStorage['tippertown.preferences'] ?? 'null'));
  const loudness = () => tablet.run(() => speakers[0].loudness.value);
  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  await road.play(tablet, 0, taps[1]);  // the apple page is chosen, but not yet saved
  await tablet.run(() => localStorage.clear());
  assert.equal(await loudness(), 1);

  await tablet.run(setHidden, true);
  assert.equal((await stored())?.Turn2, 1);
  assert.equal(await loudness(), 0);
  assert.ok(tablet.log.includes('App State is Background'));
  await tablet.wait(200);
  await tablet.run(setHidden, false);
  assert.equal(await loudness(), 1);
  assert.ok(tablet.log.includes('App State is Foreground'));

  // A finger held on a button as the game goes away presses nothing when it lifts; a new tap does.
  const row = road.frames.findIndex((touch, frame) => frame > taps[1] && touch);
  await road.play(tablet, taps[1], row);
  const tap = async (goAway) => {
    await tablet.touch('touchStart', ...road.frames[row].points);
    await tablet.wait(3);
    if (goAway) {
      await tablet.run(setHidden, true);
      await tablet.run(setHidden, false);
    }
    await tablet.touch('touchEnd');
    await tablet.wait(120);
    return scenesOf(tablet).at(-1);
  };
  assert.equal(await tap(true), 'selection');
  assert.equal(await tap(false), 'DumpTruck');
});

// Ships a settings file with the game, as ./package can, and keeps it and what it names in `folder`.
const folder = 'build/web-test';
function shipSettings(serving, settings) {
  fs.mkdirSync(folder, {recursive: true});
  fs.copyFileSync(`${unpacked}/assets/content.tar`, `${folder}/content.tar`);
  fs.writeFileSync(`${folder}/settings.json`, JSON.stringify(settings));
  output('tar', ['--append', '--file', `${folder}/content.tar`, '-C', folder, 'settings.json']);
  serving.replaced['content.tar'] = `${folder}/content.tar`;
}

tabletTest('a hurdle shakes the tablet, and the title hears the network go', async (tablet, address, serving) => {
  // A promotion feed, even one that cannot be had, makes the title watch the network.
  shipSettings(serving, {promotionFeed: 'https://feed.invalid/games.xml'});

  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  const offline = () => tablet.log.filter((line) => line === 'Error. Check internet connection!').length;
  await tablet.wait(30);
  assert.equal(offline(), 0);
  await tablet.setOnline(false);
  await tablet.wait(2);
  const heard = offline();
  assert.ok(heard > 0);
  await tablet.setOnline(true);
  await tablet.wait(5);
  assert.equal(offline(), heard);

  const {targets} = playtest('start DumpTruck3\nwait 60\nlook\n').pop();
  const [x, y, width, height] = targets.find(({path}) => path.endsWith('/Forward')).rect;
  await tablet.open(`${address}&scene=DumpTruck3`);
  await tablet.wait(60);
  await tablet.touch('touchStart', [x + width / 2, y + height / 2]);
  for (let steps = 0; steps < 600 && !(await tablet.run(() => vibrations.length)); steps += 10) {
    await tablet.wait(10);
  }
  assert.deepEqual(await tablet.run(() => vibrations), [150]);
});

// Random pixels, which no picture file makes smaller, as a PNG: the largest picture that a feed may send.
function noisePng(width, height) {
  const row = 1 + 3 * width;
  const pixels = Buffer.alloc(row * height);
  for (let at = 0, dice = 1; at < pixels.length; ++at) {
    dice = (dice * 1103515245 + 12345) >>> 0;
    pixels[at] = at % row ? dice >>> 24 : 0;
  }
  const chunk = (type, data) => {
    const size = Buffer.alloc(4);
    size.writeUInt32BE(data.length);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(zlib.crc32(Buffer.concat([Buffer.from(type), data])));
    return Buffer.concat([size, Buffer.from(type), data, check]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2], 8);  // eight bits of red, green and blue
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(pixels, {level: 1})), chunk('IEND', Buffer.alloc(0))]);
}

// Fills the browser's storage with something else, to leave room for the keys that the game holds now without
// its pictures, and `more`.
function fillStorage(more) {
  const entry = 'tippertown.preferences';
  const progress = Object.entries(JSON.parse(localStorage[entry] ?? '{}')).filter(([key]) => !/Image|^First/.test(key));
  const room = JSON.stringify(Object.fromEntries(progress), null, 2).length + more;
  localStorage.clear();
  const pieces = [];
  for (const size of [1 << 16, 1 << 10]) {
    try {
      for (;;) {
        localStorage.setItem(`other${pieces.length}`, 'x'.repeat(size));
        pieces.push(`other${pieces.length}`);
      }
    } catch {}
  }
  for (let free = 0; free < room;) {
    const piece = pieces.pop();
    free += piece.length + localStorage[piece].length;
    localStorage.removeItem(piece);
  }
  refusals = 0;
}

tabletTest('a feed of large pictures costs no progress, even where the storage is full', async (tablet, address,
    serving) => {
  const origin = new URL(address).origin;
  const entry = (files) => files.map((file) => `<a>${origin}/${file}</a>`).join('');
  const games = [['one.png', 'two.png', 'link'], ['three.png', '', 'link'], ['four.png', '', 'link']];
  fs.mkdirSync(folder, {recursive: true});
  fs.writeFileSync(`${folder}/feed.xml`,
      `<data>${games.map((files, i) => `<game${i + 1}>${entry(files)}</game${i + 1}>`).join('')}</data>`);
  fs.writeFileSync(`${folder}/noise.png`, noisePng(1600, 1600));
  shipSettings(serving, {promotionFeed: `${origin}/feed.xml`});
  serving.replaced['feed.xml'] = `${folder}/feed.xml`;
  for (const name of ['one', 'two', 'three', 'four']) serving.replaced[`${name}.png`] = `${folder}/noise.png`;
  await tablet.beforeEachPage(() => {
    const setItem = Storage.prototype.setItem;
    window.refusals = 0;
    Storage.prototype.setItem = function(...pair) {
      try {
        return setItem.apply(this, pair);
      } catch (error) {
        ++refusals;
        throw error;
      }
    };
  });
  const race = playthrough('race_0');
  const flags = ['First', 'First5', 'First2Z', 'First2Z2', 'First2Z3'];
  const stored = async () => JSON.parse(await tablet.run(() => localStorage['tippertown.preferences'] ?? '{}'));
  // The pictures come in real time, and the game must step to take them.
  const playUntil = async (condition) => {
    for (let steps = 0; steps < 60 * 60 && !(await condition()); steps += 10) {
      await tablet.wait(10);
      await sleep(20);
    }
    assert.ok(await condition(), `${condition}`);
  };
  const smallSlot = [1054, 245, 112, 63];  // the middle of the title's small picture

  // The pictures are kept, as they arrive on the title before a race.
  await tablet.setScreen(640, 360, 2);
  await tablet.open(address);
  await tablet.wait(5);  // too soon for a picture: the feed is given a second
  const empty = await tablet.look(`${pictures}/no-promotion.png`, smallSlot);
  await tablet.setScreen(320, 180, 1);
  await playUntil(async () => {
    const keys = await stored();
    return flags.every((flag) => keys[flag] === 1);
  });
  await race.play(tablet, 0, race.frames.length);
  await tablet.wait(settling);
  await assertKeysKept(tablet, race.keys);

  // Without the network they come back from the store.
  serving.missing.push('feed.xml');
  await tablet.setScreen(640, 360, 2);
  await tablet.open(address);
  await tablet.wait(60);
  const kept = await tablet.look(`${pictures}/kept-promotion.png`, smallSlot);
  assert.ok(difference(kept, empty) > 20, 'the small slot shows the picture');
  await assertKeysKept(tablet, {...race.keys, ...Object.fromEntries(flags.map((flag) => [flag, 1]))});

  // With the storage full, the pictures give way to the race.
  serving.missing = [];
  await tablet.run(fillStorage, 1000);
  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  await race.play(tablet, 0, race.frames.length);
  await playUntil(() => tablet.run(() => refusals > 0));
  await tablet.wait(settling);
  await assertKeysKept(tablet, race.keys);
});

tabletTest('links open outside, and Escape or the back key leads to quitting', async (tablet, address) => {
  const tapAfter = async (commands, name) => {
    const {targets} = playtest(`start main\n${commands}\nwait 60\nlook\n`).pop();
    const [x, y, width, height] = targets.find(({path}) => path.endsWith(`/${name}`)).rect;
    await tablet.wait(60);
    await tablet.touch('touchStart', [x + width / 2, y + height / 2]);
    await tablet.wait(3);
    await tablet.touch('touchEnd');
    await tablet.wait(30);
  };
  await tablet.setScreen(320, 180, 1);
  await tablet.beforeEachPage(() => window.open = (url) => window.opened = url);
  for (const press of [() => tablet.pressEscape(), () => tablet.run(() => page.back())]) {
    await tablet.open(address);
    await tapAfter('', 'Rate');
    assert.match(await tablet.run(() => window.opened), /id=org.tippertown.game$/);
    await press();
    await tapAfter('back', 'Quit');
    assert.match(await tablet.message(), /Goodbye/);
  }
});

tabletTest('downloads bring bytes, a status or an error', async (tablet, address) => {
  await tablet.open(address);
  const results = await tablet.run(async () => {
    const requests = [['icon.png', 1e6], ['nothing', 1e6], ['icon.png', 100]].map(([url, most]) => page.download(url, 30, most));
    while (!requests.every(({done}) => done)) await new Promise((resolve) => setTimeout(resolve, 10));
    return requests.map(({status, error, body}) => [status, error, body.length]);
  });
  const size = fs.statSync(`${unpacked}/assets/icon.png`).size;
  assert.deepEqual(results, [[200, '', size], [404, '', 0], [200, 'too large', 0]]);
});

tabletTest('a failed download, or no WebGL or WebAssembly, is told in plain words', async (tablet, address, serving) => {
  serving.missing.push('content.tar');
  await tablet.open(address);
  assert.match(await tablet.message(), /could not be loaded/);
  await tablet.look(`${pictures}/failed.png`, [0, 0, 1, 1]);

  serving.missing = [];
  await tablet.beforeEachPage(() => HTMLCanvasElement.prototype.getContext = () => null);
  await tablet.open(address);
  assert.match(await tablet.message(), /needs WebGL/);

  await tablet.beforeEachPage(() => delete window.WebAssembly);
  await tablet.open(address);
  assert.match(await tablet.message(), /needs a newer browser/);
});
