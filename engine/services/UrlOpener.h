#pragma once
// Asks the platform to open an address (a browser, the store).
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
