// The preference store in scripts: `pref set KEY int|float|string VALUE`, `pref delete KEY`,
// `expect pref KEY VALUE|absent`, and the "store" section of `dump`.
#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "app/core/ScenarioContext.h"

namespace app {
namespace {

using engine::PrefValue;

// "int 5", "float 0.5", "string \"x\"": a stored value as FAIL lines show it.
std::string Describe(const std::optional<PrefValue>& v) {
    if (!v) return "absent";
    // The type is part of the text, so a failed check shows whether the store held int 5 or the
    // string "5".
    if (auto* i = std::get_if<std::int32_t>(&*v)) return fmt::format("int {}", *i);
    if (auto* f = std::get_if<float>(&*v)) return "float " + engine::FloatText(*f);
    return fmt::format("string \"{}\"", std::get<std::string>(*v));
}

// The stored type decides how the expected text is read: "5" matches an int 5 and also a string
// "5". Text that does not read as a number simply fails to match a numeric value; it is not a
// script error.
bool Equals(const PrefValue& stored, const std::string& expected) {
    if (auto* s = std::get_if<std::string>(&stored)) return *s == expected;
    if (auto* i = std::get_if<std::int32_t>(&stored)) {
        const auto e = ReadInteger(expected);
        return e && *e == *i;
    }
    const float f = std::get<float>(stored);
    const auto e = ReadDecimal(expected);
    // The expected decimal is narrowed to float before comparing. A stored 0.1f is about
    // 0.100000001490116 as a double, so comparing as doubles would make `expect pref KEY 0.1`
    // fail.
    return e && static_cast<float>(*e) == f;
}

Action SetValue(const ScriptArgs& args) {
    args.Count(3, 3, "KEY int|float|string VALUE");
    const std::string key = args.Word(0);
    PrefValue value;
    // Choice gives the position of the word in the list, so the cases must keep the order of
    // "int|float|string".
    switch (args.Choice(1, "int|float|string")) {
        case 0:
            value =
                static_cast<std::int32_t>(args.Integer(2, std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max()));
            break;
        case 1: {
            // Limits the decimal to the finite range of float, so the narrowing cast cannot
            // overflow.
            constexpr double kMax = std::numeric_limits<float>::max();
            value = static_cast<float>(args.Decimal(2, -kMax, kMax));
            break;
        }
        default:
            value = args.Word(2);
            break;
    }
    return [key, value](ScenarioContext& c) {
        engine::PreferenceStore& prefs = c.engine.Prefs();
        // The store has one setter per type, so the variant's held type picks the call. The final
        // `else` takes whatever is neither int nor float; a new alternative in PrefValue would
        // land there.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>)
                    prefs.SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    prefs.SetFloat(key, v);
                else
                    prefs.SetString(key, v);
            },
            value);
    };
}

Action Pref(const ScriptArgs& args) {
    // A loose bound that covers both forms; each form then checks its own exact count.
    args.Count(1, 4, "set KEY int|float|string VALUE | delete KEY");
    // Reads the same line again with the first two words dropped, so that KEY becomes word 0 for
    // either form. `pref set Coins int 5` leaves Coins, int and 5, the three words SetValue
    // counts.
    const ScriptArgs rest(args.Line(), 2, "pref " + args.Word(0));
    if (args.Choice(0, "set|delete") == 0) return SetValue(rest);
    rest.Count(1, 1, "KEY");
    return [key = rest.Word(0)](ScenarioContext& c) { c.engine.Prefs().DeleteKey(key); };
}

Check ExpectPref(const ScriptArgs& args) {
    args.Count(2, 2, "KEY VALUE|absent");
    return [key = args.Word(0), expected = args.Word(1)](ScenarioContext& c) {
        const auto stored = c.engine.Prefs().Get(key);
        // A missing key matches only the word "absent"; it is never treated as 0 or as an empty
        // string.
        const bool held = stored ? Equals(*stored, expected) : expected == "absent";
        return ExpectResult{held, Describe(stored)};
    };
}

nlohmann::json StoreState(ScenarioContext& c) {
    nlohmann::json store = nlohmann::json::object();
    const engine::PreferenceStore& prefs = c.engine.Prefs();
    for (const std::string& key : prefs.Keys()) {
        const auto v = prefs.Get(key);
        if (!v) continue;
        // Each value keeps its own JSON type. A float that is infinite or not a number goes in as
        // text, because JSON has no number for it.
        if (auto* i = std::get_if<std::int32_t>(&*v))
            store[key] = *i;
        else if (auto* f = std::get_if<float>(&*v))
            // The shortest text of the float, so 0.1f reads 0.1 rather than 0.100000001490116.
            store[key] = std::isfinite(*f) ? nlohmann::json(std::stod(engine::FloatText(*f)))
                                           : nlohmann::json(engine::FloatText(*f));
        else
            store[key] = std::get<std::string>(*v);
    }
    return store;
}

const Registration<VerbSpec> kPref{"pref", {Pref}};
// Shares the name "pref" with the verb above; the two are registered under different spec types.
const Registration<ExpectSpec> kExpectPref{"pref", {ExpectPref}};
const Registration<DumpSection> kStore{"store", {StoreState}};

}  // namespace
}  // namespace app
