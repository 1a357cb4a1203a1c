/*
 * Reads a stored count once; zero or less hides the objects, while a positive count is written out
 * and adds the pulse.
 */
#include "game/screens/Avialability.h"

#include <string>

#include "engine/Engine.h"
#include "game/presentation/motion/ScaleBtnEffect.h"

void Avialability::OnFirstFrame() {
    const std::int32_t v = GetEngine().Prefs().GetInt(Key, 0);
    for (const auto& item : OffItemOnUnavilable) item->SetActive(v > 0);
    if (v <= 0) return;
    text->text = std::to_string(v);
    WhereToAdComponent->AddComponent<ScaleBtnEffect>();
}
