// What a screen reader is told of the window and its boxes, beyond what Qt
// Widgets tells it by itself.
#pragma once

#include <QAccessible>

// Answers for the window (a window, so that "read title" has one) and for its
// boxes (their figure whole, and their state); nothing for anything else, so
// Qt Widgets' own interfaces serve the rest. Install it once the QApplication
// exists, so that it is asked before Qt Widgets' own factory.
QAccessibleInterface* RolvantAccessibleFactory(const QString& className, QObject* object);
