#pragma once
// Draw-time figures of a windowed run (TR_FRAME_STATS=1): the time each frame took to draw and
// present, and the time from start to the first frame shown, reported on stderr at the end.
#include <chrono>
#include <vector>

namespace platform::gles {

class FrameStats {
  public:
    FrameStats() : started_(Clock::now()) {}

    [[nodiscard]] static bool Wanted();

    // Call around the drawing of one frame.
    void BeginDraw() { drawStart_ = Clock::now(); }
    void EndDraw();

    // "frames: N, frame time median M ms, p99 P ms, first frame F ms"
    void Report() const;

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point started_;
    Clock::time_point drawStart_;
    double firstFrameMs_ = 0;
    std::vector<double> frameMs_;
};

}  // namespace platform::gles
