// A developer's aid for laying out decorations on a node: add frames, drag them about, and print where they are.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace stage {
class Touch;
}

class BVToolsLayer : public stage::Layer {
public:
    struct objectType {
        std::string frameName;
        stage::Ref<stage::Sprite> sprite;
    };

    bool init(stage::Node* target);

    void addObjectToTarget(const std::string& frameName);
    // These three act on the object that was touched last.
    void addLocalZOrder() { raise(1); }
    void minesLocalZOrder() { raise(-1); }
    void deleteObj();
    void sendLog(int = 0, const std::function<void()>& = {}) const;

private:
    static constexpr int kNone = -1;

    void select(const stage::Touch& touch);
    void drag(const stage::Touch& touch);
    void raise(int by);

    std::vector<objectType> objects_;
    stage::Weak<stage::Node> target_;
    int selected_ = kNone;
};
