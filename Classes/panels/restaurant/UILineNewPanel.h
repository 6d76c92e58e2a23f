// The offer of the restaurant's next line: its price, and the button that starts the build.
#pragma once

#include "ui/UIPanelBase.h"

struct BVDetailedLineVO;

class UILineNewPanel : public UIPanelBase {
public:
    bool init();
    // Without a place there is nothing to build.
    void setLineVO(const BVDetailedLineVO* place);

private:
    void onSetupClick();

    BVButton* buildButton_ = nullptr;
};
