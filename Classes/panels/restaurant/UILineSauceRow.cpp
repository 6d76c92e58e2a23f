/*
 * Draws the sauce places of a line and turns taps on them into changes of the line's sauces. The
 * places are built once, while setUpSauceUsage clears and redraws their contents from the model at
 * the start, after an unlock and on N_MODEL_WAREHOUSE_DATA_CHANGED. Adding or removing a sauce
 * changes the model and saves it without drawing anything here, so the row relies on that event to
 * show the result.
 */
#include "panels/restaurant/UILineSauceRow.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/RestaurantEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"
#include "panels/restaurant/UIUnlockPanel.h"
#include "panels/restaurant/UIWareHousePanel.h"
#include "ui/UIHints.h"
#include "ui/UIMain.h"
#include "ui/UIStack.h"
#include "world/UISyncScene.h"

using namespace stage;

namespace {

constexpr float kPlaceSide = 100;

Rect areaOfPlace(std::size_t place) {
    // Places are 120 apart and 100 wide, which leaves gaps of 20: place 0 spans x from -286 to
    // -186 and place 4 from 194 to 294. The y given is the lower edge, -445, so the upper edge
    // lies at -345.
    return {-286 + 120.f * place, -345 - kPlaceSide, kPlaceSide, kPlaceSide};
}

}  // namespace

bool UILineSauceRow::init(BVLineVO* line) {
    line_ = line;
    // Has to come first: the tutorial hint hangs its marks on places_[0], and setUpSauceUsage
    // draws into contents_, both of which are made here.
    setUpSauceFrame();
    showTutorialHint();
    setUpSauceUsage();
    listeners_.on(N_MODEL_WAREHOUSE_DATA_CHANGED, this, &UILineSauceRow::setUpSauceUsage);
    return true;
}

void UILineSauceRow::setUpSauceFrame() {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const Rect area = areaOfPlace(i);
        places_[i] = ui::hang(this, make_auto<UIStack>(), {area.x, area.maxY()});
        places_[i]->setSize(area.size());
        places_[i]->setCallBacks([this, i] { onPlaceClick(i); }, [this] { onLockClick(); });
    }
    // A group of its own lets a redraw throw the contents away without touching the places and
    // their callbacks.
    contents_ = ui::addGroup(this);
}

void UILineSauceRow::showTutorialHint() {
    UISyncScene::getInstance()->hideGuideSquare();
    auto* guide = BVNewbeGuide::getInstance();
    if (!guide->isGuided("sauce2") || !guide->shouldGuide("sauce3")) return;
    // The step counts as done as soon as its marks are shown, not when the player taps, so the
    // next row that opens does not show them again.
    guide->setGuided("sauce3");

    // A place has no size of its own, so the marks would both sit on its top-left corner.
    const auto shift = [](Node* mark, Vec2 offset) { mark->setPosition(mark->position() + offset); };
    shift(UIIconBubbleHelper::castTo(places_[0]), {100, 0});
    shift(UIHandHelper::castTo(places_[0]), {50, -80});
}

void UILineSauceRow::setUpSauceUsage() {
    auto* model = BVGameModel::getInstance();
    const std::size_t unlocked = model->getUnlockedStackNumByLineX(line_->lineX);
    contents_->removeAllChildren();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        // With 2 places unlocked, 0 and 1 are open and 2 to 4 are locked and drawn without
        // contents. An open place beyond the line's sauces gets a plus, and one whose stack the
        // warehouse does not find stays blank.
        places_[i]->setLocked(i >= unlocked);
        if (i >= unlocked) continue;
        if (i >= line_->sauces.size()) {
            ui::addSprite(contents_, {.frame = "plus", .at = areaOfPlace(i).centre()});
        } else if (const SauceStackVO* stack = model->wareHouse.stackById(line_->sauces[i])) {
            addSauce(*stack, areaOfPlace(i));
        }
    }
}

void UILineSauceRow::addSauce(const SauceStackVO& stack, const Rect& place) {
    std::string frame = stack.foodResID + "_x2";
    // A missing picture is reported and replaced by the empty frame, so the place still shows its
    // count.
    if (!BVResUtil::hasRes(frame)) {
        BVNetworkService::getInstance()->logErrorToBackEnd("missing resources during sauce creation: " + frame);
        frame = BVResUtil::getEmptyFrame();
    }
    ui::addSprite(contents_, {.frame = frame, .at = place.centre()});
    ui::addLabel(contents_, {.text = std::to_string(stack.count),
                             .type = BVLabel::NUMBER_FONT,
                             .box = {place.maxX() - 5, place.y + 3, 40, 24},
                             .align = HAlign::right,
                             .anchor = anchor::kBottomRight});
}

void UILineSauceRow::onLockClick() {
    const int price = BVGameModel::getInstance()->getUnlockStackCost(line_->lineX);
    // The dialog calls back later, when the row may be gone, hence whileAlive around a callback
    // that uses this.
    const auto unlock = whileAlive(this, [this] {
        BVGameModel::getInstance()->unlockOneMoreStackByLineX(line_->lineX);
        setUpSauceUsage();
    });
    auto* dialog = UIUnlockPanel::forOneMorePlace(price, tr("产线槽位解锁描述"), unlock);
    UIMain::getInstance()->showPanelOnStack(dialog);
}

void UILineSauceRow::onPlaceClick(std::size_t place) {
    // The marks hang on the first place, but a tap on any open place takes them away.
    setTutorialMarks(places_[0], false);
    // The line's sauces fill the places from the left without gaps: with three of them, places 0
    // to 2 ask about removal and an open place 3 or 4 leads to the warehouse.
    if (place < line_->sauces.size()) return onRemoveSauceButton(line_->sauces[place]);
    onAddSauceButton();
}

void UILineSauceRow::onAddSauceButton() {
    auto* wareHouse = make_auto<UIWareHousePanel>();
    wareHouse->setDisableList(line_->sauces);
    wareHouse->setVO(&BVGameModel::getInstance()->wareHouse);
    wareHouse->enableClickEvent(whileAlive(this, &UILineSauceRow::onClickSauce));
    UIMain::getInstance()->showPanelOnStack(wareHouse);
}

void UILineSauceRow::onClickSauce(int uniqueId) {
    // Keeps a sauce from being put on the line twice. The warehouse panel got its disable list
    // when it opened, while this test looks at the line as it is at the tap.
    if (std::ranges::count(line_->sauces, uniqueId) > 0) return;
    auto* model = BVGameModel::getInstance();
    model->putSauceOnLine(uniqueId, line_->lineX);
    model->saveLineSauces();
}

// By id, because the stack may run out, and the others move up, while the player makes up their mind.
void UILineSauceRow::onRemoveSauceButton(int uniqueId) {
    // Captures the id and lineX by value and leaves this out, so the answer can be carried out
    // even if the row has gone in the meantime.
    UIMain::getInstance()->showConfirm(tr("移除酱料确认"), [uniqueId, lineX = line_->lineX](bool confirmed) {
        if (!confirmed) return;
        auto* model = BVGameModel::getInstance();
        model->removeSauceFromLine(uniqueId, lineX);
        model->saveLineSauces();
    });
}
