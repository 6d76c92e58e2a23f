// Takes a gift code, redeems it on the server and hands out what it gives.
#pragma once

#include "ui/UIPanelBase.h"

class UIPlaceHolder;

class UIClaimGiftCodePanel : public UIPanelBase {
public:
    bool init();

private:
    void onClaim();

    UIPlaceHolder* input_ = nullptr;
    bool claiming_ = false;
};
