/*
 * Shows the loading screen of the board game and loads its sheets one at a time, so that the bar
 * can move between them. init() keeps the game's arguments and starts a timer; each tick() may
 * load a sheet and then moves the bar, and the last one hands the arguments to the new scene.
 * Music is paused from init() until that scene has been passed to the director.
 */
#include "boardgame/BVMPGLoading.h"

#include "boardgame/BVMonopolyGame.h"
#include "boardgame/BoardViews.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/render/ClipNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace stage;

namespace {

constexpr int kTicks = 100;
// The number of sheets must divide kTicks evenly. Four sheets load at ticks 0, 25, 50 and 75, but
// three would give 33 ticks each, and tick 99 would then reach for a fourth.
constexpr int kTicksPerSheet = kTicks / std::size(board::kSheets);
// With 100 ticks the trip takes at least 5 s.
constexpr float kTickSeconds = 0.05f;
// The restaurant's largest sheet, out of sight for the whole trip, makes room for the board's.
constexpr const char* kMachineSheet = "sceneobj1.plist";

// File ending and path of the bar picture, which differ by language; start is its position at 0
// and end at 1.
struct BarLook {
    const char* suffix;
    Vec2 start;
    Vec2 end;
};
constexpr BarLook kEnglishBar{"_en.png", {0, 0}, {781, -504}};
constexpr BarLook kChineseBar{"_cn.png", {0, -300}, {-100, -200}};

template <class T>
T* byCorner(T* node) {
    node->setAnchor(anchor::kBottomLeft);
    return node;
}

}  // namespace

bool BVMPGLoading::init(int level, int startCash, int customerCount, int customerCapacity) {
    audio::pauseMusic();
    level_ = level;
    startCash_ = startCash;
    customerCount_ = customerCount;
    customerCapacity_ = customerCapacity;
    addBackdrops();
    // One run and 99 repeats make the 100 ticks that tick() counts to. The bar is created after
    // this, but before the first tick needs it.
    scheduler().schedule(this, "MPGLoadingResources", {.interval = kTickSeconds, .repeat = kTicks - 1},
                         [this] { tick(); });
    initLoadingBar(!UTLanguage::isZH());
    return true;
}

// Scales each picture to the height of the screen, so its width follows from its own proportions.
// The middle layer stands 50 to the right.
void BVMPGLoading::addBackdrops() {
    const Size screen = visibleSize();
    for (int layer = 1; layer <= 3; ++layer) {
        Sprite* picture = board::addSharpPicture(this, format("mpg_loading_l%d.png", layer),
                                                 screen.centre() + Vec2{layer == 2 ? 50 : 0, 0});
        picture->setScale(screen.height / picture->size().height);
    }
}

// The bar picture slides behind a stencil as large as the cover, so only the part within the
// stencil's shape is seen. bar_ must be set before setLoadingPercentage() is called.
void BVMPGLoading::initLoadingBar(bool english) {
    const std::string suffix = (english ? kEnglishBar : kChineseBar).suffix;
    Sprite* cover = Sprite::fromFile("loading_cover" + suffix);
    cover->setAnchor(anchor::kLeft);
    cover->setPosition({50, visibleSize().height - 90});
    cover->setScale(0.85f);
    addChild(cover);

    NineSlice* stencil = byCorner(NineSlice::fromFile("loading_mask" + suffix));
    stencil->setSize(cover->size());
    stencil->setY(-1);
    auto* letters = make<ClipNode>(stencil, 0.f);
    cover->addChild(letters, 10);
    bar_ = byCorner(Sprite::fromFile("loading_bg" + suffix));
    letters->addChild(bar_);
    setLoadingPercentage(0, english);
    if (english) cover->addChild(byCorner(Sprite::fromFile("loading_mask" + suffix)), 5);
}

// Moves in a straight line from start to end: the English bar at 0.5 stands at (390.5, -252).
void BVMPGLoading::setLoadingPercentage(float fraction, bool english) {
    const BarLook& look = english ? kEnglishBar : kChineseBar;
    bar_->setPosition(look.start + (look.end - look.start) * fraction);
}

void BVMPGLoading::tick() {
    // Frees the memory before the first new sheet is loaded, not after.
    if (ticks_ == 0) SpriteFrame::evictSheet(kMachineSheet);
    if (ticks_ % kTicksPerSheet == 0) {
        const char* sheet = board::kSheets[ticks_ / kTicksPerSheet];
        stage::log("BVMonopolyGame => %s", sheet);
        SpriteFrame::loadSheet(sheet);
    }
    // Counts up first, so the bar shows 1% after the first tick and is full on the hundredth, just
    // before the scene changes.
    setLoadingPercentage(static_cast<float>(++ticks_) / kTicks, !UTLanguage::isZH());
    if (ticks_ < kTicks) return;
    onLoadFinished();
    logLine("BVMonopolyGame => loadingFinished");
}

// Runs after the last sheet is in, as the frames to sharpen are looked up by name.
void BVMPGLoading::onLoadFinished() {
    for (const char* frame : {"advence_cus_icon", "dice_0"}) board::sharpen(SpriteFrame::named(frame));
    director().replaceScene(make_auto<BVMonopolyGame>(level_, startCash_, customerCount_, customerCapacity_));
    audio::resumeMusic();
}
