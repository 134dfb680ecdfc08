// Where the windows of ours that open beside the main window go on its
// screen, as pure functions of the frames, so that they can be tested over a
// table of screens. On Wayland the compositor places every window itself, and
// a program cannot move its own.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Which side of the main window a companion stands on.
enum class Beside { Left, Right };

// One companion: its size with the window manager's frame about it, and its side.
struct Companion
{
    QSize frame;
    Beside side;
};

// Where the main window's frame and each companion's go, in the order given.
struct Arrangement
{
    QPoint main;
    QList<QPoint> companions;
};

// The side a companion opening beside the main window's frame takes: the other one's where
// another companion already stands on a side (`taken`); else the right where it fits there with
// the main window where it is, the left where only that does, and the right otherwise.
Beside ChooseSide(const QRect& mainFrame, const QSize& companion, const QRect& screen,
                  std::optional<Beside> taken = std::nullopt);

// Places one companion on each side at most (each with its own frame, as the platform reports it)
// beside the main window's frame on a screen's room for windows, each frame level with the main
// window's top where the screen lets it be. The main window is never covered while the screen can
// hold it and the widest companion side by side:
// - where the row of windows fits, the main window stays where it is, or moves only as far as the
//   row needs, and each companion stands against it on its side;
// - where it does not, the main window moves to the nearer edge of the screen, whole, and the
//   companions share the rest of the screen, each against that room's end on its side, so that
//   they overlap each other, not it;
// - a companion wider than all that room stays on the screen, against its edge, and covers as
//   little of the main window as it can.
Arrangement Arrange(const QRect& mainFrame, const QList<Companion>& companions,
                    const QRect& screen);
