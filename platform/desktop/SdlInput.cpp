/*
 * Translates one SDL event into calls on the input mapper, converting positions through the pixel
 * mapping first. Events it has no use for, key releases among them, are ignored.
 */
#include "platform/desktop/SdlInput.h"

namespace platform::desktop {

void HandleSdlEvent(InputMapper& input, const SDL_Event& e, const PixelMapping& mapping) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // Mouse positions arrive in window coordinates, whereas fingers arrive as fractions of
            // the window, hence the two conversions.
            const engine::Vec2 at =
                mapping.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.PointerDown(at);
            else
                input.PointerUp(at);
            break;
        }
        case SDL_MOUSEMOTION:
            input.PointerMove(
                mapping.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        // A first touch and a move are reported alike; the finger's id tells the mapper which
        // touch is meant.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            input.FingerAt(e.tfinger.fingerId, mapping.FromNormalised(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.FingerUp(e.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events; without this check one long press would
            // count as many.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                    input.KeyDown(engine::Key::Space);
                    break;
                case SDLK_LEFT:
                    input.KeyDown(engine::Key::Left);
                    break;
                case SDLK_RIGHT:
                    input.KeyDown(engine::Key::Right);
                    break;
                case SDLK_ESCAPE:
                // The back button of Android devices arrives as this key and acts as Escape.
                case SDLK_AC_BACK:
                    input.KeyDown(engine::Key::Escape);
                    break;
                case SDLK_BACKQUOTE:
                    input.KeyDown(engine::Key::Backquote);
                    break;
                case SDLK_F1:
                    input.KeyDown(engine::Key::F1);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace platform::desktop
