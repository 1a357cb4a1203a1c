/*
 * Cuts one script line into words in a single left-to-right pass, where one shared position moves
 * past spaces and then past a plain or quoted word. The same pass finds where the content ends, so
 * the splitter can also keep the line as written.
 */
#include "app/core/ScriptWords.h"

namespace app {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Reads every word; returns the end of the line's content (where a comment or the line ends).
    std::size_t ReadWords(std::vector<std::string>& words) {
        // Moves only after a word, so spaces before a comment or the line's end are left out.
        std::size_t contentEnd = 0;
        while (true) {
            while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
            if (pos_ == text_.size() || text_[pos_] == '#') return contentEnd;
            words.push_back(text_[pos_] == '"' ? Quoted() : Plain());
            contentEnd = pos_;
        }
    }

  private:
    std::string Plain() {
        std::string word;
        while (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '#') {
            if (text_[pos_] == '"') throw ScriptError("a quote inside a word");
            word += text_[pos_++];
        }
        return word;
    }

    std::string Quoted() {
        std::string word;
        ++pos_;  // the opening quote
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // A backslash before anything but a quote or a backslash stays in the word.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size() &&
                (text_[pos_ + 1] == '"' || text_[pos_ + 1] == '\\'))
                ++pos_;
            word += text_[pos_++];
        }
        if (pos_ == text_.size()) throw ScriptError("a quote that is not closed");
        ++pos_;  // the closing quote
        if (pos_ < text_.size() && !IsSpace(text_[pos_]) && text_[pos_] != '#')
            throw ScriptError("a quote inside a word");
        return word;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<ScriptLine> SplitScriptLine(std::string_view text, int number) {
    ScriptLine line;
    line.number = number;
    const std::size_t end = LineReader(text).ReadWords(line.words);
    if (line.words.empty()) return std::nullopt;
    // At least one word was read, so this loop meets a non-space before the text ends. For "  tap
    // Play  # go", begin is 2 and end is 10, which gives "tap Play".
    std::size_t begin = 0;
    while (IsSpace(text[begin])) ++begin;
    line.text = std::string(text.substr(begin, end - begin));
    return line;
}

}  // namespace app
