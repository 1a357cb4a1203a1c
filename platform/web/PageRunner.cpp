#include "platform/web/PageRunner.h"

#include <SDL_events.h>  // the desktop's event structures only: no SDL library in the page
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
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/desktop/UiTree.h"
#include "platform/web/OpenAlAudio.h"
#include "platform/web/RenderScale.h"
#include "platform/web/SafeAreaInsets.h"

namespace platform::web {
namespace {

using desktop::PixelMapping;

constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(int, tr_in_browser, (), { return typeof window === 'object' && typeof document === 'object' ? 1 : 0; });
// The page's script shows the loading text until the first frame is drawn.
EM_JS(void, tr_first_frame, (), { if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame(); });
// clang-format on

// Everything that holds GL objects: made with the context, made again when it comes back.
struct Drawing {
    Drawing(engine::Engine& engine)
        : text(TR_WEB_FONT_FILE), ui(text), ads(engine, text, /*playerAtWindow=*/true) {}
    desktop::QuadBatch batch;
    desktop::SceneRenderer scene;
    desktop::TextCache text;
    desktop::UiRenderer ui;
    desktop::AdOverlay ads;
    desktop::PressFeedback press;
};

class Page {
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
        drawing_ = std::make_unique<Drawing>(engine_);
        Listen();
    }

    void Frame() {
        if (lost_ || hidden_) {
            last_ = Now();
            return;
        }
        PumpEvents();
        const double now = Now();
        const double started = now;
        // The first frame, and one after a long stall (a debugger, a busy phone), take one step.
        const double step = first_ ? 1.0 / 60 : std::min(now - last_, 0.25);
        last_ = now;
        engine_.Tick(step);
        Present(static_cast<float>(step));
        // The main thread's time for the frame (the GPU's own work is not in it).
        if (workMs_.size() == kKeptFrameTimes) workMs_.erase(workMs_.begin());
        workMs_.push_back((Now() - started) * 1000);
        if (first_) tr_first_frame();
        first_ = false;
    }

    // What the screen shows, for tests that play the page by touch: the scene, the texts and
    // the buttons that can be pressed, with their boxes in page (CSS) pixels from the top left.
    [[nodiscard]] std::string Describe() {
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
        for (const desktop::UiNode& node : desktop::BuildUiTree(engine_)) {
            if (auto* text = node.object->GetComponent<engine::ui::Text>();
                text && text->IsActiveAndEnabled() && !text->text.empty())
                texts.push_back(text->text);
            auto* button = node.object->GetComponent<engine::ui::Button>();
            if (!button || !button->IsActiveAndEnabled() || !button->interactable) continue;
            nlohmann::json labels = nlohmann::json::array();
            for (auto* label : node.object->GetComponentsInChildren<engine::ui::Text>())
                if (!label->text.empty()) labels.push_back(label->text);
            nlohmann::json shown = box(desktop::PixelBounds(node));
            shown["labels"] = labels;
            buttons.push_back(std::move(shown));
        }
        // The banners the ad overlay draws, and the safe area the game keeps to.
        nlohmann::json banners = nlohmann::json::array();
        nlohmann::json ad = nullptr;  // a full-screen ad over the game, and its button when live
        if (drawing_) {
            for (const engine::Rect& r : drawing_->ads.BannerRects(pixelWidth_, pixelHeight_))
                banners.push_back(box(r));
            if (const auto covering = drawing_->ads.CoveringAd(pixelWidth_, pixelHeight_))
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
        return screen.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

  private:
    static double Now() { return emscripten_get_now() / 1000.0; }

    PixelMapping Mapping() const {
        PixelMapping m;
        m.windowWidth = std::max(1, static_cast<int>(std::lround(cssWidth_)));
        m.windowHeight = std::max(1, static_cast<int>(std::lround(cssHeight_)));
        m.pixelWidth = pixelWidth_;
        m.pixelHeight = pixelHeight_;
        return m;
    }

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

    void PumpEvents() {
        const PixelMapping mapping = Mapping();
        drawing_->ads.BeginFrame();
        std::vector<SDL_Event> events;
        events.swap(events_);
        for (const SDL_Event& e : events)
            if (const std::optional<SDL_Event> below = drawing_->ads.Filter(e, mapping))
                desktop::HandleSdlEvent(input_, *below, mapping);
        engine_.screen.width = mapping.pixelWidth;
        engine_.screen.height = mapping.pixelHeight;
        if (const auto insets = safeInsets_.Changed()) insets_ = *insets;
        engine_.screen.safeArea =
            SafeAreaOf(insets_, cssWidth_, cssHeight_, mapping.pixelWidth, mapping.pixelHeight);
        input_.Deliver(engine_);
        drawing_->ads.ShieldInput();
    }

    void Present(float dt) {
        Drawing& d = *drawing_;
        audio_.Sync(engine_);
        glViewport(0, 0, pixelWidth_, pixelHeight_);
        d.scene.Draw(engine_, d.batch, pixelWidth_, pixelHeight_, engine::Vec2{});
        const auto scaleOf = [&](const engine::GameObject& o) { return d.press.ScaleOf(o); };
        const std::vector<desktop::UiNode> nodes = desktop::BuildUiTree(engine_, scaleOf);
        d.press.Update(nodes, input_.PressedButtonObject(), engine_.GetTime().Now(), dt);
        d.ui.Draw(nodes, d.batch, pixelWidth_, pixelHeight_);
        d.ads.Draw(d.batch, pixelWidth_, pixelHeight_);
    }

    // ---- the browser's events, kept for the next frame as the desktop window's ----

    void Push(const SDL_Event& e) { events_.push_back(e); }

    void Mouse(Uint32 type, const EmscriptenMouseEvent& m) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(m.targetX);
            e.motion.y = static_cast<Sint32>(m.targetY);
        } else {
            if (m.button != 0) return;  // the main button only
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<Sint32>(m.targetX);
            e.button.y = static_cast<Sint32>(m.targetY);
        }
        Push(e);
    }

