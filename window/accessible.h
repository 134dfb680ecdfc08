// What a screen reader is told of the window and its boxes, beyond what Qt
// Widgets tells it by itself.
#pragma once

#include <QAccessible>
#include <QWidget>

// A sentence a screen reader says as it changes, wherever the focus is: a notification, made to
// show each time it has news, as Orca speaks a notification that shows. It draws nothing.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent = nullptr);
    void Say(const QString& news);
};

// Answers for the window (a window, so that "read title" has one), for its
// boxes (their figure whole, and their state) and for an Announcement (a
// notification); nothing for anything else, so
// Qt Widgets' own interfaces serve the rest. Install it once the QApplication
// exists, so that it is asked before Qt Widgets' own factory.
QAccessibleInterface* RolvantAccessibleFactory(const QString& className, QObject* object);
