// Leaves a trail of fading copies behind the customers who are under a sauce's effect, while they walk.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace stage {
class Node;
class Sprite;
}  // namespace stage

class VWPeople;

class UTShadowManager {
public:
    // Starts it on first use.
    static UTShadowManager* getInstance();

    void startScheduler();
    // Stops it, forgets everybody and removes all shadows.
    void clean();

    // Ignored while stopped, and for a person who is listed already.
    void addShadowsTo(VWPeople* person, stage::Node* parent);
    void removeShadowsFrom(const VWPeople* person);
    bool isShadowed(const VWPeople* person) const;

private:
    struct Request {
        stage::Weak<VWPeople> person;
        stage::Weak<stage::Node> parent;
    };

    struct Shadow {
        int counter = 0;
        stage::Ref<stage::Sprite> sprite;
    };

    // Null when the person is not walking.
    static stage::Sprite* createShadow(const VWPeople* person);
    void updateShadow();
    void updateShadowCounter();

    bool started_ = false;
    std::vector<Request> requests_;
    std::vector<Shadow> shadows_;
};
