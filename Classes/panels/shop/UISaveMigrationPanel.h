// Moves the cloud save to another region. While it is open it keeps measuring how quickly each region answers.
#pragma once

#include <map>
#include <vector>

#include "net/ServerInfo.h"
#include "ui/UIPanelBase.h"

class UISaveMigrationPanel : public UIPanelBase {
public:
    bool init();
    void onRemoveFromStack() override;

private:
    void addServerButtons();
    // Changes the buttons in place, so that a new measurement never takes one from under a finger.
    void showServerList();
    // The regions stand side by side, so all of them are written as small as the longest needs.
    void evenCaptions();
    void doSpeedTest();
    void onClickServerButton(const ServerInfoWithName& server);

    std::vector<ServerInfoWithName> servers_;
    std::vector<BVButton*> buttons_;
    float captionSize_ = 0;
    // By server number; empty until the first measurement.
    std::map<int, unsigned> latencies_;
};
