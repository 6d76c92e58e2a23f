// The first scene: a character walks across it while the sprite sheets load, one a tick; then the cover follows.
#pragma once

#include <span>

#include "engine/scene/Node.h"

class UILoading : public stage::Scene {
public:
    bool init();

private:
    void addLogos();
    void addStatement();
    void addWalker();
    void loadNextSheet(std::span<const char* const> sheets);

    std::size_t loadedSheets_ = 0;
};

// The splash of one publisher's edition, which would run it ahead of the loading screen.
class UITolm : public stage::Scene {
public:
    bool init();
};
