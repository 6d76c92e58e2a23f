// A floating message that pops in, drifts upwards and goes by itself. Those shown together stand one below the other.
#pragma once

#include "engine/text/Label.h"

class UIAlertLabel : public stage::Node {
public:
    bool init();
    void showAlert(const std::string& text) { toastLabel_->setText(text); }
    void closeMe();

private:
    stage::Label* toastLabel_ = nullptr;
};
