/*
 * Builds the Polish sentences shown around a list of replacement tyre sizes: how many there are,
 * why there may be none, where the program's ranges cut the list short and what a replacement
 * needs at least. The functions keep no state: the caller passes in the figures and gets a
 * finished text, and an empty one means there is nothing to say. The line of requirements is
 * joined from two sources, the reference's service description as Words splits it and the car's
 * own demand, which CarWords appends.
 */
#include "alternativeswords.h"

#include "carwords.h"
#include "words.h"

#include <QStringList>

namespace AlternativesWords {

namespace {

// "1 rozmiar", "3 rozmiary", "5 rozmiarów", "22 rozmiary", "12 rozmiarów": Polish plurals.
QString Sizes(std::size_t n)
{
    // Two remainders are needed because 12 to 14 break the rule for a last digit of 2 to 4: 22 and
    // 102 give "rozmiary", 12 and 112 "rozmiarów". Only n == 1 itself is singular, so 21 takes
    // "rozmiarów", as 0 does.
    const std::size_t tens = n % 100, ones = n % 10;
    const char* word = n == 1                                                  ? "rozmiar"
                       : ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14) ? "rozmiary"
                                                                               : "rozmiarów";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

} // namespace

QString AlternativesCount(const QString& referenceSize, std::size_t count,
                          std::size_t withRuleOfThumb, const QString& ruleOfThumbBox)
{
    const QString checkPapers = QStringLiteral("Dostępność sprawdź w sklepie, a dopuszczenie w "
                                               "dokumentach samochodu.");
    if (count > 0)
        return QStringLiteral("%1 o średnicy zbliżonej do %2. ").arg(Sizes(count), referenceSize)
               + checkPapers;
    const QString none =
        QStringLiteral("Brak rozmiarów o średnicy zbliżonej do %1 w zakresie tabel zamienników.")
            .arg(referenceSize);
    if (withRuleOfThumb == 0)
        return none;
    return none
           + QStringLiteral(" Zaznacz „%1”, by zobaczyć %2. ")
                 .arg(ruleOfThumbBox, Sizes(withRuleOfThumb))
           + checkPapers;
}

QString AlternativesUnusable(const rolvant::TyreUse& use)
{
    QStringList unused;
    if (!use.rim)
        unused << QStringLiteral("rozmiar felgi");
    if (!use.width)
        unused << QStringLiteral("szerokość opony");
    if (!use.profile)
        unused << QStringLiteral("profil opony");
    // Expects at least one figure to be missing; with all three present the list after the colon
    // would be empty.
    return QStringLiteral("Brak zamienników: wzorcowa opona nie ma poprawnej liczby w polu: %1.")
        .arg(unused.join(QStringLiteral(", ")));
}

QString AlternativesCut(const rolvant::AlternativeList& list)
{
    QStringList left;
    if (list.rimsCutAbove)
        left << QStringLiteral("felg większych niż R%1").arg(rolvant::kRimRange.high);
    if (list.rimsCutBelow)
        left << QStringLiteral("felg mniejszych niż R%1").arg(rolvant::kRimRange.low);
    if (list.widthsCut)
        left << QStringLiteral("opon szerszych niż %1 mm").arg(rolvant::kWidthRange.high);
    if (left.isEmpty())
        return {};
    return QStringLiteral("Program liczy felgi od %1 do %2 cali i opony do %3 mm szerokości, więc "
                          "lista nie obejmuje %4.")
        .arg(rolvant::kRimRange.low)
        .arg(rolvant::kRimRange.high)
        .arg(rolvant::kWidthRange.high)
        .arg(left.join(QStringLiteral(" ani ")));
}

QString Required(const std::optional<rolvant::Designation>& reference, const rolvant::Car& car,
                 const std::string& sep)
{
    const Words::ServiceParts parts = Words::PartsOf(reference);
    // Also guards the dereferences of reference->service below, which have no check of their own.
    // A bare ZR gives no minimum to state.
    if (parts.kg.isEmpty() || parts.kmh.isEmpty() || parts.symbol == u"ZR")
        return {};
    return QStringLiteral("Wymagane co najmniej: %1 %2 (%3 kg, %4 km/h)")
               .arg(parts.indices, parts.symbol, parts.kg, parts.kmh)
           + CarWords::Required(car, reference->service->speedSymbol,
                                reference->service->inBrackets, sep);
}

QString AlternativesFor(const QString& referenceSize)
{
    return QStringLiteral("Zamienniki dla %1").arg(referenceSize);
}

QString OnWheelUnknown()
{
    return QStringLiteral("Wpisz szerokość felgi wzorcowej opony na karcie „Felga i ET” (Ctrl+J).");
}

QString OnWheelCommercial()
{
    return Words::MakersRims(QStringLiteral("opon C"));
}

QString MakersRims()
{
    return QStringLiteral("wg producenta");
}

} // namespace AlternativesWords
