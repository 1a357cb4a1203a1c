#pragma once
// A linked GLSL ES 3.00 program. A shader that does not compile or link throws with GL's log, so
// a broken shader shows up at start-up rather than as a black frame.
#include <string>
#include <string_view>

#include "platform/gles/GlHandles.h"

namespace platform::gles {

class GlProgram {
  public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(program_.Id()); }
    [[nodiscard]] GLint Uniform(const char* name) const;

  private:
    GlProgramId program_;
};

}  // namespace platform::gles
