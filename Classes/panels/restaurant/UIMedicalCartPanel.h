// What the three panels of a medical cart share. They never change the cart themselves: they ask the model, and close
// when it announces that any cart's state has moved on.
#pragma once

#include "ui/UIPanelBase.h"

struct BVMedicalCartDetail;
struct BVMedicalCartVO;

class UIMedicalCartPanel : public UIPanelBase {
protected:
    static constexpr float kAccentOutline = 2;

    void initForCart(BVMedicalCartVO* cart, stage::Size size, std::string_view titleKey);
    void closeOn(const Notice<int>& notice);

    static std::string nameOf(const BVMedicalCartDetail& detail);
    // Both hang by the middle of their top edge.
    void addHeading(const std::string& text, float x);
    void addPicture(const BVMedicalCartDetail& detail, stage::Vec2 top, float scale);

    BVMedicalCartVO* cart_ = nullptr;
};
