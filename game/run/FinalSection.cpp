/*
 * Colours the stripes of the final way over several frames and then tells the finale how much
 * money the way can take. Separately, its trigger passes each figure tagged Spend on to the
 * finale, which does the paying.
 */
#include "game/run/FinalSection.h"

#include <cstdint>

#include "engine/Errors.h"
#include "engine/physics/Collider.h"
#include "game/run/FinalPatch.h"

namespace {

engine::Renderer& RendererOf(engine::GameObject& stripe) {
    auto* renderer = stripe.GetComponent<engine::Renderer>();
    if (!renderer)
        throw engine::NullReferenceError("The stripe " + stripe.name + " has no renderer.");
    return *renderer;
}

}  // namespace

void FinalSection::OnFirstFrame() {
    StartRoutine(ColorStripes());
}

void FinalSection::OnTriggerEntered(engine::Collider& other) {
    if (other.Object().tag == "Spend") patch->Spend(other.Object());
}

void FinalSection::ApplyColor(engine::Renderer& renderer, engine::Color color) {
    engine::Material& material = renderer.GetMaterial();
    material.color = color;
    material.SetEmission(color);
}

// The capacity is written only at the end, after one frame plus one per stripe; until then the
// finale holds its scene value.
engine::Routine FinalSection::ColorStripes() {
    // 1.
    co_await engine::NextFrame{};
    // 2. 3. each stripe takes its colour, one per frame; the way's capacity grows by 2 × i
    const int n = static_cast<int>(Objects.size());
    // Seven stripes give 2 + 2 × (0 + 1 + … + 6) = 44; an empty list skips the loop and leaves 2.
    std::int64_t total = 2;
    for (int i = 0; i < n; ++i) {
        total += 2 * static_cast<std::int64_t>(i);
        // Four stripes sample the gradient at 0.25, 0.5, 0.75 and 1, so the last one takes its end
        // colour.
        const float position = (1.0f / static_cast<float>(n)) * static_cast<float>(i + 1);
        ApplyColor(RendererOf(*engine::At(Objects, i)), gradient.Evaluate(position));
        co_await engine::NextFrame{};
    }
    // 4.
    for (const auto& stripe : Objects) stripe->SetActive(true);
    // 5. 2 + n × (n − 1)
    patch->totalWayMoneyCount = static_cast<float>(total);
}
