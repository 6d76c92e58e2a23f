// A medical cart under construction: the time left, and the two ways to finish it.
#pragma once

#include "panels/restaurant/UIMedicalCartPanel.h"

class UIMedicalCartProgressPanel : public UIMedicalCartPanel {
public:
    bool init(BVMedicalCartVO* cart);

private:
    void onOilFinishClick() const;
    void onFinishClick() const;
};
