/*
 * Fills the shop's tabs with cards and scrolls to a product on request. init first collects the
 * staff who can be tried, which settles how many tabs there are. The content of a tab comes from
 * addIapListByIndex, which has makeCards build the cards and then lays them out in a row.
 * scrollView_ points to the row built last, and that is the one rollRightByPercentage moves.
 */
#include "panels/shop/IAPTabView.h"

#include <algorithm>
#include <array>

#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/UTMath.h"
#include "core/events/FeatureEvents.h"
#include "engine/widgets/ScrollView.h"
#include "features/BVIAPModel.h"
#include "model/BVGameModel.h"
#include "panels/shop/UIIAPLi.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

// The values are the tab indexes. The trial tab has to stay last, because its value also serves as
// the number of tabs when it is absent.
enum Tab { kRecommendedTab, kCurrencyTab, kStaffTab, kTrialTab };

constexpr float kTabWidth = 216.3f;
constexpr Size kShelfSize{952, 406};
constexpr float kCardPitch = 242;
constexpr float kCardGap = 15;
constexpr float kFirstCardLeft = 2;
constexpr float kScrollSeconds = 0.5f;

// Where the shop opens on a product: its item is a word and a number, "npc4" or "cash2".
struct ShelfRow {
    std::string_view word;
    Tab tab;
    std::size_t numberAt;           // where in the item its digit stands
    std::array<float, 4> scrolled;  // for the numbers 1 to 4; any other shows the end of the row
};

// The first three letters are compared, so "cash" stands here as "cas" and its digit is at 4
// instead of 3. For "oil2" the second entry applies, a quarter of the way along.
constexpr ShelfRow kShelfRows[] = {
    {"npc", kStaffTab, 3, {0, 0, 0.25f, 0.75f}},
    {"oil", kCurrencyTab, 3, {0, 0.25f, 1, 1}},
    {"cas", kCurrencyTab, 4, {0, 0.75f, 1, 1}},
};

Node* makeTabFace(int index, const char* frame, Color textColor) {
    auto* face = make<Node>();
    const Size size = ui::addSprite(face, {.frame = frame, .anchor = anchor::kBottomLeft})->size();
    face->setSize(size);
    ui::addLabel(
        face, {.key = format("iap_title_%d", index), .size = 28, .box = {{0, size.height}, size}, .color = textColor});
    return face;
}

// An index other than the first two gives the staff list. The trial tab does not come here, since
// makeCards deals with it first.
BVIAPModel::Products productsOf(int tab) {
    const BVIAPModel& store = *BVIAPModel::getInstance();
    if (tab == kRecommendedTab) return store.getIAPRecommendList();
    return tab == kCurrencyTab ? store.getIapComsumedList() : store.getIAPNpcList();
}

void addBadge(Node* card, const char* frame) {
    ui::addSprite(card, {.frame = frame, .at = {112.5f, -180}, .scale = 0.5f, .z = 100})->setRotation(-10);
}

}  // namespace

bool IAPTabView::init() {
    const BVGameModel& model = *BVGameModel::getInstance();
    for (const IAPNpcVO& staff : IAP_NPCS) {
        const std::string name(staff.npcName);
        if (!model.doesOwnNpc(name) && model.haveNpcTryChance(name)) trialList_.push_back(name);
    }
    // An empty list takes the whole fourth tab away, not just its cards.
    if (Bridge::needHideAdBtn()) trialList_.clear();

    // trialList_ must be final by now, because getTabNumber and getTabViewSize answer from it.
    if (!TabView::init()) return false;
    reverseTabContentLocalZOrder();
    listeners_.on(N_MODEL_BOUGHT_WELCOME_PACK, this, &IAPTabView::refreshTabs);
    return true;
}

int IAPTabView::getTabNumber() {
    return trialList_.empty() ? kTrialTab : kTrialTab + 1;
}

Size IAPTabView::getTabViewSize() {
    // Three tabs are 648.9 wide and four are 865.2.
    return {getTabNumber() * kTabWidth, 400};
}

Node* IAPTabView::getTabByIndex(int index) {
    return makeTabFace(index, "iapTab", color::kWhite.withAlpha(122));
}

Node* IAPTabView::getTabSelectedByIndex(int index) {
    return makeTabFace(index, "iapTabSelected", color::kWhite);
}

Node* IAPTabView::getTabContentByIndex(int index) {
    auto* content = make<Node>();
    ui::addFrame(content, {.frame = "iapTabViewBg", .box = {-20, 0.5f, 972, 426}});
    addIapListByIndex(index, content);
    return content;
}

