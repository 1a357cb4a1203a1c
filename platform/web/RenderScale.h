#pragma once
// How finely the page draws: the canvas's pixels per CSS pixel, and whether the GL context
// smooths edges by multisampling. Plain arithmetic, so that it is tested natively.
//
// The canvas follows the device's pixel ratio (capped at 3), so text and the user interface are
// drawn at the screen's own pixels and stay sharp. Multisampling is what costs at a high ratio: on
// a software renderer (and a weak phone GPU) 4 samples of a ratio-3 phone's 3 million pixels halve
// the frame rate, while at a ratio of 2 or more a pixel is too small for a stepped edge to show.
// So the context multisamples only below a ratio of 2, where its pixels are large.
namespace platform::web {

struct RenderScale {
    double pixelsPerCssPixel = 1;
    bool antialias = true;
};

// A ratio that is not a positive number counts as 1.
[[nodiscard]] RenderScale ChooseRenderScale(double devicePixelRatio);

}  // namespace platform::web
