// Rows of figures copied as a table that a spreadsheet pastes into cells:
// the main window's "Kopiuj wszystkie wyniki", with its columns named here
// once, and any other table of ours.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace CopiedTable {

// The main window's table, its columns as its rows read from left to right.
enum Column {
    Caption,
    ReferenceFigure,
    ReferenceUnit,
    CandidateFigure,
    CandidateUnit,
    ComparedFigure, // what compares the candidate with the reference
    ComparedUnit,
    StaleMark, // "nieaktualne" where the row's figures are not current
    ColumnCount
};
using Row = std::array<QString, ColumnCount>;

// A row of both tyres' figures: the caption, then each tyre's figure and unit.
Row TyresRow(const QString& caption, const QString& reference, const QString& referenceUnit,
             const QString& candidate, const QString& candidateUnit);

// A row of what compares the candidate with the reference.
Row ComparedRow(const QString& caption, const QString& figure, const QString& unit);

// Puts the rows on the clipboard: a tab between cells, a line end after each row, and no cell
// after the last that holds something.
void Copy(const QList<Row>& rows);
void Copy(const QList<QStringList>& rows);

} // namespace CopiedTable
