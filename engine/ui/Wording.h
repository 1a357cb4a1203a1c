#pragma once
// The words a label shows on screen for the text the game sets on it. Labels keep the game's own
// texts (what logs, stored values and scripts read); the renderer asks the wording for what the
// player sees, so a clumsy or misspelt game text reads right without changing what the rest of the
// system relies on. A rule replaces a whole text, or the words around a variable part (an amount,
// a name) and keeps the part. Texts no rule matches show as they are.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct WordingRule {
    std::string prefix;       // the game's text starts with this...
    std::string suffix;       // ...and ends with this, with anything between
    std::string shownPrefix;  // shown in their place
    std::string shownSuffix;
    bool whole = false;  // true: only the text prefix + suffix itself, nothing between
};

class Wording {
  public:
    void Add(WordingRule rule);
    // A text shown as it is: `text` itself, or the worded text (kept here, so repeated frames
    // allocate nothing).
    [[nodiscard]] const std::string& Shown(const std::string& text);

  private:
    [[nodiscard]] const WordingRule* Match(std::string_view text) const;

    std::vector<WordingRule> rules_;
    std::map<std::string, std::string, std::less<>> shown_;
};

}  // namespace engine::ui
