// The browser build's figures, measured on the page that ships (build/web/site), for the notes:
// - what the whole page weighs on the wire, every file the service worker keeps, gzipped;
// - the time from navigation to the first drawn frame, over a few loads on fresh profiles;
// - the frame times of level 1 played by touch in headless Chromium on SwiftShader, on each phone
//   asked for (CSS size and device pixel ratio; by default 390 x 844 at ratios 1 and 3): the
//   browser's frame intervals, the game's main-thread work per frame and the canvas's pixels.
// It measures and prints; it asserts nothing, but stops loudly when the play itself fails.
//
//   node tools/web/measure-page.js build/web/site [LOADS] [--phone WxH@RATIO]...
// (puppeteer-core comes from tests/web/node_modules: `npm ci` there first, as test.sh does.)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { startServer } = require('../../tests/web/serve.js');
const { screen, launchBrowser, openGame, playIntoLevel, playLevel, percentile } =
  require('../../tests/web/touch-play.js');

const usage = 'usage: node tools/web/measure-page.js SITE_DIR [LOADS] [--phone WxH@RATIO]...';
const args = process.argv.slice(2);
const phoneTexts = [];
for (let i = args.indexOf('--phone'); i >= 0; i = args.indexOf('--phone')) {
  phoneTexts.push(args[i + 1]);
  args.splice(i, 2);
}
const [siteDir, loadsText = '3'] = args;
const phones = (phoneTexts.length ? phoneTexts : ['390x844@1', '390x844@3']).map((text) => {
  const m = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(text || '');
  if (!m) {
    console.error(`${usage}\n(not a phone: ${text})`);
    process.exit(2);
  }
  return { width: Number(m[1]), height: Number(m[2]), dpr: Number(m[3]) };
});
if (!siteDir) {
  console.error(usage);
  process.exit(2);
}

// Every file under the site, folders included (the bundled documents), by relative name.
function siteFiles(dir = siteDir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? siteFiles(path.join(dir, e.name), `${prefix}${e.name}/`)
                    : [`${prefix}${e.name}`]).sort();
}

function transferSizes() {
  const rows = siteFiles().map((name) => {
    const data = fs.readFileSync(path.join(siteDir, name));
    return { name, raw: data.length, gzip: zlib.gzipSync(data, { level: 9 }).length };
  });
  for (const r of rows)
    console.log(`  ${r.name.padEnd(24)} ${String(r.raw).padStart(9)} B, ` +
                `gzip ${String(r.gzip).padStart(9)} B`);
  const total = rows.reduce((sum, r) => sum + r.gzip, 0);
  const raw = rows.reduce((sum, r) => sum + r.raw, 0);
  console.log(`transfer size: ${(total / 1024 / 1024).toFixed(2)} MiB gzip (${total} B; ` +
              `${(raw / 1024 / 1024).toFixed(2)} MiB as stored)`);
}

// One browser on a fresh profile for `use`, then thrown away with its profile.
async function withFreshBrowser(use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-measure-'));
  const browser = await launchBrowser(profile);
  try {
    return await use(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const describe = (values, unit) => {
  const sorted = values.slice().sort((a, b) => a - b);
  return `median ${percentile(sorted, 0.5).toFixed(2)} ${unit}, ` +
         `p99 ${percentile(sorted, 0.99).toFixed(2)} ${unit}, over ${sorted.length}`;
};

async function main() {
  transferSizes();
  const { server, port } = await startServer(siteDir);
  const url = `http://127.0.0.1:${port}/`;
  const problems = [];
  try {
    const firstFrames = [];
    for (let i = 0; i < Number(loadsText); ++i) {
      firstFrames.push(await withFreshBrowser(async (browser) => {
        const page = await openGame(browser, url, problems);
        // performance.now() counts from the navigation's start.
        return page.evaluate(() => window.trFirstFrameMs);
      }));
    }
    const shown = firstFrames.map((t) => t.toFixed(0)).join(', ');
    console.log(`first frame after navigation: ${shown} ms`);

    for (const phone of phones) {
      await withFreshBrowser(async (browser) => {
        const page = await openGame(browser, url, problems, () => false, phone);
        await playIntoLevel(page, ['Splash', 'CCPAScene', 'HomeScreen', 'Game']);
        const played = await playLevel(page, 1);
        const steps = [];
        for (let i = 1; i < played.frames.length; ++i)
          steps.push(played.frames[i] - played.frames[i - 1]);
        const canvas = await page.evaluate(() => {
          const c = document.getElementById('canvas');
          return `${c.width}x${c.height}`;
        });
        console.log(`level 1 by touch at ${phone.width}x${phone.height} CSS px, ratio ` +
                    `${phone.dpr}, canvas ${canvas} px (SwiftShader), ended with ` +
                    `${JSON.stringify(played.s.texts.filter((t) => /Comlete|TryAgian/.test(t)))}`);
        console.log(`  frame interval: ${describe(steps, 'ms')}`);
        // The game keeps its latest frames' work; those of the level are the last ones drawn.
        const work = (await screen(page)).frameWorkMs.slice(-steps.length);
        console.log(`  main-thread work per frame: ${describe(work, 'ms')}`);
      });
    }
    if (problems.length) console.log(`the console showed:\n  ${problems.join('\n  ')}`);
  } finally {
    server.close();
  }
}

main().catch((e) => {
  console.error(`measuring failed: ${e.message}`);
  process.exit(1);
});
