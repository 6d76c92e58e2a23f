#include "engine/base/Object.h"

#include <vector>

namespace stage {
namespace {

// A destructor may take and drop a reference to its own object; that must not start a second destruction.
constexpr int kDyingReferences = 1 << 30;

std::vector<Object*>& pool() {
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

Object::~Object() {
    if (!pulse_) return;
    pulse_->alive = false;
    if (--pulse_->holders == 0) delete pulse_;
}

void Object::release() {
    if (--references_ > 0) return;
    references_ = kDyingReferences;
    if (pulse_) pulse_->alive = false;
    delete this;
}

Object::Pulse* Object::pulse() {
    if (!pulse_) pulse_ = new Pulse{.alive = references_ < kDyingReferences};
    return pulse_;
}

void autorelease(Object* object) {
    object->retain();
    pool().push_back(object);
}

void drainAutoreleasePool() {
    // Destructors may put further objects into the pool.
    while (!pool().empty()) {
        for (Object* object : std::exchange(pool(), {})) object->release();
    }
}

}  // namespace stage
