// Web requests still running when the game shuts down: the headless driver in Debian's headless
// Chromium (where it runs its whole script before the page hears any answer), its launch's
// connectivity probe sent to a server that answers only later. The browser must abandon the
// request as the game ends it, and nothing may come of the answer: no page error, no callback
// into the game's freed memory. Two kinds of answer: a short page, and a body past the cap that
// arrives in pieces.
//
//   node late-answers-test.js BUILD_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { launchBrowser, fail } = require('./touch-play.js');
const { writeHeadlessSite, headlessRun } = require('./headless-page.js');

const [buildDir] = process.argv.slice(2);
const ANSWER_AFTER_MS = 300;
const SCRIPT = 'pref set SelectedLevel int 0\nscene Game\nframes 2\n';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// The site's files, and /late/KIND answered ANSWER_AFTER_MS after it is asked unless the browser
// has given it up by then; each late request is recorded in `late`.
function startServer(site, late) {
  const server = http.createServer((req, res) => {
    const asked = /^\/late\/(\w+)$/.exec(req.url);
    if (!asked) {
      const name = req.url === '/' || req.url.startsWith('/?') ? 'index.html' : req.url.slice(1);
      const file = path.join(site, name);
      if (!/^[\w.]+$/.test(name) || !fs.existsSync(file)) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] }).end(fs.readFileSync(file));
      return;
    }
    const record = { kind: asked[1], abandoned: false };
    late.push(record);
    res.on('close', () => { record.abandoned = !res.writableEnded; });
    setTimeout(() => {
      if (record.abandoned) return;
      if (record.kind === 'large') {
        res.writeHead(200, { 'Content-Type': 'text/plain' });
        for (let i = 0; i < 9; ++i) res.write(Buffer.alloc(1024 * 1024, 'x'));  // past 8 MB
        res.end();
      } else {
        res.writeHead(200, { 'Content-Type': 'text/plain' }).end('ok');
      }
    }, ANSWER_AFTER_MS);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-late-'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-late-profile-'));
  writeHeadlessSite(buildDir, site);
  const late = [];
  const server = await startServer(site, late);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchBrowser(profile);
  const problems = [];
  try {
    for (const kind of ['page', 'large']) {
      late.length = 0;
      const context = await browser.createBrowserContext();
      const r = await headlessRun(context, origin, SCRIPT, { probeUrl: `${origin}/late/${kind}` },
                                  ANSWER_AFTER_MS + 700);
      await context.close();
      const probes = late.filter((x) => x.kind === kind);
      const shown = `${kind} answer: exit status ${r.status}, ${probes.length} late requests ` +
                    `(${probes.filter((x) => x.abandoned).length} abandoned), ` +
                    `page errors: ${JSON.stringify(r.errors)}`;
      console.log(shown);
      if (r.status !== 0 || r.errors.length || probes.length !== 1 || !probes[0].abandoned)
        problems.push(shown);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (problems.length) fail(`a request running at shutdown was not ended:\n  ${problems.join('\n  ')}`);
  console.log('every request running at shutdown was ended, and its answer came to nothing');
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
