// The window of the sizes that may replace the reference (zamienniki), laid
// out in alternativeswindow.ui: a line that says how many there are, a table of
// them over a small model, nearest first, and whether the rule of thumb's
// sizes are shown too. It follows the reference as the main window hands it
// over, and a row double-clicked, or Enter on it, is handed back as the
// candidate.
#pragma once

#include "alternatives.h"
#include "designation.h"
#include "ui_alternativeswindow.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// Where a window of this frame size goes beside the main window's frame on a screen: to its
// right where the screen has room, else to its left, else against the screen's edge on the side
// with more room, overlapping as little as it must; level with the main window's top.
QPoint BesidePosition(const QRect& mainFrame, const QSize& frame, const QRect& screen);

// The list as a table: one row per size, the figures as the main window writes them.
class AlternativesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    void SetSizes(std::vector<rolvant::Alternative> sizes, const std::string& sep);
    const rolvant::Alternative& At(int row) const { return sizes_[std::size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cell's text; its figure, for sorting, under Qt::UserRole.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<rolvant::Alternative> sizes_;
    std::vector<QStringList> texts_;
};

class AlternativesWindow : public QWidget, private Ui::AlternativesWindow
{
    Q_OBJECT

public:
    explicit AlternativesWindow(const std::string& separator, QWidget* parent = nullptr);

    // Lists the sizes for this reference, as the main window's boxes give it.
    void SetReference(const rolvant::Tyre& reference);

    // Shows the window beside this one, to its right where the screen has room, else to its left.
    void ShowBeside(const QWidget* main);

signals:
    // A row taken as the candidate.
    void sizeChosen(const rolvant::Designation& size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void List();
    void Take(const QModelIndex& index);
    void CopySelectedRows() const;

    std::string separator_;
    std::optional<rolvant::Tyre> reference_;
    AlternativesModel model_;
    QSortFilterProxyModel sorted_;
};
