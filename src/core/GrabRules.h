#pragma once
// What both eyedroppers (the window's, through Qt, and the X11 pick without Qt) do alike.

// How long to keep asking for the pointer and keyboard while someone else (a closing
// menu, the window manager, the desktop's shortcut handler) still holds them.
inline constexpr int kGrabRetryMs = 20;
inline constexpr int kGrabGiveUpMs = 2000;
// What the user is told when they stay held.
inline constexpr char kPointerHeldText[] =
    "Another program holds the mouse pointer, so no screen color can be grabbed now. Please try again.";
// Screen pixels an arrow key moves the pointer with Shift held (one without).
inline constexpr int kShiftNudge = 10;
