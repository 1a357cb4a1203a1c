#pragma once
// The arguments of one script line, read with checks: every bad argument raises a ScriptError that
// names the verb and says what was expected. Numbers are plain decimals: an optional minus sign,
// digits, and for decimals an optional fraction ("12", "-3", "0.25"); no exponents, no "+".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/ScriptLine.h"

namespace app {

class ScriptArgs {
  public:
    // The words of `line` from `first` on; `name` is what messages call the verb ("pointer down").
    ScriptArgs(const ScriptLine& line, std::size_t first, std::string name);

    [[nodiscard]] const ScriptLine& Line() const { return line_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] std::size_t Size() const { return line_.words.size() - first_; }
    [[nodiscard]] bool Has(std::size_t i) const { return i < Size(); }

    // Throws unless between min and max arguments are given; `usage` shows them ("N", "X [Y]").
    void Count(std::size_t min, std::size_t max, std::string_view usage) const;

    [[nodiscard]] const std::string& Word(std::size_t i) const;
    [[nodiscard]] std::int64_t Integer(std::size_t i, std::int64_t min, std::int64_t max) const;
    [[nodiscard]] double Decimal(std::size_t i, double min, double max) const;
    // The index of the word among `choices` ("a|b|c"); throws naming them.
    [[nodiscard]] std::size_t Choice(std::size_t i, std::string_view choices) const;

    // Raises a ScriptError about this verb.
    [[noreturn]] void Fail(std::string_view what) const;

  private:
    const ScriptLine& line_;
    std::size_t first_;
    std::string name_;
};

// The plain-decimal readers on their own, for values checked later than parse time.
[[nodiscard]] std::optional<std::int64_t> ReadInteger(std::string_view text);
[[nodiscard]] std::optional<double> ReadDecimal(std::string_view text);

}  // namespace app
