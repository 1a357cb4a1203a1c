#include "platform/web/PageRunner.h"

#include "platform/replay/SessionRecorder.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/adscreen/AdOverlay.h"
#include "platform/gles/ScreenFrame.h"
#include "platform/gles/UiTree.h"
#include "platform/web/OpenAlAudio.h"
#include "platform/web/RenderScale.h"
#include "platform/web/SafeAreaInsets.h"
#include "platform/web/StbRasterizer.h"

namespace platform::web {
namespace {

using gles::PixelMapping;

constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(int, tr_in_browser, (), { return typeof window === 'object' && typeof document === 'object' ? 1 : 0; });
// The page's script shows the loading text until the first frame is drawn.
EM_JS(void, tr_first_frame, (), { if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame(); });
// clang-format on

}  // namespace

// The page as the shared frame's backend: the browser's events, its clock and its sound.
class Page final : public gles::ScreenBackend {
  public:
    Page(engine::Engine& engine, PageOptions options)
        : engine_(engine), options_(std::move(options)) {
        EmscriptenWebGLContextAttributes attrs;
        emscripten_webgl_init_context_attributes(&attrs);
        attrs.majorVersion = 2;
        attrs.minorVersion = 0;
        attrs.alpha = false;
        attrs.depth = true;
        // Chosen once: a context keeps its multisampling for life.
        attrs.antialias = ChooseRenderScale(emscripten_get_device_pixel_ratio()).antialias;
        attrs.preserveDrawingBuffer = false;
        context_ = emscripten_webgl_create_context(kCanvas, &attrs);
        if (context_ <= 0) throw std::runtime_error("this browser gives the page no WebGL 2");
        emscripten_webgl_make_context_current(context_);
        FitCanvas();
        frame_ = std::make_unique<gles::ScreenFrame>(
            engine_, [] { return MakeStbRasterizer(TR_WEB_FONT_FILE); },
            [&engine, recorder = options_.recorder](gles::TextCache& text) {
                auto overlay =
                    std::make_unique<adscreen::AdOverlay>(engine, text, /*playerAtWindow=*/true);
                if (recorder)
                    overlay->onDismiss = [recorder](std::uint8_t n) { recorder->AdDismissed(n); };
                return overlay;
            },
            /*playerAtWindow=*/true);
        frame_->Record(options_.recorder);
        Listen();
    }

    void Frame() {
        if (lost_ || hidden_) {
            last_ = Now();
            return;
        }
        frame_->Run(*this);
        // The main thread's time for the frame (the GPU's own work is not in it).
        if (workMs_.size() == kKeptFrameTimes) workMs_.erase(workMs_.begin());
        workMs_.push_back((Now() - started_) * 1000);
        if (first_) tr_first_frame();
        first_ = false;
    }

    // What the screen shows, for tests that play the page by touch: the scene, the texts and
    // the buttons that can be pressed, with their boxes in page (CSS) pixels from the top left.
    [[nodiscard]] const char* Describe() {
        nlohmann::json buttons = nlohmann::json::array();
        nlohmann::json texts = nlohmann::json::array();
        const double toCss = cssWidth_ / std::max(1, pixelWidth_);
        // A box of pixels (origin bottom left) in page pixels from the top left.
        const auto box = [&](const engine::Rect& r) {
            return nlohmann::json{{"x", r.x * toCss},
                                  {"y", (pixelHeight_ - r.y - r.height) * toCss},
                                  {"width", r.width * toCss},
                                  {"height", r.height * toCss}};
        };
        for (const gles::UiNode& node : gles::BuildUiTree(engine_)) {
            if (auto* text = node.object->GetComponent<engine::ui::Text>();
                text && text->IsActiveAndEnabled() && !text->text.empty())
                texts.push_back(text->text);
            auto* button = node.object->GetComponent<engine::ui::Button>();
            if (!button || !button->IsActiveAndEnabled() || !button->interactable) continue;
            nlohmann::json labels = nlohmann::json::array();
            for (auto* label : node.object->GetComponentsInChildren<engine::ui::Text>())
                if (!label->text.empty()) labels.push_back(label->text);
            nlohmann::json shown = box(gles::PixelBounds(node));
            shown["labels"] = labels;
            buttons.push_back(std::move(shown));
        }
        // The banners the ad overlay draws, and the safe area the game keeps to.
        nlohmann::json banners = nlohmann::json::array();
        nlohmann::json ad = nullptr;  // a full-screen ad over the game, and its button when live
        if (const gles::ScreenOverlay* overlay = frame_->Overlay()) {
            for (const engine::Rect& r : overlay->BannerRects(pixelWidth_, pixelHeight_))
                banners.push_back(box(r));
            if (const auto covering = overlay->CoveringAd(pixelWidth_, pixelHeight_))
                ad = {{"video", covering->video},
                      {"button", covering->button ? box(*covering->button) : nullptr}};
        }
        nlohmann::json screen = {{"scene", engine_.ActiveSceneName()},
                                 {"texts", texts},
                                 {"buttons", buttons},
                                 {"banners", banners},
                                 {"ad", ad},
                                 {"safeArea", box(engine_.screen.safeArea)},
                                 {"paused", hidden_ || lost_},
                                 {"touchEvents", touchEvents_},
                                 {"mouseEvents", mouseEvents_},
                                 {"frameWorkMs", workMs_}};
        if (options_.describe) options_.describe(screen);
        described_ = screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return described_.c_str();
    }

