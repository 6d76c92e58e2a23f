/*
 * Sends the typed code to the server and hands out the gifts in the reply. onClaim lets out one
 * request at a time, onReply shows the error or goes through the JSON array, and parseJson turns
 * each entry into a decoration, money or a member of staff. The functions that handle the reply
 * use no member of the panel, so they work after it has closed.
 */
#include "panels/shop/UIClaimGiftCodePanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "BVResUtil.h"
#include "core/IapTables.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "panels/shop/TextBox.h"
#include "panels/shop/UIGiftPanel.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

std::string textOf(const rapidjson::Value& gift, const char* name) {
    return gift.HasMember(name) && gift[name].IsString() ? gift[name].GetString() : "";
}

// No value is kept apart from 0, so the caller can tell a missing number from a real one.
std::optional<int> integerOf(const rapidjson::Value& gift, const char* name) {
    return gift.HasMember(name) && gift[name].IsInt() ? std::optional(gift[name].GetInt()) : std::nullopt;
}

// The server may know of decorations that this version of the game does not have.
void giveDecoration(const std::string& resId, int mutantId) {
    // A resId "x" with mutantId 3 is looked up as "x_m03_f00".
    if (!BVResUtil::hasRes(format("%s_m%02d_f00", resId, mutantId))) return;
    BVGameModel::getInstance()->decoGift(resId, mutantId);
    make_auto<UIGiftPanel>(resId, mutantId)->present();
}

void parseJson(const rapidjson::Value& gift) {
    if (!gift.IsObject()) return;
    const std::string type = textOf(gift, "type");
    const std::optional<int> number = integerOf(gift, type == "dec" ? "mutantId" : "count");
    // A gift without a whole number is dropped, and that goes for staff too, although their count
    // is not used further on.
    if (!number) return;

    if (type == "dec") {
        giveDecoration(textOf(gift, "resId"), *number);
    } else if (type == "coin" || type == "oil") {
        const auto kind = type == "coin" ? UIGiftPanel::GiftType::Cash : UIGiftPanel::GiftType::Renqi;
        make_auto<UIGiftPanel>(kind, *number, UIGiftPanel::kLocalReward)->present();
    } else if (std::ranges::count(IAP_NPCS, type, &IAPNpcVO::npcName)) {
        BVGameModel::getInstance()->activeNpc(type);
    }
}

void onReply(const MetaResponse& response, const std::string& json) {
    UIMain::getInstance()->hideIndicator();
    if (!response.ok) return UIMain::getInstance()->showAlertBox(response.message);

    rapidjson::Document gifts;
    // The iterative flag makes the parser work without recursion, so deep nesting does not use up
    // the call stack.
    if (gifts.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !gifts.IsArray()) return;
    for (const rapidjson::Value& gift : gifts.GetArray()) parseJson(gift);
}

}  // namespace

bool UIClaimGiftCodePanel::init() {
    if (!UIPanelBase::init(600, 300)) return false;
    input_ = ui::addTextBox(this, {.centre = {100, -143}});

    addLabel({.text = tr("礼包码") + ": ", .size = 42, .box = {-160, -143, 200, 60}, .anchor = anchor::kCentre});
    addButton({BTN_YELLOW, {0, -235}, {200, 60}, "认领"}, [this] { onClaim(); });
    return true;
}

void UIClaimGiftCodePanel::onClaim() {
    // Reads the old value and sets the flag in one step, so a second tap before the reply ends
    // here.
    if (std::exchange(claiming_, true)) return;
    UIMain::getInstance()->showIndicator();
    // The code is spent once the server has answered, whether or not this panel is still open.
    const auto allowNextClaim = whileAlive(this, [this] { claiming_ = false; });
    BVNetworkService::getInstance()->claimGiftCode(
        input_->text(), [allowNextClaim](const MetaResponse& response, const std::string& json) {
            // Only this step touches the panel and so depends on its being alive; the reply is
            // handled either way.
            allowNextClaim();
            onReply(response, json);
        });
}
