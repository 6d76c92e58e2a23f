/*
 * Counts the model's customers by kind and level, then lays out one row for each kind that occurs.
 * The refresh empties the list before it fills it, so it can be repeated whenever the customers
 * change. A kind without a single customer gets no row.
 */
#include "ui/UICustomerInfoView.h"

#include "BVResUtil.h"
#include "model/BVGameModel.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr int kLevels = 5;
constexpr float kListWidth = 1280;
constexpr float kRowPitch = 100;
constexpr float kTopMargin = 30;
constexpr int kRowOpacity = 175;
constexpr Color kAbsent{98, 98, 98};

}  // namespace

bool UICustomerInfoView::init() {
    setBounces(true);
    refreshDataContent();
    return true;
}

void UICustomerInfoView::refreshDataContent() {
    std::map<int, std::map<int, int>> counts;
    for (const BVCustomerVO* customer : BVGameModel::getInstance()->getAllCustomerInfo()) {
        ++counts[kindOf(customer->detailedId)][levelOf(customer->detailedId)];
    }

    inner()->removeAllChildren();
    float y = 0;
    // The map runs in ascending order and y grows upwards, so the lowest kind ends up in the
    // bottom row.
    for (const auto& [kind, countsByLevel] : counts) {
        addRow(kind, countsByLevel, y);
        y += kRowPitch;
    }
    // The height follows the number of rows: three rows give 3 * 100 + 30 = 330.
    setInnerSize({kListWidth, y + kTopMargin});
}

void UICustomerInfoView::addRow(int kind, const std::map<int, int>& countsByLevel, float y) {
    const BVGameModel* model = BVGameModel::getInstance();
    ui::addFrame(this, {.frame = "mainframe_2", .box = {173, y + 60, 250, 90}, .anchor = anchor::kCentre})
        ->setOpacity(kRowOpacity);

    for (int level = 1; level <= kLevels; ++level) {
        const BVDetailedCustomerVO* detailed = model->tables.customerKind(kind, level);
        // A level missing from the tables leaves a hole. The others keep their columns, since x
        // depends on the level alone: 88 for level 1, 288 for level 5.
        if (!detailed) continue;
        const float x = 88 + 50 * (level - 1);
        Sprite* body = ui::addSprite(this, {.frame = BVResUtil::getBodyInitFrameName(detailed->resId),
                                            .at = {x - 15, y + 30},
                                            .anchor = anchor::kBottom});
        if (const auto count = countsByLevel.find(level); count != countsByLevel.end()) {
            ui::addLabel(this, {.text = std::to_string(count->second),
                                .type = BVLabel::NUMBER_FONT,
                                .box = {x, y + 35, 50, 15},
                                .anchor = anchor::kTop});
        } else {
            // Nobody of this level is present: grey if it has been unlocked, black if not.
            body->setColor(model->hasCustomerUnlocked(detailed->id) ? kAbsent : color::kBlack);
        }
    }
}
