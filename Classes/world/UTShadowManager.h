// The shadow trails of walking characters.
#pragma once

class UTShadowManager {
public:
    static UTShadowManager* getInstance();

    void startScheduler();
    void clean();
};
