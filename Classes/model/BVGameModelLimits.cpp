// The mainland-China rules for players without a verified name and for minors: play time, curfew and spending.
// The law's notices are shown in its own language, whatever the game's is.

#include <cstdlib>
#include <tuple>

#include "core/Bridge.h"
#include "core/Events.h"
#include "core/events/AccountEvents.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "model/BVGameModel.h"
#include "model/ModelSupport.h"
#include "ui/UIMain.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"

namespace {

// Decides whether a player may go on playing or spending, from the birthday kept under
// ext::kRealName and the counters kept under ext::kPlayLimits. checkIfHitPlayTimeLimit adds one
// second per call, so its caller sets the pace. It first moves expired windows on, then counts for
// a guest or a minor, and locks the game behind a notice once a limit is passed. askForPayment
// reads the same birthday and the month's total but books nothing. The total relies on the
// play-time check to be reset when the month changes.
constexpr const char* kBirthday = "PLAYER_BIRTH_DAY";
constexpr const char* kRewardReleased = "isReleasedRealNameReward";
constexpr const char* kNotRealNamed = "UserNotRealNamed";
constexpr const char* kPaid = "PAYMENT_VALUE";
constexpr const char* kPaidMonth = "PAYMENT_MONTH";

constexpr int kRulesStart = 1577721600;  // 2019-12-31 00:00 in UTC+8
constexpr int kGuestSeconds = 3600;
constexpr int kMinorSeconds = 5400;
constexpr int kCurfewEndHour = 8;
constexpr int kCurfewStartHour = 22;

// Lies below the other age limits, so it has to be ruled out before an age is compared with them.
constexpr int kUnknownAge = -1;
constexpr int kYoungestPayingAge = 8;
constexpr int kOlderMinorAge = 16;
constexpr int kAdultAge = 18;

struct SpendingLimit {
    int perPurchase;
    int perMonth;
};
constexpr SpendingLimit kYoungerMinorLimit{50, 200};
constexpr SpendingLimit kOlderMinorLimit{100, 400};

// A stretch of time in which seconds of play are counted.
struct Window {
    // Key of the moment the window ends; a stored 0 means that no window has been opened yet.
    const char* endKey;
    const char* playedKey;
    int length;
};
// The window lasts 15 days although its counter's key says weekly; the key is what saves hold.
constexpr Window kGuestWindow{"RNGSP_HALF_MONTH", "WEEKLY_GAME_LENGTH", 15 * kSecondsPerDay};
constexpr Window kMinorWindow{"RNGSP_DAY", "DAILY_GAME_LENGTH", kSecondsPerDay};

// The hour and the 15 days are written out in the text, so it has to change together with
// kGuestSeconds and kGuestWindow.
constexpr const char* kGuestNotice =
    "根据国家法律规定，未认证的用户每15天只能体验游戏1小时。请您进行实名认证后继续享受游戏，否则游戏将自动退出。";
// Takes five integers in the order year, month, day, hour, minute. The 1.5 hours in the text are
// kMinorSeconds.
constexpr const char* kDailyNotice =
    "根据国家法律规定，您的今日游戏时长已经达到1.5小时，游戏将自动退出。"
    "您在%d年%d月%d日%d时%d分后即可回来继续经营餐厅。请注意劳逸结合，享受健康生活。";
constexpr const char* kCurfewNotice =
    "根据国家法律规定，当前为宵禁时间，游戏将自动退出。"
    "您在明早8点后即可回来继续经营餐厅。请注意劳逸结合，享受健康生活";

// Steps an expired window on by whole lengths, so its end keeps its time of day however long the
// player was away. With a length of 86400, an end of 1000 and now at 91000, the remainder is 3600
// and the new end is 173800, two lengths after the old one. An unset end becomes now, and the
// first full window opens on the next later call. Returns true if the counters changed; saving
// them is left to the caller.
bool moveWindowOn(BVExtVO& counters, const Window& window, std::int64_t now) {
    const std::int64_t end = counters.getValFor(window.endKey);
    if (end != 0 && end >= now) return false;
    counters.setValFor(window.endKey, end == 0 ? now : now - (now - end) % window.length + window.length);
    counters.setValFor(window.playedKey, 0);
    return true;
}

void stopChecker() {
    if (BVSceneMediator::instance) BVSceneMediator::instance->stopPlayTimeLimitChecker();
}

void lockGame(const std::string& notice, std::function<void(bool)> onAnswer) {
    UIMain* hud = UIMain::getInstance();
    hud->popAllPanels();
    hud->hideSideBars();
    BVScene::getInstance()->hideRestaurant();
    hud->showConfirmLocked(notice, std::move(onAnswer));
    stopChecker();
}

// Ends the game whatever the answer; the parameter is there to fit lockGame's callback.
void quitGame(bool /*confirmed*/) {
    stage::director().end();
}

void verifyOrQuit(bool confirmed) {
    if (!confirmed) return quitGame(confirmed);
    if (BVSceneMediator::instance) BVSceneMediator::instance->showRealNameVerifyPanel();
    stopChecker();
}

}  // namespace

