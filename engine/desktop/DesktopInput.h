// Turns the desktop's input into a phone's: the mouse is one finger, the wheel a pinch and Escape the back key. Real
// touches pass through, and the keyboard feeds the focused edit box. Internal to the window.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/base/Geometry.h"

namespace stage {

class DesktopInput {
public:
    explicit DesktopInput(SDL_Window* window);

    void handle(const SDL_Event& event);
    // Switches the system's text input on and off as edit boxes gain and lose the keyboard.
    void followFocus();
    // For when the release of the button will never be heard.
    void cancelMouse();

private:
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);

    Size windowSize() const;
    // From the window's own coordinates, whose origin is its top left, to design points.
    Affine windowToDesign() const;

    SDL_Window* window_;
    std::optional<Vec2> mouseFinger_;
    bool backIsDown_ = false;
};

}  // namespace stage
