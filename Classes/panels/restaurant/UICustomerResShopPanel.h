// The recruit booth: the booth's own page and, a drag to the left away, the shelf of candidates. The panel widens for
// the shelf.
#pragma once

#include "panels/restaurant/UICardRow.h"
#include "ui/UIPanelBase.h"

class UICustomerResShopIntro;
struct BVCustomerResVO;

struct UICustomerResShopLiData {
    enum Kind { kCandidate = 1, kEmptyPlace, kLockedSlot };

    Kind kind = kEmptyPlace;
    // In the recruit list; -1 for the locked slot.
    int index = -1;
    BVCustomerResVO* entry = nullptr;
};

class UICustomerResShopPanel : public UIPanelBase {
public:
    bool init();

    void toIntro(bool animated);
    void toShelf(bool animated);

private:
    struct Page;

    void addPages();
    void onListRefreshed();
    void onCustomerRecruitCDRefreshed();
    void onSvTouchEvent(stage::Widget::TouchPhase phase);
    void settleAfterDrag(float start, float end);
    void shiftTo(const Page& page, bool animated);
    void onCustomerShopShiftFinished();
    void fitView(const Page& page);
    float scrollOffset() const { return -view_->innerPosition().x; }
    float toSvPercentX(float x) const;

    stage::ScrollView* view_ = nullptr;
    UICustomerResShopIntro* intro_ = nullptr;
    UICardRow<UICustomerResShopLiData>* shelf_ = nullptr;
    int candidateCount_ = 0;
    float dragStart_ = 0;
};
