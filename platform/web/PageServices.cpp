#include "platform/web/PageServices.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/net/OpenableUrl.h"

namespace platform::web {
namespace {

// clang-format off
// noopener: the opened page gets no handle back on the game's page.
EM_JS(int, tr_open_tab, (const char* url), {
    const w = window.open(UTF8ToString(url), '_blank', 'noopener');
    return w === null ? 0 : 1;
});
EM_JS(char*, tr_page_url, (const char* relative), {
    const text = new URL(UTF8ToString(relative), location.href).href;
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
});
EM_JS(void, tr_vibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});
// clang-format on

constexpr int kPulseMs = 40;

// The bundled documents a player may read (the terms pages) are served beside the page, under
// documents/; in the module they are the embedded configuration's files. A local address opens
// the served copy when it names one of those pages by a plain file name, and nothing else.
constexpr std::string_view kEmbeddedDocuments = "file:///config/documents/";

[[nodiscard]] std::optional<std::string> ServedDocument(std::string_view url) {
    if (!url.starts_with(kEmbeddedDocuments)) return std::nullopt;
    const std::string_view name = url.substr(kEmbeddedDocuments.size());
    const bool plain =
        !name.empty() && name.find_first_not_of(
                             "abcdefghijklmnopqrstuvwxyz"
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.") == std::string_view::npos;
    if (!plain || name.starts_with(".") || !name.ends_with(".html")) return std::nullopt;
    return "documents/" + std::string(name);
}

class TabUrlOpener final : public engine::UrlOpener {
  public:
    explicit TabUrlOpener(std::unique_ptr<engine::UrlOpener> inner) : inner_(std::move(inner)) {}
    void Open(const std::string& url) override {
        if (inner_) inner_->Open(url);
        if (const auto served = ServedDocument(url)) {
            tr_open_tab(PageUrl(*served).c_str());
            return;
        }
        // As on the desktop, only web links: a javascript: or data: address would run in a tab
        // the game opened.
        if (!net::IsOpenableUrl(url)) {
            engine::Log::Warning("Not opening " + url + ": only http and https links are opened");
            return;
        }
        // With noopener the browser reports no window even when the tab opened; nothing to log.
        tr_open_tab(url.c_str());
    }

  private:
    std::unique_ptr<engine::UrlOpener> inner_;
};

class PageVibrator final : public engine::Vibrator {
  public:
    explicit PageVibrator(std::unique_ptr<engine::Vibrator> inner) : inner_(std::move(inner)) {}
    void Vibrate() override {
        if (inner_) inner_->Vibrate();
        tr_vibrate(kPulseMs);
    }

  private:
    std::unique_ptr<engine::Vibrator> inner_;
};

}  // namespace

void InstallPageServices(engine::Engine& engine) {
    engine.device.urlOpener = std::make_unique<TabUrlOpener>(std::move(engine.device.urlOpener));
    engine.device.vibrator = std::make_unique<PageVibrator>(std::move(engine.device.vibrator));
}

}  // namespace platform::web

namespace platform::web {

std::string PageUrl(const std::string& relative) {
    const std::unique_ptr<char, decltype(&std::free)> url(tr_page_url(relative.c_str()),
                                                          &std::free);
    return url.get();
}

}  // namespace platform::web
