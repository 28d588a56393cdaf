// The frame the window manager will put round a window, asked before the
// window is first shown, so that the window opens where its place is worked
// out for it, frame and all.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace desktop {

// What the window system says of `window`'s frame before it is shown: no
// frame where no window manager runs, the frame the window manager answers
// for the window, in the screen's real pixels; nothing where it cannot tell
// (another window system, a manager that does not answer).
// Asks for a hidden stand-in window with `window`'s flags and size limits.
std::optional<QMargins> askWindowManagersFrame(const QWidget& window);

}  // namespace desktop
