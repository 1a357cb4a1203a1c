#pragma once
// A colour gradient set in the scene: colour keys and alpha keys, each at a position in [0, 1].
// Between keys the colour is blended linearly (or, in Fixed mode, holds the next key's value);
// outside the keys it holds the nearest one. With no keys of a kind it gives white / opaque.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode : std::uint8_t { Blend, Fixed };

class Gradient {
  public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);

    // Keys are kept in position order; positions outside [0, 1] (or NaN) are clamped into it.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    [[nodiscard]] const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
    [[nodiscard]] const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
    GradientMode mode = GradientMode::Blend;

    // The colour at position t, clamped to [0, 1] (NaN reads as 0).
    [[nodiscard]] Color Evaluate(float t) const;

  private:
    std::vector<GradientColorKey> colors_;
    std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
