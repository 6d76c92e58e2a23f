// The engine's message boxes, shown as the game's own alerts on a layer over whichever scene runs: the loading screen,
// the cover, the restaurant or the board game. The frames go on while a message is shown, and a message outlives a
// change of scene. A tap on its button, on the dim mask or the back key closes it; several wait one on the other. One
// that comes before the loading screen has brought the interface's pictures waits for them.
#pragma once

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "ui/UIPanelStack.h"

class UIMessageOverlay : public stage::Node {
public:
    // Makes the director's message boxes go here from now on.
    static void install();

    bool init();
    void show(const std::string& title, const std::string& text);

    const UIPanelStack& messages() const { return *stack_; }

private:
    struct Message {
        std::string title;
        std::string text;
    };

    void update(float seconds) override;
    void push(const Message& message);
    void closeTop();
    void followStack();

    UIPanelStack* stack_ = nullptr;
    std::vector<Message> waiting_;
    stage::Ref<stage::InputListener> backKey_;
};
