// One row of a report: an icon and a line of text on a strip. Its origin is its middle.
#pragma once

#include "ui/Layout.h"

class UIProfileLi : public stage::Node {
public:
    bool init();

    void setContent(const std::string& iconFrame, const std::string& text, float iconScale);
    void setString(const std::string& text) { label_->setText(text); }

private:
    stage::Label* label_ = nullptr;
    stage::Sprite* icon_ = nullptr;
};
