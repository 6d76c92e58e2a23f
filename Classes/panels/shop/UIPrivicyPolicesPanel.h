// The privacy consent of Chinese-language devices: three documents in tabs, and the choice to agree or to leave.
// The two editions differ in their documents only.
#pragma once

#include "ui/UIPanelBase.h"

class UIConsentPanel : public UIPanelBase {
public:
    using ResultCallback = std::function<void(bool accepted)>;

protected:
    bool init(stage::Node* documents, ResultCallback onResult);

private:
    void onExitBtn() { answer(false); }
    void onConfirmBtn() { answer(true); }
    void answer(bool accepted);

    ResultCallback onResult_;
};

class UIPrivicyPolicesPanel : public UIConsentPanel {
public:
    bool init(ResultCallback onResult);
};

// For the flavour "ironvaleRelease".
class UINewPrivicyPolicesPanel : public UIConsentPanel {
public:
    bool init(ResultCallback onResult);
};
