/*
 * Fills a scrolling column with one button per caption and switches the language when one is
 * clicked. init() gives the captions consecutive language values starting at LANG_EN, and addLi()
 * derives each row's place from that value. A click stores the language, closes the panel and then
 * emits the change.
 */
#include "panels/shop/UISelectLanguage.h"

#include "BVResUtil.h"
#include "core/events/AccountEvents.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

using namespace stage;

namespace {

// In the order of UTLanguage::eLang, and each in its own language.
constexpr const char* kCaptions[] = {"English", "简体中文", "繁體中文",  "日本語",   "Русский",         "Deutsch",
                                     "한국어",  "Español",  "Português", "Français", "Bahasa Indonesia"};

constexpr Size kItem{306, 84};
constexpr float kItemStep = 86;
// Eleven captions at 86 each make 946, so the list scrolls inside its 430 high window.
constexpr float kListHeight = kItemStep * std::size(kCaptions);
constexpr Color kOffered{237, 110, 69};
constexpr Color kCurrent{193, 193, 193};

}  // namespace

bool UISelectLanguage::init() {
    UIPanelBase::init(364, 552);
    setTitle("语言选择UI");
    addFrame({.box = {1, -308, 319, 447}, .anchor = anchor::kCentre});
    addSprite({.frame = "arrow_vertical_up", .at = {0, -78}});
    addSprite({.frame = "arrow_vertical_down", .at = {0, -537}});

    auto* list = make<ScrollView>(ScrollView::Direction::vertical, Size{kItem.width, 430});
    list->setShowsScrollBar(false);
    list->setBounces(true);
    list->setPosition({-152, -520});
    list->setInnerSize({kItem.width, kListHeight});
    addChild(list, 1);
    int value = UTLanguage::LANG_EN;
    for (const char* caption : kCaptions) addLi(list, caption, static_cast<UTLanguage::eLang>(value++));
    return true;
}

void UISelectLanguage::addLi(Node* list, const char* caption, UTLanguage::eLang value) {
    const bool isCurrent = value == UTLanguage::getLang();
    // Heights count up from the bottom of the inner area: the first row hangs from 946, the second
    // from 860.
    const Vec2 corner{0, kListHeight - kItemStep * (value - UTLanguage::LANG_EN)};
    Button* button =
        ui::hang(list, Button::fromFrames("button_yellow", "button_yellow_pressed", "button_Unavailable"), corner);
    button->setNineSlice(BVResUtil::getS9CapInset("button_yellow"));
    button->setSize(kItem);
    // The language in use is greyed out and cannot be chosen again.
    button->setEnabled(!isCurrent);
    button->setOnClick([this, value] { onLangClick(value); });
    ui::addLabel(list, {.text = caption,
                        .size = 28,
                        .box = {corner, Size{286, kItem.height}},
                        .color = isCurrent ? kCurrent : kOffered});
}

void UISelectLanguage::onLangClick(UTLanguage::eLang value) {
    UTLanguage::setLang(value);
    closeMe();
    // Comes after setLang(), so a listener that asks for the language gets the new one.
    emit(ON_PANEL_LANGUAGE_CHANGED);
}

void UISelectLanguage::onRemoveFromStackAnimated(std::function<void()> completion) {
    emit(N_UI_LANGUAGE_CLOSED);
    UIPanelBase::onRemoveFromStackAnimated(std::move(completion));
}
