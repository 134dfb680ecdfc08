#include "placement.h"

#include <algorithm>

namespace {

// The top of a frame of this height, level with `top` where the screen lets it be.
int Level(int top, int height, const QRect& screen)
{
    return std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
}

} // namespace

Beside ChooseSide(const QRect& mainFrame, const QSize& companion, const QRect& screen,
                  std::optional<Beside> taken)
{
    if (taken)
        return *taken == Beside::Left ? Beside::Right : Beside::Left;
    if (mainFrame.right() + 1 + companion.width() <= screen.right() + 1)
        return Beside::Right;
    if (mainFrame.left() - companion.width() >= screen.left())
        return Beside::Left;
    return Beside::Right;
}

Arrangement Arrange(const QRect& mainFrame, const QList<Companion>& companions, const QRect& screen)
{
    int left = 0, right = 0; // each side's companion's width, 0 where it has none
    for (const Companion& c : companions)
        (c.side == Beside::Left ? left : right) = c.frame.width();
    const int screenLeft = screen.left(), screenRight = screen.right() + 1;
    const int width = mainFrame.width();

    // The main window's left edge, and the room each side's companion stands against: its own
    // side of the main window where the row fits, else the room beside the main window once it
    // has moved to the nearer edge, which both share.
    int x = mainFrame.left();
    int leftEnd = 0, rightEnd = 0; // the left companion's left edge; the right one's right edge
    if (left + width + right <= screen.width()) {
        x = std::clamp(x, screenLeft + left, screenRight - width - right);
        leftEnd = x - left;
        rightEnd = x + width + right;
    } else {
        const bool toLeftEdge = x - screenLeft <= screenRight - (x + width);
        x = toLeftEdge ? screenLeft : std::max(screenLeft, screenRight - width);
        leftEnd = toLeftEdge ? x + width : screenLeft;
        rightEnd = toLeftEdge ? screenRight : x;
    }
    Arrangement placed{QPoint(x, mainFrame.top()), {}};
    for (const Companion& c : companions) {
        const int at = c.side == Beside::Left ? leftEnd : rightEnd - c.frame.width();
        // Within the screen, wherever the room was too small for it.
        const int within =
            std::clamp(at, screenLeft, std::max(screenLeft, screenRight - c.frame.width()));
        placed.companions << QPoint(within, Level(mainFrame.top(), c.frame.height(), screen));
    }
    return placed;
}
