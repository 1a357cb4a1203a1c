#pragma once
// What the platform says about the app and the device's number format.
#include <string>

namespace engine {

struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
};

struct AppInfo {
    std::string identifier = "com.tressrun.game";
    std::string version = "1.0";
    std::string productName = "Tress Run";
    NumberFormat numberFormat;
};

}  // namespace engine
