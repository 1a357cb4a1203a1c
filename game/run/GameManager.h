#pragma once
// The run's shared state: flags every component of a level reads (may the runner move, is the run
// over, is the finale running), the level's tuning, and the two run-end events. Static only: it
// lives as long as the app and no scene load resets it; level tuning and the HUD re-arm the flags.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "game/run/welthStatus.h"

namespace houseAds {
struct parseJSON;
}

class GameManager {
  public:
    GameManager() = delete;

    // ---- state, in the order the rest of the game knows it ----
    static inline std::int32_t currentReward = 0;  // coins carried from an opened notification
    static inline bool isControllerOn = false;
    static inline std::int32_t CurrentMoney = 0;  // the runner's money after its last change
    static inline std::shared_ptr<houseAds::parseJSON> JsonData;  // kept across scenes
    static inline bool isGameOver = false;
    static inline std::int32_t probablity = 0;  // rich when a draw from 0..9 is at most this
    static inline std::int32_t amountPerItem = 1;
    static inline ::welthStatus welthStatus = ::welthStatus::Poor;
    static inline std::int32_t minItemsPerPatch = 3;  // inclusive
    static inline std::int32_t maxItemsPerPatch = 8;  // exclusive
    static inline std::int32_t WinningThreshHold = 0;
    static inline bool canStartHidePath = false;
    static inline std::int32_t HideProbablity = 2;  // hidden when a draw from 0..9 is below this
    static inline bool finalPatchRuning = false;

    // ---- run-end events ----
    using RunEndCallback = engine::Callback<>;
    static void RegisterOnGameOver(RunEndCallback callback);
    static void DeRegisterOnGameOver(const RunEndCallback& callback);
    static void RegisterOnGameWin(RunEndCallback callback);
    static void DeRegisterOnGameWin(const RunEndCallback& callback);
    // An error thrown by a listener ends the call there and reaches the caller.
    static void CallGameOver();
    static void CallOnGameWin();

    // ---- diagnostics ----
    // A state field as text (booleans True/False, the tier by name), for the driver's checks and
    // dump; nullopt for a name that is no field.
    [[nodiscard]] static std::optional<std::string> FieldText(std::string_view field);
    [[nodiscard]] static const std::vector<std::string_view>& FieldNames();

  private:
    static inline engine::Event<> OnGameOver;
    static inline engine::Event<> OnGameWin;
};
