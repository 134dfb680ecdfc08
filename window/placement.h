// Where the windows of ours that open beside the main window go on its
// screen, as a pure function of the frames, so that it can be tested over a
// table of screens. On Wayland the compositor places every window itself, and
// a program cannot move its own.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window and its companions go.
struct Arrangement
{
    QPoint main;
    QList<QPoint> companions; // in the order given
};

// Places one or two companions beside the main window's frame on a screen's room for windows,
// each given by its size within the window manager's frame, which is as thick as `frame` about
// every window of ours; where each frame goes, level with the main window's top and kept within
// the screen:
// - one goes to the main window's right where the screen has room, else to its left;
// - two go to its right (the first) and to its left (the second);
// - where that does not fit but the row of windows does, the main window moves aside so that the
//   row is centred on the screen, the first companion still on the right;
// - where even the row does not fit, the outer windows go against the screen's edges and the
//   main window between them, so that they overlap as little as they can.
Arrangement Arrange(const QRect& mainFrame, const QMargins& frame, const QList<QSize>& companions,
                    const QRect& screen);
