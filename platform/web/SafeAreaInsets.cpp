/*
 * Measures the safe-area insets by letting the browser lay out hidden probes. The constructor adds
 * them and leaves the watch in Module.trInsets; Changed() reads their widths only while its flag
 * is set, then clears the flag if an observer will set it again.
 */
#include "platform/web/SafeAreaInsets.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// clang-format off
EM_JS(void, tr_insets_watch, (), {
    const box = document.createElement('div');
    box.setAttribute('aria-hidden', 'true');
    box.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;overflow:hidden;' +
                        'visibility:hidden;pointer-events:none';
    const watch = { changed: true, observed: typeof ResizeObserver === 'function', probes: [] };
    ['top', 'right', 'bottom', 'left'].forEach(function(edge) {
        const probe = document.createElement('div');
        // All four insets, top and bottom too, are laid out as widths, so one measurement serves
        // each edge; 0px stands in where the browser has no such inset.
        probe.style.cssText = 'position:absolute;height:1px;width:env(safe-area-inset-' + edge + ', 0px)';
        box.appendChild(probe);
        watch.probes.push(probe);
    });
    document.body.appendChild(box);
    if (watch.observed) {
        const observer = new ResizeObserver(function() { watch.changed = true; });
        watch.probes.forEach(function(probe) { observer.observe(probe); });
    }
    Module.trInsets = watch;
});
// Without a ResizeObserver the probes are read every frame.
EM_JS(int, tr_insets_read, (double* out), {
    const watch = Module.trInsets;
    if (!watch || !watch.changed) return 0;
    watch.changed = !watch.observed;
    watch.probes.forEach(function(probe, i) { HEAPF64[(out >> 3) + i] = probe.getBoundingClientRect().width; });
    return 1;
});
// clang-format on

}  // namespace

SafeAreaInsets::SafeAreaInsets() {
    tr_insets_watch();
}

std::optional<CssInsets> SafeAreaInsets::Changed() {
    // Filled in the probes' order, which must stay the field order of CssInsets.
    double edges[4] = {0, 0, 0, 0};
    if (tr_insets_read(edges) == 0) return std::nullopt;
    return CssInsets{edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace platform::web
