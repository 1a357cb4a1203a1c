/*
 * Turns one SDL event into at most one engine input event, keeping no state between calls.
 * FromSdlEvent chooses by event type, gets phases from PhaseOf and keys from KeyOf, and sends
 * positions through the caller's mapping. An empty result tells the caller to ignore the event.
 */
#include "platform/sdl/SdlInput.h"

namespace platform::sdl {

namespace {

std::optional<engine::Key> KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_BACKQUOTE:
            return engine::Key::Backquote;
        case SDLK_F1:
            return engine::Key::F1;
        default:
            return std::nullopt;
    }
}

// Of the types FromSdlEvent passes in, only SDL_FINGERMOTION reaches the default; an unrelated
// type would also come out as Move.
engine::PointerPhase PhaseOf(Uint32 type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            return engine::PointerPhase::Down;
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
            return engine::PointerPhase::Up;
        default:
            return engine::PointerPhase::Move;
    }
}

}  // namespace

std::optional<engine::InputEvent> FromSdlEvent(const SDL_Event& e,
                                               const gles::PixelMapping& mapping) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return engine::PointerEvent{
                PhaseOf(e.type),
                mapping.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))};
        case SDL_MOUSEMOTION:
            return engine::PointerEvent{
                engine::PointerPhase::Move,
                mapping.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))};
        // SDL reports finger positions as fractions of the window, 0 to 1, but mouse positions in
        // window coordinates, hence the different mapping call.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return engine::FingerEvent{PhaseOf(e.type), e.tfinger.fingerId,
                                       mapping.FromNormalised(e.tfinger.x, e.tfinger.y)};
        case SDL_KEYDOWN:
            // A held key sends further key-downs marked as repeats; dropping them leaves one event
            // per press.
            if (e.key.repeat) return std::nullopt;
            if (const std::optional<engine::Key> key = KeyOf(e.key.keysym.sym))
                return engine::KeyEvent{*key};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace platform::sdl
