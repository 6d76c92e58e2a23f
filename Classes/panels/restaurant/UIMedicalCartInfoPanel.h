// A finished medical cart: on the left its level and the treatment under way, on the right its next level and the
// upgrade to it.
#pragma once

#include <vector>

#include "panels/restaurant/UIMedicalCartPanel.h"

class UICommonProgressBar;

class UIMedicalCartInfoPanel : public UIMedicalCartPanel {
public:
    bool init(BVMedicalCartVO* cart);

private:
    void initFrames();
    void initLeft();
    void initRight();
    void addLevel(const BVMedicalCartDetail& detail, float centre);
    void addTreatmentBar();
    void addUpgradeCountdown(const BVMedicalCartDetail& next);
    void addUpgradeButton(const BVMedicalCartDetail* next);

    void onReceiveCustomer(const std::vector<std::int64_t>& cartAndTime);
    void onMachineInfoClick() const;
    void onUpgrateClick() const;
    void onOilFinishClick() const;
    void onFinishClick() const;

    UICommonProgressBar* treatment_ = nullptr;
};
