/*
 * Holds the run's two end events and gives read access by name to its static state. Listeners
 * register for a lost or a won run, and the matching call raises the event to them. Separately,
 * one table of names and readers serves both FieldText and FieldNames, so the two cannot disagree
 * about which fields exist.
 */
#include "game/run/GameManager.h"

#include <functional>
#include <utility>

#include "engine/Log.h"

// Takes the callback by value and moves it into the event, so a caller passing a temporary pays
// for no extra copy.
void GameManager::RegisterOnGameOver(RunEndCallback callback) {
    OnGameOver.Register(std::move(callback));
}
void GameManager::DeRegisterOnGameOver(const RunEndCallback& callback) {
    OnGameOver.Deregister(callback);
}
void GameManager::RegisterOnGameWin(RunEndCallback callback) {
    OnGameWin.Register(std::move(callback));
}
void GameManager::DeRegisterOnGameWin(const RunEndCallback& callback) {
    OnGameWin.Deregister(callback);
}

// Only notifies the listeners; isGameOver and the other flags are left as they are, so code that
// needs them changed must do so itself.
void GameManager::CallGameOver() {
    OnGameOver.Raise();
}
void GameManager::CallOnGameWin() {
    OnGameWin.Raise();
}

namespace {

// Pairs a name with a function rather than a stored text, so each lookup reads the field's value
// at that moment.
struct FieldView {
    std::string_view name;
    std::function<std::string()> text;
};

std::string Number(std::int32_t v) {
    return std::to_string(v);
}
std::string Flag(bool v) {
    return engine::BoolText(v);
}

// Built once, on the first call. A new static field stays invisible to lookups by name until it
// gets a row here, and the row order is the order FieldNames reports.
const std::vector<FieldView>& Fields() {
    static const std::vector<FieldView> fields = {
        {"currentReward", [] { return Number(GameManager::currentReward); }},
        {"isControllerOn", [] { return Flag(GameManager::isControllerOn); }},
        {"CurrentMoney", [] { return Number(GameManager::CurrentMoney); }},
        {"isGameOver", [] { return Flag(GameManager::isGameOver); }},
        {"probablity", [] { return Number(GameManager::probablity); }},
        {"amountPerItem", [] { return Number(GameManager::amountPerItem); }},
        {"welthStatus", [] { return WelthStatusName(GameManager::welthStatus); }},
        {"minItemsPerPatch", [] { return Number(GameManager::minItemsPerPatch); }},
        {"maxItemsPerPatch", [] { return Number(GameManager::maxItemsPerPatch); }},
        {"WinningThreshHold", [] { return Number(GameManager::WinningThreshHold); }},
        {"canStartHidePath", [] { return Flag(GameManager::canStartHidePath); }},
        {"HideProbablity", [] { return Number(GameManager::HideProbablity); }},
        {"finalPatchRuning", [] { return Flag(GameManager::finalPatchRuning); }},
    };
    return fields;
}

}  // namespace

// The name must match exactly, including case and the spelling used in the table, such as
// "probablity". An unknown name gives an empty optional, which differs from a field whose text is
// empty.
std::optional<std::string> GameManager::FieldText(std::string_view field) {
    for (const FieldView& f : Fields())
        if (f.name == field) return f.text();
    return std::nullopt;
}

const std::vector<std::string_view>& GameManager::FieldNames() {
    // The views point at string literals, so the list stays valid for the whole program.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const FieldView& f : Fields()) out.push_back(f.name);
        return out;
    }();
    return names;
}
