#pragma once
// A canvas on a fresh engine, and rectangles made on it in one line, for the UI layout tests.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace ui_test {

class UiScene : public ::testing::Test {
  protected:
    UiScene() {
        engine.screen.width = 1080;
        engine.screen.height = 1920;
        engine.screen.safeArea = {0, 0, 1080, 1920};
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }

    // A rectangle with point anchors at `anchor`, centred pivot, of `size`, at `position`.
    engine::GameObject& Rect(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 position = {}) {
        engine::GameObject& o = engine.CreateObject("Rect", parent ? parent : canvas);
        auto& r = o.AddComponent<engine::ui::RectTransform>();
        r.anchorMin = r.anchorMax = anchor;
        r.sizeDelta = size;
        r.anchoredPosition = position;
        return o;
    }

    void Tick() { engine.Tick(1.0 / 60); }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
};

}  // namespace ui_test
