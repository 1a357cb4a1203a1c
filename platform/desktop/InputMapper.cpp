#include "platform/desktop/InputMapper.h"

#include "engine/Engine.h"
#include "platform/desktop/UiTree.h"

namespace platform::desktop {

using engine::Vec2;

Vec2 PixelMapping::FromWindow(float x, float y) const {
    const float sx =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    const float sy =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
    return {x * sx, static_cast<float>(pixelHeight) - y * sy};
}

Vec2 PixelMapping::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelWidth), (1 - y) * static_cast<float>(pixelHeight)};
}

InputMapper::InputMapper() : shared_(std::make_shared<Shared>()) {}

void InputMapper::Handle(const SDL_Event& e, const PixelMapping& mapping) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            position_ =
                mapping.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            pointer_.push_back(
                {e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                 position_});
            break;
        case SDL_MOUSEMOTION:
            position_ =
                mapping.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            pointer_.push_back({PointerAction::Move, position_});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            fingers_[e.tfinger.fingerId] = mapping.FromNormalised(e.tfinger.x, e.tfinger.y);
            break;
        case SDL_FINGERUP:
            fingers_.erase(e.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_SPACE:
                    keys_.insert(engine::Key::Space);
                    break;
                case SDLK_LEFT:
                    keys_.insert(engine::Key::Left);
                    break;
                case SDLK_RIGHT:
                    keys_.insert(engine::Key::Right);
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    keys_.insert(engine::Key::Escape);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void InputMapper::Deliver(engine::Engine& engine) {
    std::vector<PointerEvent> pointer = std::move(pointer_);
    pointer_.clear();
    std::set<engine::Key> keys = std::move(keys_);
    keys_.clear();
    std::vector<engine::Touch> touches;
    for (const auto& [id, at] : fingers_) touches.push_back({at});
    const Vec2 position = position_;
    engine.Post([shared = shared_, pointer = std::move(pointer), keys = std::move(keys),
                 touches = std::move(touches), position, &engine]() mutable {
        const bool escape = keys.count(engine::Key::Escape) != 0;
        engine.input.keysDown = std::move(keys);
        engine.input.touches = std::move(touches);
        engine.input.pointerPosition = position;
        if (!pointer.empty() || escape) {
            const std::vector<UiNode> nodes = BuildUiTree(engine);
            for (const PointerEvent& p : pointer) {
                switch (p.action) {
                    case PointerAction::Down:
                        shared->mouseDown = true;
                        shared->router.Press(nodes, p.pixel);
                        break;
                    case PointerAction::Move:
                        shared->router.Move(nodes, p.pixel);
                        break;
                    case PointerAction::Up:
                        shared->mouseDown = false;
                        shared->router.Release(nodes, p.pixel);
                        break;
                }
            }
            if (escape)
                if (engine::ui::Button* back = FindBackButton(nodes)) back->Click();
        }
        engine.input.pointerHeld = shared->mouseDown && !shared->router.Holding();
    });
}

}  // namespace platform::desktop
