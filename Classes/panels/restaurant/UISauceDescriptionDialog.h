// The tooltip that tells a sauce's name, level, story and effect while the player holds a finger on its picture.
#pragma once

#include "ui/UIDescriptionDialog.h"

namespace stage {
class Label;
}

class UISauceDescriptionDialog : public UIDescriptionDialog {
public:
    // Opens one at the picture, above every panel. It is the caller's to remove.
    static UISauceDescriptionDialog* showAt(const stage::Node* picture, const std::string& sauceId);

    bool init();
    void setSauce(const std::string& sauceId);
    // Above and to the right of a point of the screen, unless there is no room there.
    void setPosition(stage::Vec2 point);

private:
    void fitToDescription();
    void addBuff(const std::string& buffName);

    stage::Label* name_ = nullptr;
    stage::Label* level_ = nullptr;
    stage::Label* description_ = nullptr;
};
