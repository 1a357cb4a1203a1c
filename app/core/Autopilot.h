#pragma once
// The run bot of the driver. Once a frame, before the frame's contacts, it looks at what lies
// ahead of the runner (items and deadly obstacles, told apart by their tags, rich items by the
// variant they show) and puts the finger where the runner should go, as a player's thumb would:
// it moves the pointer only, and the run controller does the rest.
//
//   rich      goes for rich items (conditioner first), keeps clear of poor ones and of what kills
//   poor      goes for poor items and minds nothing else: the careless player
//   average   wants what `rich` wants, but reacts late, overlooks things, now and then takes a
//             poor item for a good one and aims a little off (AverageHand.h): a distracted player
//   straight  holds the finger at the centre of the screen
//   off       lets go
//
// A story chapter shown before a run is tapped through first, one slide a frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class Engine;
}  // namespace engine
class CutSceneManager;
class PlayerController;

namespace app {

enum class AutopilotMode { Off, Rich, Poor, Straight, Average };

[[nodiscard]] std::optional<AutopilotMode> AutopilotModeNamed(std::string_view name);
[[nodiscard]] const char* AutopilotModeName(AutopilotMode mode);

// Something ahead of the runner as the bot sees it: its extent across and along the track.
struct SeenThing {
    enum class Kind { Conditioner, Shampoo, HairColour, Poor, Deadly };
    Kind kind = Kind::Poor;
    float minX = 0, maxX = 0;
    float nearZ = 0, farZ = 0;
};

// Things a look ahead sees at most on the game's tracks, with room to spare: the bot's lists of
// them are made this large up front, so that no look allocates.
inline constexpr std::size_t kSeenAhead = 64;

// Where a bot of that mode steers a runner of half-width `halfWidth` at (x, z), among `seen`.
[[nodiscard]] float ChooseLane(AutopilotMode mode, engine::Vec3 runner, float halfWidth,
                               std::span<const SeenThing> seen);

// Where a bot of that mode would hold the finger now, as a fraction of the screen's width from
// the left; nothing without a runner (or with the bot off). Also what a test that plays by real
// touches follows. `seen` is scratch room, kept by the caller so a look allocates nothing.
[[nodiscard]] std::optional<float> AimOf(engine::Engine& engine, const PlayerController* runner,
                                         AutopilotMode mode, std::vector<SeenThing>& seen);

class AverageHand;

class Autopilot : public std::enable_shared_from_this<Autopilot> {
  public:
    explicit Autopilot(engine::Engine& engine);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    void SetMode(AutopilotMode mode);
    // A new average hand whose own draws start from `seed` (the level's draws do not change).
    void SetAverageSeed(std::uint64_t seed);
    [[nodiscard]] AutopilotMode Mode() const { return mode_; }

  private:
    void PostNextLook();
    void Look();
    void HoldAt(float screenFraction);
    void LetGo();
    [[nodiscard]] PlayerController* Runner();
    // The loaded scene's story manager while its chapter shows.
    [[nodiscard]] CutSceneManager* Story();
    bool TapThroughStory();
    [[nodiscard]] float AverageAim(const PlayerController& runner);

    engine::Engine& engine_;
    AutopilotMode mode_ = AutopilotMode::Off;
    bool looking_ = false;   // a look is posted for the next frame
    bool pressing_ = false;  // the bot holds the pointer
    engine::Ref<PlayerController> runner_;
    engine::Ref<engine::Collider> body_;  // the runner's own collider
    engine::Ref<CutSceneManager> story_;
    std::uint64_t storySearchedAt_ = ~std::uint64_t{0};  // the SceneLoads() of the last search
    std::vector<SeenThing> seen_;  // kept for its capacity: a look allocates nothing
    std::unique_ptr<AverageHand> average_;
};

}  // namespace app
