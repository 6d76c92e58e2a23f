/*
 * Converts a value to whichever type the caller asks for; what does not convert reads as 0 or
 * empty. Scalars sit in their own members and the unused ones stay 0 or empty, which the fallbacks
 * rely on. Arrays and maps sit behind a shared pointer, so copies share one container.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace stage {
namespace {

// from_chars, because the decimal point must not depend on the player's locale.
template <class T>
T leadingNumber(std::string_view text) {
    // from_chars takes neither leading spaces nor a plus sign. Text of nothing else gives npos,
    // which the minimum turns into the full size.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    // Stays 0 when no number is found or it does not fit T; "12px" reads as 12.
    T number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

Value::Value(ValueArray items) : type_(Type::array), container_(std::make_shared<ValueArray>(std::move(items))) {}

Value::Value(ValueMap entries) : type_(Type::map), container_(std::make_shared<ValueMap>(std::move(entries))) {}

bool Value::asBool() const {
    // Text is compared, not parsed, so "0.0" is true.
    if (type_ == Type::text) return !text_.empty() && text_ != "0" && text_ != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t Value::asInt64() const {
    // Casting a double beyond the range of int64 is undefined; 9e18 lies just below 2^63, about
    // 9.22e18.
    constexpr double kLargestSafe = 9e18;
    if (type_ == Type::text) return leadingNumber<std::int64_t>(text_);
    if (type_ == Type::real) return static_cast<std::int64_t>(std::clamp(asDouble(), -kLargestSafe, kLargestSafe));
    return integer_;
}

double Value::asDouble() const {
    if (type_ != Type::text && type_ != Type::real) return static_cast<double>(integer_);
    const double number = type_ == Type::text ? leadingNumber<double>(text_) : real_;
    // from_chars also reads "inf" and "nan"; as 0 they cannot upset the clamp in asInt64.
    return std::isfinite(number) ? number : 0;
}

std::string Value::asString() const {
    switch (type_) {
        case Type::boolean: return integer_ ? "true" : "false";
        case Type::integer: return std::to_string(integer_);
        case Type::real: {
            char digits[32];
            return {digits, std::to_chars(std::begin(digits), std::end(digits), real_).ptr};
        }
        default: return text_;
    }
}

const ValueArray& Value::asArray() const {
    static const ValueArray kEmpty;
    return type_ == Type::array ? *static_cast<const ValueArray*>(container_.get()) : kEmpty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap kEmpty;
    return type_ == Type::map ? *static_cast<const ValueMap*>(container_.get()) : kEmpty;
}

// Lookups chain: value["a"]["b"] is null when "a" is absent.
const Value& Value::operator[](std::string_view key) const {
    static const Value kNull;
    const auto found = asMap().find(key);
    return found == asMap().end() ? kNull : found->second;
}

}  // namespace stage
