// Where the window of ours that opens beside the main window goes on its
// screen, and where the main window goes to make room for it, as pure
// functions of the frames, so that they can be tested over a table of
// screens. On Wayland the compositor places every window itself, and
// a program cannot move its own.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Which side of the main window the companion stands on.
enum class Beside { Left, Right };

// The companion: its size with the window manager's frame about it, and its side.
struct Companion
{
    QSize frame;
    Beside side;
};

// Where the main window's frame and the companion's go.
struct Arrangement
{
    QPoint main, companion;
};

// The side the companion takes as it first opens beside the main window's frame: the right where
// it fits there with the main window where it is, the left where only that does, and the right
// otherwise.
Beside ChooseSide(const QRect& mainFrame, const QSize& companion, const QRect& screen);

// Places the companion (with its own frame, as the platform reports it) beside the main window's
// frame on a screen's room for windows, its frame level with the main window's top where the
// screen lets it be. The main window is never covered while the screen can hold it and the
// companion side by side:
// - where both fit, the main window stays where it is, or moves only as far as the pair needs,
//   and the companion stands against it on its side;
// - where they do not, the main window moves to the nearer edge of the screen, whole, and the
//   companion stands against the other edge, on the screen, covering as little of the main window
//   as it can.
Arrangement Arrange(const QRect& mainFrame, const Companion& companion, const QRect& screen);
