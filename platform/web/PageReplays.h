#pragma once
// The page's side of session recordings: SAVE REPLAY downloads the file, and a page opened with
// ?record in its address keeps the session in the page's storage whenever the page is hidden, so
// that the session before a reload can still be saved after it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::web {

// The page's address asks for ?record.
[[nodiscard]] bool RecordAcrossReloads();
// Offers the bytes as a file download named `name` (nothing under node).
void DownloadFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
// The session kept in the page's storage, replacing the one kept before.
void KeepSession(const std::vector<std::uint8_t>& bytes);
// The session kept before this page was loaded, if any.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> KeptSession();

}  // namespace platform::web