  private:
    static double Now() { return emscripten_get_now() / 1000.0; }

    // The canvas's pixels follow its size on the page at the device's pixel ratio (see
    // RenderScale).
    void FitCanvas() {
        emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
        const double ratio =
            ChooseRenderScale(emscripten_get_device_pixel_ratio()).pixelsPerCssPixel;
        pixelWidth_ = std::max(1, static_cast<int>(std::lround(cssWidth_ * ratio)));
        pixelHeight_ = std::max(1, static_cast<int>(std::lround(cssHeight_ * ratio)));
        emscripten_set_canvas_element_size(kCanvas, pixelWidth_, pixelHeight_);
    }

    // ---- the frame's backend ----

    bool TakeEvents(std::vector<engine::InputEvent>& events) override {
        events.swap(events_);
        events_.clear();
        return true;
    }

    [[nodiscard]] PixelMapping Mapping() const override {
        PixelMapping m;
        m.windowWidth = std::max(1, static_cast<int>(std::lround(cssWidth_)));
        m.windowHeight = std::max(1, static_cast<int>(std::lround(cssHeight_)));
        m.pixelWidth = pixelWidth_;
        m.pixelHeight = pixelHeight_;
        return m;
    }

    // The canvas less the browser's safe-area insets, read when they change.
    [[nodiscard]] engine::Rect SafeArea(const PixelMapping& mapping) override {
        if (const auto insets = safeInsets_.Changed()) insets_ = *insets;
        return SafeAreaOf(insets_, cssWidth_, cssHeight_, mapping.pixelWidth, mapping.pixelHeight);
    }

    std::optional<gles::FrameStep> Step() override {
        const double now = Now();
        started_ = now;
        // The first frame, and one after a long stall (a debugger, a busy phone), take one step.
        const double step = first_ ? 1.0 / 60 : std::min(now - last_, 0.25);
        last_ = now;
        return gles::FrameStep{step, false, static_cast<float>(step)};
    }

    void BeginDraw(engine::Engine& engine) override { audio_.Sync(engine); }

    // The browser shows the canvas when the frame's callback returns.
    void Present() override {}

    // ---- the browser's events, as the engine's input events for the next frame ----

    void Push(const engine::InputEvent& e) { events_.push_back(e); }

    static engine::PointerPhase PhaseOf(int type) {
        switch (type) {
            case EMSCRIPTEN_EVENT_MOUSEDOWN:
            case EMSCRIPTEN_EVENT_TOUCHSTART:
                return engine::PointerPhase::Down;
            case EMSCRIPTEN_EVENT_MOUSEUP:
            case EMSCRIPTEN_EVENT_TOUCHEND:
            case EMSCRIPTEN_EVENT_TOUCHCANCEL:
                return engine::PointerPhase::Up;
            default:
                return engine::PointerPhase::Move;
        }
    }

    void Mouse(engine::PointerPhase phase, const EmscriptenMouseEvent& m) {
        if (phase != engine::PointerPhase::Move && m.button != 0) return;  // the main button only
        // Whole window points, as the desktop's mouse reports them.
        Push(engine::PointerEvent{
            phase, Mapping().FromWindow(static_cast<float>(static_cast<int>(m.targetX)),
                                        static_cast<float>(static_cast<int>(m.targetY)))});
    }

    // A finger as the desktop's touch screen reports it: a finger event, and for the first finger
    // down also the pointer events the desktop makes of it, so the first finger is the pointer.
    void Touch(engine::PointerPhase phase, const EmscriptenTouchPoint& t) {
        const PixelMapping mapping = Mapping();
        Push(engine::FingerEvent{
            phase, t.identifier,
            mapping.FromNormalised(static_cast<float>(t.targetX / std::max(1.0, cssWidth_)),
                                   static_cast<float>(t.targetY / std::max(1.0, cssHeight_)))});
        if (phase == engine::PointerPhase::Down && !primary_) primary_ = t.identifier;
        if (primary_ != t.identifier) return;
        // Whole window points, as the desktop's mouse reports them.
        const engine::Vec2 at = mapping.FromWindow(static_cast<float>(static_cast<int>(t.targetX)),
                                                   static_cast<float>(static_cast<int>(t.targetY)));
        Push(engine::PointerEvent{engine::PointerPhase::Move, at});
        if (phase == engine::PointerPhase::Move) return;
        Push(engine::PointerEvent{phase, at});
        if (phase == engine::PointerPhase::Up) primary_.reset();
    }

