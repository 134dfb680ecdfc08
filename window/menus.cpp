#include "menus.h"

#include <QMenu>

namespace Menus {

namespace {

// The tab and shortcut after an entry's text, as Qt's own menus write it.
QString Suffix(const QKeySequence& shortcut)
{
    return u'\t' + shortcut.toString(QKeySequence::NativeText);
}

} // namespace

QAction* StandardEntry(const QMenu* menu, QKeySequence::StandardKey key)
{
    const QString suffix = Suffix(QKeySequence(key));
    for (QAction* action : menu->actions())
        if (action->text().endsWith(suffix))
            return action;
    return nullptr;
}

} // namespace Menus
