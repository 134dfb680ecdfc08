// The Polish words for what the window's figures mean: free functions that
// turn the core's figures into the sentences of tooltips, screen-reader
// descriptions and the copied table. Every figure in them is written with
// the user's decimal separator, `sep`, and no digit grouping.
#pragma once

#include "alternatives.h"
#include "copiedtable.h"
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

// A tyre as a sentence names it: its size as its boxes give it ("205/55 R16"), and the
// designation pasted with that size, if any.
struct Named
{
    QString size;
    std::optional<rolvant::Designation> pasted;
};

// What an input box accepts: "Dozwolone: 12–17 cali"; "do 225 mm" where the range is open at 0,
// and "powyżej" where another low end is out.
QString Accepted(const rolvant::Range& range, const QString& unit, const std::string& sep);

// The candidate's profile box accepts its range once rounded: what it adds to Accepted.
QString RoundedToWhole();

// Added to an input's tooltip when its figure reads only with the other everyday separator.
QString SeparatorExpected(const std::string& sep, std::string_view mistaken);

// What a screen reader hears after an input's range while its figure is not used, a sentence.
QString NotUsed();

// Added to an input's tooltip while its text is not a number at all.
QString NotANumber();

// Added to an input's tooltip while its figure is a number beyond the range: that the range is
// the program's own limit, not a rule of the road.
enum class Measure { Rim, Width, Profile };
QString ProgramLimit(Measure what, const std::string& sep);

// A diameter box's meaning: the tyre's sidewall, circumference and revolutions per kilometre.
QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep);

// Whether the candidate replaces the reference, starting with the verdict's own words, which judge
// the worse of its diameter and its load and speed: one sentence, or two where the load or speed
// is not enough (then the diameter's own).
QStringList Verdict(const rolvant::Comparison& c, const std::string& sep,
                    const std::optional<rolvant::Designation>& reference,
                    const std::optional<rolvant::Designation>& candidate);

// A diameter box's line on the tyre's load and speed, from the designation pasted with its size:
// "Indeks nośności 91: 615 kg; indeks prędkości V: 240 km/h; XL"; where none is known, that it
// is not and how to give it.
QString Service(const std::optional<rolvant::Designation>& pasted);

// Whether the candidate's load and speed are enough where the reference's are, starting with the
// verdict's own words and giving the figures; or which tyre's are not known.
QString LoadAndSpeed(const Named& reference, const Named& candidate);

// The diameter difference's meaning: the verdict, the load and speed, the changes, and where the
// allowed sizes are.
QString Fit(const rolvant::Comparison& c, const std::string& sep, const Named& reference,
            const Named& candidate);

// The speed difference's meaning: which way the speedometer errs, by how much, and the true speed
// at a reading of 100 km/h; the candidate named by its size.
QString Speedometer(const rolvant::Comparison& c, const std::string& sep,
                    const QString& candidateSize);

// A speed box's meaning: that its figure is the approximate true speed at its reading, the exact
// one, and the reading at that true speed.
QString Speed(const rolvant::Comparison& c, double v, const std::string& sep);

// A tyre's size as its three boxes give it, as a sidewall writes it: "205/55 R16", "215/65 R16C"
// for a commercial tyre.
QString Size(const QString& rim, const QString& width, const QString& profile,
             bool commercial = false);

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
QList<CopiedTable::Row> GeometryRows(const rolvant::TyreGeometry& reference,
                                     const rolvant::TyreGeometry& candidate,
                                     const std::string& sep);

// The tyres' service descriptions as rows of the copied table, as GeometryRows: load index, kg,
// speed symbol, km/h and marks, each cell empty where it is not known.
QList<CopiedTable::Row> ServiceRows(const std::optional<rolvant::Designation>& reference,
                                    const std::optional<rolvant::Designation>& candidate);

// What the comparison means as rows of the copied table: caption, figure and unit, and the
// verdict, and the load and speed's, in rows of their own.
QList<CopiedTable::Row> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                       const Named& reference, const Named& candidate);

// The first words of a verdict, as the alternatives window's last column gives them.
QString FitWord(rolvant::Fit fit);

// The alternatives window's column headings, each with its unit, some on two lines.
QStringList AlternativeHeadings();

// What the alternatives window's line says: how many sizes it lists for the reference, and what
// they are; for an empty list, how many ticking the rule of thumb would list, if any; or, while the
// reference cannot be used, which of its figures is not.
QString AlternativesCount(const QString& referenceSize, std::size_t count,
                          std::size_t withRuleOfThumb, const QString& ruleOfThumbBox);
QString AlternativesUnusable(const rolvant::TyreUse& use);

// The alternatives window's line where the program's own ranges cut the list short; empty where
// they do not.
QString AlternativesCut(const rolvant::AlternativeList& list);

// What a replacement for the reference must have at least, from its pasted service description:
// "Wymagane co najmniej: 109/107 T (1030 kg, 190 km/h)"; empty where it is not known.
QString Required(const std::optional<rolvant::Designation>& reference);

// The first line of the rows the alternatives window copies.
QString AlternativesFor(const QString& referenceSize);

// The entry of a result box's context menu that copies every result as a table.
QString CopyAllEntry();

// The entry of every box's context menu that opens the alternatives window.
QString AlternativesEntry();

} // namespace Words
