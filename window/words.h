// The Polish words for what the window's figures mean: free functions that
// turn the core's figures into the sentences of tooltips, screen-reader
// descriptions and the copied table. Every figure in them is written with
// the user's decimal separator, `sep`, and no digit grouping.
#pragma once

#include "designation.h"
#include "meaning.h"
#include "recalculation.h"
#include "service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace Words {

// What an input box accepts: "Dozwolone: 12–17 cali"; "do 225 mm" where the range is open at 0,
// and "powyżej" where another low end is out.
QString Accepted(const rolvant::Range& range, const QString& unit, const std::string& sep);

// The candidate's profile box accepts its range once rounded: what it adds to Accepted.
QString RoundedToWhole();

// Added to an input's tooltip when its figure reads only with the other everyday separator.
QString SeparatorExpected(const std::string& sep, std::string_view mistaken);

// What a screen reader hears after an input's range while its figure is not used, a sentence.
QString NotUsed();

// A diameter box's meaning: the tyre's sidewall, circumference and revolutions per kilometre.
QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep);

// Whether the candidate fits, in one sentence, starting with the verdict's own words.
QString Verdict(const rolvant::Comparison& c, const std::string& sep);

// A diameter box's line on the tyre's load and speed, from the designation pasted with its size:
// "Indeks nośności 91: 615 kg; indeks prędkości V: 240 km/h; XL"; where none is known, that it
// is not and how to give it.
QString Service(const std::optional<rolvant::Designation>& pasted);

// Whether the candidate's load and speed are enough where the reference's are, starting with the
// verdict's own words and giving the figures; or which tyre's are not known.
QString LoadAndSpeed(const std::optional<rolvant::Designation>& reference,
                     const std::optional<rolvant::Designation>& candidate);

// The diameter difference's meaning: the verdict, the load and speed, the changes, and where the
// allowed sizes are.
QString Fit(const rolvant::Comparison& c, const std::string& sep,
            const std::optional<rolvant::Designation>& reference,
            const std::optional<rolvant::Designation>& candidate);

// The speed difference's meaning: which way the speedometer errs, and by how much.
QString Speedometer(const rolvant::Comparison& c, const std::string& sep);

// A speed box's meaning: that its figure is the approximate true speed at its reading, the exact
// one, and the reading at that true speed.
QString Speed(const rolvant::Comparison& c, double v, const std::string& sep);

// A tyre's size as its three boxes give it, as a sidewall writes it: "205/55 R16".
QString Size(const QString& rim, const QString& width, const QString& profile);

// Two tyres' sizes named together: "205/55 R16 i 225/45 R17".
QString Pair(const QString& reference, const QString& candidate);

// The second sentence after the first, with one full stop between them however the first ends.
QString Then(const QString& first, const QString& second);

// What a stale result's tooltip says first, on a line of its own, naming the sizes it is for.
QString StaleToolTip(const QString& sizes);

// What a stale result's description says: that it is not current and for which sizes, then its
// meaning, if any.
QString StaleDescription(const QString& sizes, const QString& meaning);

// The copied table's cell beside a row whose figures are not current; `of` names the tyre when
// only one of the row's two tyres is stale.
QString StaleCell(const QString& of = QString());

// The copied table's heading over the figures that compare the candidate with the reference.
QString ComparedHeading();

// Why a pasted text that tries to be a tyre size was not split into its figures, in a driver's
// words, with an example of a size that is.
QString WhyNotSplit(rolvant::DesignationProblem problem);

// The tyres' geometry as rows of the copied table: caption, the reference's figure and unit,
// then the candidate's.
QList<QStringList> GeometryRows(const rolvant::TyreGeometry& reference,
                                const rolvant::TyreGeometry& candidate, const std::string& sep);

// The tyres' service descriptions as rows of the copied table, as GeometryRows: load index, kg,
// speed symbol, km/h and marks, each cell empty where it is not known.
QList<QStringList> ServiceRows(const std::optional<rolvant::Designation>& reference,
                               const std::optional<rolvant::Designation>& candidate);

// What the comparison means as rows of the copied table: caption, figure and unit, and the
// verdict, and the load and speed's, in rows of their own.
QList<QStringList> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                  const std::optional<rolvant::Designation>& reference,
                                  const std::optional<rolvant::Designation>& candidate);

// The first words of a verdict, as the alternatives window's last column gives them.
QString FitWord(rolvant::Fit fit);

// The alternatives window's column headings.
QStringList AlternativeHeadings();

// What the alternatives window's line says: how many sizes it lists for the reference, and what
// they are; or, while the reference cannot be used, which of its figures is not.
QString AlternativesCount(const QString& referenceSize, std::size_t count);
QString AlternativesUnusable(const rolvant::TyreUse& use);

// The entry of a result box's context menu that copies every result as a table.
QString CopyAllEntry();

// The entry of every box's context menu that opens the alternatives window.
QString AlternativesEntry();

} // namespace Words
