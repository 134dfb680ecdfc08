/*
 * Shows replacement sizes in a table window placed beside the main one. A new reference or a
 * toggled check box runs List, which computes the sizes, words the count line and refills the
 * model. A sorting proxy stands between model and table, so rows that come from the table are
 * proxy rows and are mapped back before the model is asked for a size. A chosen row leaves through
 * the sizeChosen signal, while the copy key sends the selected rows to CopyTable.
 */
#include "alternativeswindow.h"

#include "copiedtable.h"
#include "words.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

void AlternativesModel::SetSizes(std::vector<rolvant::Alternative> sizes, const std::string& sep)
{
    beginResetModel();
    sizes_ = std::move(sizes);
    // The texts are rebuilt in step with the sizes, one entry per size, because data looks both up
    // by the same row.
    texts_.clear();
    for (const rolvant::Alternative& a : sizes_) {
        const rolvant::Comparison& c = a.comparison;
        texts_.push_back({Words::Size(QString::number(a.rim), QString::number(a.width),
                                      QString::number(a.profile)),
                          Q(a.diameter), Q(rolvant::TwoDecimals(c.diameterChange, sep, true)),
                          Q(rolvant::TwoDecimals(c.clearanceChange, sep, true)),
                          Q(rolvant::TwoDecimals(rolvant::SpeedometerReading(c, 100), sep)),
                          Words::FitWord(c.fit)});
    }
    endResetModel();
}

int AlternativesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(sizes_.size());
}

int AlternativesModel::columnCount(const QModelIndex& parent) const
{
    // SetSizes must write one text per heading, in the same order, as data picks a row's text by
    // its column number.
    return parent.isValid() ? 0 : int(Words::AlternativeHeadings().size());
}

QVariant AlternativesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const rolvant::Alternative& a = sizes_[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return texts_[std::size_t(index.row())][index.column()];
    // A screen reader reading a row hears each cell with its heading.
    if (role == Qt::AccessibleTextRole)
        return QStringLiteral("%1: %2").arg(Words::AlternativeHeadings().value(index.column()),
                                            texts_[std::size_t(index.row())][index.column()]);
    // Columns 1 to 4 hold figures; the size and the verdict keep the view's default alignment.
    if (role == Qt::TextAlignmentRole && index.column() > 0 && index.column() < 5)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::UserRole)
        return {};
    // What a click on a heading sorts by: the figure itself, and sizes as a
    // shop lists them, by rim, width and profile.
    switch (index.column()) {
    case 0:
        // 195/65 on a 15 inch rim gives 15195065, so rim outweighs width and width outweighs
        // profile while the last two stay below 1000.
        return a.rim * 1000000 + a.width * 1000 + a.profile;
    case 1:
        return a.comparison.candidateDiameter;
    case 2:
        return a.comparison.diameterChange;
    case 3:
        return a.comparison.clearanceChange;
    case 4:
        return rolvant::SpeedometerReading(a.comparison, 100);
    default:
        // The verdict sorts by the numeric value of its enumerator, so renumbering those values
        // would reorder the table.
        return int(a.comparison.fit);
    }
}

QVariant AlternativesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return Words::AlternativeHeadings().value(section);
}

