// Fetches the game behind the loading picture and starts it.
'use strict';

var Module;

async function fetchFile(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  return response;
}

async function fetchWithProgress(names) {
  // Listed by ./package, because a server need not tell how large a file is.
  const total = Number(await (await fetchFile('size.txt')).text());
  let received = 0;
  const showProgress = (count) => element('filled').style.width = `${Math.min(100, 100 * (received += count) / total)}%`;
  return Promise.all(names.map(async (name) => readBytes(await fetchFile(name), showProgress)));
}

// Lays a tar archive's files out in the game's file system, without copying them.
function unpack(archive) {
  const block = 512;
  const text = (at, length) => new TextDecoder().decode(archive.subarray(at, at + length)).split('\0')[0];
  for (let at = 0; archive[at];) {
    const path = `${text(at + 345, 155)}/${text(at, 100)}`.split('/').filter(Boolean);
    const size = parseInt(text(at + 124, 12), 8);
    const isFile = text(at + 156, 1) === '0';
    at += block;
    if (isFile) {
      const name = path.pop();
      Module.FS_createPath('/', path.join('/'), true, true);
      Module.FS_createDataFile(`/${path.join('/')}`, name, archive.subarray(at, at + size), true, false, true);
      if (!path.length && name === 'settings.json') Module.arguments.push('--settings', '/settings.json');
    }
    at += Math.ceil(size / block) * block;
  }
}

// index.html?scene=NAME&verbose does what the same flags do on a desktop.
function flags() {
  const query = new URLSearchParams(location.search);
  return [...query.has('scene') ? ['--scene', query.get('scene')] : [], ...query.has('verbose') ? ['--verbose'] : []];
}

async function start() {
  if (!window.WebAssembly) return page.stop('Tipper Town needs a newer browser than this one.');
  if (!document.createElement('canvas').getContext('webgl')) {
    return page.stop('Tipper Town needs WebGL, which this browser does not offer.');
  }
  const failed = () => page.stop('Tipper Town could not be loaded. Check the connection, then touch to try again.');
  const broken = () => page.stop('Tipper Town has stopped. Touch to start again.');
  try {
    const [wasmBinary, content] = await fetchWithProgress(['tippertown.wasm', 'content.tar']);
    Module = {
      wasmBinary,
      canvas: element('canvas'),
      arguments: flags(),
      printErr: console.warn,
      preRun: () => unpack(content),
      postRun() {
        if (!element('message').hidden) return;
        game = Module;
        element('cover').hidden = true;
      },
      quit: (status) => status && broken(),
      onAbort: broken,
    };
    addEventListener('error', broken);
    document.body.append(Object.assign(document.createElement('script'), {src: 'tippertown.js', onerror: failed}));
  } catch (error) {
    console.warn(error);
    failed();
  }
}

start();
