#pragma once
// Keeps the session played so far, for a bug report: the platform writes it where a player can
// hand it on (a file in the data folder, a download in the browser) and logs where it went. The
// save happens between frames, after the one that asked for it, so that the recording ends on a
// whole frame.
namespace engine {

class SessionSaver {
  public:
    virtual ~SessionSaver() = default;
    virtual void SaveSession() = 0;
};

}  // namespace engine
