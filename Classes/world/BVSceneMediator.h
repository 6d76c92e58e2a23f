// Drives the game world from the model's events.
#pragma once

class BVSceneMediator {
public:
    static inline BVSceneMediator* instance = nullptr;  // null until its start has finished

    void changeMachineIntoCrazyModelByLineX(bool crazy, int lineX);
    void showRealNameVerifyPanel();
    void stopPlayTimeLimitChecker();
};