void IAPTabView::addIapListByIndex(int index, Node* parent) {
    // Cleared first, so that the early return below leaves null and not the row of an earlier tab.
    scrollView_ = nullptr;
    if (!BVIAPModel::getInstance()->hasProductInfo()) {
        ui::addLabel(parent, {.key = "IAP无法获取",
                              .size = 24,
                              .box = {486, -186.5f, 600, 100},
                              .vAlign = VAlign::top,
                              .anchor = anchor::kTop});
        return;
    }

    const std::vector<UIIAPLi*> cards = makeCards(index);
    scrollView_ = make<ScrollView>(ScrollView::Direction::horizontal, kShelfSize);
    scrollView_->setShowsScrollBar(false);
    scrollView_->setBounces(true);
    scrollView_->setAnchor(anchor::kCentre);
    scrollView_->setPosition({466.2f, -208});
    // There is one gap fewer than there are cards: four cards make 242 * 4 - 15 = 953. No cards
    // would give -15, which is why the test for fitting asks for at least one.
    const float rowWidth = kCardPitch * cards.size() - kCardGap;
    scrollView_->setInnerSize({rowWidth, kShelfSize.height});
    parent->addChild(scrollView_);
    // A row that fits the shelf, to within a gap, stands in its middle rather than leaving an empty place at its end
    // or cutting off its last card; a longer one starts at the left and scrolls.
    const bool fits = !cards.empty() && rowWidth <= kShelfSize.width + kCardGap;
    // Four cards are 1 wider than the shelf, which is within the gap, so they count as fitting and
    // start at -0.5. Five make 1195, start at 2 and scroll.
    const float firstLeft = fits ? (kShelfSize.width - rowWidth) / 2 : kFirstCardLeft;
    for (int i = 0; UIIAPLi * card : cards) ui::hang(scrollView_, card, {firstLeft + kCardPitch * i++, 398});

    // The arrows promise more to either side, which a row that fits the shelf does not have.
    if (fits) return;
    ui::addSprite(parent, {.frame = "arrow_thin_left", .at = {-20, -193}});
    ui::addSprite(parent, {.frame = "arrow_thin_right", .at = {952, -193}});
}

std::vector<UIIAPLi*> IAPTabView::makeCards(int index) const {
    std::vector<UIIAPLi*> cards;
    if (index == kTrialTab) {
        for (const std::string& name : trialList_) cards.push_back(tryLiFactory(name));
    } else {
        for (const IAPProduct* product : productsOf(index)) cards.push_back(liFactory(*product));
    }
    return cards;
}

UIIAPLi* IAPTabView::liFactory(const IAPProduct& product) {
    auto* card = make_auto<UIIAPLi>();
    const std::string id(product.iapId);
    // The type tells which struct stands behind the reference, so it must be checked before the
    // cast. A new kind of product with a struct of its own needs its own branch, as all others are
    // read as IAPVO.
    if (product.type == IAP_TYPE_NPC) {
        card->showPurchaseNpc(id, std::string(static_cast<const IAPNpcVO&>(product).npcName));
    } else {
        const auto& item = static_cast<const IAPVO&>(product);
        const std::string icon(item.icon);
        if (item.type == IAP_TYPE_CASH) card->showCash(id, item.amount, icon);
        if (item.type == IAP_TYPE_RENQI) card->showOil(id, item.amount, icon);
        if (item.type == IAP_TYPE_WELCOME_PACK) card->showWelcomePack(id, icon);
    }
    if (id == iap::kNpc4) addBadge(card, "bestValue");
    if (id == iap::kOil1) addBadge(card, "mostPopular");
    return card;
}

UIIAPLi* IAPTabView::tryLiFactory(const std::string& staffName) {
    auto* card = make_auto<UIIAPLi>();
    card->showNpcTry(staffName);
    return card;
}

void IAPTabView::showIapItemById(const std::string& productId) {
    constexpr std::size_t kItemPart = 3;
    // The item is the fourth part between dots: "a.b.c.npc4" gives "npc4". An id with fewer parts
    // is ignored.
    const std::vector<std::string> parts = utmath::split(productId, ".");
    if (parts.size() <= kItemPart) return;
    const std::string& item = parts[kItemPart];
    // An item shorter than three letters is no problem for substr; it simply matches no row.
    const auto row = std::ranges::find(kShelfRows, std::string_view(item).substr(0, 3), &ShelfRow::word);
    if (row == std::end(kShelfRows)) return;
    // The digit becomes its value, so "npc4" gives 4 and later a scroll of 0.75. If the item ends
    // before that place the number is 0, which leads to the end of the row.
    const int number = row->numberAt < item.size() ? item[row->numberAt] - '0' : 0;
    // The jump comes before the scroll, which is meant for the row of the chosen tab.
    jumpToTabByIndex(row->tab);
    rollRightByPercentage(number >= 1 && number <= 4 ? row->scrolled[number - 1] : 1);
}

void IAPTabView::rollRightByPercentage(float fraction) {
    // The scroll view counts in percent, so 0.25 becomes 25. Without product info there is no row
    // and nothing happens.
    if (scrollView_) scrollView_->scrollToPercentX(fraction * 100, kScrollSeconds);
}
