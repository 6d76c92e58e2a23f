// Shows whether the game is connected, offline or uploading its save. It is blank until its first state.
#pragma once

#include <array>

#include "engine/scene/Node.h"

class UIOnLineStatusIcon : public stage::Node {
public:
    enum UIOnlineStatus { kOnline, kOffline, kUploading };

    bool init();

    // Also ends an upload's animation.
    void setState(UIOnlineStatus state);
    // Shows "uploading" for a while, and then the state again.
    void playUploadAnimate();

private:
    void showPicture(UIOnlineStatus state);

    std::array<stage::Node*, 3> pictures_{};  // by state
    UIOnlineStatus state_ = kOnline;
};
