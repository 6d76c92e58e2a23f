// A player's finger on the restaurant, at a person's speed. It reaches things by dragging the map, never by moving the
// camera itself. Whatever does not work out, such as a tap that a passer-by has caught, throws Failure.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

class VWObject;

namespace playtest {

class Driver;

class Hands {
public:
    // Asked anew after every move, since objects walk, leave and are rebuilt. Null when it is gone.
    using Target = std::function<VWObject*()>;

    explicit Hands(Driver& driver) : driver_(driver) {}

    // Reads one page of a dialog or closes one panel; false when nothing covers the restaurant.
    bool clearTheView();

    // Taps the object, which must open a panel of that class.
    void open(const Target& target, const std::string& panelClass);
    void tapOnMap(const std::function<stage::Vec2()>& point);
    void tap(stage::Vec2 point);
    // Taps the text of that key.
    void press(const std::string& key);
    // Drags the top panel's row sideways until the node is in sight.
    void scrollTo(const stage::Node& node);

    void requirePanel(const std::string& panelClass) const;
    static bool sees(const std::string& key);

private:
    void panTo(const std::function<stage::Vec2()>& point);

    Driver& driver_;
};

}  // namespace playtest
