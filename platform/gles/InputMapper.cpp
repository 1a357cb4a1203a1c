/*
 * Sorts the engine's input events by kind and hands them over in one piece per delivery. Take
 * queues pointer events and keys and keeps a running list of the fingers that are down. Deliver
 * empties the queues into work posted to the engine, where the widgets see each pointer event in
 * order before the held state is worked out. The router and the down flag sit in shared state that
 * outlasts a single delivery.
 */
#include "platform/gles/InputMapper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/gles/UiTree.h"

namespace platform::gles {

using engine::Vec2;

Vec2 PixelMapping::FromWindow(float x, float y) const {
    const float sx =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
    const float sy =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
    // Window y grows downwards and pixel y upwards: at scale 2 and 1200 pixels of height, window y
    // 100 becomes 1000.
    return {x * sx, static_cast<float>(pixelHeight) - y * sy};
}

Vec2 PixelMapping::FromNormalised(float x, float y) const {
    // Fractions count from the top: 0.25 of 1200 pixels becomes 900 from the bottom.
    return {x * static_cast<float>(pixelWidth), (1 - y) * static_cast<float>(pixelHeight)};
}

InputMapper::InputMapper() : shared_(std::make_shared<Shared>()) {}

void InputMapper::Take(const engine::InputEvent& event) {
    if (const auto* pointer = std::get_if<engine::PointerEvent>(&event)) {
        position_ = pointer->position;
        pointer_.push_back(*pointer);
    } else if (const auto* finger = std::get_if<engine::FingerEvent>(&event)) {
        const auto listed = std::find_if(fingers_.begin(), fingers_.end(),
                                         [&](const auto& f) { return f.first == finger->finger; });
        // Erasing keeps the order of the rest: with fingers 7 and 9 down, lifting 7 makes 9 the
        // first touch. An Up for an unlisted finger does nothing.
        if (finger->phase == engine::PointerPhase::Up) {
            if (listed != fingers_.end()) fingers_.erase(listed);
        } else if (listed != fingers_.end()) {
            listed->second = finger->position;
        } else {
            fingers_.emplace_back(finger->finger, finger->position);
        }
    } else if (const auto* key = std::get_if<engine::KeyEvent>(&event)) {
        keys_.insert(key->key);
    }
}

void InputMapper::Deliver(engine::Engine& engine) {
    std::vector<engine::PointerEvent> pointer = std::move(pointer_);
    pointer_.clear();
    std::set<engine::Key> keys = std::move(keys_);
    keys_.clear();
    std::vector<engine::Touch> touches;
    for (const auto& [id, at] : fingers_) touches.push_back({at});
    const Vec2 position = position_;
    // Reads and clears the flag in one step, so a return to the front is reported in one delivery.
    const bool backInFront = std::exchange(backInFront_, false);
    // The shared state is held by a counted pointer, but the engine by reference, so the engine
    // must still exist when this runs.
    engine.Post([shared = shared_, pointer = std::move(pointer), keys = std::move(keys),
                 touches = std::move(touches), position, backInFront, &engine]() mutable {
        // The key set is moved away on the next line, so Escape is looked up first.
        const bool escape = keys.count(engine::Key::Escape) != 0;
        engine.input.keysDown = std::move(keys);
        engine.input.backInFront = backInFront;
        engine.input.touches = std::move(touches);
        engine.input.pointerPosition = position;
        if (!pointer.empty() || escape) {
            // Built once and used for the whole batch and the back button; frames without pointer
            // events or Escape skip the cost.
            const std::vector<UiNode> nodes = BuildUiTree(engine);
            for (const engine::PointerEvent& p : pointer) {
                switch (p.phase) {
                    case engine::PointerPhase::Down:
                        shared->mouseDown = true;
                        shared->router.Press(nodes, p.position);
                        break;
                    case engine::PointerPhase::Move:
                        shared->router.Move(nodes, p.position);
                        break;
                    case engine::PointerPhase::Up:
                        shared->mouseDown = false;
                        shared->router.Release(nodes, p.position);
                        break;
                }
            }
            if (escape)
                if (engine::ui::Button* back = FindBackButton(nodes)) back->Click();
        }
        // A Down and an Up in the same batch both reach the router, yet leave this false.
        engine.input.pointerHeld = shared->mouseDown && !shared->router.Holding();
    });
}

}  // namespace platform::gles
