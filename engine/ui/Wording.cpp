#include "engine/ui/Wording.h"

#include <utility>

namespace engine::ui {
namespace {

// Worded texts kept before the cache starts afresh: a screen shows a few dozen at most, and a
// counting label must not grow it without end.
constexpr std::size_t kKeptTexts = 256;

}  // namespace

void Wording::Add(WordingRule rule) {
    rules_.push_back(std::move(rule));
    shown_.clear();
}

const WordingRule* Wording::Match(std::string_view text) const {
    for (const WordingRule& r : rules_) {
        const std::size_t ends = r.prefix.size() + r.suffix.size();
        if (text.size() < ends || (r.whole && text.size() != ends)) continue;
        if (text.starts_with(r.prefix) && text.ends_with(r.suffix)) return &r;
    }
    return nullptr;
}

const std::string& Wording::Shown(const std::string& text) {
    if (const auto it = shown_.find(text); it != shown_.end()) return it->second;
    const WordingRule* rule = Match(text);
    if (!rule) return text;
    if (shown_.size() >= kKeptTexts) shown_.clear();
    const std::string_view middle = std::string_view(text).substr(
        rule->prefix.size(), text.size() - rule->prefix.size() - rule->suffix.size());
    std::string worded = rule->shownPrefix;
    worded += middle;
    worded += rule->shownSuffix;
    return shown_.emplace(text, std::move(worded)).first->second;
}

}  // namespace engine::ui
