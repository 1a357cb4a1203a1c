#pragma once
// One line of a scenario script, split into words, and the error a line that cannot be read raises.
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

struct ScriptLine {
    int number = 0;                  // from 1
    std::string text;                // as written, without its comment and outer spaces
    std::vector<std::string> words;  // the verb first; quotes removed
};

// A script that cannot be run: an unknown verb, a bad argument. The text says what is wrong; the
// reader adds the file and line.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
