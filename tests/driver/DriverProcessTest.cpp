// The tressrun binary as a script's author meets it: output lines, exit status, options.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/driver/DriverTestSupport.h"

namespace {

using driver_test::RunTressrun;
using driver_test::ScriptProcess;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(DriverProcess, ScriptThatHoldsExitsZero) {
    ScriptProcess p;
    const auto r =
        p.Run("expect scene Splash\nuntil-scene HomeScreen\nexpect shown \"TRESS RUN\"\n");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // This run has no --quiet, so its log lines are dropped before the exact comparison.
    EXPECT_EQ(driver_test::WithoutLogs(r.out),
              "ok: 1 expect scene Splash\n"
              "ok: 3 expect shown \"TRESS RUN\"\n");
}

// One failure is enough for status 1, even though the last line passes. That last line is there to
// show that the lines after a failure still run.
TEST(DriverProcess, FailedExpectationExitsOneAndTheRunGoesOn) {
    ScriptProcess p;
    const auto r = p.Run(
        "expect scene Nowhere   # wrong on purpose\n"
        "tap NoSuchOperation\n"
        "until-scene Game 0.5\n"
        "expect pref Coins 7\n"
        "expect scene Splash\n",
        {"--quiet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "FAIL: 1 expect scene Nowhere -- got scene \"Splash\"\n"
              "FAIL: 2 tap NoSuchOperation -- got no active, interactable button calls "
              "NoSuchOperation\n"
              "FAIL: 3 until-scene Game 0.5 -- got scene \"Splash\" after 0.5 s\n"
              "FAIL: 4 expect pref Coins 7 -- got absent\n"
              "ok: 5 expect scene Splash\n");
}

TEST(DriverProcess, UnreadableScriptExitsTwoBeforeAnythingRuns) {
    ScriptProcess p;
    const auto bad = p.Run("expect scene Splash\nframes 2\nautopilot-sideways rich\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_TRUE(Contains(bad.err, "test.scenario:3: unknown verb \"autopilot-sideways\""))
        << bad.err;

    // This calls RunTressrun directly because ScriptProcess::Run writes its script file first, so
    // it cannot name one that does not exist.
    const auto missing =
        RunTressrun({"--headless", "--script", (p.Dir() / "none.scenario").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(Contains(missing.err, "cannot read the script")) << missing.err;
}

// A mistyped path in a check must not pass by running nothing: a folder, an endless device or a
// file far too large is refused, as --script and as --config, before the game starts.
TEST(DriverProcess, AScriptOrConfigurationThatIsNoReadableFileExitsTwoWithTheReason) {
    ScriptProcess p;
    const std::string huge = (p.Dir() / "huge").string();
    // Apart from its size this is a valid script: a comment of just over 5 MB, then one frame.
    // Only a size limit can refuse it.
    driver_test::WriteAll(huge, "# " + std::string(5 * 1024 * 1024, 'x') + "\nframes 1\n");
    driver_test::WriteAll(p.Dir() / "ok.scenario", "frames 1\n");
    struct Case {
        std::string path;
        const char* reason;
    };
    // The last path treats the ordinary file ok.scenario as a folder, so opening it fails with the
    // system's "Not a directory" text. That is why ok.scenario has to be written first.
    const Case cases[] = {
        {p.Dir().string(), "it is a folder"},
        {"/dev/zero", "larger than"},
        {huge, "larger than"},
        {(p.Dir() / "ok.scenario" / "x").string(), "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto script = RunTressrun({"--headless", "--script", c.path});
        EXPECT_EQ(script.status, 2);
        EXPECT_EQ(script.out, "");
        EXPECT_TRUE(Contains(script.err, "cannot read the script " + c.path + ": ")) << script.err;
        EXPECT_TRUE(Contains(script.err, c.reason)) << script.err;

        // The script is valid here, so status 2 can only come from the configuration path.
        const auto config = p.Run("frames 1\n", {"--config", c.path});
        EXPECT_EQ(config.status, 2);
        EXPECT_TRUE(Contains(config.err, "cannot read the configuration " + c.path + ": "))
            << config.err;
        EXPECT_TRUE(Contains(config.err, c.reason)) << config.err;
    }
}

// Some editors start a UTF-8 file with a byte-order mark; line 1 is still the first verb.
TEST(DriverProcess, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    ScriptProcess p;
    // The mark is a literal of its own because a hex escape takes in every hex digit that follows.
    // Joined to the next literal, \xBF would swallow the "e" of "expect".
    const auto r = p.Run(
        "\xEF\xBB\xBF"
        "expect scene Splash\n",
        {"--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ok: 1 expect scene Splash\n");
}

TEST(DriverProcess, BadCommandLinesExitTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each row should fail for the reason it names, so several carry a valid --frames 1 to avoid
    // the "needs --script" refusal. The test creates none of the .trr or .scenario files named
    // here, yet the messages expected are about the options, not about a failed read.
    const Case cases[] = {
        {{"--headless", "--frames", "1", "--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "--frames", "1", "extra"}, "unexpected argument \"extra\""},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless"}, "--headless needs --script FILE, --frames N or --replay FILE"},
        {{"--headless", "--frames", "1", "--seed", "-4"}, "--seed needs a whole number"},
        {{"--headless", "--frames", "x"}, "--frames needs a whole number"},
        {{"--headless", "--frames", "1", "--window", "800by600"}, "--window needs WIDTHxHEIGHT"},
        {{"--headless", "--quiet=yes", "--frames", "1"}, "--quiet takes no value"},
        {{"--headless", "--replay", "a.trr", "--data-dir", "/tmp"}, "never in a data folder"},
        {{"--replay", "a.trr", "--record", "b.trr"}, "it makes none (--record)"},
        {{"--record", "a.trr", "--script", "s.scenario"}, "a script is already its own record"},
        {{"--replay", "a.trr", "--speed", "0"}, "--speed needs a factor above 0"},
        {{"--record", "a.trr", "--record-minutes", "-1"}, "--record-minutes needs minutes above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = RunTressrun(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(Contains(r.err, c.message)) << r.err;
        // Whatever the mistake, the message must also point to --help.
        EXPECT_TRUE(Contains(r.err, "--help")) << r.err;
    }
}

// The texts a run's last dump shows that are made of its own log lines, one per line.
std::vector<std::string> LogTextsShown(const std::string& out) {
    std::istringstream lines(out);
    std::vector<std::string> logged;
    // This stays null if the run printed no dump line, and value() below then throws. A run
    // without a dump thus fails its test instead of passing as "no log shown".
    nlohmann::json dump;
    for (std::string line; std::getline(lines, line);) {
        // getline removed the newline; it goes back on because the pieces cut from the shown text
        // below keep theirs.
        if (line.starts_with("log: ")) logged.push_back(line.substr(5) + "\n");
        // A later dump replaces an earlier one, so only the last is examined.
        if (line.starts_with("dump: ")) dump = nlohmann::json::parse(line.substr(6));
    }
    std::vector<std::string> found;
    for (const auto& text : dump.value("texts", nlohmann::json::array())) {
        const auto shown = text.get<std::string>();
        // An empty text never enters the loop, so without this start value it would count as made
        // of log lines.
        bool fromLog = !shown.empty();
        // Cuts the text after each newline and looks up every piece. "a\nb\n" gives "a\n" at 0 and
        // "b\n" at 2, then stops at 4. A last piece without a newline matches nothing in the list,
        // so such a text is rejected.
        for (std::size_t at = 0; fromLog && at < shown.size();) {
            const std::size_t end = shown.find('\n', at);
            const std::string piece =
                shown.substr(at, end == std::string::npos ? end : end + 1 - at);
            fromLog = std::find(logged.begin(), logged.end(), piece) != logged.end();
            at = end == std::string::npos ? shown.size() : end + 1;
        }
        if (fromLog) found.push_back(shown);
    }
    return found;
}

TEST(DriverProcess, ShowLogPutsTheLastLogLinesOnTheScreen) {
    ScriptProcess p;
    // --quiet must stay off in these runs: LogTextsShown compares the screen with the "log: "
    // lines on standard output.
    const auto shown = p.Run("frames 3\ndump\n", {"--show-log"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The count is of text elements, not log lines: the overlay shows all its lines in one text.
    EXPECT_EQ(LogTextsShown(shown.out).size(), 1u) << shown.out;

    const auto hidden = p.Run("frames 3\ndump\n");
    ASSERT_EQ(hidden.status, 0) << hidden.err;
    EXPECT_TRUE(LogTextsShown(hidden.out).empty()) << "hidden until asked for: " << hidden.out;

    // One frame runs between the key and the dump so that the press can take effect first.
    const auto toggled = p.Run("frames 3\nkey backquote\nframes 1\ndump\n");
    EXPECT_EQ(LogTextsShown(toggled.out).size(), 1u) << toggled.out;
}

TEST(DriverProcess, BadConfigurationExitsTwo) {
    ScriptProcess p;
    // The file is well-formed JSON, so the refusal comes from the value's type and not from a
    // parse error.
    driver_test::WriteAll(p.Dir() / "config.json", "{\"productName\": 12}");
    const auto r = p.Run("frames 1\n", {"--config", (p.Dir() / "config.json").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Contains(r.err, "\"productName\" is not a string")) << r.err;
}

TEST(DriverProcess, HelpAndVersion) {
    const auto help = RunTressrun({"--help"});
    EXPECT_EQ(help.status, 0);
    // The leading space in the last two makes them match as separate words, not as the tail of a
    // longer one such as "--tap-text".
    for (const char* part :
         {"--headless", "--script FILE", "--data-dir DIR", "--config FILE", "--seed N", "--quiet",
          "--frames N", "--window WxH", "--screenshot", "--show-log", " tap-text", " until-scene"})
        EXPECT_TRUE(Contains(help.out, part)) << part;

    const auto version = RunTressrun({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("tressrun ")) << version.out;
    // Any digit will do, so a new version number does not break the test.
    EXPECT_TRUE(version.out.find_first_of("0123456789") != std::string::npos) << version.out;
}

TEST(DriverProcess, DataDirKeepsTheStoreAcrossLaunches) {
    ScriptProcess p;
    const std::string dir = (p.Dir() / "device").string();
    // The first line proves the store starts out empty. Level is set and then deleted so that the
    // second launch can tell whether the deletion was kept as well.
    const auto first = p.Run(
        "expect pref Coins absent\npref set Name string \"Ann Lee\"\npref set Coins int 40\n"
        "pref set Level int 3\npref delete Level\n",
        {"--data-dir", dir, "--quiet"});
    EXPECT_EQ(first.status, 0) << first.out;
    const auto second = p.Run(
        "expect pref Name \"Ann Lee\"\nexpect pref Coins 40\nexpect pref Level absent\ndump\n",
        {"--data-dir", dir, "--quiet"});
    EXPECT_EQ(second.status, 0) << second.out;
    // The closing brace matters: the store must hold these two keys and nothing else. Coins comes
    // first although Name was set first.
    EXPECT_TRUE(Contains(second.out, "\"store\":{\"Coins\":40,\"Name\":\"Ann Lee\"}"))
        << second.out;
}

TEST(DriverProcess, WithoutDataDirEveryRunIsAFreshInstallLeftNowhere) {
    ScriptProcess p;
    // A temporary folder of the test's own, so that no other process can put files in it and upset
    // the final check.
    const auto tmp = p.Dir() / "tmp";
    std::filesystem::create_directory(tmp);
    // This reaches only the tressrun process, where RunTressrun lists it ahead of any inherited
    // TMPDIR.
    const std::vector<std::string> env{"TMPDIR=" + tmp.string()};
    // The second round is the real check: had the first left its store behind, Coins would be 5
    // instead of absent.
    for (int run = 0; run < 2; ++run) {
        const auto r = p.Run("expect pref Coins absent\npref set Coins int 5\n", {"--quiet"}, env);
        EXPECT_EQ(r.status, 0) << r.out;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

}  // namespace
