#pragma once
// One line of a scenario script, split into words, and the error a line that cannot be read raises.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;                  // from 1
    std::string text;                // as written, without its comment and outer spaces
    std::vector<std::string> words;  // the verb first; quotes removed
};

// A script that cannot be run: an unknown verb, a bad argument. The text says what is wrong; the
// reader adds the file and line. It quotes the script, so it is kept printable (PrintableText):
// whatever bytes the script holds, the message prints whole and leaves the terminal alone.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(std::string_view message);

  protected:
    // For a message that is printable already (one taken from another ScriptError).
    struct AlreadyPrintable {};
    ScriptError(AlreadyPrintable, const char* message) : std::runtime_error(message) {}
};

}  // namespace app
