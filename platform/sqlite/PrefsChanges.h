#pragma once
// Changes to the store file that have not been saved yet, folded so that only the newest value of
// each key is kept: what the writer thread commits in one transaction, and what it keeps for the
// next try when a commit fails.
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/PreferenceStore.h"

namespace platform {

struct PrefsChanges {
    bool clearFirst = false;  // every row goes before the entries are applied
    // The newest value of each changed key; nothing means the key was deleted.
    using Entries = std::map<std::string, std::optional<engine::PrefValue>, std::less<>>;
    Entries entries;
    // Keys written together (PreferenceStore::SetMany): never split when a commit is split.
    std::vector<std::vector<std::string>> groups;

    [[nodiscard]] bool Empty() const { return !clearFirst && entries.empty(); }

    void Set(std::string_view key, std::optional<engine::PrefValue> value) {
        const auto it = entries.find(key);
        if (it != entries.end()) {
            it->second = std::move(value);
        } else {
            entries.emplace(std::string(key), std::move(value));
        }
    }

    void ClearAll() {
        entries.clear();
        groups.clear();
        clearFirst = true;
    }

    // Puts older changes that failed to save back underneath these newer ones. A clear made since
    // then already wiped whatever the older changes held.
    void Underlay(PrefsChanges older) {
        if (clearFirst) return;
        clearFirst = older.clearFirst;
        entries.merge(older.entries);  // keys present here are newer and stay
        groups.insert(groups.end(), std::make_move_iterator(older.groups.begin()),
                      std::make_move_iterator(older.groups.end()));
    }
};

}  // namespace platform
