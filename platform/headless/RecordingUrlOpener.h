#pragma once
// Opening an address: the addresses are recorded, in order, for the driver and the tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace platform {

class RecordingUrlOpener final : public engine::UrlOpener {
  public:
    // Where a window runs, every address is also handed on to the desktop's opener.
    std::function<void(const std::string&)> forward;

    void Open(const std::string& url) override {
        opened_.push_back(url);
        if (forward) forward(url);
    }
    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
