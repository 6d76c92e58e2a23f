/*
 * Puts two pages side by side in one scrolled strip, the booth at offset 0 and the shelf at 856,
 * and resizes the panel to suit the page in view. Model events rebuild the shelf's cards or only
 * refresh the booth's buttons. The offset at the start and end of a drag decides in
 * settleAfterDrag whether the page turns or the shelf snaps to a card. Both page turns go through
 * shiftTo, which fits the view before it scrolls and shuts out touches for a moment.
 */
#include "panels/restaurant/UICustomerResShopPanel.h"

#include <cmath>

#include "core/BVTimer.h"
#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UICustomerResShopIntro.h"
#include "panels/restaurant/UICustomerResShopLi.h"

using namespace stage;

// The measures that change with the page; heights and vertical places are the same for both. The x
// values are relative to the panel's middle: the shelf's view runs from -510 to 511.
struct UICustomerResShopPanel::Page {
    float panelWidth;
    float viewX;
    float viewWidth;
    float leftArrowX;
    float rightArrowX;
    // Where the page begins in the scrolled strip.
    float offset;

    static const Page kBooth;
    static const Page kShelf;
};

const UICustomerResShopPanel::Page UICustomerResShopPanel::Page::kBooth{730, -328, 656, -339, 334, 0};
const UICustomerResShopPanel::Page UICustomerResShopPanel::Page::kShelf{1071, -510, 1021, -524, 524, 856};

namespace {

using Item = UICustomerResShopLiData;

constexpr float kPanelHeight = 554;
constexpr float kViewHeight = 507;
// A card of 320 and a gap of 23. Three cards with two gaps take 1006 and so fit in the shelf's
// view of 1021.
constexpr float kCardStep = 343;
constexpr int kCardsInView = 3;
constexpr int kMostSlots = 3;

// A drag that passes one of these offsets turns the page.
constexpr float kBoothEdge = 50;
constexpr float kShelfEdge = 756;
// A drag forward or back that ends beyond this offset is left where it stopped.
constexpr float kLastSnap = 3370;
constexpr float kScrollSeconds = 1;
// Shorter than the scroll, so the player can take hold of the strip again before it has come to
// rest.
constexpr float kDeafSeconds = 0.3f;

Node* liFactory(const Item& item) {
    auto* card = make_auto<UICustomerResShopLi>();
    switch (item.kind) {
        case Item::kCandidate: card->setVO(item.entry, item.index); break;
        case Item::kEmptyPlace: card->setEmpty(); break;
        case Item::kLockedSlot: card->setLocked(); break;
    }
    return card;
}

// The slot on sale comes first, and only while someone is there to be washed and fewer than three
// slots are owned. Then each place gets a card: one slot, two recruits and five places make a
// locked card, two candidates and three empty places, six in all. Recruits beyond the number of
// places get no card.
std::vector<Item> shelfItems(const BVGameModel& model) {
    std::vector<Item> items;
    if (!model.recruitList.empty() && model.getBrainwashingSlotCount() < kMostSlots)
        items.push_back({Item::kLockedSlot});
    for (int i = 0; i < UICustomerResShopIntro::placeCount(); ++i) {
        const bool taken = i < std::ssize(model.recruitList);
        items.push_back(taken ? Item{Item::kCandidate, i, model.recruitList[i]} : Item{Item::kEmptyPlace, i});
    }
    return items;
}

}  // namespace

bool UICustomerResShopPanel::init() {
    UIPanelBase::init(Page::kBooth.panelWidth, kPanelHeight);
    setTitle("传送亭UI");
    addPages();
    // Needs the view and the arrows that addPages makes. It also gives the arrows their x, which
    // the layout leaves at 0.
    fitView(Page::kBooth);

    addCustomeListener(N_MODEL_CUSTOMER_RES_LIST, [this] { onListRefreshed(); });
    addCustomeListener(N_MODEL_CUSTOMER_RES_BOUGHT, [this] { onListRefreshed(); });
    addCustomeListener(N_MODEL_CUSTOMER_RES_EXPAND, [this] { onListRefreshed(); });
    addCustomeListener(N_MODEL_CUSTOMER_RECRUIT, [this] { onCustomerRecruitCDRefreshed(); });
    addCustomeListener(N_UI_CUS_RES_SHOP_SHIFT, [this] { onCustomerShopShiftFinished(); });
    onListRefreshed();
    return true;
}

