// Checks the APK, and plays the files that are in it. ./test web builds all that this needs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import test from 'node:test';

import {Tablet} from './tablet.mjs';

const apk = 'build/tippertown.apk';
const unpacked = 'build/android/unpacked';
const pictures = 'build/playthroughs/web';
const road = fs.readFileSync('build/playthroughs/first_road.inputs', 'utf8');

const output = (program, args, input) => execFileSync(program, args, {encoding: 'utf8', input});

const playtest = (commands) => output('build/playtest', [], commands).trim().split('\n').map((line) => JSON.parse(line));

// What the same touches do on the desktop: the scene loads, {frame, scene}, and the keys a little after the end.
const settling = 30;
const desktopLoads = playtest(`${road.replace(/^(shot|look).*$/gm, '')}\nwait ${settling}\nlook\n`);
const desktopKeys = desktopLoads.pop().keys;

fs.rmSync(unpacked, {recursive: true, force: true});
output('unzip', ['-q', apk, 'assets/*', '-d', unpacked]);

// `missing` names files that fail to download.
function tabletTest(name, play) {
  test(name, {timeout: 600_000}, async () => {
    const missing = [];
    const server = http.createServer((request, response) => {
      const name = path.basename(new URL(request.url, 'http://localhost').pathname);
      const file = path.join(unpacked, 'assets', name);
      if (missing.includes(name) || !fs.existsSync(file)) return response.writeHead(404).end();
      // As the wrapper serves them: with these types and no length.
      const type = {'.html': 'text/html', '.js': 'text/javascript'}[path.extname(name)];
      response.writeHead(200, {'Content-Type': type ?? 'application/octet-stream'});
      fs.createReadStream(file).pipe(response);
    }).listen(0, '127.0.0.1');
    await once(server, 'listening');
    const tablet = await Tablet.start();
    try {
      await play(tablet, `http://127.0.0.1:${server.address().port}/index.html?verbose`, missing);
      assert.deepEqual(tablet.errors, []);
      assert.deepEqual(tablet.log.filter((line) => line.startsWith('scene ')), [], 'scene errors');
    } finally {
      await tablet.close();
      server.close();
    }
  });
}

// The first road frame by frame: for each, what the finger does, or nothing.
const frames = road.split('\n').flatMap((line) => {
  const [command, ...numbers] = line.split(' ');
  const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[command];
  if (type) return [{type, points: numbers.length ? [numbers.map(Number)] : []}];
  return command === 'wait' ? Array(Number(numbers[0])).fill(null) : [];
});

async function playFrames(tablet, from, to, wait = (steps) => tablet.wait(steps)) {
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

const scenesOf = (tablet) => tablet.log.filter((line) => line.startsWith('Scene ')).map((line) => line.slice(6));
const difference = (a, b) => a.reduce((sum, value, i) => sum + Math.abs(value - b[i]), 0) / a.length;

// A page that goes out of sight, as when the home button is pressed.
function setHidden(hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}

test('the APK is signed, small, and asks for little', () => {
  assert.match(output('apksigner', ['verify', '--verbose', apk]), /v2 scheme.*: true/);
  output('zipalign', ['-c', '4', apk]);
  assert.ok(fs.statSync(apk).size < 30 * 2 ** 20, 'under 30 MiB');

  const manifest = output('aapt', ['dump', 'badging', apk]);
  assert.deepEqual(manifest.match(/(?<=uses-permission: name='android.permission.)\w+/g).sort(),
      ['ACCESS_NETWORK_STATE', 'INTERNET', 'VIBRATE']);
  assert.match(manifest, /package: name='org.tippertown.game'/);
  assert.match(manifest, /application: label='Tipper Town' icon='res\/.+png'/);
  assert.match(manifest, /launchable-activity: name='org.tippertown.game.GameActivity'/);
  assert.match(manifest, /android.hardware.screen.landscape/);
});

tabletTest('the first road plays by touch, and its keys survive a reload on the way', async (tablet, address) => {
  const truck = desktopLoads.findIndex(({scene}) => scene === 'DumpTruck');
  await tablet.open(address);
  assert.deepEqual(await tablet.run(() => speakers.map(({state}) => state)), ['suspended']);
  await playFrames(tablet, 0, desktopLoads[truck].frame);
  await tablet.until(() => speakers[0].state === 'running');
  await tablet.wait(2);
  assert.deepEqual(scenesOf(tablet), desktopLoads.slice(0, truck + 1).map(({scene}) => scene));

  // The story step at the end comes out right only if the keys that the hub stored were read back.
  tablet.log = [];
  await tablet.open(`${address}&scene=DumpTruck`);
  const midway = Math.floor((desktopLoads[truck].frame + frames.length) / 2);
  await playFrames(tablet, desktopLoads[truck].frame, midway);
  await tablet.look(`${pictures}/dump-truck.png`, [0, 0, 1, 1]);
  await playFrames(tablet, midway, frames.length);
  await tablet.wait(settling);
  assert.deepEqual(scenesOf(tablet), desktopLoads.slice(truck).map(({scene}) => scene));
  await tablet.run(setHidden, true);
  const stored = JSON.parse(await tablet.run(() => localStorage['tippertown.preferences']));
  assert.deepEqual(stored, {...stored, ...desktopKeys});
});

tabletTest('a 120 Hz display does not speed the game up', async (tablet, address) => {
  const wait = (steps) => tablet.run((count) => {
    while (count--) refresh(1 / 120);
  }, 2 * steps);
  const hub = desktopLoads[1];
  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  await playFrames(tablet, 0, hub.frame - 3, wait);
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

tabletTest('a resting hand blocks no finger, and the background stops the game', async (tablet, address) => {
  const hand = [640, 715];
  const play = frames.findIndex(Boolean);
  await tablet.setScreen(320, 180, 1);
  await tablet.open(address);
  await tablet.wait(play);
  for (const [type, ...points] of [['touchStart', hand], ['touchStart', hand, ...frames[play].points], ['touchEnd']]) {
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

tabletTest('the page says so when the download fails or WebGL is missing', async (tablet, address, missing) => {
  missing.push('content.tar');
  await tablet.open(address);
  assert.match(await tablet.message(), /could not be loaded/);
  await tablet.look(`${pictures}/failed.png`, [0, 0, 1, 1]);

  await tablet.beforeEachPage(() => HTMLCanvasElement.prototype.getContext = () => null);
  await tablet.open(address);
  assert.match(await tablet.message(), /needs WebGL/);
});
