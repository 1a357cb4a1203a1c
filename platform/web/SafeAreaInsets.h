#pragma once
// The browser's safe-area insets as the page's style gives them (env(safe-area-inset-*)), read
// from four hidden probes sized to them. A ResizeObserver on the probes marks a change (the phone
// turned, the browser's bars came or went), so a frame reads the page's style only then.
#include <optional>

#include "platform/web/PageSafeArea.h"

namespace platform::web {

class SafeAreaInsets {
  public:
    SafeAreaInsets();  // adds the probes to the page
    // The insets, when they may have changed since the last call (the first call always).
    [[nodiscard]] std::optional<CssInsets> Changed();
};

}  // namespace platform::web
