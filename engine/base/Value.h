// The variant that property lists, map objects and settings are made of. It is immutable, so copies are cheap.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Value;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { null, boolean, integer, real, text, array, map };

    Value() = default;
    Value(bool value) : type_(Type::boolean), integer_(value) {}
    Value(int value) : type_(Type::integer), integer_(value) {}
    Value(std::int64_t value) : type_(Type::integer), integer_(value) {}
    Value(double value) : type_(Type::real), real_(value) {}
    Value(std::string value) : type_(Type::text), text_(std::move(value)) {}
    Value(const char* value) : Value(std::string(value)) {}
    Value(ValueArray items);
    Value(ValueMap entries);

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::null; }

    // Texts and numbers convert into each other. What is not a number reads as 0; fractions are cut off.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;
    // Empty for a value of another type.
    const ValueArray& asArray() const;
    const ValueMap& asMap() const;

    // The null value when this is no map or lacks the key.
    const Value& operator[](std::string_view key) const;

private:
    Type type_ = Type::null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::shared_ptr<const void> container_;
};

}  // namespace stage
