#!/usr/bin/env bash
# Draws the web app's icons with the game's own renderer: the first level's runner on its track,
# from the desktop build without a display, cropped below the HUD (ImageMagick's convert). Run after a release build;
# the icons are kept in platform/web/page/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=platform/web/page
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for size in 192 512; do
  SDL_VIDEODRIVER=offscreen build/release/tressrun --quiet --script tools/web/icon.scenario \
    --window "${size}x$((size * 5 / 4))" --screenshot "$tmp/shot.png" 2>/dev/null
  convert "$tmp/shot.png" -crop "${size}x${size}+0+$((size / 4))" +repage "$out/icon-$size.png"
done
echo "icons written to $out"
