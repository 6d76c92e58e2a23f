// The card of one variant of a decoration or of the floor: its picture, and the buttons that buy it or put it in place.
#pragma once

#include <functional>
#include <string>

#include "core/Events.h"
#include "engine/scene/Node.h"

struct BVDecorationVO;
class BVButton;

enum eDecoLiType : int { DECO_NOT_OWNED = 0, DECO_OWNED = 1, DECO_IN_PLACE = 2 };

class UIDecorationLi : public stage::Node {
public:
    static constexpr float kWidth = 223;

    void show(const BVDecorationVO* decoration, int mutantId, eDecoLiType type);

    int getMutantId() const { return mutantId_; }
    std::string getResId() const { return resId_; }

    // The player wants this variant in place, and owns it.
    std::function<void(int mutantId)> onUse;

private:
    void addPicture(float frameHeight);
    void addUseButtons(bool inPlace, bool isFloor);
    void addBuyButtons();
    void onCustomerNumChanged();
    void onBtnClick(bool withRenqi);
    void onApplyAllBtnClick();

    std::string resId_;
    int mutantId_ = 0;
    BVButton* cashButton_ = nullptr;
    BVButton* renqiButton_ = nullptr;
    Listeners listeners_;
};
