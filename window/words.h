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
#include "wheel.h"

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

// The wheel window's words. A rim width is written as a sidewall's "6,5J", a range as "5,5–7,5J".

// What each of a wheel's boxes accepts, and why a number beyond that is not used.
QString RimWidthAccepted(const std::string& sep); // a rim's width
QString OffsetAccepted(const std::string& sep);
QString PressureAccepted(const std::string& sep);
QString RimWidthLimit(const std::string& sep);
QString OffsetLimit(const std::string& sep);
QString PressureLimit(const std::string& sep);

// The rims a size may be mounted on: "Felgi dla 205/55 R16: 5,5–7,5J, pomiarowa 6,5J".
QString RimsFor(const QString& size, const rolvant::RimWidths& rims, const std::string& sep);
// "5,5–7,5J", as the alternatives window's column gives it; with the reference's width where the
// range leaves it out: "5–6J, nie 6,5J".
QString RimRange(const rolvant::RimWidths& rims, const std::string& sep);
QString RimRangeWithout(const rolvant::RimWidths& rims, double width, const std::string& sep);
// Whether a wheel's width is among them: "6,5J: w zakresie", "Za szeroka felga: 175/65 R14 tylko
// na 5–6J", "Za wąska felga: …"; or that the width is not known.
QString RimFit(const QString& size, const rolvant::RimWidths& rims, std::optional<double> width,
               const std::string& sep);
// The tyre's width on that rim: "Szerokość opony na feldze 7,5J: 215,2 mm".
QString WidthOnRim(double rim, double width, const std::string& sep);

// The pressure the candidate needs to carry what the reference carries at the sticker's, or why
// it cannot, or what is missing to tell.
QString Pressure(const Named& reference, std::optional<double> sticker, const Named& candidate,
                 const std::string& sep);

// Where the candidate's wheel and tyre stand against the reference's, a line each, the sign said
// in words; and where the limits on it come from.
QStringList Shift(const rolvant::WheelShift& shift, const std::string& sep);
QString RiseOnly(double rise, const std::string& sep);
QString ShiftUnknown();
// For a tyre whose size the main window cannot use.
QString WheelTyreUnusable(bool reference);
QString WheelLimits();

// Why a pasted wheel was not taken: its diameter is not the tyre's rim, or there are two wheels.
QString WheelNotForTyre(int wheelDiameter, double tyreRim, const std::string& sep);
QString TwoWheels();

// The wheel window's rows of the copied table: each tyre's wheel, its rims, the tyre's width on
// it and the pressures; then where the candidate's stands against the reference's.
struct WheelFigures
{
    std::optional<double> width, offset; // J, mm
    std::optional<rolvant::RimWidths> rims;
    std::optional<double> widthOnRim; // mm
};
QList<CopiedTable::Row> WheelRows(const WheelFigures& reference, const WheelFigures& candidate,
                                  std::optional<double> sticker, std::optional<double> needed,
                                  const std::optional<rolvant::WheelShift>& shift,
                                  const std::string& sep);

// The tooltip of the alternatives window's "Tylko na obecnej feldze" while the reference's rim
// width is not known.
QString OnWheelUnknown();

// The entry of every box's context menu that opens the wheel window.
QString WheelEntry();

} // namespace Words
