/*
 * Turns a list of replacement sizes into table cells. SetSizes writes each cell's text once; data
 * then serves that text for display and for screen readers, but takes the sort figures straight
 * from the sizes. The two lists run in parallel, so one model row indexes both, and they are
 * replaced together within a single model reset.
 */
#include "alternativesmodel.h"

#include "alternativeswords.h"
#include "words.h"

namespace {

using Words::FromUtf8;

} // namespace

void AlternativesModel::SetSizes(std::vector<rolvant::Alternative> sizes, const std::string& sep,
                                 const std::optional<ReferenceWheel>& wheel, bool commercial)
{
    // A reset makes attached views and proxies drop their indexes, current row and selection
    // included, so a caller that wants to keep a row must remember its size and look it up again
    // with RowOf.
    beginResetModel();
    sizes_ = std::move(sizes);
    commercial_ = commercial;
    texts_.clear();
    for (const rolvant::Alternative& a : sizes_) {
        const rolvant::Comparison& c = a.comparison;
        QStringList cells(ColumnCount);
        cells[Size] = Words::Size(QString::number(a.rim), QString::number(a.width),
                                  QString::number(a.profile), commercial);
        cells[Diameter] = FromUtf8(a.diameter);
        cells[Change] = FromUtf8(rolvant::TwoDecimals(c.diameterChangePercent, sep, true));
        cells[Clearance] = FromUtf8(rolvant::TwoDecimals(c.riseMm, sep, true));
        cells[Reading] = FromUtf8(rolvant::TwoDecimals(rolvant::SpeedometerReading(c, 100), sep));
        // A commercial list takes precedence. The wheel is tested before it is read, and only a
        // size of the wheel's own rim diameter can get the text about its width: a 17 inch size
        // beside a 16 inch wheel gets the plain range.
        cells[Rims] = commercial ? AlternativesWords::MakersRims()
                      : wheel && a.rim == wheel->rimDiameter
                              && !rolvant::FitsWheel(a, wheel->rimDiameter, wheel->rimWidth)
                          ? Words::RimRangeWithout(a.rims, wheel->rimWidth, sep)
                          : Words::RimRange(a.rims, sep);
        cells[Verdict] = Words::FitWord(c.fit);
        texts_.push_back(cells);
    }
    endResetModel();
}

// The row is the model's own, so it has to be mapped through a sorting proxy before a view can use
// it.
int AlternativesModel::RowOf(int rim, int width, int profile) const
{
    for (std::size_t row = 0; row < sizes_.size(); ++row) {
        const rolvant::Alternative& a = sizes_[row];
        if (a.rim == rim && a.width == width && a.profile == profile)
            return int(row);
    }
    return -1;
}

int AlternativesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(sizes_.size());
}

int AlternativesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AlternativesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const rolvant::Alternative& a = sizes_[std::size_t(index.row())];
    const QString& text = texts_[std::size_t(index.row())][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text;
    // A screen reader reading a row hears each cell with its heading, on one line.
    case Qt::AccessibleTextRole:
        // Both arguments go in at one pass, so the percent sign in a heading is not taken for a
        // place marker.
        return QStringLiteral("%1: %2").arg(
            headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
                .toString()
                .replace(u'\n', u' '),
            text);
    case Qt::TextAlignmentRole:
        if (index.column() == Size || index.column() == Verdict)
            return {};
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The proxy gets numbers to compare, since as text "10.00" would sort before "9.00".
    case SortRole:
        break;
    default:
        return {};
    }
    switch (Column(index.column())) {
    case Size:
        // 205/55 on a 16 inch rim gives 16205055: rim counts first, then width, then profile, as
        // long as width and profile stay below 1000.
        return a.rim * 1000000 + a.width * 1000 + a.profile;
    case Diameter:
        return a.comparison.candidateDiameter;
    case Change:
        return a.comparison.diameterChangePercent;
    case Clearance:
        return a.comparison.riseMm;
    case Reading:
        return rolvant::SpeedometerReading(a.comparison, 100);
    case Rims:
        // The narrowest rim counts first, then the widest: 6 to 8 gives 608.
        return a.rims.narrowest * 100 + a.rims.widest;
    case Verdict:
    case ColumnCount:
        break;
    }
    return int(a.comparison.fit);
}

QVariant AlternativesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= ColumnCount)
        return {};
    return Heading(Column(section));
}

QString AlternativesModel::Heading(Column column)
{
    switch (column) {
    case Size:
        return QStringLiteral("Rozmiar");
    case Diameter:
        return QStringLiteral("Średnica\n[mm]");
    case Change:
        return QStringLiteral("Zmiana\n[%]");
    case Clearance:
        return QStringLiteral("Prześwit\n[mm]");
    case Reading:
        return QStringLiteral("Wskazanie [km/h]\nprzy 100 km/h");
    case Rims:
        return QStringLiteral("Felga");
    case Verdict:
    case ColumnCount:
        break;
    }
    return QStringLiteral("Ocena");
}
