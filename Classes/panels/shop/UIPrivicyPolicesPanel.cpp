/*
 * Shows the consent documents in a tab view above two buttons and reports the choice through a
 * callback. Each public panel only picks a tab view and passes it to the shared
 * UIConsentPanel::init, which places it and stores the callback. TabView asks the subclass for
 * sizes, tabs and contents, and the text of a page comes from the virtual document method, the one
 * point where the editions differ.
 */
#include "panels/shop/UIPrivicyPolicesPanel.h"

#include "core/Lifetime.h"
#include "engine/widgets/ScrollView.h"
#include "panels/shop/ConsentDocuments.h"
#include "ui/TabView.h"

using namespace stage;

namespace {

constexpr Size kViewSize{716, 440};
constexpr float kTabHeight = 60;
constexpr float kTabMargin = 3.5f;
constexpr float kTextWidth = 700;
constexpr Color kTabInk{181, 114, 255};
constexpr Color kSelectedTabInk{229, 166, 255};

// Captions and documents are matched by index, and the number of tabs is taken from the captions,
// so a new tab needs an entry in both arrays at the same place.
constexpr const char* kCaptions[] = {"用户协议", "隐私条款", "儿童隐私保护说明"};
constexpr const char* kDocuments[] = {consent::kUserAgreement, consent::kPrivacyTerms, consent::kChildrensPrivacy};

class UIPrivicyPolicesTabView : public TabView {
protected:
    virtual std::string document(int index) const { return kDocuments[index]; }

    int getTabNumber() override { return std::size(kCaptions); }
    Size getTabViewSize() override { return kViewSize; }
    float getTabHeight() override { return kTabHeight; }
    std::string getTabBackgroundFrameName() override { return "tabBG"; }
    Node* getTabByIndex(int index) override { return makeTab(index, false); }
    Node* getTabSelectedByIndex(int index) override { return makeTab(index, true); }

    Node* getTabContentByIndex(int index) override {
        auto* content = make<Node>();
        content->setSize({kViewSize.width, kViewSize.height - kTabHeight});
        ui::addFrame(content, {.frame = "tabBG",
                               .box = {0, 90, kViewSize.width, content->size().height - 110},
                               .anchor = anchor::kBottomLeft});

        auto* list =
            ui::hang(content, make<ScrollView>(ScrollView::Direction::vertical, Size{kTextWidth, 250}), {2, 350});
        list->setBounces(true);
        // A box height of 0 leaves the label as tall as its text needs; that height then becomes
        // the scrollable area.
        Label* text = ui::addLabel(list, {.text = document(index), .size = 24, .box = {2, 0, kTextWidth, 0}});
        list->setInnerSize(text->size());
        // Heights count from the bottom, so the text is lifted to the top edge of the inner area
        // for reading to start at its first line.
        text->setY(list->innerSize().height);
        return content;
    }

private:
    static Node* makeTab(int index, bool selected) {
        const float width = kViewSize.width / std::size(kCaptions);
        auto* tab = make<Node>();
        tab->setSize({width, kTabHeight});
        // The left inset shrinks with the index: 3.5, 1.75 and about 1.17. The frame is about 233
        // wide in a tab of 716 / 3, or about 239.
        ui::addFrame(
            tab, {.frame = selected ? "tabSelected" : "tabNonSelected",
                  .box = {kTabMargin / (index + 1), kTabMargin, width - 1.5 * kTabMargin, kTabHeight - 2 * kTabMargin},
                  .anchor = anchor::kBottomLeft});
        ui::addLabel(tab, {.text = kCaptions[index],
                           .size = 24,
                           .box = {2, 2, 237, 56},
                           .anchor = anchor::kBottomLeft,
                           .color = selected ? kSelectedTabInk : kTabInk,
                           .bold = selected});
        return tab;
    }
};

class UIIronvalePrivicyPolicesTabView : public UIPrivicyPolicesTabView {
    // Adds the edition's text to the end of the first document; the other two pass through
    // unchanged.
    std::string document(int index) const override {
        return UIPrivicyPolicesTabView::document(index) + (index == 0 ? consent::kEditionAgreement : "");
    }
};

}  // namespace

bool UIConsentPanel::init(Node* documents, ResultCallback onResult) {
    UIPanelBase::init(780, 570, true);
    onResult_ = std::move(onResult);
    documents->setAnchor(anchor::kBottom);
    documents->setPosition({0, -90});
    addChild(documents);
    addButton({.type = BTN_RED, .centre = {-180, -500}, .size = {353, 81}}, [this] { onExitBtn(); })->setString("退出");
    addButton({.type = BTN_GREEN, .centre = {180, -500}, .size = {353, 81}}, [this] {
        onConfirmBtn();
    })->setString("同意");
    return true;
}

// The callback runs while the panel is still open, and closing follows for either answer. It is
// called without a check, so init has to be given a callable one; an empty std::function would
// throw here.
void UIConsentPanel::answer(bool accepted) {
    onResult_(accepted);
    closeMe();
}

bool UIPrivicyPolicesPanel::init(ResultCallback onResult) {
    return UIConsentPanel::init(make_auto<UIPrivicyPolicesTabView>(), std::move(onResult));
}

bool UINewPrivicyPolicesPanel::init(ResultCallback onResult) {
    return UIConsentPanel::init(make_auto<UIIronvalePrivicyPolicesTabView>(), std::move(onResult));
}
