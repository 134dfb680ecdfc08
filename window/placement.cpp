#include "placement.h"

#include <algorithm>

namespace {

// The top of a frame of this height, level with `top` where the screen lets it be.
int Level(int top, int height, const QRect& screen)
{
    return std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
}

} // namespace

Arrangement Arrange(const QRect& mainFrame, const QMargins& frame, const QList<QSize>& clients,
                    const QRect& screen)
{
    Arrangement placed{mainFrame.topLeft(), {}};
    if (clients.isEmpty())
        return placed;
    QList<QSize> companions;
    for (const QSize& client : clients)
        companions << client.grownBy(frame);
    const int width = mainFrame.width();
    const int right = companions[0].width();
    const int left = companions.size() > 1 ? companions[1].width() : 0;
    const int screenLeft = screen.left(), screenRight = screen.right() + 1;

    // The main window's left edge: where it is, if both sides fit.
    int x = mainFrame.left();
    const bool rightFits = x + width + right <= screenRight;
    const bool leftFits = x - left >= screenLeft;
    bool rightSide = true; // a lone companion's side
    if (companions.size() == 1 && !rightFits && x - right >= screenLeft) {
        rightSide = false;
    } else if (!rightFits || !leftFits) {
        const int row = left + width + right;
        if (row <= screen.width())
            x = screenLeft + left + (screen.width() - row) / 2;
        else // as little overlap as can be: the outer windows at the edges, the main one between
            x = screenLeft + std::max(0, left) + (screen.width() - left - right - width) / 2;
    }
    x = std::clamp(x, screenLeft, std::max(screenLeft, screenRight - width));
    placed.main.setX(x);

    const int top = mainFrame.top();
    if (rightSide) {
        const int at = std::min(x + width, screenRight - right);
        placed.companions << QPoint(std::max(at, screenLeft),
                                    Level(top, companions[0].height(), screen));
    } else {
        placed.companions << QPoint(x - right, Level(top, companions[0].height(), screen));
    }
    if (companions.size() > 1)
        placed.companions << QPoint(std::max(x - left, screenLeft),
                                    Level(top, companions[1].height(), screen));
    return placed;
}