bool BVGameModel::isOpeningRealNameLimit() {
    return gameTime() >= kRulesStart && Bridge::needDoPlayTimeLimit();
}

bool BVGameModel::isSaveContainsRealNameId() {
    return getSaveRealNameBirthDay() != kNoBirthday;
}

std::int64_t BVGameModel::getSaveRealNameBirthDay() {
    return getExtValue(ext::kRealName, kBirthday, kNoBirthday);
}

// Hides the verification button whatever value is stored, so use cleanLocalRealNameInfo to forget
// a birthday.
void BVGameModel::setSaveRealNameBirthDay(std::int64_t birthday) {
    UIMain::getInstance()->setRealNameBtnShow(false);
    setExtValue(ext::kRealName, kBirthday, birthday);
}

// Leaves the reward flag alone, so verifying again does not make the reward look unclaimed.
void BVGameModel::cleanLocalRealNameInfo() {
    setExtValue(ext::kRealName, kBirthday, kNoBirthday);
}

// Counts a year only once the birthday has come: born on 20 May 2010, a player is 13 on 19 May
// 2024 and 14 the day after.
int BVGameModel::getAge() {
    if (!isSaveContainsRealNameId()) return kUnknownAge;
    const std::tm born = localCalendar(getSaveRealNameBirthDay());
    const std::tm today = localCalendar(gameTime());
    const bool beforeBirthday = std::tie(today.tm_mon, today.tm_mday) < std::tie(born.tm_mon, born.tm_mday);
    return today.tm_year - born.tm_year - (beforeBirthday ? 1 : 0);
}

bool BVGameModel::isReleasedRealNameReward() {
    return getExtValue(ext::kRealName, kRewardReleased) == 1;
}

void BVGameModel::releasedRealNameReward() {
    setExtValue(ext::kRealName, kRewardReleased, 1);
}

bool BVGameModel::isNotRealNamedInBegining() {
    return getExtValue(ext::kRealName, kNotRealNamed) == 1;
}

void BVGameModel::setNotRealNamed() {
    setExtValue(ext::kRealName, kNotRealNamed, 1);
}

void BVGameModel::checkIfNeedRefreshTimeStartPoints() {
    BVExtVO* counters = getExtData(ext::kPlayLimits);
    const std::int64_t now = gameTime();
    bool changed = moveWindowOn(*counters, kGuestWindow, now);
    // The |= still runs the call when the first window has moved; a short-circuiting || would skip
    // it.
    changed |= moveWindowOn(*counters, kMinorWindow, now);

    if (const int month = localCalendar(now).tm_mon; month != counters->getValFor(kPaidMonth)) {
        counters->setValFor(kPaidMonth, month);
        counters->setValFor(kPaid, 0);
        changed = true;
    }
    // Saved once for all three counters, and not at all in a second that changed none.
    if (changed) modifyExtData(counters);
}

