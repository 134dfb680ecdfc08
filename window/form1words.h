// The main window's words: what each result box's figure means, for its
// tooltip and a screen reader, and the rows of its copied table. They take
// what the core has judged (the comparison, the load and speed, the whole
// replacement's verdict) and write it.
#pragma once

#include "carwords.h"
#include "copiedtable.h"
#include "meaning.h"
#include "namedtyre.h"
#include "service.h"
#include "tyreage.h"
#include "wheel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace Form1Words {

// A diameter box's meaning: the tyre's sidewall, circumference and revolutions per kilometre.
QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep);

// Both tyres on the car, where any of its figures is given on the companion's car tab.
using OnCar = std::optional<CarWords::OnCar>;

// What the wheel's pass finds keeps the candidate's wheel off the car, worst first.
using WheelObjections = std::vector<rolvant::WheelObjection>;

// Whether the candidate replaces the reference (`replacement`, as the core judged it), starting
// with the verdict's own words: one sentence, or more where something falls short, the worst news
// first: what keeps its wheel off the car (`wheelObjections`: a bolt pattern that differs, a bore
// smaller than the hub, a rim the candidate's size does not allow), then a candidate too weak or
// too slow for the car (`onCar`), then for the reference's load and speed, then the diameter's own.
QStringList Verdict(rolvant::Replacement replacement, const rolvant::Comparison& c,
                    const std::string& sep, const NamedTyre& candidate,
                    const std::optional<rolvant::LoadAndSpeed>& judged, const OnCar& onCar,
                    const WheelObjections& wheelObjections, const QString& wheelNotJudged = {});

// A diameter box's line on the tyre's load and speed, from the designation pasted with its size:
// "Indeks nośności 91: 615 kg; indeks prędkości V: 240 km/h; XL"; where none is known, that it
// is not and how to give it.
QString Service(const std::optional<rolvant::Designation>& pasted);

// A tyre's production date, where its pasted text gives one, and its age on the day it is shown.
struct Made
{
    rolvant::ProductionDate date;
    rolvant::AgeReading age;
};

// A diameter box's line on the tyre's age: "Wyprodukowana w 23. tygodniu 2019 r. (DOT 2319): ma 7
// lat.", then whether it counts as new by PN-C-94300-7; or why its date is not one. Empty where no
// date is known.
QString Age(const std::optional<Made>& made);

// Why a pasted tyre's date is not used, as the paste says it: "DOT 0019 to nie data produkcji:
// tydzień 00 nie istnieje…".
QString DateNotRead(const Made& made);
// Why no date is read from a text that gives two that differ.
QString TwoDates();

// Whether the candidate's load and speed are enough where the reference's are, starting with the
// verdict's own words and giving the figures; or which tyre's are not known. Where the car's
// figures are given, a line on each tyre's load on it follows, the one that falls short first; and
// for a candidate with a lower index that would carry the axle, that the car's papers say whether
// that is allowed.
QString LoadAndSpeed(const NamedTyre& reference, const NamedTyre& candidate,
                     const std::optional<rolvant::LoadAndSpeed>& judged, const OnCar& onCar,
                     const std::string& sep);

// The diameter difference's meaning: the verdict's lines (Verdict's), the load and speed judged
// (where both are known), the changes, where the allowed sizes are, and last where the details
// are, with the companion's shortcuts for its wheel's tab and its list's.
QString Fit(const rolvant::Comparison& c, const std::string& sep, const NamedTyre& reference,
            const NamedTyre& candidate, const std::optional<rolvant::LoadAndSpeed>& judged,
            const OnCar& onCar, const QStringList& verdict, const QString& wheelKey,
            const QString& listKey);

// The speed difference's meaning: which way the speedometer errs, by how much, and the true speed
// at a reading of 100 km/h; the candidate named by its size.
QString Speedometer(const rolvant::Comparison& c, const std::string& sep,
                    const QString& candidateSize);

// A speed box's meaning: that its figure is the approximate true speed at its reading, the exact
// one, and the reading at that true speed.
QString Speed(const rolvant::Comparison& c, double v, const std::string& sep);

// The copied table's cell beside a row whose figures are not current; `of` names the tyre when
// only one of the row's two tyres is stale.
QString StaleCell(const QString& of = QString());

// The copied table's heading over the figures that compare the candidate with the reference.
QString ComparedHeading();

// The tyres' geometry as rows of the copied table: caption, the reference's figure and unit,
// then the candidate's.
QList<CopiedTable::Row> GeometryRows(const rolvant::TyreGeometry& reference,
                                     const rolvant::TyreGeometry& candidate,
                                     const std::string& sep);

// The tyres' service descriptions as rows of the copied table, as GeometryRows: load index, kg,
// speed symbol, km/h and marks, each cell empty where it is not known; and where either's date is
// known, its DOT date, its age in years and whether it is new.
QList<CopiedTable::Row> ServiceRows(const std::optional<rolvant::Designation>& reference,
                                    const std::optional<rolvant::Designation>& candidate,
                                    const std::optional<Made>& referenceMade = {},
                                    const std::optional<Made>& candidateMade = {});

// What the comparison means as rows of the copied table: caption, figure and unit, and the
// verdict (Verdict's lines), and the load and speed's, in rows of their own.
QList<CopiedTable::Row> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                       const NamedTyre& reference, const NamedTyre& candidate,
                                       const std::optional<rolvant::LoadAndSpeed>& judged,
                                       const OnCar& onCar, const QStringList& verdict);

// Why a wheel pasted into a tyre's box fills nothing there: where it goes, and the shortcut.
QString WheelPastedHere(const QString& shortcut);

// The entry of a result box's context menu that copies every result as a table.
QString CopyAllEntry();

} // namespace Form1Words
