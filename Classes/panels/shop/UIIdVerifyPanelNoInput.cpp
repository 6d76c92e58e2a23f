#include "panels/shop/UIIdVerifyPanelNoInput.h"

bool UIIdVerifyPanelNoInput::init(std::function<void()> onConfirm, bool hideScene) {
    UIRealNamePanel::init(500,
                          "\n注：游戏实名认证仅对防沉迷系统有效，不可用于云存档账号找回。"
                          "\n注：如若游戏内未收到奖励，请保证设备网络正常并重启游戏，奖励将会自动发放",
                          hideScene);
    addReward(-343);
    addButton({.centre = {0, -433}, .size = {200, 60}}, std::move(onConfirm))->setString("前往认证");
    return true;
}
