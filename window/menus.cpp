#include "menus.h"

#include <QCoreApplication>
#include <QMenu>

namespace Menus {

namespace {

// The words of Qt's own entry for a key, before Qt's translations, as QLineEdit writes them.
const char* SourceText(QKeySequence::StandardKey key)
{
    switch (key) {
    case QKeySequence::Undo:
        return "&Undo";
    case QKeySequence::Redo:
        return "&Redo";
    case QKeySequence::Cut:
        return "Cu&t";
    case QKeySequence::Copy:
        return "&Copy";
    case QKeySequence::Paste:
        return "&Paste";
    case QKeySequence::SelectAll:
        return "Select All";
    default:
        return nullptr;
    }
}

} // namespace

// Qt writes the entry's shortcut after a tab only while no shortcut of the application takes the
// same keys (the fills' undo and redo do), so the words before the tab tell the entry.
QAction* StandardEntry(const QMenu* menu, QKeySequence::StandardKey key)
{
    const char* source = SourceText(key);
    if (!source)
        return nullptr;
    const QString words = QCoreApplication::translate("QLineEdit", source);
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == words)
            return action;
    return nullptr;
}

} // namespace Menus
