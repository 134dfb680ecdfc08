/*
 * Turns a measure, a range or a reading problem into the Polish text that a box shows for it.
 * Accepted says what a box takes and ProgramLimit what to add once a number lies beyond the range;
 * both take the bounds from the rolvant range constants, so the texts follow a change of limits.
 * The texts that begin with a full stop or a space are to be appended to one already there, while
 * the others stand on their own.
 */
#include "boxwords.h"

#include "recalculation.h"
#include "wheel.h"
#include "words.h"

namespace BoxWords {

namespace {

using Words::Figure;
using Words::RangeEnd;

// A tyre's range as a driver says it: "12–17 cali"; "do 225 mm" where it is open at 0, and
// "powyżej" where another low end is out. Every range the program has includes its upper end.
QString Span(const rolvant::Range& range, const QString& unit, const std::string& sep)
{
    // Both conditions matter: a range that includes 0 is written out from 0, because there 0 is
    // itself a figure the box takes.
    if (!range.lowIncluded && range.low == 0)
        return QStringLiteral("do %1 %2").arg(Figure(range.high, sep), unit);
    const QString span =
        range.lowIncluded ? QStringLiteral("%1–%2 %3") : QStringLiteral("powyżej %1 do %2 %3");
    // The three texts go in with a single call, so that none of them is searched for place markers
    // once inserted.
    return span.arg(Figure(range.low, sep), Figure(range.high, sep), unit);
}

// Unlike Span, this writes no unit and does not look at lowIncluded: the callers build the phrase
// into a sentence and name the unit there.
QString From(const rolvant::Range& range, const std::string& sep)
{
    return QStringLiteral("od %1 do %2").arg(RangeEnd(range.low, sep), RangeEnd(range.high, sep));
}

} // namespace

QString Accepted(Measure what, const std::string& sep)
{
    const QString allowed = QStringLiteral("Dozwolone: ");
    // There is no default, so that a compiler which checks switches over enums can point out a
    // Measure added later without a text. Pressure leaves the switch on purpose, and its text is
    // the final return, which gives the function a value on every path.
    switch (what) {
    case Measure::Rim:
        return allowed + Span(rolvant::kRimRange, QStringLiteral("cali"), sep);
    case Measure::Width:
        return allowed + Span(rolvant::kWidthRange, QStringLiteral("mm"), sep);
    case Measure::Profile:
        return allowed + Span(rolvant::kProfileRange, QStringLiteral("%"), sep);
    case Measure::RimWidth:
        return allowed + Span(rolvant::kRimWidthRange, QStringLiteral("cali, co pół cala"), sep);
    case Measure::Offset:
        return allowed + From(rolvant::kOffsetRange, sep) + QStringLiteral(" mm, co pół milimetra");
    case Measure::BoltPattern:
        return allowed
               + QStringLiteral(
                     "liczba śrub × średnica ich okręgu, np. 5x112; %1–%2 śrub, %3–%4 mm")
                     .arg(Figure(rolvant::kBoltsRange.low, sep),
                          Figure(rolvant::kBoltsRange.high, sep),
                          Figure(rolvant::kPcdRange.low, sep),
                          Figure(rolvant::kPcdRange.high, sep));
    case Measure::Spacer:
        return allowed + Span(rolvant::kSpacerRange, QStringLiteral("mm"), sep)
               + QStringLiteral("; dystans między piastą a felgą Tarkonu");
    // The example passes through Figure like the bounds do, so it reads "57,1" or "57.1" by the
    // user's separator and can be typed as shown.
    case Measure::Bore:
        return allowed + Span(rolvant::kBoreRange, QStringLiteral("mm"), sep)
               + QStringLiteral(", np. %1").arg(Figure(57.1, sep));
    case Measure::TopSpeed:
        return allowed + Span(rolvant::kTopSpeedRange, QStringLiteral("km/h"), sep)
               + QStringLiteral(", w pełnych km/h");
    case Measure::AxleLoad:
        return allowed + Span(rolvant::kAxleLoadRange, QStringLiteral("kg"), sep)
               + QStringLiteral(", w pełnych kg");
    case Measure::Pressure:
        break;
    }
    return allowed + Span(rolvant::kPressureRange, QStringLiteral("bar"), sep)
           + QStringLiteral(", także w kPa lub psi, z jednostką; ciśnienie z naklejki na słupku "
                            "drzwi lub klapce wlewu paliwa");
}

QString RoundedToWhole()
{
    return QStringLiteral(" (po zaokrągleniu do całości)");
}

QString ProgramLimit(Measure what, const std::string& sep)
{
    // Filled only for the three tyre measures, which leave the switch and share the closing words
    // that the limit is the program's and other sizes exist. The wheel's and the car's measures
    // return from within the switch, complete and without those words. A new measure must
    // therefore choose: break for the shared ending, or return its own text.
    QString limit;
    switch (what) {
    case Measure::Rim:
        limit = QStringLiteral("Program liczy felgi %1 cali").arg(From(rolvant::kRimRange, sep));
        break;
    case Measure::Width:
        limit = QStringLiteral("Program liczy opony o szerokości do %1 mm")
                    .arg(Figure(rolvant::kWidthRange.high, sep));
        break;
    case Measure::Profile:
        limit = QStringLiteral("Program liczy profile %1").arg(From(rolvant::kProfileRange, sep));
        break;
    case Measure::RimWidth:
        return QStringLiteral(". Program liczy felgi szerokości %1 cali, co pół cala")
            .arg(From(rolvant::kRimWidthRange, sep));
    case Measure::Offset:
        return QStringLiteral(". Program liczy ET %1 mm, co pół milimetra")
            .arg(From(rolvant::kOffsetRange, sep));
    case Measure::BoltPattern:
        // The bolts' two ends fill %1 and %2 singly, while %3 takes the whole "od … do …" phrase
        // for the circle's diameter.
        return QStringLiteral(". Program liczy rozstaw od %1 do %2 śrub na okręgu %3 mm")
            .arg(Figure(rolvant::kBoltsRange.low, sep), Figure(rolvant::kBoltsRange.high, sep),
                 From(rolvant::kPcdRange, sep));
    case Measure::Spacer:
        return QStringLiteral(". Program liczy dystans %1 mm")
            .arg(From(rolvant::kSpacerRange, sep));
    case Measure::Bore:
        return QStringLiteral(". Program liczy otwór centralny %1 mm")
            .arg(From(rolvant::kBoreRange, sep));
    case Measure::Pressure:
        return QStringLiteral(". Program liczy ciśnienie %1 bar")
            .arg(From(rolvant::kPressureRange, sep));
    case Measure::TopSpeed:
        return QStringLiteral(". Program liczy prędkość maksymalną %1 km/h, w pełnych km/h")
            .arg(From(rolvant::kTopSpeedRange, sep));
    case Measure::AxleLoad:
        return QStringLiteral(". Program liczy nacisk osi %1 kg, w pełnych kg")
            .arg(From(rolvant::kAxleLoadRange, sep));
    }
    return QStringLiteral(". ") + limit
           + QStringLiteral("; to granica programu, nie przepisów: inne rozmiary istnieją");
}

QString SeparatorExpected(const std::string& sep, std::string_view mistaken)
{
    // A string_view does not convert to a std::string by itself, hence the explicit copy.
    return QStringLiteral(". Separatorem dziesiętnym jest „%1”, nie „%2”")
        .arg(Words::FromUtf8(sep), Words::FromUtf8(std::string(mistaken)));
}

QString NotUsed()
{
    return QStringLiteral("Ta liczba nie jest używana.");
}

QString NotANumber()
{
    return QStringLiteral(". To nie jest liczba: wpisz samą liczbę, bez jednostki");
}

QString NotABoltPattern()
{
    return QStringLiteral(". To nie jest rozstaw śrub: wpisz go np. jako 5x112");
}

QString WhyNotSplit(rolvant::DesignationProblem problem)
{
    using enum rolvant::DesignationProblem;
    const QString example = Words::FullDesignation();
    // The first four problems name what is wrong with the pasted text; Unreadable leaves the
    // switch for the general sentence at the end, which gives no cause. Each answer carries the
    // same example, so the driver always sees a form that can be pasted.
    switch (problem) {
    case NoRim:
        return QStringLiteral("Nie rozpoznano rozmiaru opony: brak w nim średnicy felgi; wklej go "
                              "np. jako %1.")
            .arg(example);
    case NoProfile:
        return QStringLiteral("Nie rozpoznano rozmiaru opony: brak w nim profilu; wklej go np. "
                              "jako %1.")
            .arg(example);
    case InchSize:
        return QStringLiteral("Rozmiary calowe, takie jak „31x10.50 R15”, nie są obsługiwane; "
                              "wklej rozmiar np. jako %1.")
            .arg(example);
    case TwoSizes:
        return QStringLiteral("Wklejono więcej niż jeden rozmiar opony; wklej jeden, np. %1.")
            .arg(example);
    case Unreadable:
        break;
    }
    return QStringLiteral("Nie rozpoznano rozmiaru opony; wklej go np. jako %1.").arg(example);
}

QString StaleToolTip(const QString& sizes)
{
    // The line break at the end lets the caller put the result's usual tooltip straight after it.
    return QStringLiteral("Nieaktualne: liczby dla %1.\n").arg(sizes);
}

QString StaleDescription(const QString& sizes, const QString& meaning)
{
    const QString stale = QStringLiteral("Nieaktualne, liczby dla %1.").arg(sizes);
    // Without a meaning the sentence is returned alone, not joined to an empty text.
    return meaning.isEmpty() ? stale : Words::Then(stale, meaning);
}

} // namespace BoxWords
