// A framed panel that slides in from the screen's left edge. Children added to it go inside the frame.
#pragma once

#include "engine/scene/Node.h"

class UILeftPanel : public stage::Node {
public:
    bool init();

    // Both do nothing while the panel slides.
    void show(bool animated) { slide(false, animated); }
    void hide(bool animated) { slide(true, animated); }
    bool isHidden() const { return hidden_; }

    stage::Size getInnerSize() const { return content_->size(); }
    // With the frame's top and bottom.
    stage::Size getSize() const { return outline_.size(); }
    stage::Vec2 getOrigin() const { return outline_.origin(); }

protected:
    void adopt(stage::Node* child) override;

private:
    void initBg();
    stage::Node* addPiece(const char* file, stage::Vec2 topLeft);
    float addEdge(const char* file, const char* cornerFile, float top);
    void slide(bool hidden, bool animated);

    stage::Node* content_ = nullptr;
    stage::Rect outline_;
    bool hidden_ = false;
};
