// The turbo gauge: happy moments fill it part by part, and a launch pays a lump of cash in twenty throws. The world and
// the HUD follow it through the N_TURBO_ events.
#pragma once

class BVTurboMode {
public:
    // The length of a turbo on the scheduler, which the world runs faster meanwhile.
    static constexpr float kSeconds = 600.0f / 31;

    static BVTurboMode* getInstance();

    int getPart() const;
    int getMax() const;
    bool isTurboOn() const { return turboOn_; }

    void pickOne() { pickSome(1); }
    void pickSome(int parts);
    // Does not ask whether the gauge is full.
    void launchTurbo();

private:
    BVTurboMode();

    void setTurboMode(bool on);
    void throwMoney();
    void updateData();

    bool turboOn_ = false;
    bool savePending_ = false;
    int amount_ = 0;
    int throwsLeft_ = 0;
};
