// The marks a box shows for its state, in the desktop's own colours: a stale
// result's text in grey, an unused figure on a reddened ground.
#pragma once

#include <QColor>
#include <QPalette>

class QLineEdit;

namespace Marks {

// The boolean properties a box carries for whoever shows its state: an output
// box is "stale" when the latest pass left its text as it was, an input box
// "unused" when its own figure does not read or lies outside its range.
inline constexpr const char* kStale = "stale";
inline constexpr const char* kUnused = "unused";
// The text properties a result box carries: what its figure means, in words,
// and the sizes of the tyres it was worked out for ("205/55 R16 i 225/45 R17").
inline constexpr const char* kMeaning = "meaning";
inline constexpr const char* kShownFor = "shownFor";

// WCAG's contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The palette a box is drawn with in these states, from the desktop's palette: every colour
// group marked, so that the marks stay in an inactive or a disabled window; with no mark, an
// empty palette, which gives the box back its window's.
QPalette MarkedPalette(const QPalette& desktop, bool stale, bool unused);

// Sets one of a box's state properties and redraws its marks when it changed.
void Set(QLineEdit* box, const char* state, bool on);

// Draws a box's marks afresh from its window's palette, as after a change of theme.
void Show(QLineEdit* box);

} // namespace Marks
