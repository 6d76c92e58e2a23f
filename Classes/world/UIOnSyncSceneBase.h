// A node of the overlay that stays at a fixed height above a world object.
#pragma once

#include "engine/scene/Node.h"

class VWObject;

class UIOnSyncSceneBase : public stage::Node {
public:
    void followPeople(VWObject* person) { follow(person, 75); }
    void followCheckout(VWObject* checkout) { follow(checkout, 140); }
    void followVWObj(VWObject* machine) { follow(machine, 200); }

    void update(float seconds) override;

protected:
    stage::Weak<VWObject> followed_;

private:
    void follow(VWObject* object, float height);

    stage::Vec2 offset_;
};
