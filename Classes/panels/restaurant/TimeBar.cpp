/*
 * Lays a caption and a time label over a progress bar and wires a countdown to the label, handing
 * bar and countdown back for the owner to drive.
 */
#include "panels/restaurant/TimeBar.h"

#include "core/Lifetime.h"
#include "core/Palette.h"
#include "ui/BVProgressBar.h"
#include "ui/Layout.h"
#include "ui/UICommonProgressBar.h"

using namespace stage;

namespace {

constexpr float kTextInset = 8;
constexpr float kTextHeight = 30;
constexpr float kTimeWidth = 96;

}  // namespace

TimeBar addTimeBar(Node* parent, const Rect& box, std::string_view captionKey, bool useFirstFill) {
    auto* bar = make_auto<BVProgressBar>(box.origin(), box.size(), parent, useFirstFill);

    // Centres the texts in the box's height. With y running upwards, a box at y -379 that is 46
    // high puts them 8 lower, at -387.
    const float textY = box.y - (box.height - kTextHeight) / 2;
    const float timeX = box.maxX() - kTextInset - kTimeWidth;
    ui::addLabel(parent, {.key = captionKey,
                          .box = {box.x + kTextInset, textY, timeX - box.x - 2 * kTextInset, kTextHeight},
                          .align = HAlign::left});
    Label* time = ui::addLabel(parent, {.box = {timeX, textY, kTimeWidth, kTextHeight},
                                        .align = HAlign::right,
                                        .color = palette::kWarning,
                                        .bold = true});
    // The fill comes to lie under it.
    time->setOutline(color::kBlack, 2);

    auto* countdown = make_auto<UICommonProgressBar>();
    // The callback keeps a bare pointer to the label, so the label has to live as long as the
    // countdown can send text.
    countdown->onText = [time](const std::string& text) { time->setText(text); };
    parent->addChild(countdown);
    return {bar, countdown};
}
