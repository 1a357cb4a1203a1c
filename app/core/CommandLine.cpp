/*
 * Turns the argument words into an Options value or one error text, and builds the help text.
 * ParseCommandLine looks each name up among the switches and then among the options that take a
 * value, whose readers check the text and store it. The first bad word ends the parse.
 * Combinations are checked after the last word, so the order of options on the line does not
 * affect those checks. UsageText takes the verb and expectation names from their registries, so a
 * newly registered one appears in the help on its own.
 */
#include "app/core/CommandLine.h"

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "app/core/ScriptArgs.h"
#include "app/core/ScriptVerbs.h"

namespace app {
namespace {

constexpr int kLargestWindow = 16384;

std::optional<int> ReadSide(std::string_view text) {
    const auto v = ReadInteger(text);
    if (!v || *v < 1 || *v > kLargestWindow) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<WindowSize> ReadWindowSize(std::string_view text) {
    // Splits at the first x: 1280x720 gives 1280 and 720, while 1x2x3 leaves 2x3 as the height
    // text. One bad side refuses the whole size.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ReadSide(text.substr(0, x)), h = ReadSide(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

// Reads by hand to cover the full unsigned 64-bit range. Signs, spaces and empty text are refused.
std::optional<std::uint64_t> ReadSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying, as unsigned arithmetic would wrap silently. With
        // 1844674407370955161 read so far, a digit 5 passes (the limit is 1844674407370955161) and
        // a digit 6 is refused (the limit drops to 1844674407370955160).
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// A plain decimal above 0 and at most `most`.
std::optional<double> ReadPositive(const std::string& text, double most) {
    // strtod alone would also take signs, exponents, hexadecimal, inf and nan; the character test
    // rules them out first.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at what it cannot use, so 1.2.3 ends early and a lone dot consumes nothing;
    // comparing end with the end of the text refuses both.
    if (end != text.c_str() + text.size() || !(v > 0) || v > most) return std::nullopt;
    return v;
}

// Reads one option's value into `o`; returns an error text, empty when it was good.
using ValueReader = std::function<std::string(Options& o, const std::string& value)>;

// Maps each option that takes a value to its reader. A new option needs an entry here and a line
// in UsageText. Repeating an option overwrites the earlier value, so the last one wins.
const std::map<std::string, ValueReader, std::less<>>& ValueOptions() {
    // The short readers use the comma operator to store the value and yield an empty string, which
    // means success. They accept any text, an empty one included, and leave the optional set.
    static const std::map<std::string, ValueReader, std::less<>> readers{
        {"--script",
         [](Options& o, const std::string& v) { return (o.script = v, std::string()); }},
        {"--data-dir",
         [](Options& o, const std::string& v) { return (o.dataDir = v, std::string()); }},
        {"--config",
         [](Options& o, const std::string& v) { return (o.config = v, std::string()); }},
        {"--screenshot",
         [](Options& o, const std::string& v) { return (o.screenshot = v, std::string()); }},
        {"--open-notification",
         [](Options& o, const std::string& v) { return (o.openNotification = v, std::string()); }},
        {"--seed",
         [](Options& o, const std::string& v) {
             const auto seed = ReadSeed(v);
             if (!seed) return fmt::format("--seed needs a whole number from 0, not \"{}\"", v);
             o.seed = *seed;
             return std::string();
         }},
        {"--frames",
         [](Options& o, const std::string& v) {
             const auto n = ReadInteger(v);
             // The bound is 2147483647 although the field is 64 bits wide. Zero is accepted and
             // still counts as --frames being given.
             if (!n || *n < 0 || *n > std::numeric_limits<std::int32_t>::max())
                 return fmt::format("--frames needs a whole number from 0, not \"{}\"", v);
             o.frames = *n;
             return std::string();
         }},
        {"--record",
         [](Options& o, const std::string& v) { return (o.record = v, std::string()); }},
        {"--replay",
         [](Options& o, const std::string& v) { return (o.replay = v, std::string()); }},
        {"--record-minutes",
         [](Options& o, const std::string& v) {
             // At most 1440 minutes, which is one day; fractions such as 0.5 are accepted.
             const auto m = ReadPositive(v, 24 * 60);
             if (!m) return fmt::format("--record-minutes needs minutes above 0, not \"{}\"", v);
             o.recordMinutes = *m;
             return std::string();
         }},
        {"--speed",
         [](Options& o, const std::string& v) {
             const auto n = ReadPositive(v, 100);
             if (!n) return fmt::format("--speed needs a factor above 0 up to 100, not \"{}\"", v);
             o.speed = *n;
             return std::string();
         }},
        {"--window",
         [](Options& o, const std::string& v) {
             o.window = ReadWindowSize(v);
             return o.window ? std::string()
                             : fmt::format("--window needs WIDTHxHEIGHT in pixels, not \"{}\"", v);
         }},
    };
    return readers;
}

const std::map<std::string, bool Options::*, std::less<>>& Switches() {
    static const std::map<std::string, bool Options::*, std::less<>> switches{
        {"--help", &Options::help},       {"-h", &Options::help},
        {"--version", &Options::version}, {"--headless", &Options::headless},
        {"--quiet", &Options::quiet},     {"--show-log", &Options::showLog},
    };
    return switches;
}

ParsedCommandLine Error(std::string text) {
    return {std::nullopt, std::move(text)};
}

// The words on indented lines of at most 80 characters, each line ended.
std::string WrapWords(const std::vector<std::string>& words, const std::string& indent) {
    constexpr std::size_t kWidth = 80;
    std::string out, line = indent;
    for (const std::string& w : words) {
        // A line that holds only the indent takes the next word whatever its length, so an
        // overlong word gets its own line and no blank line is put out before it. With 70
        // characters on the line, a word of 9 just fits (70 + 1 + 9 = 80) and one of 10 wraps.
        if (line.size() > indent.size() && line.size() + 1 + w.size() > kWidth) {
            out += line + "\n";
            line = indent;
        }
        line += (line.size() > indent.size() ? " " : "") + w;
    }
    return out + line + "\n";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Without an = sign, find gives npos and substr returns the whole word. Only the first =
        // splits, so --config=a=b has the value a=b.
        const std::size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (auto s = Switches().find(name); s != Switches().end()) {
            if (eq != std::string::npos) return Error(fmt::format("{} takes no value", name));
            o.*(s->second) = true;
            continue;
        }
        auto reader = ValueOptions().find(name);
        if (reader == ValueOptions().end())
            return Error(arg.starts_with("-") ? fmt::format("unknown option \"{}\"", arg)
                                              : fmt::format("unexpected argument \"{}\"", arg));
        // An = sign settles the value even when nothing follows it. Otherwise the next word is
        // taken as it stands, whether or not it starts with a dash, and ++i keeps the loop from
        // reading it again as an option.
        std::string value;
        if (eq != std::string::npos)
            value = arg.substr(eq + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            return Error(fmt::format("{} needs a value", name));
        if (std::string error = reader->second(o, value); !error.empty()) return Error(error);
    }
    // Help and version skip the combination checks, so --headless --help works without a script; a
    // bad word anywhere on the line is still an error.
    if (o.help || o.version) return {o, {}};
    if (o.headless && !o.script && !o.frames && !o.replay)
        return Error("--headless needs --script FILE, --frames N or --replay FILE");
    if (o.replay && o.record) return Error("--replay plays a recording; it makes none (--record)");
    if (o.replay && o.dataDir)
        return Error(
            "--replay plays in a fresh temporary folder, never in a data folder (--data-dir)");
    if (o.record && o.script)
        return Error("--record records a player's session; a script is already its own record");
    return {o, {}};
}

std::string UsageText() {
    const std::string verbs = WrapWords(Verbs::Instance().Names(), "    ");
    const std::string expectations = WrapWords(Expectations::Instance().Names(), "    ");
    // This is a format string: the two {} take the wrapped names in the order of the arguments at
    // the end, and a literal brace in the text would have to be doubled.
    return fmt::format(
        "Usage:\n"
        "  tressrun --headless --script FILE [--data-dir DIR] [--config FILE] [--seed N] "
        "[--quiet]\n"
        "  tressrun [--script FILE] [--window WxH] [--frames N] [--screenshot OUT.png] "
        "[--show-log]\n"
        "  tressrun [--record FILE] [--record-minutes M]     play, recording the session\n"
        "  tressrun --headless --replay FILE [--script FILE] [--quiet]\n"
        "  tressrun --replay FILE [--speed N]\n"
        "  tressrun --help | --version\n"
        "\n"
        "Options:\n"
        "  --headless         run without a window, from a script\n"
        "  --script FILE      the scenario script to run\n"
        "  --data-dir DIR     where the preference store lives (headless default: a fresh\n"
        "                     temporary directory, removed at exit)\n"
        "  --config FILE      configuration values as a JSON object of strings\n"
        "                     (applicationIdentifier, version, productName, addresses)\n"
        "  --seed N           seed of the shared random generator (default 1)\n"
        "  --quiet            leave out the log: lines\n"
        "  --frames N         run N more frames after the script (or without one), then quit\n"
        "  --window WxH       size of the desktop window in pixels\n"
        "  --screenshot OUT   the desktop build saves the last frame as a PNG\n"
        "  --open-notification DATA\n"
        "                     open the game as if from the local notification carrying DATA\n"
        "  --show-log         start with the on-screen log shown (backquote or F1 toggles it)\n"
        "  --record FILE      write the session's recording to FILE when the game exits (and\n"
        "                     on a crash, as far as it got); SAVE REPLAY on the on-screen log\n"
        "                     writes one to the data folder at any time\n"
        "  --record-minutes M the recording keeps the last M minutes of play (default 30),\n"
        "                     restarting at a scene load with the store as it stood then\n"
        "  --replay FILE      play a recorded session again: with --headless frame for frame\n"
        "                     with no window and no network (a --script's lines run after it,\n"
        "                     its trace-prefs before); else in the window\n"
        "  --speed N          a replay in the window plays N times as fast (default 1)\n"
        "  --help, --version\n"
        "\n"
        "Script: one verb a line; # starts a comment; words are split on spaces; \"double "
        "quotes\"\n"
        "hold a string with spaces; numbers are plain decimals. The first scene has run its first\n"
        "frame before the first line. Frame step 1/60 s, screen 1080 x 1920 until changed.\n"
        "  verbs:\n{}"
        "  expect kinds:\n{}"
        "\n"
        "Output: log:/warn:/error: lines, ok: LINE TEXT, FAIL: LINE TEXT -- got FOUND, dump: "
        "JSON.\n"
        "Exit status: 0 every expect held, 1 one failed, 2 the command line or script is bad.\n",
        verbs, expectations);
}

}  // namespace app
