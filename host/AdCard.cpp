#include "host/AdCard.h"

#include <cmath>
#include <limits>

#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"
#include "host/HostText.h"

namespace host {
namespace {

constexpr stage::Color kBackground{30, 44, 40};

}  // namespace

void AdCard::show(std::function<void(bool)> onEnd) {
    stage::Scene* scene = stage::director().runningScene();
    if (!scene) return onEnd(false);
    scene->addChild(stage::make<AdCard>(std::move(onEnd)), std::numeric_limits<int>::max());
}

AdCard::AdCard(std::function<void(bool)> onEnd) : ColorLayer(kBackground), onEnd_(std::move(onEnd)) {
    addLine(hostText(kAdvertisement), 56, 120)->setBold();
    countdown_ = addLine("", 96, 0);
    addLine(hostText(kSkipWithoutReward), 26, -120);
    showSecondsLeft();

    stage::listenToTouch(this, {.began = [](stage::Touch&) { return true; }, .swallows = true});
    const auto onKey = [this](int key) {
        if (key == stage::kKeyBack) skip();
    };
    // The card hears the key first wherever it plays, and at the first half of the stroke, so that nothing the game
    // does in between (a panel that opens, a scene that is replaced) can keep the stroke from it.
    stage::listenToKeys(this, {.pressed = onKey, .released = onKey, .swallows = true});
    setUpdating(true);
}

void AdCard::skip() {
    skipped_ = true;
    removeFromParent();
}

void AdCard::update(float seconds) {
    // Turbo speeds the game up, but not a video.
    secondsLeft_ -= seconds / stage::scheduler().timeScale();
    if (skipped_) return;
    if (secondsLeft_ <= 0) return removeFromParent();
    showSecondsLeft();
}

void AdCard::onExit() {
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd(!skipped_ && secondsLeft_ <= 0);
}

stage::Label* AdCard::addLine(const std::string& text, float fontSize, float offsetY) {
    auto* label = stage::make<stage::Label>(text, fontSize);
    label->setPosition(size().centre() + stage::Vec2(0, offsetY));
    addChild(label);
    return label;
}

void AdCard::showSecondsLeft() {
    countdown_->setText(std::to_string(static_cast<int>(std::ceil(secondsLeft_))));
}

}  // namespace host
