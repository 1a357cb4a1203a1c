#pragma once
// The on-screen log: the label on its object shows the last maxLines messages the application
// logged, oldest first, one per line. Messages are written from any thread; they reach this
// component through the engine's main-thread log subscription, which queues them where they are
// written and hands them over at the start of the next frame, so the queue and the label are only
// ever touched on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class ShowDebugTextInUI : public engine::Component {
  public:
    // scene fields
    std::int32_t maxLines = 3;  // at least 1

    // lifecycle
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    [[nodiscard]] const std::string& CurrentText() const { return currentText; }

  private:
    void HandleLog(const engine::LogMessage& message);
    void Unsubscribe();

    // the last lines, oldest at `first`: a ring of maxLines strings
    std::vector<std::string> lines;
    std::size_t first = 0;
    std::size_t count = 0;
    std::string currentText;
    engine::Ref<engine::ui::Text> text;
    int subscription_ = 0;
};
