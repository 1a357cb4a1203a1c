#pragma once
// The catchable errors the engine raises instead of undefined behaviour: a missing reference and an
// index past the end. Both carry a readable text for the log.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(std::string_view what)
        : std::runtime_error("NullReferenceError: " + std::string(what)) {}
};

class IndexError : public std::out_of_range {
public:
    IndexError(long long index, std::size_t size)
        : std::out_of_range("IndexOutOfRangeException: index " + std::to_string(index) +
                            " is outside an array of length " + std::to_string(size)) {}
};

// Checked element access for scene arrays. Negative indices are errors too.
template <class Container>
[[nodiscard]] decltype(auto) At(Container& c, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= c.size())
        throw IndexError(index, c.size());
    return c[static_cast<std::size_t>(index)];
}

}  // namespace engine
