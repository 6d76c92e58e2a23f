// Type-safe printf-style formatting. It passes its arguments on to fmt, whose headers are too heavy to include
// everywhere.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace stage {

struct FormatArg {
    enum class Kind { integer, real, text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind(Kind::integer), integer(static_cast<long long>(value)) {}
    FormatArg(double value) : kind(Kind::real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::text), text(value) {}
    FormatArg(const char* value) : kind(Kind::text), text(value ? value : "") {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

// A pattern that does not fit its arguments is logged and returned as it is.
std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatList(pattern, {FormatArg(args)...});
}

}  // namespace stage
