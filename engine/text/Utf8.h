// Conversions between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace stage {

// Each malformed sequence becomes U+FFFD: a stray or missing continuation byte, an overlong form, a surrogate, or a
// code point beyond U+10FFFF. So does a surrogate or too large a number given to the encoder.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace stage
