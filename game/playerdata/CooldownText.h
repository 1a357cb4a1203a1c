#pragma once
// A signed span of whole seconds as the cooldown screens show it: hours, minutes and seconds of two
// digits each ("03:59:59"), whole days and a dot first from one day on ("1.02:03:04"), and a minus
// sign first when negative ("-00:00:10").
#include <chrono>
#include <string>

[[nodiscard]] std::string CooldownText(std::chrono::seconds span);
