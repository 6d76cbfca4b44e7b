// Headless Chromium posing as a tablet, driven over its debugging pipe.
import {spawn} from 'node:child_process';
import {once} from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

const stage = {width: 1280, height: 720};

// Runs in the page before its own scripts. The test turns the display by hand, so a busy machine plays the
// same game as an idle one.
function installDisplay() {
  let now = 0;
  let waiting = [];
  performance.now = () => now;
  window.requestAnimationFrame = (callback) => waiting.push(callback);
  window.refresh = (seconds) => {
    now += seconds * 1000;
    for (const callback of waiting.splice(0)) callback(now);
  };
  crypto.getRandomValues = (numbers) => numbers.fill(1);

  // Each sound context, with `loudness`: the gain of all that it plays.
  window.speakers = [];
  window.AudioContext = class extends AudioContext {
    constructor(...options) {
      super(...options);
      speakers.push(this);
    }

    createGain() {
      const node = super.createGain();
      const connect = node.connect;
      node.connect = (target, ...more) => {
        if (target === this.destination) this.loudness = node.gain;
        return connect.call(node, target, ...more);
      };
      return node;
    }
  };

  window.vibrations = [];
  Object.defineProperty(navigator, 'vibrate', {value: (pattern) => vibrations.push(pattern) > 0});
}

export class Tablet {
  log = [];     // the page's console
  errors = [];  // its uncaught exceptions

  #profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tippertown-'));
  #browser;
  #session;
  #answers = new Map();
  #lastId = 0;

  static async start() {
    const tablet = new Tablet();
    const {targetId} = await tablet.send('Target.createTarget', {url: 'about:blank'});
    tablet.#session = (await tablet.send('Target.attachToTarget', {targetId, flatten: true})).sessionId;
    await tablet.send('Page.enable');
    await tablet.send('Runtime.enable');
    await tablet.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await tablet.beforeEachPage(installDisplay);
    await tablet.setScreen(800, 500, 1.5);
    return tablet;
  }

  constructor() {
    this.#browser = spawn('chromium', [
      '--headless', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${this.#profile}`,
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage', '--mute-audio',
      '--autoplay-policy=document-user-activation-required', '--disable-background-networking',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    ], {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
    let unread = '';
    this.#browser.stdio[4].setEncoding('utf8').on('data', (text) => {
      const messages = (unread + text).split('\0');
      unread = messages.pop();
      messages.forEach((message) => this.#receive(JSON.parse(message)));
    });
  }

  async close() {
    this.#session = undefined;
    this.send('Browser.close');
    await once(this.#browser, 'exit');
    fs.rmSync(this.#profile, {recursive: true, force: true, maxRetries: 10});
  }

  send(method, params = {}) {
    const id = ++this.#lastId;
    this.#browser.stdio[3].write(`${JSON.stringify({id, method, params, sessionId: this.#session})}\0`);
    return new Promise((resolve, reject) => this.#answers.set(id, {resolve, reject}));
  }

  #receive({id, result, error, method, params}) {
    if (error) this.#answers.get(id).reject(new Error(error.message));
    else if (id) this.#answers.get(id).resolve(result);
    else if (method === 'Runtime.consoleAPICalled') this.log.push(params.args.map((arg) => arg.value).join(' '));
    else if (method === 'Runtime.exceptionThrown') this.errors.push(describe(params.exceptionDetails));
  }

  beforeEachPage(action) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', {source: `(${action})()`});
  }

  // Runs a function in the page.
  async run(action, ...values) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {
      expression: `(${action})(...${JSON.stringify(values)})`, awaitPromise: true, returnByValue: true,
    });
    if (exceptionDetails) throw new Error(describe(exceptionDetails));
    return result.value;
  }

  async until(condition, ...values) {
    for (const end = Date.now() + 60_000; Date.now() < end; await sleep(20)) {
      if (await this.run(condition, ...values).catch(() => false)) return;
    }
    throw new Error(`still not so: ${condition}\n${[...this.log, ...this.errors].join('\n')}`);
  }

  async setScreen(width, height, density) {
    this.screen = {width, height};
    await this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: density, mobile: true});
    // A running game hears of it at the browser's next frame, which its steps here do not wait for.
    await this.until((pixels) => typeof game === 'undefined' || !game ||
        `${element('canvas').width} ${element('canvas').height}` === pixels, `${width * density} ${height * density}`);
  }

  // Waits until the game runs, or has said why it cannot.
  async open(address) {
    await this.navigate(address);
    await this.until(() => game !== null || !element('message').hidden);
  }

  // Waits only until the new page's scripts have begun.
  async navigate(address) {
    await this.run(() => window.isOldPage = true);
    await this.send('Page.navigate', {url: address});
    await this.until(() => !window.isOldPage && typeof element === 'function');
  }

  setOnline(online) {
    return this.send('Network.emulateNetworkConditions',
        {offline: !online, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  }

  // What covers the game, if anything does.
  message() {
    return this.run(() => element('cover').hidden ? '' : element('message').textContent);
  }

  // Lets steps of the game pass, five to a picture because drawing is slow here.
  async wait(steps) {
    for (; steps > 0; steps -= 5) await this.run((seconds) => refresh(seconds), Math.min(steps, 5) / 60);
  }

  // `points` are all the fingers now down, in stage pixels.
  touch(type, ...points) {
    const {width, height} = this.screen;
    const scale = Math.min(width / stage.width, height / stage.height);
    const touchPoints = points.map(([x, y], id) => ({
      id, x: width / 2 + (x - stage.width / 2) * scale, y: height / 2 + (y - stage.height / 2) * scale,
    }));
    return this.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async pressEscape() {
    for (const type of ['rawKeyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', {type, key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27});
    }
  }

  // Saves a picture of the screen, and gives the colours of the part [x, y, width, height] shrunk to 32 x 18.
  async look(file, part) {
    const {data} = await this.send('Page.captureScreenshot');
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, data, 'base64');
    return this.colours(file, part);
  }

  // The same for a picture that is already saved.
  colours(file, part) {
    return this.run(async (png, part) => {
      const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob(), ...part);
      const small = await createImageBitmap(picture, {resizeWidth: 32, resizeHeight: 18, resizeQuality: 'high'});
      const pen = new OffscreenCanvas(32, 18).getContext('2d');
      pen.drawImage(small, 0, 0);
      return [...pen.getImageData(0, 0, 32, 18).data];
    }, fs.readFileSync(file, 'base64'), part);
  }
}

function describe(details) {
  return details.exception?.description ?? `${details.text} ${details.exception?.value}`;
}
