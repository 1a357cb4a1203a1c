#pragma once
// What the player does this frame, as the platform layer reports it, and the screen it does it on.
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class Key { Space, Left, Right, Escape, Backquote, F1 };

struct Touch {
    Vec2 position;  // pixels, origin bottom left
};

struct Input {
    bool pointerHeld = false;  // primary mouse button, or a finger on a touch screen
    Vec2 pointerPosition;      // pixels, origin bottom left
    std::vector<Touch> touches;
    bool isMobile = false;
    std::set<Key> keysDown;    // went down this frame
    bool backInFront = false;  // this frame the app came back from behind another app or tab

    [[nodiscard]] bool KeyDown(Key k) const { return keysDown.count(k) != 0; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// How the device is held, as a phone reports it.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, origin bottom left
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace engine
