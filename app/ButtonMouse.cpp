/*
 * Turns each mouse event into flag changes plus a set of actions for the window: hover_ means
 * capture is held with the pointer inside, down_ a press that began here, pressedLook_ whether the
 * button is drawn pressed.
 */
#include "ButtonMouse.h"

ButtonMouseActions ButtonMouse::MouseMove(bool inside) {
    ButtonMouseActions a;
    a.standardHandling = true;
    if (inside) {
        if (!hover_) {
            a.capture = true;
            hover_ = true;
            a.repaint = true;
        }
        bool pressed = down_;
        if (pressed != pressedLook_) a.repaint = true;
        pressedLook_ = pressed;
    } else {
        // While the button is pressed, capture stays when the pointer leaves, so the release is
        // still seen; only the pressed look goes.
        if (!down_) {
            a.releaseCapture = true;
            a.dropFocus = true;
        }
        pressedLook_ = false;
        if (hover_) {
            hover_ = false;
            a.repaint = true;
        }
    }
    return a;
}

ButtonMouseActions ButtonMouse::LeftDown() {
    ButtonMouseActions a;
    a.standardHandling = true;
    if (!down_) {
        down_ = true;
        pressedLook_ = true;
        a.repaint = true;
    }
    return a;
}

ButtonMouseActions ButtonMouse::LeftUp(bool inside) {
    ButtonMouseActions a;
    if (!down_) return a;  // no press on this button: nothing at all
    a.releaseCapture = true;
    a.dropFocus = true;
    hover_ = pressedLook_ = down_ = false;
    a.repaint = true;
    // Released outside the button: capture and look are reset, but no click is sent and the system
    // button sees nothing.
    if (inside) {
        a.click = true;
        a.standardHandling = true;
    }
    return a;
}

ButtonMouseActions ButtonMouse::KillFocus() {
    ButtonMouseActions a;
    a.standardHandling = true;
    if (hover_) {
        hover_ = false;
        a.repaint = true;
    }
    return a;
}
