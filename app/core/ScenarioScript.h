#pragma once
// A scenario script, read whole before any line runs: one verb a line, looked up in the verb
// registry (see ScriptVerbs.h). Lines of verbs marked beforeLaunch run before the first scene
// loads; the rest after the first scene's first frame, in order.
#include <string_view>
#include <vector>

#include "app/core/ScriptLine.h"
#include "app/core/ScriptVerbs.h"

namespace app {

// A line that cannot be run, with its number.
class ScriptLineError : public ScriptError {
  public:
    ScriptLineError(int line, const ScriptError& error)
        : ScriptError(AlreadyPrintable{}, error.what()), line_(line) {}
    [[nodiscard]] int Line() const { return line_; }

  private:
    int line_;
};

class ScenarioScript {
  public:
    // Throws ScriptLineError for the first line that cannot be read.
    [[nodiscard]] static ScenarioScript Parse(std::string_view text);

    void RunBeforeLaunch(ScenarioContext& context) const;
    void Run(ScenarioContext& context) const;

    [[nodiscard]] std::size_t Size() const { return beforeLaunch_.size() + steps_.size(); }

  private:
    struct Step {
        ScriptLine line;
        Action action;
    };
    static void RunSteps(const std::vector<Step>& steps, ScenarioContext& context);

    std::vector<Step> beforeLaunch_;
    std::vector<Step> steps_;
};

}  // namespace app
