/*
 * Runs the loading screen: it puts up pictures and a walking figure, then uses a repeating timer
 * to load sprite sheets and finally switches to the cover. Spreading the sheets over ticks lets
 * frames be drawn in between, so the walk can go on. The progress is a single counter, which also
 * tells when to leave. A separate splash scene shows an icon briefly and then starts the loading
 * screen.
 */
#include "ui/UILoading.h"

#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/ThinkingDataBridge.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/Settings.h"
#include "engine/render/Animation.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "features/BVTimeModel.h"
#include "ui/UICover.h"

using namespace stage;

namespace {

constexpr const char* kFullSheets[] = {
    "sceneobj1.plist",  "sceneobj2.plist",  "sceneobj3.plist",  "sceneobj4.plist",  "hostipal_0.plist",
    "hostipal_1.plist", "hostipal_2.plist", "hostipal_3.plist", "hostipal_4.plist", "roles1.plist",
    "roles2.plist",     "roles3.plist",     "roles4.plist",     "roles5.plist",     "Cover.plist",
    "UI.plist",         "UI2.plist",        "UI3.plist",
};
// Stands in for the full list when the Bridge asks for lower frames: the five hostipal sheets give
// way to four hostipal_lower ones, which makes 17 sheets instead of 18.
constexpr const char* kReducedSheets[] = {
    "sceneobj1.plist",
    "sceneobj2.plist",
    "sceneobj3.plist",
    "sceneobj4.plist",
    "hostipal_lower_0.plist",
    "hostipal_lower_1.plist",
    "hostipal_lower_2.plist",
    "hostipal_lower_3.plist",
    "roles1.plist",
    "roles2.plist",
    "roles3.plist",
    "roles4.plist",
    "roles5.plist",
    "Cover.plist",
    "UI.plist",
    "UI2.plist",
    "UI3.plist",
};

constexpr double kLoadingSeconds = 5;
constexpr float kWalkSeconds = 5.2f;
constexpr float kSplashSeconds = 1.5f;

// No sheet is loaded yet, so these screens take their pictures from files.
Sprite* addPicture(Node* parent, const std::string& file, Vec2 position, Vec2 anchor, float scale = 1) {
    Sprite* picture = Sprite::fromFile(file);
    picture->setAnchor(anchor);
    picture->setPosition(position);
    picture->setScale(scale);
    parent->addChild(picture);
    return picture;
}

void scaleToScreenWidth(Sprite* picture, float share) {
    // A picture without width keeps its scale, which avoids a division by zero. For a share of
    // 0.8, a screen 640 wide and a picture 1024 wide, the scale is 0.5.
    if (picture->size().width > 0) picture->setScale(share * visibleSize().width / picture->size().width);
}

void reportOpening() {
    // The flag must be read before it is overwritten. With nothing stored the default makes this
    // the first opening; later ones find the stored false.
    const bool isFirstOpen = settings().getBool("isFirstOpen", true);
    settings().set("isFirstOpen", false);
    ThinkingDataBridge::logUserEvent("app_on_active", {{"first_active", isFirstOpen}});
}

}  // namespace

bool UILoading::init() {
    BVTimeModel::getInstance();
    reportOpening();

    Sprite* background = addPicture(this, "launchBG.png", {}, anchor::kBottomLeft);
    // Only the height is fitted. The width follows in proportion from the left edge and may end
    // short of the screen's right side or beyond it.
    if (background->size().height > 0) background->setScale(visibleSize().height / background->size().height);
    addLogos();
    addStatement();
    addWalker();

    using Sheets = std::span<const char* const>;
    // Both lists are static arrays, so the span captured by the timer stays valid for as long as
    // the ticks go on.
    const Sheets sheets = Bridge::needLowerFrames() ? Sheets(kReducedSheets) : Sheets(kFullSheets);
    const int count = static_cast<int>(sheets.size());
    // The interval shares five seconds among the sheets, about 0.28 s each for 18. Loading them
    // all takes 18 runs of the callback, and the scene changes on the 19th.
    scheduler().schedule(this, "UTLoadingResources",
                         {.interval = static_cast<float>(kLoadingSeconds / count), .repeat = count},
                         [this, sheets] { loadNextSheet(sheets); });
    return true;
}

void UILoading::addLogos() {
    const Vec2 centre = visibleSize().centre();
    if (Bridge::getFlavor() == "ironvale") {
        // The two logos are anchored on their facing sides, 20 to either side of the centre, so
        // the gap stays 40 whatever their widths.
        addPicture(this, "zenvoro_black_logo.png", centre + Vec2{20, 30}, anchor::kLeft, 0.45f);
        addPicture(this, "studioLogo.png", centre + Vec2{-20, 30}, anchor::kRight, 0.6f);
    } else {
        addPicture(this, "zenvoro_black_logo.png", centre + Vec2{0, 80}, anchor::kCentre, 0.8f);
    }
}

void UILoading::addStatement() {
    Sprite* statement = addPicture(this, "statement.png", {visibleSize().width / 2, 10}, anchor::kBottom);
    if (statement->texture()) statement->texture()->setFilter(Texture::Filter::nearest);
    scaleToScreenWidth(statement, 0.8f);
    statement->setVisible(UTLanguage::isZH());
}

void UILoading::addWalker() {
    // The count must match the numbered files: seller_0 to seller_6, or tvman_0 to tvman_5.
    const auto [prefix, frameCount] = randomInt(0, 1) == 1 ? std::pair{"seller_", 7} : std::pair{"tvman_", 6};
    auto* walk = make<Animation>(1.f / 12);
    for (int i = 0; i < frameCount; ++i) walk->addFrame(SpriteFrame::fromFile(stage::format("%s%d.png", prefix, i)));

    // Higher in Chinese, to clear the statement.
    const float y = UTLanguage::isZH() ? 210 : 150;
    Sprite* walker = addPicture(this, stage::format("%s0.png", prefix), {-100, y}, anchor::kCentre);
    // Mirrors the figure. This has to follow addPicture, which sets the scale on both axes.
    walker->setScaleX(-1);
    walker->run(act::forever(act::animate(walk)));
    // Runs alongside the endless frame animation, which would never stop by itself; the call at
    // the end of the walk stops both.
    walker->run(act::sequence(
        {act::moveTo(kWalkSeconds, {visibleSize().width + 50, y}), act::call([walker] { walker->stopAllActions(); })}));
}

void UILoading::loadNextSheet(std::span<const char* const> sheets) {
    // The counter moves on with each load. Once it equals the list's length, the next run falls
    // through to the scene change.
    if (loadedSheets_ < sheets.size()) {
        SpriteFrame::loadSheet(sheets[loadedSheets_++]);
        return;
    }
    auto* scene = make<Scene>();
    scene->addChild(make_auto<UICover>());
    director().replaceScene(scene);
}

bool UITolm::init() {
    scaleToScreenWidth(addPicture(this, "TolmIcon.png", visibleSize().centre(), anchor::kCentre), 0.625f);
    // The negative order puts the white layer behind the icon, although it is added later.
    addChild(make<ColorLayer>(color::kWhite), -10);
    scheduleOnce("TolmDELAY", kSplashSeconds, [] { director().replaceScene(make_auto<UILoading>()); });
    return true;
}
