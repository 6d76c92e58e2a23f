// The panels' text input box. Made with `make_auto<UIPlaceHolder>(size, background)`.
#pragma once

#include "engine/widgets/EditBox.h"

class UIPlaceHolder : public stage::EditBox {
public:
    void setTextBoxCallback1(std::function<void()> onTextChanged) { setOnChanged(std::move(onTextChanged)); }
};
