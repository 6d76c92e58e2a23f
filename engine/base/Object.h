// Reference-counted objects, the strong and weak handles to them, and the pool that keeps a new object alive until
// the end of the frame. Engine thread only.
#pragma once

#include <utility>

namespace stage {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++references_; }
    void release();
    int referenceCount() const { return references_; }

private:
    template <class T>
    friend class Weak;

    // Shared with the weak handles, and so outlives the object.
    struct Pulse {
        bool alive = true;
        int holders = 1;
    };
    Pulse* pulse();

    int references_ = 0;
    Pulse* pulse_ = nullptr;
};

// Holds a reference on `object` until the end of the frame.
void autorelease(Object* object);
void drainAutoreleasePool();

// A new object that lives to the end of the frame, and from then on for as long as a parent or a Ref holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    autorelease(object);
    return object;
}

// Keeps its object alive. As a member it needs only a forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(decltype(nullptr)) {}
    Ref(T* object) : typed_(object), object_(object) { hold(); }
    Ref(const Ref& other) : typed_(other.typed_), object_(other.object_) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (object_) object_->release();
    }
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return typed_; }
    T* operator->() const { return typed_; }
    operator T*() const { return typed_; }

private:
    void hold() {
        if (object_) object_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(typed_, other.typed_);
        std::swap(object_, other.object_);
    }

    T* typed_ = nullptr;
    Object* object_ = nullptr;
};

// Does not keep its object alive, and reads as null from the moment its destruction begins.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(decltype(nullptr)) {}
    Weak(T* object) : object_(object), pulse_(object ? static_cast<Object*>(object)->pulse() : nullptr) { hold(); }
    Weak(const Weak& other) : object_(other.object_), pulse_(other.pulse_) { hold(); }
    ~Weak() {
        if (pulse_ && --pulse_->holders == 0) delete pulse_;
    }
    Weak& operator=(Weak other) noexcept {
        std::swap(object_, other.object_);
        std::swap(pulse_, other.pulse_);
        return *this;
    }

    T* get() const { return pulse_ && pulse_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    void hold() {
        if (pulse_) ++pulse_->holders;
    }

    T* object_ = nullptr;
    Object::Pulse* pulse_ = nullptr;
};

}  // namespace stage
