#pragma once
// A table of entries by name that files fill in on their own at start-up, so that a feature adds
// its script verbs, expectations and dump sections from its own source file:
//
//     const app::Registration<app::VerbSpec> kFrames{"frames", {ParseFrames}};
//
// The app's library is linked whole, so a file that only registers is never dropped. Two entries
// with one name are a build mistake: the process stops at start-up, naming it.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

template <class Entry>
class NamedRegistry {
  public:
    [[nodiscard]] static NamedRegistry& Instance() {
        static NamedRegistry registry;
        return registry;
    }

    void Add(std::string name, Entry entry) {
        if (entries_.emplace(name, std::move(entry)).second) return;
        std::fprintf(stderr, "tressrun: \"%s\" is registered twice\n", name.c_str());
        std::abort();
    }
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }
    // In name order.
    [[nodiscard]] const std::map<std::string, Entry, std::less<>>& All() const { return entries_; }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries_) names.push_back(name);
        return names;
    }

  private:
    std::map<std::string, Entry, std::less<>> entries_;
};

// Registers one entry during static initialisation.
template <class Entry>
struct Registration {
    Registration(std::string name, Entry entry) {
        NamedRegistry<Entry>::Instance().Add(std::move(name), std::move(entry));
    }
};

}  // namespace app
