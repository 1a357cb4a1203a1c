// A small static server for the browser build: `node serve.js DIR [--host H] [--port P]`, or
// required by the browser test. Files only, from DIR, no listing; the module's MIME types.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

function startServer(dir, host = '127.0.0.1', port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    let file;
    try {
      const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    // Nothing outside the folder, however the path is written.
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve({ server, port: server.address().port }));
  });
}

module.exports = { startServer };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const dir = args[0];
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  startServer(dir, host, port).then(({ port: p }) => {
    const shown = host === '0.0.0.0' ? '<this machine\'s address>' : host;
    console.log(`Tress Run is served at http://${shown}:${p}/ (Ctrl-C stops it)`);
  }).catch((e) => {
    console.error(`serve.js: ${e.message}`);
    process.exit(1);
  });
}
