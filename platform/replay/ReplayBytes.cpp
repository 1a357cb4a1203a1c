/*
 * Turns numbers, text and byte runs into bytes and back, and computes the checksum over them.
 * ByteWriter appends to a vector its creator owns; ByteReader walks a span with a single cursor,
 * at_, that moves only after Need has found enough bytes left. Nothing written carries a type or
 * name, so values must be read back in the order and with the calls that mirror the writing.
 */
#include "platform/replay/ReplayBytes.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/replay/ReplayError.h"

namespace platform::replay {

void ByteWriter::U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
}

void ByteWriter::U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::U64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
}

void ByteWriter::Var(std::uint64_t v) {
    std::uint8_t buffer[10];
    const std::size_t n = PutVar(v, buffer);
    out_.insert(out_.end(), buffer, buffer + n);
}

void ByteWriter::Signed(std::int64_t v) {
    // Shifts on the unsigned pattern: no signed overflow for any value.
    const auto u = static_cast<std::uint64_t>(v);
    // The sign ends up in the lowest bit, so small negatives stay short: -1 becomes 1, 1 becomes
    // 2, and -3 becomes 5, one byte each.
    Var((u << 1) ^ (v < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::F32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void ByteWriter::F64(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
}

void ByteWriter::Text(std::string_view s) {
    Var(s.size());
    out_.insert(out_.end(), s.begin(), s.end());
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
    Var(bytes.size());
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void ByteReader::Need(std::size_t n) const {
    // Comparing with Left() avoids the sum at_ + n, which could wrap round for a huge n.
    if (n > Left()) throw ReplayError("a record runs past the end of its block (damaged)");
}

std::uint8_t ByteReader::U8() {
    Need(1);
    return in_[at_++];
}

std::uint16_t ByteReader::U16() {
    // The low byte needs a statement of its own: within one expression the two U8 calls could run
    // in either order.
    const std::uint16_t lo = U8();
    return static_cast<std::uint16_t>(lo | (U8() << 8));
}

std::uint32_t ByteReader::U32() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return v;
}

std::uint64_t ByteReader::U64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(U8()) << (8 * i);
    return v;
}

std::uint64_t ByteReader::Var() {
    std::uint64_t v = 0;
    // Seven bits per byte, lowest first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. A tenth byte that
    // still has its top bit set ends in the throw.
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = U8();
        v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) return v;
    }
    throw ReplayError("it holds a number longer than 64 bits");
}

std::int64_t ByteReader::Signed() {
    const std::uint64_t u = Var();
    // ~(u & 1) + 1 is 0 for an even u and all ones for an odd one, so 5 gives 2 with every bit
    // flipped, which is -3.
    return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
}

std::uint64_t ByteReader::Count(std::uint64_t cap, const char* what) {
    const std::uint64_t n = Var();
    if (n > cap) throw ReplayError(std::string("it claims too large a ") + what);
    return n;
}

float ByteReader::F32() {
    const std::uint32_t bits = U32();
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

double ByteReader::F64() {
    const std::uint64_t bits = U64();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string ByteReader::Text(std::size_t cap, const char* what) {
    const auto n = static_cast<std::size_t>(Count(cap, what));
    // Count has checked the cap; this checks the bytes really present, before the string is
    // allocated.
    Need(n);
    std::string s(reinterpret_cast<const char*>(in_.data() + at_), n);
    at_ += n;
    return s;
}

std::vector<std::uint8_t> ByteReader::Bytes(std::size_t cap, const char* what) {
    const auto n = static_cast<std::size_t>(Count(cap, what));
    Need(n);
    std::vector<std::uint8_t> out(in_.begin() + static_cast<std::ptrdiff_t>(at_),
                                  in_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return out;
}

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    // Takes and returns the raw running value, without the final inversion, so that pieces can be
    // chained.
    for (std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xff] ^ (crc >> 8);
    return crc;
}

std::size_t PutVar(std::uint64_t v, std::uint8_t (&out)[10]) {
    std::size_t n = 0;
    // The top bit says that more follows: 300 goes out as 0xAC 0x02. Zero skips the loop and still
    // takes one byte.
    while (v >= 0x80) {
        out[n++] = static_cast<std::uint8_t>(v | 0x80);
        v >>= 7;
    }
    out[n++] = static_cast<std::uint8_t>(v);
    return n;
}

}  // namespace platform::replay
