/*
 * Lists the levels of one recruit's kind in a scrolled column. setCustomerVO collects the records
 * from the game's tables and hands them to a shelf, whose factory makes a row from each record
 * together with the candidate. A row takes the level's foods, meals and prices from the record,
 * and the tip and VIP type from the candidate. Levels the player has not unlocked appear as black
 * shapes, but their figures are still shown.
 */
#include "panels/restaurant/UICustomerSpecPanel.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/widgets/ScrollView.h"
#include "model/BVGameModel.h"
#include "model/rule.h"
#include "panels/restaurant/CustomerViews.h"
#include "panels/restaurant/FoodPictures.h"
#include "ui/UIShelf.h"

using namespace stage;

namespace {

// The size of a food icon at scale 1; dividing the slot's side by it makes the icon fill the slot.
constexpr float kFoodIconSide = 45;

class UICustomerSpecLi : public Node {
public:
    bool init(const BVDetailedCustomerVO& level, const BVCustomerResVO& candidate) {
        const BVGameModel& model = *BVGameModel::getInstance();
        ui::addFrame(this, {.box = {0, 0, 624, 162}});
        ui::addSprite(this, {.frame = "partingline", .at = {377, -82}})->setScaleX(462);
        // The first level counts as known even if it has not been unlocked, so at least one row
        // shows its body in colour.
        addBody(level, candidate.vipType, level.level == 1 || model.hasCustomerUnlocked(level.id));
        addFoods(level);

        // The levels of a kind have consecutive ids, so a missing record at the next id means this
        // is the last one. Its text then speaks of bursting after so many meals instead of rising
        // a level.
        const bool hasNext = model.tables.customerKind(level.id + 1) != nullptr;
        // A tall hat reaches up behind the level.
        ui::addLabel(
            this,
            {.text = tr("%d级", level.level), .size = 20, .box = {7, -6, 80, 30}, .align = HAlign::left, .bold = true})
            ->setOutline(color::kBlack, 2);
        ui::addLabel(this, {.text = tr(hasNext ? "吃%d顿可升级" : "吃%d顿可爆炸", level.expMax),
                            .size = 22,
                            .box = {150, -92, 280, 61},
                            .align = HAlign::left});
        // The tip belongs to the candidate and is the same in every row, while the order's price
        // grows with the level: a tip of 20 on an order of 100 shows +120.
        addAmount("消费额", candidate.tip + level.orderEarn, -12.5f, -62.7f, -45);
        // Goes through the model, so the price includes the buffs in force when the row is built.
        addAmount("转卖价", model.buffedCustomerSellPrice(level.sellPrice), -89, -139.2f, -123);
        return true;
    }

private:
    void addBody(const BVDetailedCustomerVO& level, int vipType, bool known) {
        Sprite* body = ui::addSprite(this, {.at = {70, -152}, .anchor = anchor::kBottom, .scale = 1.6f});
        // An unknown level is drawn without the VIP look, and the black tint then leaves only its
        // outline.
        showWalkingBody(body, level, known ? vipType : vip::kNone);
        if (!known) body->setColor(color::kBlack);
    }

    void addFoods(const BVDetailedCustomerVO& level) {
        // addFoodSlots draws the empty slots and gives the centre of the first. Each food then
        // moves on by one step, so the foods fill the slots in the order of the record.
        Vec2 centre = addFoodSlots(this, {147, -13});
        for (const int foodId : level.reqs) {
            addFoodIcon(this, foodId, {.at = centre, .scale = kFoodSlotSide / kFoodIconSide});
            markIfUnavailable(this, foodId, centre, 2.35f, 1000000 - static_cast<int>(centre.x));
            centre += kFoodSlotStep;
        }
    }

    void addAmount(const char* captionKey, int amount, float captionY, float iconY, float amountY) {
        ui::addLabel(this, {.key = captionKey, .size = 24, .box = {477.8, captionY, 137, 30}, .align = HAlign::left});
        ui::addSprite(this, {.frame = "icon_cash", .at = {503, iconY}, .scale = 0.5f});
        ui::addLabel(this, {.text = stage::format("+%s", rule::toNum(amount)),
                            .type = BVLabel::NUMBER_FONT,
                            .box = {525, amountY, 99, 39},
                            .align = HAlign::left});
    }
};

}  // namespace

bool UICustomerSpecPanel::init() {
    UIPanelBase::init(665, 618);
    setTitle("等级详情");
    addSprite({.frame = "arrow_vertical_up", .at = {0, -78}});
    addSprite({.frame = "arrow_vertical_down", .at = {0, -603}});
    return true;
}

void UICustomerSpecPanel::setCustomerVO(const BVCustomerResVO* candidate) {
    std::vector<const BVDetailedCustomerVO*> levels;
    for (int level = 1; level <= kTopLevel; ++level) {
        // The candidate's own id includes its level, so it is reduced to the kind and looked up
        // again for each level. A level without a record is skipped and leaves no empty row.
        const auto* record = BVGameModel::getInstance()->tables.customerKind(kindOf(candidate->detailedId), level);
        if (record) levels.push_back(record);
    }

    auto* shelf = make_auto<UIShelf<const BVDetailedCustomerVO*>>();
    // A row is 162 tall, and the gap of 11 brings the step to 173.
    shelf->cellHeight = 173;
    shelf->vGap = 11;
    // As many rows to a page as there can be levels, so all of them stand on one page and are
    // reached by scrolling alone.
    shelf->perPage = kTopLevel;
    // The factory keeps the candidate's pointer, so the candidate must live as long as the shelf
    // may still make rows.
    shelf->itemFactory = [candidate](const auto* level) { return make_auto<UICustomerSpecLi>(*level, *candidate); };
    shelf->setList(levels);

    auto* view = make<ScrollView>(ScrollView::Direction::vertical, Size{625, 507});
    view->setShowsScrollBar(false);
    view->setBounces(true);
    view->setPosition({-313, -594});
    view->setInnerSize({view->size().width, shelf->getPageShelfH()});
    // The shelf hangs downwards from its top, while the inner area is measured from the bottom, so
    // it is placed at the full inner height. That height must therefore be set first.
    shelf->setY(view->innerSize().height);
    view->addChild(shelf);
    addChild(view, 1);
}
