// An engine event that carries its own copy of an int or a text, where the others point at the sender's objects.
// It is sent and heard like any other: emit(N_ALERT_BOX, text).
#pragma once

#include <concepts>
#include <string>

#include "engine/events/Events.h"

template <class T>
requires std::same_as<T, int> || std::same_as<T, std::string>
using UTEventValue = stage::Event<T>;
