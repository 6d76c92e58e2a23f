// The speech box of the first visit: it slides in, types its text, and may point at a control with an arrow.
#pragma once

#include <functional>

#include "ui/Layout.h"

class UIMpgGuidingPanel : public stage::Node {
public:
    static void split_word(const std::string& text, std::vector<std::string>& characters);

    bool init();

    void show_to(stage::Vec2 position, std::function<void()> done, bool animated);
    // `done` runs only when the typing ends by itself.
    void start_play(const std::string& text, std::function<void()> done);
    void show_full_text();
    void show_click_text();
    void show_line_by_key(const std::string& key);
    void remove_by(stage::Vec2 offset);

private:
    stage::Label* label_ = nullptr;
    stage::Size panelSize_;
    std::string fullText_;
};
