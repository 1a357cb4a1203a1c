// The on-screen log on a launched app: --show-log starts with it shown, backquote and F1 flip it,
// it keeps collecting while hidden and it lives across scene loads.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/presentation/diagnostics/LogOverlayToggle.h"
#include "game/presentation/diagnostics/ShowDebugTextInUI.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using driver_test::Session;

TEST(LogOverlayLaunch, ShowLogStartsItShownAndTheKeysFlipIt) {
    struct Case {
        bool showLog;
        const char* key;
    };
    // Two cases cover both keys and both starting states, though not all four pairings.
    for (const Case c : {Case{true, "backquote"}, Case{false, "f1"}}) {
        SCOPED_TRACE(c.key);
        app::Options options;
        options.showLog = c.showLog;
        Session s(options);
        auto* overlay = s.Engine().FindObjectOfType<LogOverlayToggle>(true);
        ASSERT_NE(overlay, nullptr) << "the first scene builds it";
        EXPECT_EQ(overlay->Shown(), c.showLog);

        // In the f1 case the overlay is hidden at this point, so finding the marker below proves
        // that hidden lines are collected.
        engine::Log::Info("overlay marker");
        ASSERT_EQ(s.Run("frames 1\n"), 0);
        const auto* lines = s.Engine().FindObjectOfType<ShowDebugTextInUI>(true);
        ASSERT_NE(lines, nullptr);
        EXPECT_NE(lines->CurrentText().find("overlay marker\n"), std::string::npos)
            << "collected whether shown or not: " << lines->CurrentText();

        // The second frame catches a press that is counted again: two flips would bring back the
        // starting state.
        ASSERT_EQ(s.Run(std::string("key ") + c.key + "\nframes 2\n"), 0);
        EXPECT_EQ(overlay->Shown(), !c.showLog) << "one press flips it once";

        ASSERT_EQ(s.Run("scene HomeScreen\nframes 2\n"), 0);
        // Comparing pointers shows that the scene load kept the object itself, not that it built a
        // similar one. The flipped state checked next must survive with it.
        EXPECT_EQ(s.Engine().FindObjectOfType<LogOverlayToggle>(true), overlay)
            << "the same overlay on the next screen";
        EXPECT_EQ(overlay->Shown(), !c.showLog);
    }
}

}  // namespace
