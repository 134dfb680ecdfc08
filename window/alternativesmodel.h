// The sizes that may replace the reference as a table for a view: one row per
// size, its figures as the main window writes them, and under SortRole the
// figure a click on a heading sorts by.
#pragma once

#include "alternatives.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class AlternativesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Size, Diameter, Change, Clearance, Reading, Rims, Verdict, ColumnCount };
    // What a column sorts by: sizes as a shop lists them, by rim, width and profile; figures by
    // their value.
    static constexpr int SortRole = Qt::UserRole;
    // A column's heading, with its unit, some on two lines: "Średnica\n[mm]".
    static QString Heading(Column column);

    // The reference's wheel, where its width is known: its rim's diameter and width, in inches.
    struct ReferenceWheel
    {
        double rimDiameter, rimWidth;
    };
    // The sizes; a size of the wheel's diameter whose rims leave its width out says so. For a
    // commercial reference they are commercial (C) sizes, whose rims are their maker's to say.
    void SetSizes(std::vector<rolvant::Alternative> sizes, const std::string& sep,
                  const std::optional<ReferenceWheel>& wheel, bool commercial);
    bool Commercial() const { return commercial_; }
    const rolvant::Alternative& At(int row) const { return sizes_[std::size_t(row)]; }
    // The row of this size, or -1 where the list has none.
    int RowOf(int rim, int width, int profile) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<rolvant::Alternative> sizes_;
    std::vector<QStringList> texts_;
    bool commercial_ = false;
};
