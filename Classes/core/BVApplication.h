// The game as the engine sees it: it sets the engine up, shows the loading screen, builds the restaurant when the
// player leaves the cover, and passes the trips to the background and back on.
#pragma once

#include "engine/scene/Application.h"

class BVApplication : public stage::Application {
public:
    // Makes the application that lives until the process ends, in place of any earlier one.
    static BVApplication& create();

    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;
    stage::SurfaceFormat surfaceFormat() const override;

    void gotoGame();
};
