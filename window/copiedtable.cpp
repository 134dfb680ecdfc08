/*
 * Builds rows with fixed columns and puts rows on the clipboard as tab-separated text. The Copy
 * for fixed rows turns them into lists of cells and leaves the writing to the other Copy.
 */
#include "copiedtable.h"

#include <QClipboard>
#include <QGuiApplication>

namespace CopiedTable {

Row TyresRow(const QString& caption, const QString& reference, const QString& referenceUnit,
             const QString& candidate, const QString& candidateUnit)
{
    // Cells not set below stay empty but hold their place in the row.
    Row row;
    row[Caption] = caption;
    row[ReferenceFigure] = reference;
    row[ReferenceUnit] = referenceUnit;
    row[CandidateFigure] = candidate;
    row[CandidateUnit] = candidateUnit;
    return row;
}

Row ComparedRow(const QString& caption, const QString& figure, const QString& unit)
{
    Row row;
    row[Caption] = caption;
    row[ComparedFigure] = figure;
    row[ComparedUnit] = unit;
    return row;
}

void Copy(const QList<Row>& rows)
{
    QList<QStringList> cells;
    for (const Row& row : rows)
        cells << QStringList(row.cbegin(), row.cend());
    Copy(cells);
}

void Copy(const QList<QStringList>& rows)
{
    QString table;
    for (QStringList row : rows) {
        // Only empty cells at the end go: "a", empty, "b", empty keeps its first three, so "b"
        // stays in the third column.
        while (!row.isEmpty() && row.constLast().isEmpty())
            row.removeLast();
        table += row.join(u'\t') + u'\n';
    }
    QGuiApplication::clipboard()->setText(table);
}

} // namespace CopiedTable
