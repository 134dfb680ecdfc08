// Rows of figures copied as a table that a spreadsheet pastes into cells.
#pragma once

#include <QList>
#include <QStringList>

// Puts the rows on the clipboard: a tab between cells, a line end after each row.
void CopyTable(const QList<QStringList>& rows);
