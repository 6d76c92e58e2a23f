#include "panels/shop/UIIdVerifyPanel.h"

#include "panels/shop/TextBox.h"
#include "ui/UIMain.h"

bool UIIdVerifyPanel::init(SubmitCallback onSubmit, bool hideScene) {
    UIRealNamePanel::init(554, "注：游戏实名认证仅对防沉迷系统有效，不可用于云存档账号找回。", hideScene);
    onSubmit_ = std::move(onSubmit);
    nameBox_ = addField("姓名: ", "请输入姓名", -243);
    idNumberBox_ = addField("身份证号: ", "请输入身份证号", -313);
    addReward(-383);
    addButton({.centre = {0, -473}, .size = {200, 60}}, [this] { onSubmitBtnClick(); })->setString("提交认证");
    return true;
}

UIPlaceHolder* UIIdVerifyPanel::addField(std::string_view caption, const char* placeholder, float y) {
    addCaption(caption, y);
    return ui::addTextBox(this,
                          {.centre = {110, y}, .size = {320, 50}, .frame = "mainframe_1", .placeholder = placeholder});
}

void UIIdVerifyPanel::onSubmitBtnClick() {
    const std::string name = nameBox_->text();
    const std::string idNumber = idNumberBox_->text();
    if (name.empty() || idNumber.empty())
        return UIMain::getInstance()->showAlertBox("请将实名认证信息填写完整后再提交");
    if (onSubmit_) onSubmit_(name, idNumber);
    closeMe();
}
