// The badge and the pointing hand that draw the player's eye to a node. A node has at most one of each, however often
// it is asked for; they are its siblings, and go when it goes.
#pragma once

#include "engine/scene/Node.h"

namespace stage {
class Label;
}

class UIHint : public stage::Node {
public:
    void attachTo(stage::Node* node, stage::Vec2 position);
    const stage::Node* hintedNode() const { return hinted_; }

private:
    stage::Weak<stage::Node> hinted_;
};

class UIBubble : public UIHint {
public:
    bool init();
    void setNum(int number);

private:
    stage::Label* number_ = nullptr;
};

class UIHand : public UIHint {
public:
    bool init();
};

// Both helpers need a node that has a parent, and give null for any other.
class UIIconBubbleHelper {
public:
    static UIBubble* castTo(stage::Node* node);
    static void remove(stage::Node* node);
    static void castOrRemove(stage::Node* node, bool show);
    static void castOrRemove(stage::Node* node, int count);
};

class UIHandHelper {
public:
    static UIHand* castTo(stage::Node* node);
    static void remove(stage::Node* node);
    static void castOrRemove(stage::Node* node, bool show);
};

// The bubble and the hand together.
void setTutorialMarks(stage::Node* node, bool shown);
