#pragma once
// The web toolchain's standard library (libc++ 13) lacks a few C++20 pieces the rest of the code
// uses: <coroutine> (it has the same names under std::experimental), std::bit_cast, and
// floating-point to_chars / from_chars. The web build force-includes this header into every source,
// so the shared code stays plain C++20. Remove it once the toolchain catches up.
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <experimental/coroutine>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
             is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace tr_compat {

// The shortest text that reads back as the same value, as to_chars gives it.
template <class T>
to_chars_result ShortestText(char* first, char* last, T value, int maxDigits) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        length = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (is_same_v<T, float> ? strtof(text, nullptr) == value : strtod(text, nullptr) == value)
            break;
    }
    if (!isfinite(value)) length = snprintf(text, sizeof text, "%s", isnan(value) ? "nan" : value < 0 ? "-inf" : "inf");
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

// from_chars' rules over strtod: no leading space, no '+', no hexadecimal; the value is left as it
// was when the text is no number or out of range.
template <class T>
from_chars_result ReadNumber(const char* first, const char* last, T& value) {
    if (first == last || *first == '+' || isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    string text;
    for (const char* p = first; p != last; ++p) {
        if (*p == 'x' || *p == 'X' || *p == 'p' || *p == 'P') break;
        text.push_back(*p);
    }
    char* end = nullptr;
    errno = 0;
    const T read = is_same_v<T, float> ? strtof(text.c_str(), &end) : strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE && isinf(read)) return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc{}};
}

}  // namespace tr_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return tr_compat::ShortestText(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tr_compat::ShortestText(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return tr_compat::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return tr_compat::ReadNumber(first, last, value);
}

}  // namespace std
