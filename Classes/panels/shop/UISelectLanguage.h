// The list of the eleven languages, opened from the cover.
#pragma once

#include "core/UTLanguage.h"
#include "ui/UIPanelBase.h"

class UISelectLanguage : public UIPanelBase {
public:
    bool init();
    void onRemoveFromStackAnimated(std::function<void()> completion) override;

private:
    void addLi(stage::Node* list, const char* caption, UTLanguage::eLang value);
    void onLangClick(UTLanguage::eLang value);
};
