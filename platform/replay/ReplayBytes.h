#pragma once
// The replay file's building blocks: unsigned LEB128 varints, zigzag for signed values, IEEE floats
// little endian, strings and byte runs with their length first. The reader never reads past its
// end and never trusts a length: a length larger than the bytes left, or than its cap, is refused
// before anything is allocated for it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::replay {

class ByteWriter {
  public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v);
    void U32(std::uint32_t v);
    void U64(std::uint64_t v);
    void Var(std::uint64_t v);
    void Signed(std::int64_t v);  // zigzag
    void F32(float v);
    void F64(double v);
    void Text(std::string_view s);
    void Bytes(std::span<const std::uint8_t> bytes);

  private:
    std::vector<std::uint8_t>& out_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

    [[nodiscard]] std::uint8_t U8();
    [[nodiscard]] std::uint16_t U16();
    [[nodiscard]] std::uint32_t U32();
    [[nodiscard]] std::uint64_t U64();
    [[nodiscard]] std::uint64_t Var();
    [[nodiscard]] std::int64_t Signed();
    // A varint that must not exceed `cap` (a count, a size): `what` names it in the refusal.
    [[nodiscard]] std::uint64_t Count(std::uint64_t cap, const char* what);
    [[nodiscard]] float F32();
    [[nodiscard]] double F64();
    [[nodiscard]] std::string Text(std::size_t cap, const char* what);
    [[nodiscard]] std::vector<std::uint8_t> Bytes(std::size_t cap, const char* what);

    [[nodiscard]] bool AtEnd() const { return at_ == in_.size(); }
    [[nodiscard]] std::size_t Offset() const { return at_; }
    [[nodiscard]] std::size_t Left() const { return in_.size() - at_; }

  private:
    void Need(std::size_t n) const;

    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
};

// CRC-32 (the IEEE polynomial, as zip and PNG use it) of `bytes`; Crc32Update continues one over
// several pieces, from kCrcStart, and Crc32Final ends it.
inline constexpr std::uint32_t kCrcStart = 0xFFFFFFFFu;
[[nodiscard]] std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);
[[nodiscard]] inline std::uint32_t Crc32Final(std::uint32_t crc) {
    return crc ^ 0xFFFFFFFFu;
}
[[nodiscard]] inline std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return Crc32Final(Crc32Update(kCrcStart, bytes));
}

// A varint into a small buffer of the caller's (at most 10 bytes): for writers that may not
// allocate, such as a crash handler's. Returns the bytes used.
std::size_t PutVar(std::uint64_t v, std::uint8_t (&out)[10]);

}  // namespace platform::replay
