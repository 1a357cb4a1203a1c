#include "game/presentation/numbers/NumberFormat.h"

#include "engine/Engine.h"

// Grouping is done here rather than through a locale facet: a facet's separator is one char, and
// many devices group with a multi-byte character.
std::string FormatAmount(std::int32_t value, std::string_view groupSeparator) {
    const std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 2) digits.insert(0, 1, '0');

    std::string text = value < 0 ? "-" : "";
    const std::size_t leading = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits, 0, leading);
    for (std::size_t i = leading; i < digits.size(); i += 3) {
        text += groupSeparator;
        text.append(digits, i, 3);
    }
    return text;
}

std::string FormatAmount(std::int32_t value) {
    return FormatAmount(value, engine::Engine::Current().device.app.numberFormat.groupSeparator);
}
