#include "alternativespage.h"

#include "alternativeswords.h"
#include "copiedtable.h"
#include "tooltips.h"
#include "words.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

AlternativesPage::AlternativesPage(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    setFocusProxy(table);
    sorted_.setSourceModel(&model_);
    sorted_.setSortRole(AlternativesModel::SortRole);
    table->setModel(&sorted_);
    // Nearest first, as listed, until a heading is clicked.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->installEventFilter(this);
    connect(table, &QAbstractItemView::doubleClicked, this, &AlternativesPage::Take);
    connect(ruleOfThumb, &QCheckBox::toggled, this, &AlternativesPage::List);
    connect(onWheel, &QCheckBox::toggled, this, &AlternativesPage::List);
    // Its tooltip shown as every tooltip of ours, readable whatever the style, disabled or not.
    ToolTips::ShowOurWay(onWheel);
    SetReferenceWheel(std::nullopt);
}

void AlternativesPage::SetReference(const rolvant::Tyre& reference,
                                    const std::optional<rolvant::Designation>& pasted)
{
    reference_ = reference;
    pasted_ = pasted;
    if (isVisible())
        List();
}

QString AlternativesPage::ReferenceSize() const
{
    const auto figure = [this](const rolvant::InputValue& v) {
        return Words::FromUtf8(rolvant::NumberToText(*v.Number(separator_), separator_));
    };
    return Words::Size(figure(reference_->rim), figure(reference_->width),
                       figure(reference_->profile), pasted_ && pasted_->commercial);
}

void AlternativesPage::List()
{
    if (!reference_)
        return;
    // The current row's size stays current as the list is made afresh.
    int rim = 0, width = 0, profile = 0;
    if (const QModelIndex current = table->currentIndex(); current.isValid()) {
        const rolvant::Alternative& a = model_.At(sorted_.mapToSource(current).row());
        rim = a.rim, width = a.width, profile = a.profile;
    }
    const bool wide = ruleOfThumb->isChecked();
    rolvant::AlternativeList list = rolvant::Alternatives(*reference_, separator_, wide);
    // The reference's wheel, where its width and its rim are known; only what goes on it, if asked.
    std::optional<AlternativesModel::ReferenceWheel> wheel;
    const auto figures = rolvant::ReadReference(*reference_, separator_).figures;
    if (figures && wheelWidth_)
        wheel = AlternativesModel::ReferenceWheel{figures->rim, *wheelWidth_};
    // A commercial reference's sizes are commercial ones, whose rims their maker gives.
    const bool commercial = pasted_ && pasted_->commercial;
    onWheel->setEnabled(wheelWidth_.has_value() && !commercial);
    onWheel->setToolTip(commercial    ? AlternativesWords::OnWheelCommercial()
                        : wheelWidth_ ? QString()
                                      : AlternativesWords::OnWheelUnknown());
    if (commercial)
        onWheel->setChecked(false);
    if (wheel && onWheel->isChecked())
        std::erase_if(list.sizes, [&wheel](const rolvant::Alternative& a) {
            return !rolvant::FitsWheel(a, wheel->rimDiameter, wheel->rimWidth);
        });
    if (list.reference.All()) {
        // An empty list says whether the rule of thumb would list anything.
        const std::size_t wider =
            list.sizes.empty() && !wide
                ? rolvant::Alternatives(*reference_, separator_, true).sizes.size()
                : 0;
        countLine->setText(AlternativesWords::AlternativesCount(ReferenceSize(), list.sizes.size(),
                                                                wider, ruleOfThumb->text()));
    } else {
        countLine->setText(AlternativesWords::AlternativesUnusable(list.reference));
    }
    cutLine->setText(AlternativesWords::AlternativesCut(list));
    cutLine->setVisible(!cutLine->text().isEmpty());
    requiredLine->setText(
        list.reference.All() ? AlternativesWords::Required(pasted_, car_, separator_) : QString());
    requiredLine->setVisible(!requiredLine->text().isEmpty());
    model_.SetSizes(std::move(list.sizes), separator_, wheel, commercial);
    const int row = model_.RowOf(rim, width, profile);
    MakeCurrent(row >= 0 ? sorted_.mapFromSource(model_.index(row, 0)).row() : 0);
    // A screen reader hears the count line as the table's description.
    table->setAccessibleDescription(countLine->text());
    FitColumns();
}

void AlternativesPage::FitColumns()
{
    QHeaderView* header = table->horizontalHeader();
    header->resizeSections(QHeaderView::ResizeToContents);
    table->setMinimumWidth(header->length() + 2 * table->frameWidth()
                           + table->verticalScrollBar()->sizeHint().width());
    // The companion grows to the tab's new least width.
    layout()->activate();
    if (window()->layout())
        window()->layout()->activate();
}

void AlternativesPage::SetCar(const rolvant::Car& car)
{
    car_ = car;
    if (isVisible())
        List();
}

void AlternativesPage::SetReferenceWheel(std::optional<double> width)
{
    wheelWidth_ = width;
    // Unticked while there is no wheel to keep the sizes on, so that it never shows ticked over a
    // list of every size.
    if (!width)
        onWheel->setChecked(false);
    onWheel->setEnabled(width.has_value() && !(pasted_ && pasted_->commercial));
    onWheel->setToolTip(width ? QString() : AlternativesWords::OnWheelUnknown());
    if (isVisible())
        List();
}

void AlternativesPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Made afresh for what it was handed while it was hidden.
    List();
    MakeCurrent(0);
    table->setFocus(Qt::TabFocusReason);
}

// Selected alone, whatever modifiers are held: Ctrl is, as Ctrl+R opens the window.
void AlternativesPage::MakeCurrent(int row)
{
    if (row < sorted_.rowCount())
        table->selectionModel()->setCurrentIndex(
            sorted_.index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AlternativesPage::Take(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const rolvant::Alternative& a = model_.At(sorted_.mapToSource(index).row());
    emit sizeChosen(rolvant::Designation{.rim = double(a.rim),
                                         .width = a.width,
                                         .profile = a.profile,
                                         .commercial = model_.Commercial()});
}

// The selected rows, in the order shown, under a line naming the reference
// and the headings, as the main window's "Kopiuj wszystkie wyniki" copies
// its table.
void AlternativesPage::CopySelectedRows() const
{
    QStringList headings;
    for (int c = 0; c < AlternativesModel::ColumnCount; ++c)
        headings << AlternativesModel::Heading(AlternativesModel::Column(c)).replace(u'\n', u' ');
    QList<QStringList> rows = {{AlternativesWords::AlternativesFor(ReferenceSize())}, headings};
    for (int r = 0; r < sorted_.rowCount(); ++r) {
        if (!table->selectionModel()->isRowSelected(r, {}))
            continue;
        QStringList cells;
        for (int c = 0; c < sorted_.columnCount(); ++c)
            cells << sorted_.index(r, c).data().toString();
        rows << cells;
    }
    CopiedTable::Copy(rows);
}

bool AlternativesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedRows();
            return true;
        }
        // Enter takes the current row and leaves it current, so that Down moves to the next.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Take(table->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
