// Reading scenario scripts: which lines are accepted, and what a bad one is told.
#include <gtest/gtest.h>

#include "app/core/ScenarioContext.h"
#include "app/core/ScenarioScript.h"
#include "app/core/ScriptWords.h"

namespace {

using app::ScenarioScript;
using app::ScriptLineError;

TEST(ScriptParser, AcceptsEveryVerbInItsForms) {
    // Parsing alone is tested, so the scenes and buttons named need not exist. Several rows sit on
    // a limit: zero frames, pointer positions 0 and 1, and the largest 32-bit int. A quoted empty
    // string counts as an argument, and the last row has a leading tab and a carriage return at
    // its end.
    const char* lines[] = {
        "frames 10",
        "frames 0",
        "seconds 0.5",
        "dt 0.02",
        "until-scene HomeScreen",
        "until-scene HomeScreen 5",
        "scene LevelSelection",
        "screen 720 1280",
        "screen 1080 1920 80 40",
        "pointer down 0.5",
        "pointer down 0.2 0.9",
        "pointer move 1 0",
        "pointer up",
        "key space",
        "key escape",
        "tap PlayButton",
        "tap-text \"PLAY\"",
        "pref set Coins int -5",
        "pref set Coins int 2147483647",
        "pref set Volume float 0.25",
        "pref set Name string \"Ann Lee\"",
        "pref delete Coins",
        "dump",
        "expect scene Splash",
        "expect pref Coins absent",
        "expect shown \"LEVEL 3\"",
        "expect not-shown \"\"",
        "expect shown-prefix \"LEV\"",
        "expect log \"Is sound enabled:True\"",
        "expect log-prefix \"Is sound\"",
        "frames 3   # a comment after the line",
        "\tframes 1\r",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_NO_THROW((void)ScenarioScript::Parse(line));
    }
}

TEST(ScriptParser, RefusesBadLinesNamingWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Some rows are the near miss of an accepted line: 2147483648 is one above the largest int
    // allowed. In "screen 100 200 150 60" the insets add up to 210 of 200 rows, so nothing is
    // left, while 80 and 40 of 1920 pass in the test above.
    const Case cases[] = {
        {"jump 3", "unknown verb \"jump\""},
        {"expect weather sunny", "unknown verb \"expect weather\""},
        {"frames", "frames: expected \"frames N\""},
        {"frames -1", "-1 is outside 0 to"},
        {"frames 1.5", "\"1.5\" is not a whole number"},
        {"frames 1e3", "\"1e3\" is not a whole number"},
        {"seconds abc", "\"abc\" is not a plain decimal number"},
        {"seconds +1", "\"+1\" is not a plain decimal number"},
        {"seconds .5", "\".5\" is not a plain decimal number"},
        {"dt 0", "the frame step must be more than 0"},
        {"screen 100", "screen: expected \"screen W H [SAFE_TOP SAFE_BOTTOM]\""},
        {"screen 100 200 10", "give both safe-area insets"},
        {"screen 100 200 150 60", "the safe-area insets leave no screen"},
        {"pointer sideways 0.5", "\"sideways\" is not one of down|move|up"},
        {"pointer down 1.5", "1.5 is outside 0 to 1"},
        {"pointer up 0.5", "pointer up: takes no arguments"},
        {"key enter", "\"enter\" is not one of space|left|right|escape"},
        {"pref set Coins int 2147483648", "2147483648 is outside"},
        {"pref set Coins double 1", "\"double\" is not one of int|float|string"},
        {"pref set Coins int", "pref set: expected"},
        {"pref delete", "pref delete: expected \"pref delete KEY\""},
        {"expect", "expect: expected \"expect KIND ...\""},
        {"expect scene", "expect scene: expected \"expect scene NAME\""},
        {"tap-text \"Play", "a quote that is not closed"},
        {"tap-text ab\"c\"", "a quote inside a word"},
        {"tap-text \"a\"b", "a quote inside a word"},
        {"dump now", "dump: takes no arguments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A try block rather than EXPECT_THROW, because the line number and the message are
        // checked too. ADD_FAILURE does not end the test, so the remaining rows still run.
        try {
            (void)ScenarioScript::Parse(c.line);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptLineError& e) {
            EXPECT_EQ(e.Line(), 1);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Whatever bytes a script holds, its error message prints whole and drives no terminal.
TEST(ScriptParser, ErrorMessagesPrintControlBytesAndEscapesEscaped) {
    struct Case {
        // A std::string, since a C string would end at the zero byte in the first row.
        std::string line;
        std::string message;
    };
    const Case cases[] = {
        {std::string("jump\0hidden", 11), "unknown verb \"jump\\0hidden\""},
        {"\x1b[2J\x1b]0;title\x07", "unknown verb \"\\x1b[2J\\x1b]0;title\\x07\""},
        {"\"ta\tp\r\"", "unknown verb \"ta\\tp\\r\""},
        {"key \x7f\xff", "\"\\x7f\\xff\" is not one of"},
        {"key \xc2\x9b"
         "31m",
         "\"\\u009b31m\" is not one of"},  // CSI as a UTF-8 character
        {"key a\\b", "\"a\\\\b\" is not one of"},
        {"key caf\xc3\xa9", "\"caf\xc3\xa9\" is not one of"},  // UTF-8 text stays as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            (void)ScenarioScript::Parse(c.line);
            ADD_FAILURE() << "accepted";
        } catch (const ScriptLineError& e) {
            const std::string printed = e.what();
            EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
            // Where char is signed, the bytes of UTF-8 text such as "é" are negative and would
            // pass for control codes. The test for byte >= 0 lets them through.
            for (const char byte : printed)
                EXPECT_FALSE((byte >= 0 && byte < 0x20) || byte == 0x7f) << printed;
        }
    }
}

TEST(ScriptParser, NamesTheLineOfTheFirstBadOneAndRunsNothing) {
    try {
        (void)ScenarioScript::Parse("# a story\n\nframes 1\r\nexpect scene Splash\njump\nfly\n");
        FAIL() << "accepted";
    } catch (const ScriptLineError& e) {
        EXPECT_EQ(e.Line(), 5);
    }
}

TEST(ScriptParser, SplitsWordsAndKeepsTheLineWithoutItsComment) {
    // The 7 is handed in by the caller and comes back as the line's number.
    const auto line =
        app::SplitScriptLine("  expect shown \"Say \\\"hi\\\" # not a comment\"  # a comment", 7);
    // This has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->number, 7);
    // The text keeps quotes and backslashes as written and loses only the indentation and the
    // comment. The words have both resolved. A # inside quotes starts no comment in either.
    EXPECT_EQ(line->text, "expect shown \"Say \\\"hi\\\" # not a comment\"");
    EXPECT_EQ(line->words,
              (std::vector<std::string>{"expect", "shown", "Say \"hi\" # not a comment"}));
    EXPECT_FALSE(app::SplitScriptLine("   # only a comment", 1).has_value());
    EXPECT_FALSE(app::SplitScriptLine("", 1).has_value());
    // Empty quotes still make a word. Splitting does not check the verb; Parse does.
    EXPECT_EQ(app::SplitScriptLine("expect notifications \"\"", 1)->words.back(), "");
}

// A verb that must be read before the first scene loads, as opening the app from a notification is.
const app::Registration<app::VerbSpec> kBeforeLaunch{
    "test-before-launch",
    {[](const app::ScriptArgs&) { return app::Action([](app::ScenarioContext&) {}); }, true}};

TEST(ScriptParser, BeforeLaunchVerbsMustComeFirst) {
    // The comment above the verb does not count as an earlier line.
    EXPECT_NO_THROW((void)ScenarioScript::Parse("# first\ntest-before-launch\nframes 1\n"));
    try {
        (void)ScenarioScript::Parse("frames 1\ntest-before-launch\n");
        FAIL() << "accepted";
    } catch (const ScriptLineError& e) {
        // The error names the late verb's own line, not the valid line that came before it.
        EXPECT_EQ(e.Line(), 2);
        EXPECT_STREQ(e.what(), "\"test-before-launch\" must come before every other line");
    }
}

}  // namespace
