/*
 * Builds a panel of counters, text boxes and buttons that write straight into the game model, the
 * time model and the network service. init() lays out the groups from top to bottom. Number boxes
 * go through withNumber(), which parses the text at the click and passes on only a complete
 * number. The counters are read once while the panel is built and do not follow later changes.
 */
#include "panels/shop/UITestPanel.h"

#include <charconv>

#include "engine/scene/Director.h"
#include "features/BVTimeModel.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "net/BVNetworkService.h"
#include "panels/shop/TextBox.h"

using namespace stage;

namespace {

constexpr Size kSmallButton{124, 50};

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

int localHour() {
    return localCalendar(BVTimeModel::getInstance()->getLocalTimeStamp()).tm_hour;
}

// Only moves time forward. At 15 o'clock, a wish for 18 adds 3 hours and one for 9 adds -6 + 24 =
// 18; asking for the current hour adds a full day. Minutes and seconds stay as they were.
void advanceToHour(int hour) {
    const long hours = static_cast<long>(hour) - localHour();
    BVTimeModel::getInstance()->addPassTime((hours > 0 ? hours : hours + 24) * 3600);
}

void quit() {
    director().end();
}

// A click handler that does nothing unless the box holds a whole number that fits.
template <class Number = int, class Use>
std::function<void()> withNumber(const UIPlaceHolder* box, Use use) {
    // Keeps the box and not its text, so the box must still exist when the button is clicked.
    return [box, use] {
        const std::string text = box->text();
        const char* const last = text.data() + text.size();
        Number number = 0;
        const auto [end, error] = std::from_chars(text.data(), last, number);
        // Stopping short of the end means trailing characters, so "12a" is ignored. An empty box
        // and a number too large for the type come back as errors.
        if (error == std::errc() && end == last) use(number);
    };
}

}  // namespace

bool UITestPanel::init() {
    UIPanelBase::init(680, 600);
    // The title shows the login server address currently set.
    titleLabel_->setText(BVNetworkService::getInstance()->loginServerAddress);
    addValues();
    addServerControls();
    addCurrencyControls();
    addLimitControls();
    return true;
}

void UITestPanel::addValues() {
    const auto addValue = [this](const char* name, int value, float x) {
        addLabel({.text = name + std::to_string(value), .size = 24, .box = {x, -70, 100, 30}, .align = HAlign::left});
    };
    addValue("a: ", model().getAge(), -200);
    addValue("d: ", model().getDailyPlayTime(), -100);
    addValue("p: ", model().getPaymentValue(), 0);
    addValue("15d: ", model().getWeeklyPlayTime(), 100);
    addValue("h: ", localHour(), 200);
}

void UITestPanel::addServerControls() {
    UIPlaceHolder* address = ui::addTextBox(this, {.centre = {0, -125}, .text = "请填写IP地址"});
    addControl("重设ip", {0, -176}, {200, 40}, [address] {
        BVNetworkService::getInstance()->setLoginServerAddress(address->text());
        quit();
    });
}

void UITestPanel::addCurrencyControls() {
    // Takes a plain function pointer, so the setters passed in below cannot capture anything and
    // fetch the model at each click.
    const auto addSetter = [this](const char* name, const char* caption, float x, void (*set)(std::int64_t)) {
        UIPlaceHolder* box = ui::addTextBox(this, {.centre = {x, -225}, .size = {150, 50}, .text = name});
        addControl(caption, {x, -283}, kSmallButton, withNumber<std::int64_t>(box, set));
    };
    addSetter("金钱", "设置金钱", -200, [](std::int64_t cash) { model().setCash(cash); });
    addSetter("饥饿素", "设置饥饿素", 0, [](std::int64_t renqi) { model().setRenqi(renqi); });
    addSetter("生物原油", "设置生物原油", 200, [](std::int64_t tickets) {
        // The box is read as 64 bits, but the call takes an int; 3000000000 is dropped here
        // instead of being cut to another number.
        if (std::in_range<int>(tickets)) model().collectMpgTickets(static_cast<int>(tickets));
    });
}

void UITestPanel::addLimitControls() {
    // One box serves all the number buttons of this group. The button clicked decides whether its
    // content means seconds, an amount, an hour or a birthday.
    UIPlaceHolder* box = ui::addTextBox(this, {.centre = {0, -345}, .text = "0"});
    const auto addSetter = [&](const char* caption, Vec2 centre, void (BVGameModel::*set)(int)) {
        // Binds the model found while the panel is built, which must outlive the button.
        addControl(caption, centre, kSmallButton, withNumber(box, std::bind_front(set, &model())));
    };
    addControl("设置需要快进的秒数", {0, -405}, {200, 60}, withNumber<long>(box, [](long seconds) {
                   BVTimeModel::getInstance()->addPassTime(seconds);
                   quit();
               }));
    addSetter("设置付费总额", {-256, -480}, &BVGameModel::setPaymentValue);
    addSetter("游戏时长/日", {-128, -480}, &BVGameModel::setDailyPlayTime);
    addControl("设置到小时", {0, -480}, kSmallButton, withNumber(box, advanceToHour));
    addSetter("游戏时长/周", {128, -480}, &BVGameModel::setWeeklyPlayTime);
    addControl("清除本地实名认证信息", {256, -480}, kSmallButton, [] { model().cleanLocalRealNameInfo(); });
    addControl("设置出生日期", {0, -545}, kSmallButton,
               withNumber<std::int64_t>(box, [](std::int64_t birthday) { model().setSaveRealNameBirthDay(birthday); }));
    addControl("游玩时常快进", {200, -545}, {200, 60}, quit);
}

void UITestPanel::addControl(const char* caption, Vec2 centre, Size size, std::function<void()> onClick) {
    addButton({.centre = centre, .size = size}, std::move(onClick))->setString(caption);
}
