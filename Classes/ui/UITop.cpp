#include "ui/UITop.h"

#include "core/NotYet.h"

bool UITop::init() {
    NOT_YET("UITop::init");
    return true;
}

void UITop::flyDrop(eDropType, const DropVO*, bool, bool) {
    NOT_YET("UITop::flyDrop");
}

void UITop::addCashToAccountant(std::int64_t) {
    NOT_YET("UITop::addCashToAccountant");
}

void UITop::onNpcActive() {
    NOT_YET("UITop::onNpcActive");
}

void UITop::updateSpeedUpButtonCount() {
    NOT_YET("UITop::updateSpeedUpButtonCount");
}
