/*
 * Records one draw time per frame and prints the median, the 99th percentile and the first-frame
 * time.
 */
#include "platform/gles/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform::gles {
namespace {

double MsBetween(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

bool FrameStats::Wanted() {
    return std::getenv("TR_FRAME_STATS") != nullptr;
}

void FrameStats::EndDraw() {
    const auto now = Clock::now();
    // Measured from construction, so it includes the start-up before the first draw.
    if (frameMs_.empty()) firstFrameMs_ = MsBetween(started_, now);
    frameMs_.push_back(MsBetween(drawStart_, now));
}

void FrameStats::Report() const {
    if (frameMs_.empty()) return;
    std::vector<double> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    // The index is rounded down: with 100 frames, 0.5 picks index 49 and 0.99 picks index 98.
    const auto at = [&](double q) {
        return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
    };
    std::fprintf(stderr,
                 "frames: %zu, frame time median %.2f ms, p99 %.2f ms, first frame %.1f ms\n",
                 sorted.size(), at(0.5), at(0.99), firstFrameMs_);
}

}  // namespace platform::gles
