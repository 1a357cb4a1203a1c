// What the player hears and feels: `expect music N`, `expect sound N`, `expect vibrations N`, and
// the dump's "sound" and "vibrations" sections.
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/ScenarioContext.h"
#include "game/presentation/audio/SoundManager.h"

namespace app {
namespace {

// Upper limit for N in the expectations, so that the casts from the 64-bit argument lose nothing.
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Track 3 reads "music track 3", and an empty number reads "no music track".
std::string Described(const char* what, std::optional<int> number) {
    return number ? fmt::format("{} {}", what, *number) : fmt::format("no {}", what);
}

// A number about the sound manager, or nothing when no manager lives.
template <class Read>
std::optional<int> FromManager(Read read) {
    // Looked up on every call, since the manager may come or go between checks; `read` may also
    // find nothing, and callers see both cases alike.
    const SoundManager* manager = SoundManager::Instance.Get();
    return manager ? read(*manager) : std::nullopt;
}

// A plain function, so that ExpectNumber can take it as a template argument.
std::optional<int> PlayingTrack() {
    return FromManager([](const SoundManager& m) { return m.PlayingLoopIndex(); });
}
std::optional<int> LastEventSound() {
    return FromManager([](const SoundManager& m) { return m.LastOtherSound(); });
}

// `expect music N` and `expect sound N` compare a number the manager reports.
template <std::optional<int> (*Read)(), const char* What>
Check ExpectNumber(const ScriptArgs& args) {
    args.Count(1, 1, "N");
    // N starts at 0, so this check cannot ask for silence: an empty reading matches no N.
    const auto wanted = static_cast<int>(args.Integer(0, 0, kIntMax));
    return [wanted](ScenarioContext&) {
        // Read when the check runs, not when the script line is parsed. With no manager, `expect
        // music 2` fails and reports "no music track".
        const std::optional<int> found = Read();
        return ExpectResult{found == wanted, Described(What, found)};
    };
}

std::size_t VibrationCount(ScenarioContext& c) {
    return c.platform.Vibrator().Count();
}

Check ExpectVibrations(const ScriptArgs& args) {
    args.Count(1, 1, "N");
    const auto wanted = static_cast<std::size_t>(args.Integer(0, 0, kIntMax));
    return [wanted](ScenarioContext& c) {
        // The count must match exactly; more requests than N fail as well.
        const std::size_t made = VibrationCount(c);
        return ExpectResult{made == wanted, fmt::format("{} vibration requests", made)};
    };
}

// Absent becomes JSON null and not 0, because 0 is a number the expectations accept.
nlohmann::json OrNull(std::optional<int> v) {
    return v ? nlohmann::json(*v) : nlohmann::json();
}

nlohmann::json SoundState(ScenarioContext&) {
    const SoundManager* manager = SoundManager::Instance.Get();
    // Without a manager the whole section is null, which sets it apart from a manager with nothing
    // playing.
    if (!manager) return nullptr;
    nlohmann::json state = {{"music", OrNull(manager->PlayingLoopIndex())},
                            {"lastSound", OrNull(manager->LastOtherSound())}};
    // The volume and the one-shot count appear only while their audio source exists; otherwise the
    // key is left out.
    if (const engine::AudioSource* music = manager->loop.Get())
        state["musicVolume"] = music->Volume();
    if (const engine::AudioSource* effects = manager->audio1Shot.Get())
        state["oneShots"] = effects->OneShotCount();
    return state;
}

nlohmann::json VibrationState(ScenarioContext& c) {
    return VibrationCount(c);
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kMusic[] = "music track";
constexpr char kSound[] = "event sound";

const Registration<ExpectSpec> kExpectMusic{"music", {ExpectNumber<PlayingTrack, kMusic>}};
const Registration<ExpectSpec> kExpectSound{"sound", {ExpectNumber<LastEventSound, kSound>}};
const Registration<ExpectSpec> kExpectVibrations{"vibrations", {ExpectVibrations}};
const Registration<DumpSection> kSoundSection{"sound", {SoundState}};
const Registration<DumpSection> kVibrationSection{"vibrations", {VibrationState}};

}  // namespace
}  // namespace app
