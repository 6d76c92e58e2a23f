// The one clock of the game, in Unix seconds. It comes from the time server whenever that answers, ticks with the
// engine in between, and is kept in the save.
#pragma once

#include <cstdint>
#include <functional>

class BVTimeModel {
public:
    static BVTimeModel* getInstance();

    std::int64_t getLocalTimeStamp() const { return clock_; }

    // Goes back to the stored clock and asks the server again.
    void refreshTime();
    // The callback gets the clock at the end of every refresh, whether or not the server answered.
    void setFinishCallback(std::function<void(std::int64_t)> callback);
    bool isUpdatedFromWeb() const { return synchronised_; }
    void setDirtyUpdate() { synchronised_ = false; }

    // The developer panel asks for this; the clock never moves on request.
    void addPassTime(long /*seconds*/) {}

    void getWebTicks(int attempt);
    void setLocalTimeTicksFromHardDrive();
    void writeTicksIntoTheDisk();
    void startUpdateTicksInMemory();
    void startUpdateTicksInHardDisk();
    void showPureOfflineModePromoption();

private:
    BVTimeModel() = default;

    void onWebTicks(std::int64_t reply, int attempt);
    void adopt(std::int64_t time);
    void finishRefresh();

    std::int64_t clock_ = 0;
    bool synchronised_ = false;
    bool ticking_ = false;
    bool saving_ = false;
    std::function<void(std::int64_t)> finishCallback_;
};
