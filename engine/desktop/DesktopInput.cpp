/*
 * Routes SDL events to the game's input or to the focused edit box. Pointer positions pass through
 * windowToDesign, worked out afresh from the present window and viewport sizes, and reach the
 * input as contacts with a finger number. mouseFinger_ holds the last point of a pressed mouse and
 * is empty otherwise; it decides whether motion, release and wheel count. While an edit box has
 * the focus, key presses go to it, and typed characters arrive as separate text events.
 */
#include "engine/desktop/DesktopInput.h"

#include <cmath>
#include <map>

#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"

namespace stage {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFirstRealFinger = 1;
constexpr int kRealFingerIds = 1 << 16;
constexpr float kZoomPerNotch = 1.12f;

void edit(EditBox& box, const SDL_Keysym& key) {
    using enum EditBox::EditKey;
    static const std::map<SDL_Keycode, EditBox::EditKey> kEditKeys{
        {SDLK_BACKSPACE, backspace}, {SDLK_DELETE, forwardDelete},
        {SDLK_LEFT, left},           {SDLK_RIGHT, right},
        {SDLK_HOME, home},           {SDLK_END, end},
        {SDLK_RETURN, enter},        {SDLK_KP_ENTER, enter},
        {SDLK_ESCAPE, enter}};
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) {
        char* pasted = SDL_GetClipboardText();
        box.insert(pasted);
        // SDL hands over the clipboard text as memory that the caller must free.
        SDL_free(pasted);
    } else if (const auto found = kEditKeys.find(key.sym); found != kEditKeys.end()) {
        box.press(found->second);
    }
}

}  // namespace

DesktopInput::DesktopInput(SDL_Window* window) : window_(window) {
    // SDL 2 may switch text input on by itself when video starts; followFocus turns it on once a
    // box needs it.
    SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
        case SDL_MOUSEMOTION: return handleMouseMotion(event.motion);
        case SDL_MOUSEWHEEL: return handleWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_TEXTINPUT:
            if (EditBox* box = EditBox::focused()) box->insert(event.text.text);
            return;
        case SDL_TEXTEDITING:
            if (EditBox* box = EditBox::focused()) box->compose(event.edit.text);
            return;
        default: return;
    }
}

void DesktopInput::followFocus() {
    const EditBox* box = EditBox::focused();
    if (box) {
        // Tells an input method where to put its list of candidates.
        const Rect area = windowToDesign().inverse().apply(box->worldBox());
        const auto whole = [](float value) { return static_cast<int>(value); };
        SDL_Rect place{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
        SDL_SetTextInputRect(&place);
    }
    // SDL is called only when its state and the focus disagree, so repeated calls do not restart
    // text input.
    if ((box != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    box ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::cancelMouse() {
    // Emptied before the input is told, so a late release finds no finger and ends nothing twice.
    if (const auto finger = std::exchange(mouseFinger_, std::nullopt))
        input().touchesCancelled({{kMouseFinger, *finger}});
}

void DesktopInput::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = windowToDesign().apply(Vec2{event.x, event.y});
    // A release counts wherever the pointer is, but only after an accepted press. A press in the
    // borders outside the visible area is dropped.
    if (event.state == SDL_RELEASED) {
        if (std::exchange(mouseFinger_, std::nullopt)) input().touchesEnded({{kMouseFinger, point}});
    } else if (!mouseFinger_ && Rect({}, visibleSize()).contains(point)) {
        mouseFinger_ = point;
        input().touchesBegan({{kMouseFinger, point}});
    }
}

void DesktopInput::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    const Vec2 point = windowToDesign().apply(Vec2{event.x, event.y});
    // A finger cannot hover, so motion without a press is dropped, as is motion that stays on the
    // same point.
    if (!mouseFinger_ || point == *mouseFinger_) return;
    mouseFinger_ = point;
    input().touchesMoved({{kMouseFinger, point}});
}

void DesktopInput::handleWheel(const SDL_MouseWheelEvent& event) {
    if (mouseFinger_ || event.preciseY == 0) return;
    // One notch up scales by 1.12, two by 1.12^2 = 1.2544 and one down by 1 / 1.12, so equal turns
    // cancel out.
    input().pinch(visibleSize().centre(), std::pow(kZoomPerNotch, event.preciseY));
}

void DesktopInput::handleFinger(const SDL_TouchFingerEvent& event) {
    const Size window = windowSize();
    // The result lies from 1 to 65536 and so never meets the mouse's 0. The unsigned cast keeps
    // the remainder from going negative: an id of -1 gives 65535, and so finger 65536.
    const int id = kFirstRealFinger + static_cast<int>(static_cast<Uint64>(event.fingerId) % kRealFingerIds);
    // SDL gives touch positions as fractions of the window, so they are scaled to its size first.
    const std::vector<Input::Contact> contacts{
        {id, windowToDesign().apply(Vec2{event.x * window.width, event.y * window.height})}};
    if (event.type == SDL_FINGERDOWN) {
        input().touchesBegan(contacts);
    } else if (event.type == SDL_FINGERUP) {
        input().touchesEnded(contacts);
    } else if (event.dx != 0 || event.dy != 0) {
        input().touchesMoved(contacts);
    }
}

void DesktopInput::handleKey(const SDL_KeyboardEvent& event) {
    const bool isBack = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    if (event.state == SDL_RELEASED) {
        // Only a press that was passed on gets its release. Escape pressed in an edit box never
        // sets the flag, so letting it go does not reach the game as the back key.
        if (isBack && std::exchange(backIsDown_, false)) input().keyReleased(kKeyBack);
    } else if (EditBox* box = EditBox::focused()) {
        edit(*box, event.keysym);
    } else if (isBack && !event.repeat) {
        backIsDown_ = true;
        input().keyPressed(kKeyBack);
    }
}

Size DesktopInput::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

// Goes from the window to drawable pixels, turning y upward, and then back through the viewport.
// With a window of 800 x 600, a view of 1600 x 1200, a viewport of 1600 x 1000 at (0, 100) and a
// design of 800 x 500, the point (100, 50) becomes pixel (200, 1100) and design point (100, 500),
// on the top edge.
Affine DesktopInput::windowToDesign() const {
    const Size window = windowSize();
    const Size view = director().viewSize();
    const Rect viewport = director().viewport();
    const Size design = visibleSize();
    const Affine windowToPixels{view.width / window.width, 0, 0, -view.height / window.height, 0, view.height};
    const Affine designToPixels{viewport.width / design.width,   0,          0,
                                viewport.height / design.height, viewport.x, viewport.y};
    return designToPixels.inverse() * windowToPixels;
}

}  // namespace stage
