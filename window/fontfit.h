// The window's font fitted to its design, which was sized for a compact
// 8-point interface font.
#pragma once

#include <QFont>
#include <QList>

class QWidget;

// The font, shrunk only as far as needed (in half points, or whole pixels where the desktop gives
// its font in pixels), until every caption fits its label and every box shows its figure whole,
// in width and in height; never below 6 points or 8 pixels.
QFont FittedFont(QFont font, const QList<const QWidget*>& controls);
