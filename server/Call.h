// One RPC while it is being answered: the request's fields, read strictly, and the reply as it is written.
#pragma once

#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>

#include "net/NetPack.h"

namespace server {

// Ends a request with an HTTP error, and undoes whatever it has changed.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}
    static HttpError malformed() { return {400, "Malformed request"}; }
    static HttpError forbidden() { return {403, "Unknown player"}; }

    int status;
};

using Text = std::string;

struct Call {
    NetPack request;
    NetPack reply;
    int region = 0;    // that received the request
    std::string peer;  // the caller's address

    template <class... Fields>
    std::tuple<Fields...> read() {
        std::tuple<Fields...> fields{readField<Fields>()...};
        if (request.ranShort()) throw HttpError::malformed();
        return fields;
    }

    // As read, for the fields that end the request.
    template <class... Fields>
    std::tuple<Fields...> readLast() {
        auto fields = read<Fields...>();
        if (request.remaining() != 0) throw HttpError::malformed();
        return fields;
    }

    void answer(int resultCode) { reply.appendU16(static_cast<std::uint16_t>(resultCode)); }

private:
    template <class Field>
    Field readField() {
        if constexpr (std::is_same_v<Field, Text>) {
            return request.readString();
        } else if constexpr (sizeof(Field) == 1) {
            return static_cast<Field>(request.readU8());
        } else if constexpr (sizeof(Field) == 2) {
            return static_cast<Field>(request.readU16());
        } else {
            static_assert(sizeof(Field) == 4);
            return static_cast<Field>(request.readU32());
        }
    }
};

}  // namespace server
