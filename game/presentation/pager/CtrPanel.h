#pragma once
// Pages through a set of panels, one shown at a time, with back and next arrows (hidden at the
// ends) and the left and right arrow keys; the title shows the current panel's name.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class CtrPanel : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::ui::Text> textTitle;         // found on the first frame
    engine::Ref<engine::GameObject> panelTransform;  // the panels' parent
    engine::Ref<engine::GameObject> arrowBack;
    engine::Ref<engine::GameObject> arrowNext;

    // lifecycle
    void OnFirstFrame() override;
    void OnFrame() override;

    // operations
    void Click_Prev();
    void Click_Next();

    [[nodiscard]] std::int32_t Page() const { return page; }

  private:
    void RefreshTitle();

    std::int32_t page = 0;
    std::vector<engine::Ref<engine::GameObject>> panels;
    bool isReady = false;
};
