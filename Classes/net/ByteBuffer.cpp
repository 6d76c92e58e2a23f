/*
 * Keeps the fields in one byte array that grows at its end, while a separate position moves
 * through it for reading. numberAt and putNumber also reach fixed positions, without moving the
 * read position. Short reads and oversized texts leave a lasting trace, so a caller can handle a
 * whole packet and check once at the end.
 */
#include "net/ByteBuffer.h"

void ByteBuffer::append(const void* data, std::size_t count) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), first, first + count);
}

void ByteBuffer::append(std::string_view text) {
    if (text.size() > kMaxTextLength) {
        // Not even a length is written, so later fields would be read out of place; the flag stays
        // until truncate.
        hasOversizedText_ = true;
        return;
    }
    appendU16(static_cast<std::uint16_t>(text.size()));
    append(text.data(), text.size());
}

std::string ByteBuffer::readString() {
    const auto text = readBytes(readU16());
    return {text.begin(), text.end()};
}

std::span<const std::uint8_t> ByteBuffer::readBytes(std::size_t count) {
    const std::size_t start = readPos_;
    // Advances even when too few bytes remain, so ranShort stays true and later reads come back
    // empty too.
    readPos_ += count;
    if (ranShort()) return {};
    return std::span(bytes_).subspan(start, count);
}

std::uint64_t ByteBuffer::numberAt(std::size_t position, std::size_t width) const {
    if (position + width > bytes_.size()) return 0;
    std::uint64_t value = 0;
    // The lowest byte comes first: 0x34, 0x12 gives 0x1234.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes_[position + i]} << (8 * i);
    return value;
}

void ByteBuffer::putNumber(std::size_t position, std::uint64_t value, std::size_t width) {
    if (bytes_.size() < position + width) bytes_.resize(position + width);
    for (std::size_t i = 0; i < width; ++i) bytes_[position + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void ByteBuffer::truncate(std::size_t size, std::size_t readPos) {
    bytes_.resize(size);
    readPos_ = readPos;
    hasOversizedText_ = false;
}

void ByteBuffer::appendNumber(std::uint64_t value, std::size_t width) {
    putNumber(bytes_.size(), value, width);
}

std::uint64_t ByteBuffer::readNumber(std::size_t width) {
    const std::uint64_t value = numberAt(readPos_, width);
    readPos_ += width;
    return value;
}
