/*
 * Turns UTF-8 into code points and back, putting U+FFFD in place of what is malformed. The decoder
 * takes a sequence's length from its lead byte, gathers the continuation bytes and then judges the
 * finished number. The encoder replaces bad code points first, so four bytes are enough for the
 * rest.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace stage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// What UTF-8 may hold: no surrogate, nothing beyond the last code point, and nothing in more bytes than it needs.
bool isWellFormed(char32_t code, int length) {
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return length >= 2 && length <= 4 && code >= kSmallest[length] && code <= kLastCodePoint && !isSurrogate(code);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        // 0xE2 is 1110 0010 and gives 3. A stray continuation byte gives 1, which reads nothing
        // more and is refused by isWellFormed.
        const int length = std::countl_one(lead);
        if (length == 0) {
            decoded += lead;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte starts the next
        // one.
        for (; read < length && i < text.size() && isContinuation(text[i]); ++read)
            code = code << 6 | (text[i++] & 0x3F);
        decoded += read == length && isWellFormed(code, length) ? code : kReplacement;
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t code : text) {
        if (isSurrogate(code) || code > kLastCodePoint) code = kReplacement;
        if (code < 0x80) {
            encoded += static_cast<char>(code);
            continue;
        }
        const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        // U+20AC has length 3: the low byte of 0xFF00 >> 3 is 0xE0, and 0x20AC >> 12 adds 2,
        // giving 0xE2.
        encoded += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

}  // namespace stage
