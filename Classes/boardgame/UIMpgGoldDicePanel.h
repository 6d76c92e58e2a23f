// Lets the player choose the gold dice's value from a strip of six dice: the one nearest the middle counts.
#pragma once

#include <array>

#include "boardgame/UIMPGPanelBase.h"

class UIMpgGoldDicePanel : public UIMPGPanelBase {
public:
    struct ViewArg {
        float scale = 0;
        int opacity = 0;
    };
    // How a die looks at that place of the strip.
    static ViewArg getViewArgByPosX(float x);

    bool init(std::function<void(int value)> onChosen);
    void onConfirm();

private:
    static constexpr int kFaces = 6;

    void initScrollView();
    void place(int face, float x);
    void centreHomesOnChoice();
    void snapBack(float step);

    bool onTouchBegin(const stage::Touch& touch);
    void onTouchMoved(const stage::Touch& touch);
    void onTouchEnded(const stage::Touch& touch);
    void onTouchCanceled(const stage::Touch& touch) { onTouchEnded(touch); }

    std::function<void(int)> onChosen_;
    stage::Sprite* background_ = nullptr;
    stage::Node* strip_ = nullptr;  // its dice are tagged with their faces
    std::array<float, kFaces> homes_{};
    float touchStartX_ = 0;
    int chosen_ = 3;
};
