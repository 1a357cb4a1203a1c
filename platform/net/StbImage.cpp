// The decoder library's code. Its checks (STBI_ASSERT) would abort the process on data crafted to
// break its own invariants; here they mark the decode as damaged instead, and the decode is
// refused by its caller.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ASSERT(x) ((x) ? (void)0 : ::platform::net::MarkStbDamaged())
#include "platform/net/StbImage.h"

namespace platform::net {
namespace {

thread_local bool damaged = false;

}  // namespace

void ClearStbDamage() noexcept {
    damaged = false;
}

bool StbDamaged() noexcept {
    return damaged;
}

void MarkStbDamaged() noexcept {
    damaged = true;
}

}  // namespace platform::net
