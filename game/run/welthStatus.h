#pragma once
// The runner's wealth tier. Nothing assigns it during a run yet, so it stays at Poor; its readers
// (walking speed, result stars) accept any member.
#include <cstdint>
#include <string>

enum class welthStatus : std::int32_t {
    Poor = 0,
    BelowNormal = 1,
    Normal = 2,
    BelewRich = 3,
    Rich = 4,
    Business = 5,
    Bling = 6,
};

// The member's name, for the log and the driver's state dump; "welthStatus(N)" for a value that is
// no member.
[[nodiscard]] std::string WelthStatusName(welthStatus status);
