// Mouse rules of the skinned button, apart from the window it drives: each
// event updates the button's flags and says what the window must do.
#pragma once

struct ButtonMouseActions {
    bool capture = false;          // take the mouse capture
    bool releaseCapture = false;
    bool dropFocus = false;        // leave no window with the keyboard focus
    bool repaint = false;
    bool click = false;            // send the parent BN_CLICKED and focus the button
    bool standardHandling = false; // let the system button see the message too
};

class ButtonMouse {
public:
    ButtonMouseActions MouseMove(bool inside);
    ButtonMouseActions LeftDown();
    ButtonMouseActions LeftUp(bool inside);
    ButtonMouseActions KillFocus();

    bool Down() const { return down_; }
    bool PressedLook() const { return pressedLook_; }
    bool Hover() const { return hover_; }

private:
    bool down_ = false;         // the left button went down here and is still down
    bool pressedLook_ = false;
    bool hover_ = false;        // pointer over the button, capture held
};