    void Listen() {
        const auto self = static_cast<void*>(this);
        emscripten_set_mousedown_callback(kCanvas, self, true, OnMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, true, OnMouse);
        emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, self, true, OnMouse);
        emscripten_set_touchstart_callback(kCanvas, self, true, OnTouch);
        emscripten_set_touchmove_callback(kCanvas, self, true, OnTouch);
        emscripten_set_touchend_callback(kCanvas, self, true, OnTouch);
        emscripten_set_touchcancel_callback(kCanvas, self, true, OnTouch);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, OnKey);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, true, OnResize);
        emscripten_set_orientationchange_callback(self, true, OnOrientation);
        emscripten_set_visibilitychange_callback(self, true, OnVisibility);
        emscripten_set_webglcontextlost_callback(kCanvas, self, true, OnContextLost);
        emscripten_set_webglcontextrestored_callback(kCanvas, self, true, OnContextRestored);
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* m, void* self) {
        auto& page = *static_cast<Page*>(self);
        ++page.mouseEvents_;
        page.audio_.Resume();  // the browser lets sound start only after the player's gesture
        page.Mouse(PhaseOf(type), *m);
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    }

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* t, void* self) {
        auto& page = *static_cast<Page*>(self);
        ++page.touchEvents_;
        page.audio_.Resume();
        for (int i = 0; i < t->numTouches; ++i)
            if (t->touches[i].isChanged) page.Touch(PhaseOf(type), t->touches[i]);
        return true;  // no mouse events made of the touch by the browser, no scrolling
    }

    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* k, void* self) {
        const std::string key = k->key;
        const std::optional<engine::Key> known = key == " "            ? engine::Key::Space
                                                 : key == "ArrowLeft"  ? engine::Key::Left
                                                 : key == "ArrowRight" ? engine::Key::Right
                                                 : key == "Escape"     ? engine::Key::Escape
                                                 : key == "`"          ? engine::Key::Backquote
                                                 : key == "F1"         ? engine::Key::F1
                                                               : std::optional<engine::Key>{};
        if (!known) return false;
        // Held down, the key is the game's still, but it went down only once.
        if (!k->repeat) static_cast<Page*>(self)->Push(engine::KeyEvent{*known});
        return true;
    }

    static EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* self) {
        static_cast<Page*>(self)->FitCanvas();
        return false;
    }

    static EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* self) {
        static_cast<Page*>(self)->FitCanvas();
        return false;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* v, void* self) {
        auto& page = *static_cast<Page*>(self);
        const bool wasHidden = std::exchange(page.hidden_, v->hidden != 0);
        // The player coming back finds a run waiting on its pause card (see AutoPause).
        if (wasHidden && !page.hidden_) page.frame_->BackInFront();
        page.audio_.SetPaused(page.hidden_);
        if (page.hidden_ && page.options_.onHidden) page.options_.onHidden();
        return false;
    }

    static EM_BOOL OnContextLost(int, const void*, void* self) {
        auto& page = *static_cast<Page*>(self);
        page.lost_ = true;
        page.frame_->DropGlObjects();
        engine::Log::Warning("The page's GL context was lost; the game waits for it");
        return true;  // asks the browser to give it back
    }

    static EM_BOOL OnContextRestored(int, const void*, void* self) {
        auto& page = *static_cast<Page*>(self);
        emscripten_webgl_make_context_current(page.context_);
        page.frame_->RemakeGlObjects();
        page.lost_ = false;
        engine::Log::Write(engine::LogType::Log, "The page's GL context is back");
        return true;
    }

    engine::Engine& engine_;
    PageOptions options_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    double cssWidth_ = 1;
    double cssHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    std::unique_ptr<gles::ScreenFrame> frame_;
    SafeAreaInsets safeInsets_;
    CssInsets insets_;  // as last read
    OpenAlAudio audio_;
    std::vector<engine::InputEvent> events_;
    std::optional<long> primary_;  // the finger that is the pointer
    static constexpr std::size_t kKeptFrameTimes = 3600;
    std::vector<double> workMs_;  // the latest frames' times, for the page's figures
    // How the player's input came, so that a test can tell a game played by touch alone.
    long touchEvents_ = 0;
    long mouseEvents_ = 0;
    bool hidden_ = false;
    bool lost_ = false;
    bool first_ = true;
    double last_ = Now();
    double started_ = Now();  // when this frame's step began
    std::string described_;   // the latest description, read by the page's script
};

namespace {
// clang-format off
// The page's script knows the running page, for its screen description.
EM_JS(void, tr_keep_page, (void* page), { Module.trPage = page; });
EM_JS(void*, tr_kept_page, (), { return Module.trPage || 0; });
// clang-format on
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* tr_page_screen() {
    auto* page = static_cast<Page*>(tr_kept_page());
    return page ? page->Describe() : "null";
}

PageRunner::PageRunner(engine::Engine& engine, PageOptions options)
    : page_(std::make_unique<Page>(engine, std::move(options))) {
    tr_keep_page(page_.get());
}

PageRunner::~PageRunner() {
    tr_keep_page(nullptr);
}

void PageRunner::Run() {
    // Never returns: the browser calls the frames from here on.
    emscripten_set_main_loop_arg([](void* p) { static_cast<Page*>(p)->Frame(); }, page_.get(), 0,
                                 true);
}

bool InBrowser() {
    return tr_in_browser() != 0;
}

}  // namespace platform::web
