// Draws the web app's icons: the runner with its long, coloured hair and the name's initial, on
// the game's sky. Two kinds, each at 192 and 512 pixels, into platform/web/page/:
// - icon-N.png ("any"): a rounded tile, drawn to its edges;
// - icon-maskable-N.png ("maskable"): the sky to every edge, the picture inside the central
//   circle of 80 % that a launcher's mask keeps whatever its shape. The script measures that the
//   picture stays in that circle, and fails if it does not.
// And icon-48.png in docs/screenshots/: the size a launcher shows, to look at.
// Drawn by headless Chromium from the picture below.
//
//   node tools/web/draw-icons.js
// (puppeteer-core comes from tests/web/node_modules: `npm ci` there first, as test.sh does.)
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const { launchBrowser } = require('../../tests/web/touch-play.js');
const fs = require('fs');
const os = require('os');

const root = path.join(__dirname, '..', '..');
const out = path.join(root, 'platform', 'web', 'page');

// The picture on a 512 unit square. The sky, the road and the tile are apart from the rest, so
// that the maskable icon can shrink the picture into the safe circle while they fill the square.
const SKY = `
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#62c1ff"/><stop offset="1" stop-color="#ffc4de"/>
  </linearGradient>`;
// The road runs off the bottom edge behind the runner: it belongs with the sky.
const ROAD = '<path d="M150 512 L238 300 L290 300 L380 512 Z" fill="#fbf8ff"/>';
const PICTURE = `
  <g fill="none" stroke-linecap="round">
    <path d="M214 150 C 290 96, 330 190, 438 128" stroke="#ff4f9a" stroke-width="46"/>
    <path d="M220 190 C 300 160, 336 250, 446 214" stroke="#3d7bff" stroke-width="42"/>
    <path d="M214 228 C 290 226, 322 300, 426 296" stroke="#a94dff" stroke-width="38"/>
  </g>
  <rect x="142" y="246" width="124" height="206" rx="62" fill="#2bb3a3" stroke="#2b1d3a"
        stroke-width="12"/>
  <circle cx="204" cy="186" r="76" fill="#ffd9b3" stroke="#2b1d3a" stroke-width="12"/>
  <path d="M132 170 C 140 96, 250 84, 282 160 C 240 130, 180 132, 132 170 Z" fill="#ff4f9a"
        stroke="#2b1d3a" stroke-width="10" stroke-linejoin="round"/>
  <text x="372" y="470" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold"
        font-size="250" fill="#ffffff" stroke="#2b1d3a" stroke-width="16" paint-order="stroke"
        stroke-linejoin="round">T</text>`;

// The safe zone of a maskable icon: a circle of 40 % of the size around the centre.
const SAFE_RADIUS = 0.4;
const MASKABLE_SCALE = 0.76;

function svg(kind, { sky = true } = {}) {
  const tile = kind === 'any' ? '<rect width="512" height="512" rx="112" fill="url(#sky)"/>'
                              : '<rect width="512" height="512" fill="url(#sky)"/>';
  const shrink = kind === 'any' ? '' :
    `transform="translate(256 256) scale(${MASKABLE_SCALE}) translate(-256 -256)"`;
  // Clipped to the tile, so the road ends at its rounded edge.
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="100%" height="100%">
    <defs>${SKY}<clipPath id="tile">${tile}</clipPath></defs>
    ${sky ? tile : ''}<g clip-path="url(#tile)">${sky ? ROAD : ''}<g ${shrink}>${PICTURE}</g></g>
    </svg>`;
}

// Drawn, then cut to a palette of 128 colours (ImageMagick's convert): a third of the bytes, which
// every install downloads, for a sky banded a little.
async function draw(page, markup, size, file) {
  await page.setViewport({ width: size, height: size, deviceScaleFactor: 1 });
  await page.setContent(`<!doctype html><html><body style="margin:0;background:transparent">
    <div style="width:${size}px;height:${size}px">${markup}</div></body></html>`);
  await page.screenshot({ path: file, omitBackground: true, clip: { x: 0, y: 0, width: size,
                                                                    height: size } });
  execFileSync('convert', [file, '-dither', 'None', '-colors', '128', `PNG8:${file}`]);
}

// The farthest painted pixel of the maskable picture from the centre, as a fraction of the size.
async function reach(page) {
  await page.setViewport({ width: 512, height: 512, deviceScaleFactor: 1 });
  await page.setContent(`<!doctype html><html><body style="margin:0;background:transparent">
    <div style="width:512px;height:512px">${svg('maskable', { sky: false })}</div></body></html>`);
  const png = await page.screenshot({ omitBackground: true, encoding: 'base64' });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const { data: px } = g.getImageData(0, 0, c.width, c.height);
    let far = 0;
    for (let y = 0; y < c.height; ++y)
      for (let x = 0; x < c.width; ++x)
        if (px[(y * c.width + x) * 4 + 3] > 8)
          far = Math.max(far, Math.hypot(x + 0.5 - c.width / 2, y + 0.5 - c.height / 2));
    return far / c.width;
  }, png);
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tressrun-icons-'));
  const browser = await launchBrowser(profile);
  try {
    const page = await browser.newPage();
    const far = await reach(page);
    if (far > SAFE_RADIUS)
      throw new Error(`the maskable picture reaches ${far.toFixed(3)} of the size from the ` +
                      `centre, past the safe circle of ${SAFE_RADIUS}`);
    for (const size of [192, 512]) {
      await draw(page, svg('any'), size, path.join(out, `icon-${size}.png`));
      await draw(page, svg('maskable'), size, path.join(out, `icon-maskable-${size}.png`));
    }
    await draw(page, svg('any'), 48, path.join(root, 'docs', 'screenshots', 'icon-48.png'));
    console.log(`icons written to ${out}; the maskable picture reaches ${far.toFixed(3)} ` +
                `of the size from the centre (safe: ${SAFE_RADIUS})`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`draw-icons: ${e.message}`);
  process.exit(1);
});
