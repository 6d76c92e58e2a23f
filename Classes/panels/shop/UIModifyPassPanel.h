// Asks the server for a new password, for the player who has forgotten the old one.
#pragma once

#include "panels/shop/UIAccountForm.h"

class UIModifyPassPanel : public UIAccountForm {
public:
    bool init();

private:
    void onReset();
};
