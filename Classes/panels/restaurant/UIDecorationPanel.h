// The variants of one decoration, or of the floor, as a row of cards.
#pragma once

#include "model/BVDecorationVO.h"
#include "panels/restaurant/UICardRow.h"
#include "panels/restaurant/UIDecorationLi.h"
#include "ui/UIPanelBase.h"

class VWDecoration;

struct DecoMutantVO {
    const BVDecorationVO* decoration = nullptr;
    int mutantId = 0;
    eDecoLiType state = DECO_NOT_OWNED;
};

class UIDecorationPanel : public UIPanelBase {
public:
    bool init();
    void show(VWDecoration* decoration);

private:
    static void sortDecoMutants(std::vector<DecoMutantVO>& variants);
    stage::Node* makeCard(const DecoMutantVO& variant);
    void commitUse(int mutantId);
    void commitFinished() { closeMe(); }
    void onClickApplyToAllDec() { closeMe(); }

    UICardRow<DecoMutantVO>* cards_ = nullptr;
    // The node and its own record go when the level is rebuilt, perhaps while the panel is open.
    stage::Weak<VWDecoration> decoration_;
    BVDecorationVO record_;
};