// The shelf owns the scroll view, so it is built first and the booth's page is then hung in that
// view. The layout's lead keeps the first 856 of the strip free for it.
void UICustomerResShopPanel::addPages() {
    const CardRowLayout layout{.view = {Page::kBooth.viewX, -593, Page::kBooth.viewWidth, kViewHeight},
                               .pitch = kCardStep,
                               .gap = 23,
                               .leftArrow = {0, -300},
                               .rightArrow = {0, -300},
                               .lead = Page::kShelf.offset};
    shelf_ = make_auto<UICardRow<Item>>(this, layout, liFactory);
    view_ = shelf_->scrollView();
    // Without inertia the strip stops with the finger, so the offset read at the end of a touch is
    // the final one that settleAfterDrag can judge by.
    view_->setInertia(false);
    view_->setOnTouch([this](Widget::TouchPhase phase) { onSvTouchEvent(phase); });
    intro_ = ui::hang(view_, make_auto<UICustomerResShopIntro>(), {Page::kBooth.offset, kViewHeight});
}

void UICustomerResShopPanel::onListRefreshed() {
    const BVGameModel& model = *BVGameModel::getInstance();
    intro_->refreshBrainWashingEfficient();
    shelf_->setList(shelfItems(model));
    // Kept for toIntro and toShelf, which decide from it whether the right arrow shows.
    candidateCount_ = static_cast<int>(model.recruitList.size());
    onCustomerRecruitCDRefreshed();
}

void UICustomerResShopPanel::onCustomerRecruitCDRefreshed() {
    intro_->validateRefreshBtn();
    intro_->validateUnlockBtn();
}

void UICustomerResShopPanel::onSvTouchEvent(Widget::TouchPhase phase) {
    if (phase == Widget::TouchPhase::began) {
        // Remembered because the same end offset means different things depending on the page the
        // drag came from.
        dragStart_ = scrollOffset();
    } else if (phase != Widget::TouchPhase::moved) {
        settleAfterDrag(dragStart_, scrollOffset());
    }
}

// From the booth, an end at 60 turns to the shelf and one at 30 goes back. From the shelf at 856,
// an end at 700 turns to the booth and one at 800 returns to the shelf's start. A drag that begins
// between the two edges, as during a page turn, is left alone.
void UICustomerResShopPanel::settleAfterDrag(float start, float end) {
    const float shelfStart = Page::kShelf.offset;
    if (start < kBoothEdge) return end > kBoothEdge ? toShelf(true) : toIntro(true);
    if (start <= kShelfEdge) return;
    if (end < kShelfEdge) return toIntro(true);
    if (end < shelfStart) return toShelf(true);
    if (end == shelfStart || end > kLastSnap) return;
    const float cards = (end - shelfStart) / kCardStep;
    // Rounds in the direction of the drag, so a small pull is enough for a whole card. From 856 to
    // 1000 is 0.42 of a step, rounded up to 1, and the view goes to 1199; from 1199 back to 1100
    // is 0.71, rounded down to 0, and it goes to 856.
    const float card = start < end ? std::ceil(cards) : std::floor(cards);
    view_->scrollToPercentX(toSvPercentX(shelfStart + kCardStep * card), kScrollSeconds);
}

void UICustomerResShopPanel::toIntro(bool animated) {
    shiftTo(Page::kBooth, animated);
    shelf_->leftArrow()->setVisible(false);
    shelf_->rightArrow()->setVisible(candidateCount_ > 0);
    intro_->boothSprArise();
}

void UICustomerResShopPanel::toShelf(bool animated) {
    shiftTo(Page::kShelf, animated);
    shelf_->leftArrow()->setVisible(true);
    shelf_->rightArrow()->setVisible(candidateCount_ > kCardsInView);
}

void UICustomerResShopPanel::shiftTo(const Page& page, bool animated) {
    // Must come before the scroll: toSvPercentX divides by what the view leaves hidden, and that
    // changes with the view's width.
    fitView(page);
    transToSize(page.panelWidth, kPanelHeight);
    view_->scrollToPercentX(toSvPercentX(page.offset), animated ? kScrollSeconds : 0);
    if (!animated) return;
    view_->setTouchEnabled(false);
    // The timer sends an event instead of calling the panel, so it holds no pointer to a panel
    // that may have been closed meanwhile.
    BVTimer::after(kDeafSeconds, "UICustomerResShopPanel", [] { emit(N_UI_CUS_RES_SHOP_SHIFT); });
}

void UICustomerResShopPanel::onCustomerShopShiftFinished() {
    view_->setTouchEnabled(true);
}

void UICustomerResShopPanel::fitView(const Page& page) {
    view_->setSize({page.viewWidth, kViewHeight});
    view_->setX(page.viewX);
    shelf_->leftArrow()->setX(page.leftArrowX);
    shelf_->rightArrow()->setX(page.rightArrowX);
}

// Scrolling is given in percent of the hidden width. With a strip of 3021 and a view of 1021,
// offset 856 is 856 / 2000, or 42.8. The strip must be wider than the view, or the divisor is not
// positive.
float UICustomerResShopPanel::toSvPercentX(float x) const {
    return x / (view_->innerSize().width - view_->size().width) * 100;
}
