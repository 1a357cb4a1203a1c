#pragma once
// SAVE REPLAY on the on-screen log: keeps the session played so far for a bug report, through the
// platform's session saver, which logs where the file went. A platform that keeps no recording
// says so in the log.
#include "engine/Component.h"

class SaveReplayButton : public engine::Component {
  public:
    // operations
    void OnSaveReplay();
};
