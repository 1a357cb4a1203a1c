/*
 * Gathers pointer, finger and key input as it arrives and passes it on once per delivery. Pointer
 * events and keys queue up until Deliver moves them into work posted to the engine, while the
 * finger list and the last pointer position stay for the next delivery. The posted work fills the
 * engine's input first, then routes the queued pointer events through the widgets. Whether the
 * pointer is down is kept in the shared state, so it carries over from one delivery to the next.
 */
#include "platform/desktop/InputMapper.h"

#include "engine/Engine.h"
#include "platform/desktop/UiTree.h"

namespace platform::desktop {

using engine::Vec2;

// Scales by drawable pixels per window point and turns y upside down: with an 800 x 600 window and
// 1600 x 1200 pixels, (50, 100) becomes (100, 1000). A window size of zero or less gives a scale
// of 1 instead of a division by zero.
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

void InputMapper::PointerDown(Vec2 pixel) {
    position_ = pixel;
    pointer_.push_back({PointerAction::Down, pixel});
}

void InputMapper::PointerMove(Vec2 pixel) {
    position_ = pixel;
    pointer_.push_back({PointerAction::Move, pixel});
}

void InputMapper::PointerUp(Vec2 pixel) {
    position_ = pixel;
    pointer_.push_back({PointerAction::Up, pixel});
}

// A known id is moved in place, so a finger holds one entry however often it reports.
void InputMapper::FingerAt(std::int64_t id, Vec2 pixel) {
    for (auto& [finger, at] : fingers_)
        if (finger == id) {
            at = pixel;
            return;
        }
    fingers_.emplace_back(id, pixel);
}

void InputMapper::FingerUp(std::int64_t id) {
    std::erase_if(fingers_, [id](const auto& f) { return f.first == id; });
}

void InputMapper::KeyDown(engine::Key key) {
    keys_.insert(key);
}

void InputMapper::Deliver(engine::Engine& engine) {
    std::vector<PointerEvent> pointer = std::move(pointer_);
    // A moved-from container has no promised contents; clear makes it empty for the next events.
    pointer_.clear();
    std::set<engine::Key> keys = std::move(keys_);
    keys_.clear();
    std::vector<engine::Touch> touches;
    for (const auto& [id, at] : fingers_) touches.push_back({at});
    const Vec2 position = position_;
    const bool backInFront = std::exchange(backInFront_, false);
    engine.Post([shared = shared_, pointer = std::move(pointer), keys = std::move(keys),
                 touches = std::move(touches), position, backInFront, &engine]() mutable {
        // Must be read before the set is moved away on the next line.
        const bool escape = keys.count(engine::Key::Escape) != 0;
        engine.input.keysDown = std::move(keys);
        engine.input.backInFront = backInFront;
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
        // Worked out even without new events, so a press that is merely held still counts.
        engine.input.pointerHeld = shared->mouseDown && !shared->router.Holding();
    });
}

}  // namespace platform::desktop
