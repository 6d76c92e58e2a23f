// The two bars at the top of the board: the health that is left, and the cash. Both hang from their top-left corner.
#pragma once

#include "ui/Layout.h"

class UIMPGHealthProgressBar : public stage::Node {
public:
    bool init(int maximum);
    void set_left(int left);

private:
    void showLevel(int level, float barWidth);

    int maximum_ = 0;
    stage::Sprite* icon_ = nullptr;
    stage::NineSlice* bar_ = nullptr;
    stage::Label* value_ = nullptr;
};

class UIMPGCashBar : public stage::Node {
public:
    bool init();
    void set_cash_num(int cash) { value_->setText(std::to_string(cash)); }

private:
    stage::Label* value_ = nullptr;
};
