// Learns the player's verified birthday, from the edition's SDK or else from the game's own server, and answers whether
// the law lets the player pay. The scene mediator acts on the answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct MetaResponse;

class BVRealNameHelper {
public:
    // The birthday is a Unix time, or BVGameModel::kNoBirthday.
    using Callback = std::function<void(const MetaResponse& result, std::int64_t birthday)>;

    // The codes of a result that is not ok.
    enum Failure : int {
        kChannelCannotVerify = -2,
        kSdkFailure = -1,
        kTryAgain = 2,
        kNotVerified = 4,
        kBadIdNumber = 10,
        kNameNotChinese = 133,
        kAnswerDelayed = 146,
    };

    static constexpr const char* kNoConnectionNotice = "实名认证信息查询失败, 请检查网络状况";

    BVRealNameHelper() = delete;

    // A query that the SDK cannot be asked, or answers unreadably, gets no result; a verification gets a failure.
    static void queryBirthday(Callback callback);
    static void realNameIdentify(Callback callback);

    // A BVGameModel::PaymentAnswer.
    static int askForPayment(int yuan);

    // What the player last typed, for the game's own server.
    static inline std::string pendingRealName;
    static inline std::string pendingIdNumber;
};
