/*
 * Copies each argument into fmt's run-time store by its kind, then has fmt apply the printf
 * pattern. A pattern that fmt rejects is reported as a bad asset.
 */
#include "engine/base/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/base/Log.h"

namespace stage {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) {
        switch (arg.kind) {
            case FormatArg::Kind::integer: store.push_back(arg.integer); break;
            case FormatArg::Kind::real: store.push_back(arg.real); break;
            case FormatArg::Kind::text: store.push_back(fmt::string_view(arg.text)); break;
        }
    }
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        // The report itself formats through here, which ends because its own patterns fit their
        // strings.
        reportBadAsset("format", pattern, error.what());
        return std::string(pattern);
    }
}

}  // namespace stage
