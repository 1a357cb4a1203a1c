/*
 * Reads the words of a script line as text, numbers or choices, and throws a ScriptError naming
 * the verb when one is bad. The typed getters fetch through Word, so a missing argument is
 * reported before any conversion. ReadInteger and ReadDecimal check the spelling, then convert
 * with from_chars, and return nothing on failure instead of throwing.
 */
#include "app/core/ScriptArgs.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace app {
namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string_view> SplitChoices(std::string_view choices) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t bar = choices.find('|', start);
        // At the last choice `bar` is npos, and substr cuts the oversized count to the end of the
        // text.
        out.push_back(choices.substr(start, bar - start));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

}  // namespace

std::optional<std::int64_t> ReadInteger(std::string_view text) {
    // One minus is set aside for the digit check only; the conversion reads the signed text, so
    // the lowest 64-bit value is still readable.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (!AllDigits(digits)) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ReadDecimal(std::string_view text) {
    const std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t dot = unsigned_.find('.');
    // Digits are required on both sides of a dot, so ".5" and "5." fail. This check also stops
    // "1e5", which from_chars would accept.
    if (!AllDigits(unsigned_.substr(0, dot))) return std::nullopt;
    if (dot != std::string_view::npos && !AllDigits(unsigned_.substr(dot + 1))) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `first` is capped at the word count, since Size() subtracts it and would otherwise wrap to a
// huge number. The line is held by reference and must outlive this object.
ScriptArgs::ScriptArgs(const ScriptLine& line, std::size_t first, std::string name)
    : line_(line), first_(std::min(first, line.words.size())), name_(std::move(name)) {}

void ScriptArgs::Fail(std::string_view what) const {
    throw ScriptError(fmt::format("{}: {}", name_, what));
}

void ScriptArgs::Count(std::size_t min, std::size_t max, std::string_view usage) const {
    if (Size() >= min && Size() <= max) return;
    Fail(usage.empty() ? std::string("takes no arguments")
                       : fmt::format("expected \"{} {}\"", name_, usage));
}

const std::string& ScriptArgs::Word(std::size_t i) const {
    // Fail does not return, so the index below is in range. Messages count arguments from 1.
    if (!Has(i)) Fail(fmt::format("argument {} is missing", i + 1));
    return line_.words[first_ + i];
}

std::int64_t ScriptArgs::Integer(std::size_t i, std::int64_t min, std::int64_t max) const {
    const std::string& word = Word(i);
    const auto value = ReadInteger(word);
    if (!value) Fail(fmt::format("\"{}\" is not a whole number", word));
    if (*value < min || *value > max) Fail(fmt::format("{} is outside {} to {}", *value, min, max));
    return *value;
}

double ScriptArgs::Decimal(std::size_t i, double min, double max) const {
    const std::string& word = Word(i);
    const auto value = ReadDecimal(word);
    if (!value) Fail(fmt::format("\"{}\" is not a plain decimal number", word));
    if (!(*value >= min && *value <= max))
        Fail(fmt::format("{} is outside {} to {}", word, min, max));
    return *value;
}

// The result is a position, "b" in "a|b|c" giving 1, so reordering the choices changes what
// callers receive.
std::size_t ScriptArgs::Choice(std::size_t i, std::string_view choices) const {
    const std::string& word = Word(i);
    const auto options = SplitChoices(choices);
    const auto it = std::find(options.begin(), options.end(), word);
    if (it == options.end()) Fail(fmt::format("\"{}\" is not one of {}", word, choices));
    return static_cast<std::size_t>(it - options.begin());
}

}  // namespace app
