#pragma once
// A linked GLSL ES 3.00 program. A shader that does not compile or link throws with GL's log, so
// a broken shader shows up at start-up rather than as a black frame.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gles/GlHandles.h"

namespace platform::gles {

class GlProgram {
  public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.Id()); }
    // The uniform's location, asked of GL once per name: the renderers ask for theirs on every
    // pass, and in the browser each asking is a call out to the page's script that reads the name.
    [[nodiscard]] GLint Uniform(const char* name) const;

  private:
    GlProgramId program_;
    mutable std::vector<std::pair<std::string, GLint>> uniforms_;  // the names asked so far
};

}  // namespace platform::gles
