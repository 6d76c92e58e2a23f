// Drives the game world from the model's events.
#pragma once

class BVScene;

class BVSceneMediator {
public:
    static inline BVSceneMediator* instance = nullptr;  // null until its start has finished

    static BVSceneMediator* create(BVScene* scene);

    void recovery();
    void onBackground();
    void onForeground();

    void changeMachineIntoCrazyModelByLineX(bool crazy, int lineX);
    void showRealNameVerifyPanel();
    void stopPlayTimeLimitChecker();
};
