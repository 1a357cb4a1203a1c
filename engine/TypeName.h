#pragma once
// Readable class names for error texts and the driver's dump.
#include <string>
#include <typeinfo>

namespace engine {

[[nodiscard]] std::string Demangle(const char* mangled);

template <class T>
[[nodiscard]] std::string TypeName() {
    return Demangle(typeid(T).name());
}

}  // namespace engine
