#include "copiedtable.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyTable(const QList<QStringList>& rows)
{
    QString table;
    for (const QStringList& row : rows)
        table += row.join(u'\t') + u'\n';
    QGuiApplication::clipboard()->setText(table);
}
