// The shipped module (build/web's tressrun.js and .wasm) running the headless driver inside
// Debian's headless Chromium, as headless-frame-cost.sh runs it under node: each run a fresh tab
// in a fresh browser context (a first visit: no code cached), offline by its configuration, timed
// from the module's start to its exit in the tab's own clock. Prints two lines per script, medians
// of RUNS runs in microseconds: "NAME US", the whole run, and "NAME:ok-span US", from its first
// "ok:" line to its last. A run that fails, aborts or shows a page error (up to half a second
// after its exit) stops the measurement.
//
//   node tools/web/browser-frame-cost.js BUILD_DIR RUNS SCRIPT...
// (puppeteer-core comes from tests/web/node_modules: `npm ci` there first, as test.sh does.)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('../../tests/web/serve.js');
const { launchBrowser } = require('../../tests/web/touch-play.js');
const { writeHeadlessSite, headlessRun } = require('../../tests/web/headless-page.js');

const [buildDir, runsText, ...scripts] = process.argv.slice(2);
if (!buildDir || !Number(runsText) || scripts.length === 0) {
  console.error('usage: node tools/web/browser-frame-cost.js BUILD_DIR RUNS SCRIPT...');
  process.exit(2);
}
// The launch's requests go to a port where nothing listens.
const OFFLINE = { probeUrl: 'http://127.0.0.1:9/generate_204' };

async function main() {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-frame-cost-'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-frame-cost-profile-'));
  writeHeadlessSite(buildDir, site);
  const { server, port } = await startServer(site);
  const browser = await launchBrowser(profile);
  try {
    const texts = scripts.map((s) => fs.readFileSync(s, 'utf8'));
    const times = scripts.map(() => []);
    const spans = scripts.map(() => []);
    // Interleaved, so that a change in the machine's load falls on every script alike.
    for (let run = 0; run < Number(runsText); ++run) {
      for (const [i, script] of scripts.entries()) {
        const context = await browser.createBrowserContext();
        try {
          const r = await headlessRun(context, `http://127.0.0.1:${port}`, texts[i], OFFLINE, 500);
          const bad = r.lines.filter((l) => /^(error:|FAIL:)/.test(l));
          if (r.status !== 0 || bad.length || r.errors.length)
            throw new Error(`${script} (${r.why}, status ${r.status}): ` +
                            [...r.errors, ...r.lines.slice(-10)].join('\n'));
          times[i].push(r.us);
          const oks = r.lineMs.filter((_, n) => r.lines[n].startsWith('ok:'));
          spans[i].push(oks.length ? (oks[oks.length - 1] - oks[0]) * 1000 : 0);
        } finally {
          await context.close();
        }
      }
    }
    const median = (values) => {
      const sorted = values.slice().sort((a, b) => a - b);
      return Math.round(sorted[(sorted.length - 1) >> 1]);
    };
    for (const [i, script] of scripts.entries()) {
      console.log(`${path.basename(script)} ${median(times[i])}`);
      console.log(`${path.basename(script)}:ok-span ${median(spans[i])}`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(site, { recursive: true, force: true });
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`measuring in the browser failed: ${e.message}`);
  process.exit(1);
});
