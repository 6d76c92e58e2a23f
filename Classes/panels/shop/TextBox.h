// The text box of the account, real-name and developer panels.
#pragma once

#include <string>

#include "ui/UIPlaceHolder.h"

namespace ui {

struct TextBoxLayout {
    stage::Vec2 centre;
    stage::Size size{300, 50};
    // Empty for the grey input field.
    std::string frame;
    std::string text;
    std::string placeholder;
    bool masked = false;
};

UIPlaceHolder* addTextBox(stage::Node* parent, const TextBoxLayout& layout);

}  // namespace ui
