// A sick customer: its sickness and what it has earned so far, and the choice between the hospital and a fee to be rid
// of it.
#pragma once

#include "ui/UIPanelBase.h"

struct BVCustomerVO;

class UICustomerSickInfoPanel : public UIPanelBase {
public:
    bool init(BVCustomerVO* customer);

private:
    void initLeft();
    void initRight();
    void addSicknessBubble();
    void addButtons();
    void onSellClick();
    void onHospitalClick();

    BVCustomerVO* customer_ = nullptr;
};
