/*
 * Collects the children of panelTransform on the first frame, then keeps a page index that the
 * arrow keys and the two click methods move by one. A step hides the old panel, changes the index
 * and shows the new panel, and RefreshTitle then brings the title and arrows in line.
 */
#include "game/presentation/pager/CtrPanel.h"

#include "engine/Engine.h"

void CtrPanel::OnFirstFrame() {
    textTitle = GetComponentInChildren<engine::ui::Text>(true);
    panels.clear();
    // No panel is switched on or off here, so the scene must start with the first one active and
    // the others inactive.
    for (std::size_t i = 0; i < panelTransform->ChildCount(); ++i)
        panels.emplace_back(panelTransform->Child(i));
    isReady = true;
    RefreshTitle();
}

void CtrPanel::OnFrame() {
    if (panels.empty() || !isReady) return;
    const engine::Input& input = GetEngine().input;
    if (input.KeyDown(engine::Key::Left)) {
        Click_Prev();
    } else if (input.KeyDown(engine::Key::Right)) {
        Click_Next();
    }
}

// With no panels there is nothing to page: no arrows, and the title is left as the scene set it.
void CtrPanel::RefreshTitle() {
    if (panels.empty()) {
        arrowBack->SetActive(false);
        arrowNext->SetActive(false);
        return;
    }
    const bool last = page == static_cast<std::int32_t>(panels.size()) - 1;
    if (last) {
        arrowBack->SetActive(true);
        arrowNext->SetActive(false);
    } else {
        arrowBack->SetActive(page > 0);
        arrowNext->SetActive(true);
    }
    textTitle->text = engine::At(panels, page)->name;
}

void CtrPanel::Click_Prev() {
    if (page < 1 || !isReady) return;
    engine::At(panels, page)->SetActive(false);
    --page;
    engine::At(panels, page)->SetActive(true);
    textTitle->text = engine::At(panels, page)->name;
    RefreshTitle();
}

void CtrPanel::Click_Next() {
    // With no panels the limit is -1, so page 0 already returns here.
    if (page >= static_cast<std::int32_t>(panels.size()) - 1) return;
    engine::At(panels, page)->SetActive(false);
    ++page;
    engine::At(panels, page)->SetActive(true);
    RefreshTitle();
}
