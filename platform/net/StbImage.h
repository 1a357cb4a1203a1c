#pragma once
// The picture decoder library (stb_image), built from its header as one file of this library
// (StbImage.cpp) for PNG and JPEG only and with no file access. Its internal consistency checks
// never abort the game: a failed one marks the decode running on this thread as damaged, and the
// caller refuses whatever that decode returned.

namespace platform::net {

// Forgets any damage marked on this thread; called before a picture's decode begins.
void ClearStbDamage() noexcept;
// Whether one of the decoder's checks failed on this thread since ClearStbDamage.
[[nodiscard]] bool StbDamaged() noexcept;
// What a failed check in the decoder calls.
void MarkStbDamaged() noexcept;

}  // namespace platform::net

#define STBI_NO_STDIO
#include <stb_image.h>
