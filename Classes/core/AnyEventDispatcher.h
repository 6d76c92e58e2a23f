// The game's own synchronous event bus. It keeps one callback for each event name and owner, and listeners may come
// and go during a delivery. Game code reaches it through `Listeners` and `dispatch` (core/Events.h).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AnyArg {
public:
    virtual ~AnyArg() = default;

    virtual void* type_erased_get() = 0;
    virtual const void* type_erased_get() const = 0;

    // Throws std::bad_cast when the sender used another type.
    template <class T>
    const T& as() const;
};

template <class T>
class TypedArg final : public AnyArg {
public:
    explicit TypedArg(T held) : value(std::move(held)) {}

    void* type_erased_get() override { return &value; }
    const void* type_erased_get() const override { return &value; }

    T value;
};

template <class T>
const T& AnyArg::as() const {
    return dynamic_cast<const TypedArg<T>&>(*this).value;
}

class AnyEventDispatcher {
public:
    using Callback = std::function<void(const AnyArg&)>;

    static AnyEventDispatcher* getInstance();

    // The owner is only a key; it must erase its callbacks before it dies.
    void listen(std::string_view name, Callback callback, const void* owner);
    void erase(std::string_view name, const void* owner);
    void dispatch(std::string_view name, const AnyArg& arg) const;

    // The argument of an event that carries no value.
    const TypedArg<std::nullptr_t> nullArg{nullptr};

private:
    struct Listener {
        const void* owner;
        Callback callback;
    };

    // Lists rather than maps by address, so that the order of delivery is the same in every run.
    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};
