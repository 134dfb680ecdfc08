// The boxes' tooltips as the window shows them: wrapped to the window's
// width, readable against their ground under every style, and shown beside a
// box that the keyboard reached, as hovering shows them.
#pragma once

#include <QFontMetrics>
#include <QPalette>
#include <QString>

class QEvent;
class QWidget;

namespace ToolTips {

// The text broken at spaces into lines no wider than `width` pixels; a word wider than that
// stands on a line of its own.
QString Wrapped(const QString& text, const QFontMetrics& metrics, int width);

// The tooltip palette with its text made readable against its ground, at 4.5:1 or more, in every
// colour group: black or white, whichever stands out more, where the style's own does not.
QPalette Readable(const QPalette& palette);

// Shows the widget's tooltip where the pointer rests, wrapped, for a tooltip event; false for any
// other event.
bool Shown(QWidget* widget, QEvent* event);

// Makes a widget of Qt's own (a check box, a label) show its tooltip as Shown does, where it shows
// one at all, disabled or not.
void ShowOurWay(QWidget* widget);

// Shows the widget's tooltip just below it, until the focus moves or a key is pressed.
void ShowBelow(QWidget* widget);

} // namespace ToolTips
