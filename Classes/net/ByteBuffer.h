// A growable array of bytes with one position for writing and one for reading. Numbers are little-endian, and a read
// past the end yields 0 or an empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ByteBuffer {
public:
    static constexpr std::size_t kMaxTextLength = 65535;

    explicit ByteBuffer(std::size_t capacity) { bytes_.reserve(capacity); }

    void append(const void* data, std::size_t count);
    // A text field: its length as 16 bits, then its bytes. One that is too long is left out: see hasOversizedText.
    void append(std::string_view text);
    void appendU8(std::uint8_t value) { appendNumber(value, 1); }
    void appendU16(std::uint16_t value) { appendNumber(value, 2); }
    void appendU32(std::uint32_t value) { appendNumber(value, 4); }
    void appendI64(std::int64_t value) { appendNumber(static_cast<std::uint64_t>(value), 8); }

    std::uint8_t readU8() { return static_cast<std::uint8_t>(readNumber(1)); }
    std::uint16_t readU16() { return static_cast<std::uint16_t>(readNumber(2)); }
    std::uint32_t readU32() { return static_cast<std::uint32_t>(readNumber(4)); }
    std::int64_t readI64() { return static_cast<std::int64_t>(readNumber(8)); }
    std::string readString();
    // A view that lasts until the buffer changes; empty when fewer than `count` bytes remain.
    std::span<const std::uint8_t> readBytes(std::size_t count);

    std::size_t readPos() const { return readPos_; }
    std::size_t writePos() const { return bytes_.size(); }
    std::size_t remaining() const { return ranShort() ? 0 : writePos() - readPos_; }
    // Whether a read has gone past the end.
    bool ranShort() const { return readPos_ > writePos(); }
    bool hasOversizedText() const { return hasOversizedText_; }
    std::string_view contents() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

protected:
    std::uint64_t numberAt(std::size_t position, std::size_t width) const;
    void putNumber(std::size_t position, std::uint64_t value, std::size_t width);
    // Keeps the first `size` bytes and the storage, and reads on from `readPos`.
    void truncate(std::size_t size, std::size_t readPos);

private:
    void appendNumber(std::uint64_t value, std::size_t width);
    std::uint64_t readNumber(std::size_t width);

    std::vector<std::uint8_t> bytes_;
    std::size_t readPos_ = 0;
    bool hasOversizedText_ = false;
};
