// The boxes' context menus: Qt's own entries, found by the standard key each
// stands for.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace Menus {

// The entry of Qt's own menu for this key (Undo, Redo, Cut, Copy, Paste or Select All), known by
// its words in the user's language; null where the menu has none.
QAction* StandardEntry(const QMenu* menu, QKeySequence::StandardKey key);

} // namespace Menus
