#pragma once
// Opening an address on a device without a browser: the addresses are recorded, in order.
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace platform {

class RecordingUrlOpener final : public engine::UrlOpener {
  public:
    void Open(const std::string& url) override { opened_.push_back(url); }
    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
