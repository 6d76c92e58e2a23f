/*
 * Builds the income panel around a view with two tabs, one for online and one for offline income.
 * The tab view asks for each tab in a plain and a selected form, and for the content by index;
 * index 0 is online and anything else is offline. Only the offline content carries advice, which
 * depends on whether the restaurant has customers.
 */
#include "panels/restaurant/UIIncomeStatisticPanel.h"

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/SceneEvents.h"
#include "engine/base/Random.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/IncomeCharts.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Size kViewSize{716, 440};
constexpr Size kTabSize{kViewSize.width / 2, 60};
constexpr Size kContentSize{kViewSize.width, kViewSize.height - kTabSize.height};
constexpr float kTabGap = 3.5f;
constexpr int kOnlineTab = 0;
constexpr int kOfflineTips = 7;

}  // namespace

bool UIIncomeStatisticPanel::init() {
    UIPanelBase::init(780, 570);
    auto* tabs = make_auto<UIIncomeTabView>();
    tabs->setAnchor(anchor::kBottom);
    tabs->setPosition({0, -90});
    addChild(tabs);
    return true;
}

Size UIIncomeTabView::getTabViewSize() {
    return kViewSize;
}

float UIIncomeTabView::getTabHeight() {
    return kTabSize.height;
}

Node* UIIncomeTabView::makeTab(int index, bool selected) {
    auto* tab = make<Node>();
    tab->setSize(kTabSize);
    const bool online = index == kOnlineTab;
    // The frame is inset so that the gaps come out even. Both frames are 358 - 5.25 = 352.75 wide:
    // the first starts at 3.5 and ends 1.75 short of its tab, the second starts at 1.75 and ends
    // 3.5 short. Side by side, they leave 3.5 at the edges and between them.
    ui::addFrame(tab, {.frame = selected ? "tabSelected" : "tabNonSelected",
                       .box = {online ? kTabGap : kTabGap / 2, kTabGap, kTabSize.width - 1.5 * kTabGap,
                               kTabSize.height - 2 * kTabGap},
                       .anchor = anchor::kBottomLeft});
    ui::addLabel(tab, {.key = online ? "在线收益tab_title" : "离线收益tab_title",
                       .size = 24,
                       .box = {2, 2, 356, 56},
                       .anchor = anchor::kBottomLeft,
                       .color = selected ? Color{229, 166, 255} : Color{181, 114, 255},
                       .bold = selected});
    return tab;
}

Node* UIIncomeTabView::getTabContentByIndex(int index) {
    auto* content = make<Node>();
    content->setSize(kContentSize);
    ui::addFrame(content, {.frame = "tabBG", .box = {0, -10, kContentSize.width, 370}, .anchor = anchor::kBottomLeft});

    Node* chartPlace = ui::addGroup(content, {40, 30});
    if (index == kOnlineTab) {
        chartPlace->addChild(make_auto<UIOnlinePlotView>(Size(636, 290)));
    } else {
        chartPlace->addChild(make_auto<UIOfflinePlotView>(Size(636, 270)));
        addOfflineAdvice(content);
    }
    return content;
}

void UIIncomeTabView::addOfflineAdvice(Node* content) {
    const bool empty = BVGameModel::getInstance()->getCustomerNum() < 1;
    // With at least one customer, the key is one of the numbered tips, with 0 and 6 as the bounds;
    // with none, it is the fixed hint that goes with the button below.
    const std::string key =
        empty ? "离线收益面板招募提示" : format("离线收益面板小提示%d", randomInt(0, kOfflineTips - 1));
    ui::addLabel(content, {.key = key, .size = 20, .box = {10, 357, kContentSize.width - 20, 60}, .bold = true});
    if (!empty) return;
    ui::addButton(
        content,
        {.type = BTN_RED, .centre = {kContentSize.width / 2, 180}, .size = {307, 81}, .caption = "招募顾客按钮"},
        onClickBooth);
}

void UIIncomeTabView::onClickBooth() {
    // The panel is popped before the event goes out, so its listeners run after the pop.
    UIMain::getInstance()->popPanel();
    emit(N_UI_STATISTIC_CLICK_BOOTH);
}