    // A finger as the desktop's touch screen reports it: a finger event, and for the first finger
    // down also the mouse events the desktop makes of it, so the first finger is the pointer.
    void Touch(Uint32 type, const EmscriptenTouchPoint& t) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.fingerId = t.identifier;
        f.tfinger.x = static_cast<float>(t.targetX / std::max(1.0, cssWidth_));
        f.tfinger.y = static_cast<float>(t.targetY / std::max(1.0, cssHeight_));
        Push(f);
        if (type == SDL_FINGERDOWN && !primary_) primary_ = t.identifier;
        if (primary_ != t.identifier) return;
        SDL_Event m{};
        m.motion.type = SDL_MOUSEMOTION;
        m.motion.x = static_cast<Sint32>(t.targetX);
        m.motion.y = static_cast<Sint32>(t.targetY);
        Push(m);
        if (type == SDL_FINGERMOTION) return;
        SDL_Event b{};
        b.button.type = type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.x = m.motion.x;
        b.button.y = m.motion.y;
        Push(b);
        if (type == SDL_FINGERUP) primary_.reset();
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
        page.Mouse(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? SDL_MOUSEBUTTONDOWN
                   : type == EMSCRIPTEN_EVENT_MOUSEUP ? SDL_MOUSEBUTTONUP
                                                      : SDL_MOUSEMOTION,
                   *m);
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    }

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* t, void* self) {
        auto& page = *static_cast<Page*>(self);
        ++page.touchEvents_;
        page.audio_.Resume();
        const Uint32 kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? SDL_FINGERDOWN
                            : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? SDL_FINGERMOTION
                                                                 : SDL_FINGERUP;
        for (int i = 0; i < t->numTouches; ++i)
            if (t->touches[i].isChanged) page.Touch(kind, t->touches[i]);
        return true;  // no mouse events made of the touch by the browser, no scrolling
    }

    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* k, void* self) {
        const std::string key = k->key;
        SDL_Event e{};
        e.key.type = SDL_KEYDOWN;
        e.key.repeat = k->repeat ? 1 : 0;
        e.key.keysym.sym = key == " "            ? SDLK_SPACE
                           : key == "ArrowLeft"  ? SDLK_LEFT
                           : key == "ArrowRight" ? SDLK_RIGHT
                           : key == "Escape"     ? SDLK_ESCAPE
                           : key == "`"          ? SDLK_BACKQUOTE
                           : key == "F1"         ? SDLK_F1
                                                 : SDLK_UNKNOWN;
        if (e.key.keysym.sym == SDLK_UNKNOWN) return false;
        static_cast<Page*>(self)->Push(e);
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
        if (wasHidden && !page.hidden_) page.input_.BackInFront();
        page.audio_.SetPaused(page.hidden_);
        if (page.hidden_ && page.options_.onHidden) page.options_.onHidden();
        return false;
    }

    static EM_BOOL OnContextLost(int, const void*, void* self) {
        auto& page = *static_cast<Page*>(self);
        page.lost_ = true;
        // The objects go with the context. Dropped now, while the context is lost, their deletes
        // are ignored; after it comes back they would be deletes of strangers to it, each warned
        // of in the console.
        page.drawing_.reset();
        engine::Log::Warning("The page's GL context was lost; the game waits for it");
        return true;  // asks the browser to give it back
    }

    static EM_BOOL OnContextRestored(int, const void*, void* self) {
        auto& page = *static_cast<Page*>(self);
        emscripten_webgl_make_context_current(page.context_);
        page.drawing_ = std::make_unique<Drawing>(page.engine_);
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
    std::unique_ptr<Drawing> drawing_;
    SafeAreaInsets safeInsets_;
    CssInsets insets_;
    desktop::InputMapper input_;
    OpenAlAudio audio_;
    std::vector<SDL_Event> events_;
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
};

// The page lives until it is closed: the browser never runs the destructors.
std::unique_ptr<Page> thePage;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* tr_page_screen() {
    static std::string text;
    text = thePage ? thePage->Describe() : "null";
    return text.c_str();
}

void RunInPage(engine::Engine& engine, PageOptions options) {
    auto& page = thePage;
    page = std::make_unique<Page>(engine, std::move(options));
    // Never returns: main() stays on the stack, as the desktop's frame loop keeps it.
    emscripten_set_main_loop_arg([](void* p) { static_cast<Page*>(p)->Frame(); }, page.get(), 0,
                                 true);
}

bool InBrowser() {
    return tr_in_browser() != 0;
}

}  // namespace platform::web
