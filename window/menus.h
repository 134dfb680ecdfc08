// The boxes' context menus: Qt's own entries, found by the standard key each
// stands for, and the entries of ours, which show their shortcut as Qt's own do.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace Menus {

// Anywhere in the main window: Ctrl+R, the sizes that may replace the reference; Ctrl+J, the
// wheel under each tyre. Neither is a standard key of Qt's own.
inline constexpr QKeyCombination kAlternativesKey = Qt::CTRL | Qt::Key_R;
inline constexpr QKeyCombination kWheelKey = Qt::CTRL | Qt::Key_J;

// The entry of Qt's own menu for this key (Undo, Redo, Copy, Paste and the rest), known by the
// shortcut it shows after its text; null where the menu has none.
QAction* StandardEntry(const QMenu* menu, QKeySequence::StandardKey key);

// Adds an entry of ours at the menu's end, its shortcut, if any, shown after a tab as Qt's own
// entries show theirs.
QAction* AddEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut = {});

} // namespace Menus