AlternativesWindow::AlternativesWindow(const std::string& separator, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , separator_(separator)
{
    setupUi(this);
    // The main window alone keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    sorted_.setSourceModel(&model_);
    sorted_.setSortRole(Qt::UserRole);
    table->setModel(&sorted_);
    // Nearest first, as listed, until a heading is clicked.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the header's indicator, which must already be at -1 for
    // the list to keep its own order.
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->hide();
    table->installEventFilter(this);
    connect(table, &QAbstractItemView::doubleClicked, this, &AlternativesWindow::Take);
    connect(ruleOfThumb, &QCheckBox::toggled, this, &AlternativesWindow::List);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void AlternativesWindow::SetReference(const rolvant::Tyre& reference)
{
    reference_ = reference;
    List();
}

void AlternativesWindow::List()
{
    // The check box can be toggled before SetReference has handed anything over.
    if (!reference_)
        return;
    rolvant::AlternativeList list =
        rolvant::Alternatives(*reference_, separator_, ruleOfThumb->isChecked());
    if (list.reference.All()) {
        const auto figure = [this](const rolvant::InputValue& v) {
            // The number is read without a test of its own, so this may be called only once All()
            // has held for the reference.
            return Q(rolvant::NumberToText(*v.Number(separator_), separator_));
        };
        countLine->setText(
            Words::AlternativesCount(Words::Size(figure(reference_->rim), figure(reference_->width),
                                                 figure(reference_->profile)),
                                     list.sizes.size()));
    } else {
        countLine->setText(Words::AlternativesUnusable(list.reference));
    }
    // The sizes are moved away here, so the count line has to take their number beforehand.
    model_.SetSizes(std::move(list.sizes), separator_);
    // A screen reader hears the count line as the table's description.
    table->setAccessibleDescription(countLine->text());
}

QPoint BesidePosition(const QRect& mainFrame, const QSize& frame, const QRect& screen)
{
    // QRect's right() is the last column inside the rectangle, hence the + 1 here and below. On a
    // screen 1920 wide starting at 0, a main frame at 100 and 800 wide puts a 600 wide window at
    // 900. With the main frame at 1000 the right side lacks room and the window goes to 400. With
    // it at 300 and 1400 wide neither side fits, the left has more room (300 against 221), and the
    // window goes to 0.
    const int right = mainFrame.right() + 1;
    const int left = mainFrame.left() - frame.width();
    int x;
    if (right + frame.width() <= screen.right() + 1)
        x = right;
    else if (left >= screen.left())
        x = left;
    else if (screen.right() + 1 - mainFrame.right() >= mainFrame.left() - screen.left())
        x = screen.right() + 1 - frame.width();
    else
        x = screen.left();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a frame taller than the screen thus starts at the screen's top. On a screen 1080
    // high, a 700 high frame goes no lower than 380.
    const int y = std::clamp(mainFrame.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

void AlternativesWindow::ShowBeside(const QWidget* main)
{
    // Before it is first shown the window manager has not framed it yet; its
    // frame is then taken to be as thick as the main window's.
    const QSize border = main->frameGeometry().size() - main->size();
    // With a main window of 800 by 600 in a frame of 816 by 639, a hidden window of 600 by 400
    // counts as 616 by 439.
    const QSize frame = isVisible() ? frameGeometry().size() : size() + border;
    // Placed before it is shown, so that it does not appear elsewhere first; the available
    // geometry leaves out space reserved for taskbars.
    move(BesidePosition(main->frameGeometry(), frame, main->screen()->availableGeometry()));
    show();
    raise();
    activateWindow();
}

void AlternativesWindow::Take(const QModelIndex& index)
{
    // Enter in a table with no current row arrives here with an invalid index.
    if (!index.isValid())
        return;
    const rolvant::Alternative& a = model_.At(sorted_.mapToSource(index).row());
    emit sizeChosen(
        rolvant::Designation{double(a.rim), a.width, a.profile, std::nullopt, false, false, {}});
}

// The selected rows, in the order shown, under the headings, as the main
// window's "Kopiuj wszystkie wyniki" copies its table.
void AlternativesWindow::CopySelectedRows() const
{
    QList<QStringList> rows = {Words::AlternativeHeadings()};
    // Going through the proxy's rows gives the order on screen, whatever order the rows were
    // selected in. With no row selected, the headings alone are copied.
    for (int r = 0; r < sorted_.rowCount(); ++r) {
        if (!table->selectionModel()->isRowSelected(r, {}))
            continue;
        QStringList cells;
        for (int c = 0; c < sorted_.columnCount(); ++c)
            cells << sorted_.index(r, c).data().toString();
        rows << cells;
    }
    CopyTable(rows);
}

void AlternativesWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AlternativesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            CopySelectedRows();
            // Returning true keeps the key from the table, whose own handling of copy would put
            // just the current cell on the clipboard.
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Take(table->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
