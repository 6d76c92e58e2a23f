// The save's way to the cloud and back, and the rewards that the server holds for the player.
#include <rapidjson/document.h>

#include <algorithm>

#include "core/Events.h"
#include "core/IapTables.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UIGiftPanel.h"

namespace {

constexpr float kAutoUploadDelay = 300.0f;
constexpr float kRewardCheckDelay = 3.0f;

MetaResponse refusal(const char* textKey) {
    return MetaResponse::failure(tr(textKey));
}

void onServerReward(const MetaResponse& response, const std::string& text, int rewardId) {
    rapidjson::Document reward;
    // The order of these tests matters: rapidjson allows a member to be read only when the
    // document is an object, the member exists and its type fits. A malformed reply is dropped
    // without a message.
    if (!response.ok || reward.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() ||
        !reward.IsObject() || !reward.HasMember("type") || !reward["type"].IsString() || !reward.HasMember("count") ||
        !reward["count"].IsInt()) {
        return;
    }
    const std::string type = reward["type"].GetString();
    // Coin and oil go to a gift panel along with the reward's id, while an NPC's name activates
    // that NPC at once. Other types do nothing.
    if (type == "coin" || type == "oil") {
        const auto gift = type == "coin" ? UIGiftPanel::GiftType::Cash : UIGiftPanel::GiftType::Renqi;
        make_auto<UIGiftPanel>(gift, reward["count"].GetInt(), rewardId)->present();
    } else if (std::ranges::count(IAP_NPCS, type, &IAPNpcVO::npcName)) {
        BVGameModel::getInstance()->activeNpc(type);
    }
}

}  // namespace

void BVGameModel::uploadAutomatically() {
    stage::scheduler().once(this, "uploadAutomatically", kAutoUploadDelay, [this] {
        uploadData([](const MetaResponse& response) {
            stage::log(response.ok ? "==========上传存档成功============" : "==========上传存档失败============");
            emit(AUTO_UPLOAD_SAVED, response.ok);
        });
    });
}

void BVGameModel::uploadData(CloudCallback callback) {
    // The refusal leaves uploading_ alone, because the flag belongs to the upload still under way.
    if (uploading_) return callback(refusal("正在自动上传存档"));
    uploading_ = true;
    // Both endings come through here, the empty pack and the server's answer, so the flag is
    // cleared either way. It falls only after the callback, so an upload started inside the
    // callback is refused.
    const auto finish = [this, callback = std::move(callback)](const MetaResponse& response) {
        callback(response);
        uploading_ = false;
        emit(AUTO_UPLOAD_SAVED, response.ok);
    };

    const Bytes file = getZippedSqlite();
    if (file.empty()) return finish(refusal("save_not_packed"));
    BVNetworkService::getInstance()->uploadData(file, finish);
}

void BVGameModel::downloadData(CloudCallback callback, Restore restore) {
    // A call made during a download ends here without running its callback.
    if (downloading_) return;
    downloading_ = true;
    BVNetworkService::getInstance()->downLoadData(
        [this, restore, callback = std::move(callback)](const unsigned char* data, std::size_t length,
                                                        MetaResponse response) {
            const std::span file(data, length);
            // Under IfNewer, a file that isAsRecentAs accepts is left unused and the response
            // stays ok, so success doesn't prove that the save was replaced.
            if (response.ok && (restore == Restore::Always || !isAsRecentAs(file))) {
                if (!isUsableCloudFile(file)) {
                    const bool news = setCloudFileAside(file);
                    response = refusal(kCloudFileSetAside);
                    response.key = kCloudFileSetAside;
                    // An automatic check stays quiet about a file that was no news; the key
                    // remains, so the callback can still recognise the case.
                    if (!news && restore == Restore::IfNewer) response.message.clear();
                } else if (saveDataFile(file)) {
                    bindSaveToDevice();
                } else {
                    response = refusal("save_not_restored");
                }
            }
            // Cleared before the callback, which may therefore start another download.
            downloading_ = false;
            callback(response);
        });
}

void BVGameModel::checkIfHasReward() {
    stage::scheduler().once(this, "delay3sec", kRewardCheckDelay,
                            [] { BVNetworkService::getInstance()->checkIfServerHasReward(onServerReward); });
}
