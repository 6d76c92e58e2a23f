// A character's picture with a speech box: the tutorial's pages, the TV man's offer and the mission giver's news. Fill
// it with one of the `show` functions and hand it to `UIMain::showDialog`; it removes itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace stage {
class Label;
class Sprite;
}  // namespace stage

class BVButton;

struct BVGuideData {
    std::string text;
    // Whether the portrait looks pleased.
    bool positive = true;
};

class UIPortraitDialog : public stage::Node {
public:
    bool init();

    // The completion runs once, when the player closes the last page.
    void showGuide(const std::string& text, bool positive, std::function<void()> completion);
    virtual void showGuide(const std::vector<BVGuideData>& pages, std::function<void()> completion);
    void showTVMan();
    void showMissionMan(const std::string& text, bool done);

    void setPortrait(const std::string& frameName);
    void setString(const std::string& text);

    // For the back key: turns a guide's page, and closes any other dialog.
    void dismiss() { onGuideCloseClick(); }

protected:
    virtual void showGuideInternal(const std::string& text, bool positive);
    void onGuideCloseClick();
    bool isOnLastPage() const { return pageIndex_ + 1 >= pages_.size(); }

    stage::Label* textLabel_ = nullptr;
    BVButton* greenButton_ = nullptr;

private:
    void placeOnScreen();
    void waitForTurn();
    void addSpeechBox();
    void showSpeech(const std::string& text, bool positive);
    void onWatchClick();

    stage::Sprite* portrait_ = nullptr;
    stage::Node* container_ = nullptr;
    BVButton* redButton_ = nullptr;
    BVButton* iconButton_ = nullptr;
    std::vector<BVGuideData> pages_;
    std::size_t pageIndex_ = 0;
    std::function<void()> completion_;
    // Whether the player has had the page in sight long enough to read it.
    bool read_ = false;
};

// For long texts: no button, and a tap anywhere turns the page.
class UIProtraitDialogLong : public UIPortraitDialog {
public:
    using UIPortraitDialog::showGuide;
    void showGuide(const std::vector<BVGuideData>& pages, std::function<void()> completion) override;

protected:
    void showGuideInternal(const std::string& text, bool positive) override;

private:
    void addPageTurnButton();
    void addArrow();

    stage::Sprite* arrow_ = nullptr;
};
