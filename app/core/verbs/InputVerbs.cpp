// Verbs for the player's hands and the screen: screen, pointer down|move|up, key.
#include "app/core/ScenarioContext.h"

namespace app {
namespace {

constexpr std::int64_t kLargestScreen = 16384;

// `screen W H [SAFE_TOP SAFE_BOTTOM]`: the safe area spans the width, between the insets.
Action Screen(const ScriptArgs& args) {
    args.Count(2, 4, "W H [SAFE_TOP SAFE_BOTTOM]");
    if (args.Size() == 3) args.Fail("give both safe-area insets, or neither");
    const auto w = static_cast<int>(args.Integer(0, 1, kLargestScreen));
    const auto h = static_cast<int>(args.Integer(1, 1, kLargestScreen));
    const auto top = static_cast<int>(args.Has(2) ? args.Integer(2, 0, h) : 0);
    const auto bottom = static_cast<int>(args.Has(3) ? args.Integer(3, 0, h) : 0);
    if (top + bottom >= h) args.Fail("the safe-area insets leave no screen");
    return [=](ScenarioContext& c) {
        c.engine.screen.width = w;
        c.engine.screen.height = h;
        c.engine.screen.safeArea = {0, static_cast<float>(bottom), static_cast<float>(w),
                                    static_cast<float>(h - top - bottom)};
    };
}

// Screen fractions from the top left to pixels from the bottom left, as the engine counts them.
engine::Vec2 ToPixels(const engine::Screen& screen, double x, double y) {
    return {static_cast<float>(x * screen.width), static_cast<float>((1.0 - y) * screen.height)};
}

Action PointerAt(const ScriptArgs& args, bool press) {
    args.Count(1, 2, "X [Y]");
    const double x = args.Decimal(0, 0, 1);
    const double y = args.Has(1) ? args.Decimal(1, 0, 1) : 0.5;
    return [=](ScenarioContext& c) {
        engine::Input& input = c.engine.input;
        input.pointerPosition = ToPixels(c.engine.screen, x, y);
        if (press) input.pointerHeld = true;
        input.touches.clear();
        if (input.pointerHeld) input.touches.push_back({input.pointerPosition});
    };
}

Action Pointer(const ScriptArgs& args) {
    args.Count(1, 3, "down X [Y] | move X [Y] | up");
    const ScriptArgs rest(args.Line(), 2, "pointer " + (args.Has(0) ? args.Word(0) : ""));
    switch (args.Choice(0, "down|move|up")) {
        case 0:
            return PointerAt(rest, true);
        case 1:
            return PointerAt(rest, false);
        default:
            break;
    }
    rest.Count(0, 0, "");
    return [](ScenarioContext& c) {
        c.engine.input.pointerHeld = false;
        c.engine.input.touches.clear();
    };
}

// `key NAME`: goes down in the next frame (the engine clears keys at the end of each frame).
Action Key(const ScriptArgs& args) {
    constexpr const char* kNames = "space|left|right|escape|backquote|f1";
    args.Count(1, 1, kNames);
    static constexpr engine::Key kKeys[] = {engine::Key::Space,     engine::Key::Left,
                                            engine::Key::Right,     engine::Key::Escape,
                                            engine::Key::Backquote, engine::Key::F1};
    const engine::Key key = kKeys[args.Choice(0, kNames)];
    return [key](ScenarioContext& c) { c.engine.input.keysDown.insert(key); };
}

const Registration<VerbSpec> kScreen{"screen", {Screen}};
const Registration<VerbSpec> kPointer{"pointer", {Pointer}};
const Registration<VerbSpec> kKey{"key", {Key}};

}  // namespace
}  // namespace app
