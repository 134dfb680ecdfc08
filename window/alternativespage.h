// The tab "Zamienniki" of the companion window: the sizes that may replace
// the reference, laid out in alternativespage.ui: a line that says how many
// there are, what a replacement must carry where the reference's service
// description is known, a table of them over AlternativesModel, nearest
// first, as wide as its columns, a line where the program's ranges cut the
// list short, and whether the rule of thumb's sizes are shown too. It follows
// the main window as that hands over the reference, while it shows; a row
// double-clicked, or Enter on it, is handed back as the candidate.
#pragma once

#include "alternativesmodel.h"
#include "designation.h"
#include "service.h"
#include "ui_alternativespage.h"

#include <QSortFilterProxyModel>
#include <QWidget>

#include <optional>
#include <string>

class AlternativesPage : public QWidget, private Ui::AlternativesPage
{
    Q_OBJECT

public:
    explicit AlternativesPage(QWidget* parent = nullptr);
    void SetSeparator(const std::string& separator) { separator_ = separator; }

    // Lists the sizes for this reference, as the main window's boxes give it, with the
    // designation pasted with it, if any: at once while it shows, else as it opens.
    void SetReference(const rolvant::Tyre& reference,
                      const std::optional<rolvant::Designation>& pasted);

    // The reference's rim width, where the wheel's pass took it: which sizes go on its wheel;
    // taken into the list as SetReference's reference is.
    void SetReferenceWheel(std::optional<double> width);

    // The car's top speed and axle load, where the wheel's pass took them: what a replacement
    // must carry on it.
    void SetCar(const rolvant::Car& car);

signals:
    // A row taken as the candidate; Ctrl+Z in the table takes it back, as the stack of fills' own
    // undo, which every window of ours answers.
    void sizeChosen(const rolvant::Designation& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The list made afresh as the tab shows, its first row current and selected, so that Enter
    // takes it at once.
    void showEvent(QShowEvent* event) override;

private:
    void List();
    void Take(const QModelIndex& index);
    // That row of the table as shown current and selected, where there is one.
    void MakeCurrent(int row);
    void CopySelectedRows() const;
    // The tab at least as wide as its table's columns, so that no column is out of view.
    void FitColumns();
    // The reference's size as the count line names it.
    QString ReferenceSize() const;

    std::string separator_;
    std::optional<rolvant::Tyre> reference_;
    std::optional<rolvant::Designation> pasted_;
    std::optional<double> wheelWidth_;
    rolvant::Car car_;
    AlternativesModel model_;
    QSortFilterProxyModel sorted_;
};
