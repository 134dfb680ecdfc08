#include "placement.h"

#include <algorithm>

namespace {

// The top of a frame of this height, level with `top` where the screen lets it be.
int Level(int top, int height, const QRect& screen)
{
    return std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
}

} // namespace

Beside ChooseSide(const QRect& mainFrame, const QSize& companion, const QRect& screen)
{
    if (mainFrame.right() + 1 + companion.width() <= screen.right() + 1)
        return Beside::Right;
    if (mainFrame.left() - companion.width() >= screen.left())
        return Beside::Left;
    return Beside::Right;
}

Arrangement Arrange(const QRect& mainFrame, const Companion& companion, const QRect& screen)
{
    const bool left = companion.side == Beside::Left;
    const int beside = companion.frame.width();
    const int screenLeft = screen.left(), screenRight = screen.right() + 1;
    const int width = mainFrame.width();

    // The main window's left edge, and the companion's: against the main window where both fit,
    // else against the far edge once the main window has moved to the nearer one.
    int x = mainFrame.left();
    int at = 0;
    if (beside + width <= screen.width()) {
        x = std::clamp(x, screenLeft + (left ? beside : 0),
                       screenRight - width - (left ? 0 : beside));
        at = left ? x - beside : x + width;
    } else {
        const bool toLeftEdge = x - screenLeft <= screenRight - (x + width);
        x = toLeftEdge ? screenLeft : std::max(screenLeft, screenRight - width);
        at = toLeftEdge ? screenRight - beside : screenLeft;
    }
    // Within the screen, wherever the room was too small for it.
    at = std::clamp(at, screenLeft, std::max(screenLeft, screenRight - beside));
    return {QPoint(x, mainFrame.top()),
            QPoint(at, Level(mainFrame.top(), companion.frame.height(), screen))};
}
