// A floating message that pops in, drifts upwards and goes by itself. Those shown together stand one below the other.
#pragma once

#include "engine/text/Label.h"

namespace stage {
class NineSlice;
}

class UIAlertLabel : public stage::Node {
public:
    bool init();
    // Behind the text lies a backing of its own, so that the toast reads over any panel.
    void showAlert(const std::string& text);
    void closeMe();

private:
    stage::Label* toastLabel_ = nullptr;
    stage::NineSlice* backing_ = nullptr;
};
