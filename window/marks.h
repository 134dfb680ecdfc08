// The marks a box shows for its state, in the desktop's own colours: a stale
// result's text in grey, an unused figure on a reddened ground.
#pragma once

#include <QColor>
#include <QPalette>

class QLineEdit;

namespace Marks {

// WCAG's contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// A colour of this hue that reads on `ground` at WCAG's 4.5:1 or more: the hue itself where it
// does, else made darker on a light ground, lighter on a dark one, as little as that takes.
QColor Legible(const QColor& hue, const QColor& ground);

// The palette a box is drawn with in these states, from the desktop's palette: every colour
// group marked, so that the marks stay in an inactive or a disabled window; with no mark, an
// empty palette, which gives the box back its window's.
QPalette MarkedPalette(const QPalette& desktop, bool stale, bool unused);

// Draws a box's marks for its state from its window's palette: a result is stale when the latest
// pass left its text as it was, an input unused when its own figure does not read or lies outside
// its range.
void Show(QLineEdit* box, bool stale, bool unused);

} // namespace Marks
