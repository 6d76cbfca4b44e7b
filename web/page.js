// What the game asks of the browser (see src/platform/web/), and what the browser tells the game.
'use strict';

const element = (id) => document.getElementById(id);

// The Android wrapper opens the page with this query, and acts on any address that the page tries to go to.
const inApp = new URLSearchParams(location.search).has('app');

// The running game; null before it has started and after it has stopped.
let game = null;

var page = {
  drawingLost: false,
  awaitingDrawing: false,
  typed: '',

  // Covers the game with a plain message; a touch starts afresh.
  stop(message) {
    game = null;
    element('cover').hidden = element('message').hidden = false;
    element('bar').hidden = true;
    element('message').textContent = message;
    element('cover').onclick = () => location.reload();
  },

  quit() {
    page.stop('Goodbye! Touch to play again.');
    if (inApp) location.href = 'tippertown:quit';
  },

  // The wrapper calls this for the device's back key.
  back() {
    if (game) game.pressBack();
    else page.quit();
  },

  vibrate() {
    if (navigator.vibrate) navigator.vibrate(150);
  },

  isOnline: () => navigator.onLine,

  openUrl(url) {
    if (!/^(https?|market):\/\//i.test(url)) return;
    if (inApp) location.href = url;
    else open(url, '_blank', 'noopener');
  },

  showKeyboard(on) {
    element('keyboard').value = page.typed = ' ';  // something to delete, so that backspace is noticed
    if (on) element('keyboard').focus();
    else element('keyboard').blur();
  },

  // True while GL is lost, and once more when it is back.
  takeDrawingLoss() {
    const lost = page.drawingLost || Boolean(Module.ctx && Module.ctx.isContextLost());
    page.drawingLost = lost && page.awaitingDrawing;
    return lost;
  },

  read(name) {
    try {
      return localStorage.getItem(name);
    } catch (error) {
      return null;
    }
  },

  // False if the browser refused it, most often because its storage is full; the game then says so.
  write(name, text) {
    try {
      localStorage.setItem(name, text);
      return true;
    } catch (error) {
      return false;
    }
  },

  // Makes a PNG or JPEG file into pixels on the browser's own threads, shrunk to fit within the most pixels
  // given: its decoder would hold up a frame of the game. `file` is copied at once.
  decodePicture(file, mostAcross, mostDown, longestSide) {
    const request = {done: false, width: 0, height: 0, pixels: new Uint8Array(0)};
    const exact = {colorSpaceConversion: 'none', premultiplyAlpha: 'none'};
    (async () => {
      try {
        const whole = await createImageBitmap(new Blob([file]), exact);
        if (Math.max(whole.width, whole.height) > longestSide) return;
        const scale = Math.min(1, mostAcross / whole.width, mostDown / whole.height);
        const [width, height] = [whole.width, whole.height].map((side) => Math.max(1, Math.round(side * scale)));
        const picture = scale < 1 ?
          await createImageBitmap(whole, {...exact, resizeWidth: width, resizeHeight: height, resizeQuality: 'high'}) :
          whole;
        const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(width, height) :
          Object.assign(document.createElement('canvas'), {width, height});
        const pen = canvas.getContext('2d');
        pen.drawImage(picture, 0, 0);
        Object.assign(request, {width, height, pixels: pen.getImageData(0, 0, width, height).data});
      } catch (error) {
        // not a picture that the browser knows
      } finally {
        request.done = true;
      }
    })();
    return request;
  },

  // The browser itself checks certificates and follows redirects to http and https only.
  download(url, seconds, mostBytes) {
    const abort = new AbortController();
    const request = {done: false, status: 0, error: '', body: '', cancel: () => abort.abort()};
    const timer = setTimeout(request.cancel, seconds * 1000);
    (async () => {
      try {
        const response = await fetch(url, {signal: abort.signal, credentials: 'omit'});
        request.status = response.status;
        let total = 0;
        request.body = await readBytes(response, (count) => {
          if ((total += count) > mostBytes) throw new Error('too large');
        });
      } catch (error) {
        request.error = error.message || 'failed';
        request.cancel();
      }
      clearTimeout(timer);
      request.done = true;
    })();
    return request;
  },
};

async function readBytes(response, onBytes) {
  const chunks = [];
  let length = 0;
  for (const reader = response.body && response.body.getReader(); reader;) {
    const {done, value} = await reader.read();
    if (done) break;
    onBytes(value.length);
    chunks.push([value, length]);
    length += value.length;
  }
  const bytes = new Uint8Array(length);
  for (const [chunk, at] of chunks) bytes.set(chunk, at);
  return bytes;
}

element('canvas').addEventListener('webglcontextlost', (event) => {
  event.preventDefault();  // or the browser would not give it back
  page.drawingLost = page.awaitingDrawing = true;
});
element('canvas').addEventListener('webglcontextrestored', () => page.awaitingDrawing = false);

document.addEventListener('visibilitychange', () => game && game.setHidden(document.hidden));
for (const unwanted of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'wheel']) {
  addEventListener(unwanted, (event) => event.target === element('keyboard') || event.preventDefault(), {passive: false});
}

// On-screen keyboards send no keys, only changes to a field's text.
element('keyboard').addEventListener('input', ({target}) => {
  const [before, after] = [[...page.typed], [...target.value]];
  let same = 0;
  while (same < before.length && before[same] === after[same]) same++;
  if (game) before.slice(same).forEach(() => game.pressBackspace());
  if (game && same < after.length) game.typeText(after.slice(same).join(''));
  if (!target.value) target.value = ' ';
  page.typed = target.value;
});
for (const type of ['keydown', 'keypress']) {
  element('keyboard').addEventListener(type, (event) => event.key === 'Escape' || event.stopPropagation());
}

// Browsers hold sound back until a touch has ended or a key was pressed.
window.AudioContext = class extends AudioContext {
  constructor(...options) {
    super(...options);
    for (const type of ['pointerup', 'touchend', 'mousedown', 'keydown']) {
      addEventListener(type, () => this.state === 'suspended' && this.resume(), true);
    }
  }
};