void BVGameModel::checkIfHitPlayTimeLimit() {
    // Comes before the test of whether the rules apply, because askForPayment needs the month's
    // reset either way.
    checkIfNeedRefreshTimeStartPoints();
    if (!isOpeningRealNameLimit()) return;
    if (const int age = getAge(); age == kUnknownAge) {
        countGuestSecond();
    } else if (age < kAdultAge) {
        countMinorSecond();
    }
}

void BVGameModel::countGuestSecond() {
    const int played = getWeeklyPlayTime();
    emit(N_MODEL_REAL_TIME_UPDATE, kGuestSeconds - played);
    // Compares the time before this second: at 3600 play goes on with 0 seconds shown as left, at
    // 3601 the game locks. The second is counted even then, so a restart within the window locks
    // again at its first check.
    if (played > kGuestSeconds) {
        hit15Days_ = true;
        lockGame(kGuestNotice, verifyOrQuit);
    }
    setWeeklyPlayTime(played + 1);
}

void BVGameModel::countMinorSecond() {
    const int hour = localCalendar(gameTime()).tm_hour;
    // The closed hours run over midnight, hence the "or": 22, 23 and 0 to 7. They are tested
    // before the daily limit, and seconds within them are not counted.
    if (hour < kCurfewEndHour || hour >= kCurfewStartHour) {
        lockGame(kCurfewNotice, quitGame);
    } else if (getDailyPlayTime() > kMinorSeconds) {
        const std::tm end = localCalendar(getExtValue(ext::kPlayLimits, kMinorWindow.endKey));
        lockGame(stage::format(kDailyNotice, end.tm_year + 1900, end.tm_mon + 1, end.tm_mday, end.tm_hour, end.tm_min),
                 quitGame);
    } else {
        setDailyPlayTime(getDailyPlayTime() + 1);
    }
}

int BVGameModel::getDailyPlayTime() {
    return saturated(getExtValue(ext::kPlayLimits, kMinorWindow.playedKey));
}

void BVGameModel::setDailyPlayTime(int seconds) {
    setExtValue(ext::kPlayLimits, kMinorWindow.playedKey, seconds);
}

int BVGameModel::getWeeklyPlayTime() {
    return saturated(getExtValue(ext::kPlayLimits, kGuestWindow.playedKey));
}

void BVGameModel::setWeeklyPlayTime(int seconds) {
    setExtValue(ext::kPlayLimits, kGuestWindow.playedKey, seconds);
}

int BVGameModel::getPaymentValue() {
    return saturated(getExtValue(ext::kPlayLimits, kPaid));
}

void BVGameModel::setPaymentValue(int yuan) {
    setExtValue(ext::kPlayLimits, kPaid, yuan);
}

// Needed after a purchase, since askForPayment does not add the amount itself.
void BVGameModel::addPaymentValue(int yuan) {
    addExtValue(ext::kPlayLimits, kPaid, yuan);
}

// Asks for the birthday first, since an unknown age of -1 would otherwise be answered as too
// young. At 15 the limits are 50 and 200, at 16 they are 100 and 400. Reaching a limit exactly is
// still allowed: with 200 already paid, a 15-year-old may spend another 50, and after that the
// month is closed.
BVGameModel::PaymentAnswer BVGameModel::askForPayment(int yuan) {
    if (!isSaveContainsRealNameId()) return kPaymentNeedsRealName;
    const int age = getAge();
    if (age < kYoungestPayingAge) return kPaymentTooYoung;
    if (age >= kAdultAge) return kPaymentAllowed;

    const SpendingLimit& limit = age < kOlderMinorAge ? kYoungerMinorLimit : kOlderMinorLimit;
    // The month's total is taken before this purchase, so the purchase that crosses the limit is allowed.
    if (getPaymentValue() > limit.perMonth) return kPaymentOverMonthlyLimit;
    return yuan > limit.perPurchase ? kPaymentOverSingleLimit : kPaymentAllowed;
}
