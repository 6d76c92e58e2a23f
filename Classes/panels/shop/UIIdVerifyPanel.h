// Real-name verification by the name and the identity number that the player types.
#pragma once

#include "panels/shop/UIRealNamePanel.h"

class UIPlaceHolder;

class UIIdVerifyPanel : public UIRealNamePanel {
public:
    using SubmitCallback = std::function<void(const std::string& name, const std::string& idNumber)>;

    bool init(SubmitCallback onSubmit, bool hideScene);

private:
    UIPlaceHolder* addField(std::string_view caption, const char* placeholder, float y);
    void onSubmitBtnClick();

    SubmitCallback onSubmit_;
    UIPlaceHolder* nameBox_ = nullptr;
    UIPlaceHolder* idNumberBox_ = nullptr;
};
