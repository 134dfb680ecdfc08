#include "words.h"

#include <algorithm>
#include <cmath>

namespace Words {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A figure as the window writes it, and to two decimals, signed where asked.
QString Figure(double x, const std::string& sep)
{
    return Q(rolvant::NumberToText(x, sep));
}
QString Two(double x, const std::string& sep, bool withSign = false)
{
    return Q(rolvant::TwoDecimals(x, sep, withSign));
}

// The captions of a tyre's geometry, shared by its tooltip and the copied table.
const QString kSidewall = QStringLiteral("Wysokość ścianki bocznej");
const QString kCircumference = QStringLiteral("Obwód");
const QString kRevolutions = QStringLiteral("Obroty na kilometr");

// A range's end in a sentence, with a real minus sign (U+2212) where it is negative.
QString RangeEnd(double x, const std::string& sep)
{
    QString figure = Figure(x, sep);
    if (figure.startsWith(u'-'))
        figure.replace(0, 1, QChar(0x2212));
    return figure;
}

QString Band(const std::string& sep)
{
    return QStringLiteral("od %1 % do +%2 %")
        .arg(RangeEnd(rolvant::kReplacementBandLow, sep),
             RangeEnd(rolvant::kReplacementBandHigh, sep));
}

QString RuleOfThumb(const std::string& sep)
{
    return QStringLiteral("±%1 %").arg(Figure(rolvant::kRuleOfThumb, sep));
}

// A top speed's figure, "240", or "ponad 300" where only a bound is known; and with its unit.
QString TopSpeed(const rolvant::SpeedRating& speed)
{
    return (speed.above ? QStringLiteral("ponad %1") : QStringLiteral("%1")).arg(speed.kmh);
}
QString Kmh(const rolvant::SpeedRating& speed)
{
    return TopSpeed(speed) + QStringLiteral(" km/h");
}

// The example of a whole designation that every sentence asking for one gives.
const QString kFullDesignation = QStringLiteral("„205/55 R16 91V”");

// A tyre's service description in its parts, as its sidewall writes them; each empty where the
// designation does not give it.
struct ServiceParts
{
    QString indices; // "91", "109/107"
    QString kg;      // by the single-mounting index, where the table has it
    QString dualKg;  // by the dual-mounting index, likewise
    QString symbol;  // "V", "(Y)", or "ZR" where only that is written
    QString kmh;     // "240", "ponad 300", "ponad 240" for ZR alone
    QString marks;   // "XL, M+S"
};

ServiceParts PartsOf(const std::optional<rolvant::Designation>& pasted)
{
    ServiceParts parts;
    if (!pasted)
        return parts;
    QStringList marks;
    for (const std::string& mark : pasted->marks)
        marks << Q(mark);
    parts.marks = marks.join(QStringLiteral(", "));
    const auto& service = pasted->service;
    if (service && !service->loadIndices.empty()) {
        QStringList indices;
        for (int index : service->loadIndices)
            indices << QString::number(index);
        parts.indices = indices.join(u'/');
        if (const auto kg = rolvant::LoadCapacity(service->loadIndices.front()))
            parts.kg = QString::number(*kg);
        if (service->loadIndices.size() > 1)
            if (const auto kg = rolvant::LoadCapacity(service->loadIndices[1]))
                parts.dualKg = QString::number(*kg);
    }
    const auto speed =
        service ? rolvant::SpeedRatingOf(service->speedSymbol, service->inBrackets) : std::nullopt;
    if (speed) {
        const QString letter(QChar::fromLatin1(service->speedSymbol));
        parts.symbol = speed->above ? u'(' + letter + u')' : letter;
        parts.kmh = TopSpeed(*speed);
    } else if (pasted->zr) {
        parts.symbol = QStringLiteral("ZR");
        parts.kmh = TopSpeed(rolvant::kZrSpeed);
    }
    return parts;
}

} // namespace

QString Accepted(const rolvant::Range& range, const QString& unit, const std::string& sep)
{
    // Every range the program has includes its upper end; one open at 0 (the
    // width) reads as a driver says it, "do 225 mm".
    if (!range.lowIncluded && range.low == 0)
        return QStringLiteral("Dozwolone: do %1 %2").arg(Figure(range.high, sep), unit);
    const QString span =
        range.lowIncluded ? QStringLiteral("%1–%2 %3") : QStringLiteral("powyżej %1 do %2 %3");
    return QStringLiteral("Dozwolone: ")
           + span.arg(Figure(range.low, sep), Figure(range.high, sep), unit);
}

QString RoundedToWhole()
{
    return QStringLiteral(" (po zaokrągleniu do całości)");
}

QString SeparatorExpected(const std::string& sep, std::string_view mistaken)
{
    return QStringLiteral(". Separatorem dziesiętnym jest „%1”, nie „%2”")
        .arg(Q(sep), Q(std::string(mistaken)));
}

QString NotUsed()
{
    return QStringLiteral("Ta liczba nie jest używana.");
}

QString NotANumber()
{
    return QStringLiteral(". To nie jest liczba: wpisz samą liczbę, bez jednostki");
}

QString ProgramLimit(Measure what, const std::string& sep)
{
    const auto span = [&sep](const rolvant::Range& r) {
        return QStringLiteral("od %1 do %2").arg(Figure(r.low, sep), Figure(r.high, sep));
    };
    QString limit;
    if (what == Measure::Rim)
        limit = QStringLiteral("Program liczy felgi %1 cali").arg(span(rolvant::kRimRange));
    else if (what == Measure::Width)
        limit = QStringLiteral("Program liczy opony o szerokości do %1 mm")
                    .arg(Figure(rolvant::kWidthRange.high, sep));
    else
        limit = QStringLiteral("Program liczy profile %1").arg(span(rolvant::kProfileRange));
    return QStringLiteral(". ") + limit
           + QStringLiteral("; to granica programu, nie przepisów: inne rozmiary istnieją");
}

QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep)
{
    return QStringLiteral("%1: %2 mm\n%3: %4 mm\n%5: %6")
        .arg(kSidewall, Two(g.sidewall, sep), kCircumference, Two(g.circumference, sep),
             kRevolutions, Two(g.revolutionsPerKm, sep));
}

namespace {

// What the diameter's change means, after the words that judge it.
QString DiameterReason(rolvant::Fit fit, const std::string& sep)
{
    switch (fit) {
    case rolvant::Fit::WithinReplacementBand:
        return QStringLiteral("zmiana średnicy mieści się w zakresie %1, którego używają tabele "
                              "zamienników producentów opon.")
            .arg(Band(sep));
    case rolvant::Fit::WithinRuleOfThumb:
        return QStringLiteral("poza tabelami zamienników, w granicach %1. Zmiana średnicy mieści "
                              "się w zwyczajowej regule %1, ale nie w zakresie %2, którego "
                              "używają tabele zamienników producentów opon.")
            .arg(RuleOfThumb(sep), Band(sep));
    case rolvant::Fit::Outside:
        break;
    }
    return QStringLiteral("zmiana średnicy przekracza %1.").arg(RuleOfThumb(sep));
}

std::optional<rolvant::LoadAndSpeed> Judged(const std::optional<rolvant::Designation>& reference,
                                            const std::optional<rolvant::Designation>& candidate)
{
    return reference && candidate ? rolvant::JudgeLoadAndSpeed(*reference, *candidate)
                                  : std::nullopt;
}

// What is not enough, in the words that open the sentence on it.
QString Lacking(const rolvant::LoadAndSpeed& j)
{
    const bool speedAllowed = j.speedEnough || j.winterLowerSpeed;
    if (!j.loadEnough && !speedAllowed)
        return QStringLiteral("za mała nośność i za niski indeks prędkości");
    if (!j.loadEnough)
        return QStringLiteral("za mała nośność");
    return QStringLiteral("za niski indeks prędkości");
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

QStringList Verdict(const rolvant::Comparison& c, const std::string& sep,
                    const std::optional<rolvant::Designation>& reference,
                    const std::optional<rolvant::Designation>& candidate)
{
    const auto judged = Judged(reference, candidate);
    using enum rolvant::Replacement;
    switch (rolvant::JudgeReplacement(c.fit, judged)) {
    case Fits:
        return {QStringLiteral("Pasuje: ") + DiameterReason(c.fit, sep)};
    case FitsAsWinterTyre:
        return {QStringLiteral("Pasuje jako opona zimowa: ") + DiameterReason(c.fit, sep)};
    case Borderline:
        return {QStringLiteral("Na granicy: ") + DiameterReason(c.fit, sep)};
    case DoesNotFit:
        return {QStringLiteral("Nie pasuje: ") + DiameterReason(c.fit, sep)};
    case TooWeakOrSlow:
        break;
    }
    const QString diameter = c.fit == rolvant::Fit::WithinReplacementBand ? QStringLiteral("pasuje")
                             : c.fit == rolvant::Fit::WithinRuleOfThumb
                                 ? QStringLiteral("na granicy")
                                 : QStringLiteral("też nie pasuje");
    return {QStringLiteral("Nie pasuje: %1.").arg(Lacking(*judged)),
            QStringLiteral("Średnica %1: %2").arg(diameter, DiameterReason(c.fit, sep))};
}

QString Service(const std::optional<rolvant::Designation>& pasted)
{
    const ServiceParts parts = PartsOf(pasted);
    if (parts.indices.isEmpty() && parts.symbol.isEmpty())
        return QStringLiteral("Nośność i prędkość nieznane: wklej pełne oznaczenie opony, np. %1.")
                   .arg(kFullDesignation)
               + (parts.marks.isEmpty() ? QString()
                                        : QStringLiteral(" Oznaczenia: %1.").arg(parts.marks));
    QString load = QStringLiteral("Indeks nośności nieznany");
    if (!parts.indices.isEmpty()) {
        load = QStringLiteral("Indeks nośności %1: ").arg(parts.indices)
               + (parts.kg.isEmpty() ? QStringLiteral("spoza tabeli")
                                     : parts.kg + QStringLiteral(" kg"));
        if (!parts.dualKg.isEmpty())
            load += QStringLiteral(", przy montażu bliźniaczym %1 kg").arg(parts.dualKg);
    }
    QString speed = QStringLiteral("indeks prędkości nieznany");
    if (parts.symbol == u"ZR")
        speed += QStringLiteral("; ZR: ") + Kmh(rolvant::kZrSpeed);
    else if (!parts.symbol.isEmpty())
        speed = QStringLiteral("indeks prędkości %1: %2 km/h").arg(parts.symbol, parts.kmh);
    QString line = load + QStringLiteral("; ") + speed;
    if (!parts.marks.isEmpty())
        line += QStringLiteral("; ") + parts.marks;
    return line;
}

QString LoadAndSpeed(const Named& reference, const Named& candidate)
{
    const auto judged = Judged(reference.pasted, candidate.pasted);
    if (!judged) {
        const bool referenceKnown = reference.pasted && rolvant::RatingOf(*reference.pasted);
        const bool candidateKnown = candidate.pasted && rolvant::RatingOf(*candidate.pasted);
        const QString lacking =
            !referenceKnown && !candidateKnown
                ? QStringLiteral("żadna z opon nie ma znanego indeksu nośności i prędkości; wklej "
                                 "ich pełne oznaczenia")
            : !referenceKnown
                ? QStringLiteral("wzorcowa opona %1 nie ma znanego indeksu nośności i prędkości; "
                                 "wklej jej pełne oznaczenie")
                      .arg(reference.size)
                      .simplified()
            : candidate.size.isEmpty()
                ? QStringLiteral("porównywana opona nie ma znanego indeksu nośności i prędkości; "
                                 "wklej jej pełne oznaczenie")
                : QStringLiteral("%1 nie ma znanego indeksu nośności i prędkości; wklej jego "
                                 "pełne oznaczenie")
                      .arg(candidate.size);
        return QStringLiteral("Nośność i prędkość nieznane: %1, np. %2.")
            .arg(lacking, kFullDesignation);
    }
    const rolvant::LoadAndSpeed& j = *judged;
    const bool speedAllowed = j.speedEnough || j.winterLowerSpeed;
    const QString opening = j.loadEnough && speedAllowed
                                ? QStringLiteral("Nośność i prędkość wystarczają")
                                : Capitalised(Lacking(j));
    const QString load = (j.loadEnough ? QStringLiteral("%1 kg przy wymaganych co najmniej %2 kg")
                                       : QStringLiteral("%1 kg zamiast co najmniej %2 kg"))
                             .arg(j.candidateKg)
                             .arg(j.referenceKg);
    QString speed = (j.speedEnough ? QStringLiteral("%1 przy wymaganych co najmniej %2")
                                   : QStringLiteral("%1 zamiast co najmniej %2"))
                        .arg(Kmh(j.candidate), Kmh(j.reference));
    if (j.winterLowerSpeed)
        speed = QStringLiteral("%1 zamiast %2 jest dozwolone dla opony zimowej z symbolem płatka "
                               "śniegu (3PMSF), jeśli naklejka z jej prędkością maksymalną jest w "
                               "polu widzenia kierowcy")
                    .arg(Kmh(j.candidate), Kmh(j.reference));
    if (j.winterBelowLowest)
        speed += QStringLiteral(", a nawet opona zimowa nie może mieć indeksu niższego niż Q "
                                "(%1 km/h)")
                     .arg(rolvant::kLowestWinterKmh);
    QString sentence = opening + QStringLiteral(": ") + load + QStringLiteral("; ") + speed + u'.';
    if (j.slowWithoutSnowflake)
        sentence += QStringLiteral(" Wolniejsza może być tylko opona zimowa z symbolem płatka "
                                   "śniegu (3PMSF), nie poniżej Q (%1 km/h), jeśli naklejka z jej "
                                   "prędkością maksymalną jest w polu widzenia kierowcy.")
                        .arg(rolvant::kLowestWinterKmh);
    if (j.extraLoadAtXlPressure)
        sentence += QStringLiteral(" Opona XL ma tę nośność tylko przy wyższym ciśnieniu, podanym "
                                   "dla opon XL.");
    return sentence
           + QStringLiteral(" To wartości nominalne: dopuszczalne naciski osi i prędkość "
                            "maksymalną samochodu podają jego dokumenty.");
}

QString Fit(const rolvant::Comparison& c, const std::string& sep, const Named& reference,
            const Named& candidate)
{
    return Verdict(c, sep, reference.pasted, candidate.pasted).join(u'\n') + u'\n'
           + LoadAndSpeed(reference, candidate)
           + QStringLiteral("\nZmiana średnicy: %1 %, prześwitu: %2 mm.\nRozmiary dozwolone dla "
                            "samochodu podają instrukcja obsługi, naklejka na słupku drzwi lub "
                            "klapce wlewu paliwa oraz świadectwo zgodności (CoC) lub dokumenty "
                            "homologacji.")
                 .arg(Two(c.diameterChange, sep, true), Two(c.clearanceChange, sep, true));
}

QString Speedometer(const rolvant::Comparison& c, const std::string& sep,
                    const QString& candidateSize)
{
    const double shownAt100 = rolvant::SpeedometerReading(c, 100);
    const QString at100 = QStringLiteral(" Gdy prędkościomierz wskazuje 100 km/h, jedziesz ok. %1 "
                                         "km/h.")
                              .arg(Two(rolvant::TrueSpeed(c, 100), sep));
    const bool named = !candidateSize.isEmpty();
    if (c.candidateDiameter > c.referenceDiameter)
        return (named ? candidateSize + QStringLiteral(" jest większy")
                      : QStringLiteral("Porównywana opona jest większa"))
               + QStringLiteral(": prędkościomierz pokaże o %1 % mniej, niż wynosi prędkość "
                                "rzeczywista.")
                     .arg(Two(100 - shownAt100, sep))
               + at100
               + QStringLiteral("\nRegulamin EKG ONZ nr 39 wymaga, by prędkościomierz nigdy nie "
                                "wskazywał mniej niż prędkość rzeczywista; większa opona zużywa "
                                "zapas zostawiony przez producenta.");
    if (c.candidateDiameter < c.referenceDiameter)
        return (named ? candidateSize + QStringLiteral(" jest mniejszy")
                      : QStringLiteral("Porównywana opona jest mniejsza"))
               + QStringLiteral(": prędkościomierz pokaże o %1 % więcej, niż wynosi prędkość "
                                "rzeczywista.")
                     .arg(Two(shownAt100 - 100, sep))
               + at100;
    return QStringLiteral("Ta sama średnica: prędkościomierz pokaże prędkość rzeczywistą.");
}

QString Speed(const rolvant::Comparison& c, double v, const std::string& sep)
{
    return QStringLiteral("W polu: przybliżona prędkość rzeczywista przy wskazaniu %1 km/h, "
                          "liczona jak zawsze w tym programie; dokładnie: %2 km/h.\nPrzy "
                          "rzeczywistych %1 km/h prędkościomierz pokaże %3 km/h.")
        .arg(Figure(v, sep), Two(rolvant::TrueSpeed(c, v), sep),
             Two(rolvant::SpeedometerReading(c, v), sep));
}

QString Size(const QString& rim, const QString& width, const QString& profile, bool commercial)
{
    return QStringLiteral("%1/%2 R%3").arg(width.trimmed(), profile.trimmed(), rim.trimmed())
           + (commercial ? QStringLiteral("C") : QString());
}

QString Pair(const QString& reference, const QString& candidate)
{
    return reference + QStringLiteral(" i ") + candidate;
}

QString Then(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    return first + (first.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + second;
}

QString StaleToolTip(const QString& sizes)
{
    return QStringLiteral("Nieaktualne: liczby dla %1.\n").arg(sizes);
}

QString StaleDescription(const QString& sizes, const QString& meaning)
{
    const QString stale = QStringLiteral("Nieaktualne, liczby dla %1.").arg(sizes);
    return meaning.isEmpty() ? stale : Then(stale, meaning);
}

QString StaleCell(const QString& of)
{
    return of.isEmpty() ? QStringLiteral("nieaktualne") : QStringLiteral("nieaktualne: ") + of;
}

QString ComparedHeading()
{
    return QStringLiteral("Tarkon względem wzorcowej");
}

QString WhyNotSplit(rolvant::DesignationProblem problem)
{
    using enum rolvant::DesignationProblem;
    const QString& example = kFullDesignation;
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

QList<CopiedTable::Row> GeometryRows(const rolvant::TyreGeometry& g1,
                                     const rolvant::TyreGeometry& g2, const std::string& sep)
{
    const QString mm = QStringLiteral("mm");
    return {CopiedTable::TyresRow(kSidewall, Two(g1.sidewall, sep), mm, Two(g2.sidewall, sep), mm),
            CopiedTable::TyresRow(kCircumference, Two(g1.circumference, sep), mm,
                                  Two(g2.circumference, sep), mm),
            CopiedTable::TyresRow(kRevolutions, Two(g1.revolutionsPerKm, sep), QString(),
                                  Two(g2.revolutionsPerKm, sep), QString())};
}

QList<CopiedTable::Row> ServiceRows(const std::optional<rolvant::Designation>& reference,
                                    const std::optional<rolvant::Designation>& candidate)
{
    const ServiceParts p1 = PartsOf(reference);
    const ServiceParts p2 = PartsOf(candidate);
    // A unit only beside a figure.
    const auto row = [](const QString& caption, const QString& figure1, const QString& figure2,
                        const QString& unit = QString()) {
        return CopiedTable::TyresRow(caption, figure1, figure1.isEmpty() ? QString() : unit,
                                     figure2, figure2.isEmpty() ? QString() : unit);
    };
    return {row(QStringLiteral("Indeks nośności"), p1.indices, p2.indices),
            row(QStringLiteral("Nośność"), p1.kg, p2.kg, QStringLiteral("kg")),
            row(QStringLiteral("Indeks prędkości"), p1.symbol, p2.symbol),
            row(QStringLiteral("Prędkość maksymalna"), p1.kmh, p2.kmh, QStringLiteral("km/h")),
            row(QStringLiteral("Oznaczenia"), p1.marks, p2.marks)};
}

QList<CopiedTable::Row> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                       const Named& reference, const Named& candidate)
{
    const QString kmh = QStringLiteral("km/h");
    QList<CopiedTable::Row> rows = {
        CopiedTable::ComparedRow(QStringLiteral("Zmiana średnicy"),
                                 Two(c.diameterChange, sep, true), QStringLiteral("%")),
        CopiedTable::ComparedRow(QStringLiteral("Zmiana prześwitu"),
                                 Two(c.clearanceChange, sep, true), QStringLiteral("mm")),
        // A cell holds no line end, so the verdict's sentences stand on one line.
        CopiedTable::ComparedRow(QStringLiteral("Ocena"),
                                 Verdict(c, sep, reference.pasted, candidate.pasted).join(u' '),
                                 QString()),
        CopiedTable::ComparedRow(QStringLiteral("Nośność i prędkość"),
                                 LoadAndSpeed(reference, candidate), QString())};
    for (double v : rolvant::kComparedSpeeds)
        rows << CopiedTable::ComparedRow(
            QStringLiteral("Prędkość rzeczywista przy wskazaniu %1 km/h").arg(Figure(v, sep)),
            Two(rolvant::TrueSpeed(c, v), sep), kmh);
    for (double v : rolvant::kComparedSpeeds)
        rows << CopiedTable::ComparedRow(
            QStringLiteral("Wskazanie przy rzeczywistych %1 km/h").arg(Figure(v, sep)),
            Two(rolvant::SpeedometerReading(c, v), sep), kmh);
    return rows;
}

QString FitWord(rolvant::Fit fit)
{
    switch (fit) {
    case rolvant::Fit::WithinReplacementBand:
        return QStringLiteral("Pasuje");
    case rolvant::Fit::WithinRuleOfThumb:
        return QStringLiteral("Na granicy");
    case rolvant::Fit::Outside:
        break;
    }
    return QStringLiteral("Nie pasuje");
}

QStringList AlternativeHeadings()
{
    return {QStringLiteral("Rozmiar"),
            QStringLiteral("Średnica\n[mm]"),
            QStringLiteral("Zmiana\n[%]"),
            QStringLiteral("Prześwit\n[mm]"),
            QStringLiteral("Wskazanie [km/h] przy\nrzeczywistych 100 km/h"),
            QStringLiteral("Felga"),
            QStringLiteral("Ocena")};
}

namespace {

// "1 rozmiar", "3 rozmiary", "5 rozmiarów", "22 rozmiary", "12 rozmiarów": Polish plurals.
QString Sizes(std::size_t n)
{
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

QString Required(const std::optional<rolvant::Designation>& reference)
{
    const ServiceParts parts = PartsOf(reference);
    if (parts.kg.isEmpty() || parts.kmh.isEmpty() || parts.symbol == u"ZR")
        return {};
    return QStringLiteral("Wymagane co najmniej: %1 %2 (%3 kg, %4 km/h)")
        .arg(parts.indices, parts.symbol, parts.kg, parts.kmh);
}

QString AlternativesFor(const QString& referenceSize)
{
    return QStringLiteral("Zamienniki dla %1").arg(referenceSize);
}

QString CopyAllEntry()
{
    return QStringLiteral("Kopiuj wszystkie wyniki");
}

QString AlternativesEntry()
{
    return QStringLiteral("Zamienniki rozmiaru…");
}

namespace {

// A wheel's figures as the wheel window writes them: a rim width "6,5J", a range "5,5–7,5J", a
// length in mm to one decimal, "7,7", never "-0".
QString Rim(double width, const std::string& sep)
{
    return Figure(width, sep) + u'J';
}
QString Tenths(double x, const std::string& sep)
{
    const double tenths = std::round(x * 10) / 10;
    return Figure(tenths == 0 ? 0 : tenths, sep);
}
QString Signed(double x, const std::string& sep)
{
    const QString figure = Tenths(x, sep);
    return figure.startsWith(u'-') || figure == u"0" ? figure : u'+' + figure;
}

// A tyre as a sentence about its load names it: its size and service description as written.
QString Designated(const Named& tyre)
{
    return tyre.pasted ? Q(rolvant::WrittenDesignation(*tyre.pasted)) : tyre.size;
}

// One line of where a wheel stands: its sign in words, or no change where it shows as none.
QString Moved(const QString& what, double mm, const QString& more, const QString& less,
              const std::string& sep)
{
    const QString figure = Tenths(std::abs(mm), sep);
    if (figure == u"0")
        return what + QStringLiteral(": bez zmian");
    return what + QStringLiteral(": o %1 mm %2").arg(figure, mm > 0 ? more : less);
}

} // namespace

QString RimWidthAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: %1–%2 cali, co pół cala")
        .arg(Figure(rolvant::kRimWidthRange.low, sep), Figure(rolvant::kRimWidthRange.high, sep));
}

QString OffsetAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: od %1 do %2 mm, co pół milimetra")
        .arg(RangeEnd(rolvant::kOffsetRange.low, sep), RangeEnd(rolvant::kOffsetRange.high, sep));
}

QString PressureAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: %1–%2 bar; ciśnienie z naklejki na słupku drzwi lub klapce "
                          "wlewu paliwa")
        .arg(Figure(rolvant::kPressureRange.low, sep), Figure(rolvant::kPressureRange.high, sep));
}

QString RimWidthLimit(const std::string& sep)
{
    return QStringLiteral(". Program liczy felgi szerokości od %1 do %2 cali, co pół cala")
        .arg(Figure(rolvant::kRimWidthRange.low, sep), Figure(rolvant::kRimWidthRange.high, sep));
}

QString OffsetLimit(const std::string& sep)
{
    return QStringLiteral(". Program liczy ET od %1 do %2 mm, co pół milimetra")
        .arg(RangeEnd(rolvant::kOffsetRange.low, sep), RangeEnd(rolvant::kOffsetRange.high, sep));
}

QString PressureLimit(const std::string& sep)
{
    return QStringLiteral(". Program liczy ciśnienie od %1 do %2 bar")
        .arg(Figure(rolvant::kPressureRange.low, sep), Figure(rolvant::kPressureRange.high, sep));
}

QString RimRange(const rolvant::RimWidths& rims, const std::string& sep)
{
    return QStringLiteral("%1–%2").arg(Figure(rims.narrowest, sep), Rim(rims.widest, sep));
}

QString RimRangeWithout(const rolvant::RimWidths& rims, double width, const std::string& sep)
{
    return RimRange(rims, sep) + QStringLiteral(", nie ") + Rim(width, sep);
}

QString RimsFor(const QString& size, const rolvant::RimWidths& rims, const std::string& sep)
{
    return QStringLiteral("Felgi dla %1: %2, pomiarowa %3")
        .arg(size, RimRange(rims, sep), Rim(rims.measuring, sep));
}

QString RimFit(const QString& size, const rolvant::RimWidths& rims, std::optional<double> width,
               const std::string& sep)
{
    if (!width)
        return QStringLiteral("Szerokość felgi nieznana: wpisz ją, np. %1").arg(Figure(6.5, sep));
    if (*width > rims.widest)
        return QStringLiteral("Za szeroka felga: %1 tylko na %2").arg(size, RimRange(rims, sep));
    if (*width < rims.narrowest)
        return QStringLiteral("Za wąska felga: %1 tylko na %2").arg(size, RimRange(rims, sep));
    return Rim(*width, sep) + QStringLiteral(": w zakresie");
}

QString WidthOnRim(double rim, double width, const std::string& sep)
{
    return QStringLiteral("Szerokość opony na feldze %1: %2 mm")
        .arg(Rim(rim, sep), Tenths(width, sep));
}

QString Pressure(const Named& reference, std::optional<double> sticker, const Named& candidate,
                 const std::string& sep)
{
    if ((reference.pasted && reference.pasted->commercial)
        || (candidate.pasted && candidate.pasted->commercial))
        return QStringLiteral("Ciśnienie: zależność nośności od ciśnienia według ETRTO, której "
                              "używa program, dotyczy opon osobowych, nie opon C i LT; ciśnienie "
                              "dla nich podaje producent opony.");
    const auto indexed = [](const Named& tyre) {
        return tyre.pasted && tyre.pasted->service && !tyre.pasted->service->loadIndices.empty()
               && rolvant::LoadCapacity(tyre.pasted->service->loadIndices.front());
    };
    if (!indexed(reference) || !indexed(candidate)) {
        const QString whose =
            !indexed(reference) && !indexed(candidate) ? QStringLiteral("obu opon")
            : !indexed(reference) ? QStringLiteral("wzorcowej opony %1").arg(reference.size)
                                  : QStringLiteral("opony %1").arg(candidate.size);
        return QStringLiteral("Ciśnienie nieznane: wklej pełne oznaczenie %1, np. %2.")
            .arg(whose.simplified(), kFullDesignation);
    }
    if (!sticker)
        return QStringLiteral("Ciśnienie: wpisz ciśnienie wzorcowej opony z naklejki samochodu, by "
                              "poznać ciśnienie dla %1.")
            .arg(Designated(candidate));
    const auto need = rolvant::NeededPressure(*reference.pasted, *sticker, *candidate.pasted);
    const QString asked = QString::number(std::lround(need->askedKg));
    if (!need->bar) {
        const bool xl =
            std::find(candidate.pasted->marks.cbegin(), candidate.pasted->marks.cend(), "XL")
            != candidate.pasted->marks.cend();
        return QStringLiteral("%1 nie zastąpi %2: nawet przy %3 bar uniesie %4 kg, a wzorcowa przy "
                              "%5 bar niesie %6 kg.")
            .arg(Designated(candidate), Designated(reference),
                 Figure(xl ? rolvant::kExtraLoadPressure : rolvant::kStandardLoadPressure, sep),
                 QString::number(std::lround(need->candidateKg)), Figure(*sticker, sep), asked);
    }
    return QStringLiteral("%1: co najmniej %2 bar, by unieść %3 kg, które %4 niesie przy %5 bar.")
        .arg(Designated(candidate), Figure(*need->bar, sep), asked, Designated(reference),
             Figure(*sticker, sep));
}

QStringList Shift(const rolvant::WheelShift& s, const std::string& sep)
{
    const QString closer = QStringLiteral("bliżej zawieszenia");
    const QString away = QStringLiteral("dalej od zawieszenia");
    const QString out = QStringLiteral("dalej na zewnątrz, w stronę błotnika");
    const QString in = QStringLiteral("głębiej, dalej od błotnika");
    const QString trackFigure = Tenths(std::abs(s.track), sep);
    return {Moved(QStringLiteral("Wewnętrzna krawędź felgi"), s.rimInner, closer, away, sep),
            Moved(QStringLiteral("Zewnętrzna krawędź felgi"), s.rimOuter, out, in, sep),
            Moved(QStringLiteral("Wewnętrzna krawędź opony"), s.tyreInner, closer, away, sep),
            Moved(QStringLiteral("Zewnętrzna krawędź opony"), s.tyreOuter, out, in, sep),
            trackFigure == u"0"
                ? QStringLiteral("Rozstaw kół na osi: bez zmian")
                : QStringLiteral("Rozstaw kół na osi: %1 o %2 mm")
                      .arg(s.track > 0 ? QStringLiteral("szerszy") : QStringLiteral("węższy"),
                           trackFigure),
            RiseOnly(s.rise, sep)};
}

QString RiseOnly(double rise, const std::string& sep)
{
    return Moved(QStringLiteral("Bieżnik"), rise, QStringLiteral("wyżej, bliżej nadkola"),
                 QStringLiteral("niżej, dalej od nadkola"), sep);
}

QString ShiftUnknown()
{
    return QStringLiteral("Położenie koła: wpisz szerokość felgi i ET obu kół.");
}

QString WheelTyreUnusable(bool reference)
{
    return reference ? QStringLiteral("Wzorcowa opona: popraw jej rozmiar w głównym oknie.")
                     : QStringLiteral("Porównywana opona: popraw jej rozmiar w głównym oknie.");
}

QString WheelLimits()
{
    return QStringLiteral("Dopuszczalne felgi i ET podają dokumenty samochodu i homologacja "
                          "producenta felg dla tego samochodu; żaden przepis nie podaje "
                          "dozwolonej zmiany ET, więc program jej nie ocenia.");
}

QString WheelNotForTyre(int wheelDiameter, double tyreRim, const std::string& sep)
{
    return QStringLiteral("Felga %1\" a opona R%2: wklej felgę o średnicy opony.")
        .arg(wheelDiameter)
        .arg(Figure(tyreRim, sep));
}

QString TwoWheels()
{
    return QStringLiteral("Wklejono więcej niż jedną felgę; wklej jedną, np. „7,5Jx17 ET45”.");
}

QList<CopiedTable::Row> WheelRows(const WheelFigures& r, const WheelFigures& c,
                                  std::optional<double> sticker, std::optional<double> needed,
                                  const std::optional<rolvant::WheelShift>& shift,
                                  const std::string& sep)
{
    const auto figure = [&sep](std::optional<double> x) { return x ? Figure(*x, sep) : QString(); };
    const auto unit = [](const QString& figure, const QString& unit) {
        return figure.isEmpty() ? QString() : unit;
    };
    const auto row = [&unit](const QString& caption, const QString& f1, const QString& f2,
                             const QString& u) {
        return CopiedTable::TyresRow(caption, f1, unit(f1, u), f2, unit(f2, u));
    };
    const auto range = [&sep](const std::optional<rolvant::RimWidths>& rims) {
        return rims ? QStringLiteral("%1–%2").arg(Figure(rims->narrowest, sep),
                                                  Figure(rims->widest, sep))
                    : QString();
    };
    const auto measuring = [&sep](const std::optional<rolvant::RimWidths>& rims) {
        return rims ? Figure(rims->measuring, sep) : QString();
    };
    const auto tenths = [&sep](std::optional<double> x) { return x ? Tenths(*x, sep) : QString(); };
    const QString j = QStringLiteral("J"), mm = QStringLiteral("mm"), bar = QStringLiteral("bar");
    QList<CopiedTable::Row> rows = {
        row(QStringLiteral("Szerokość felgi"), figure(r.width), figure(c.width), j),
        row(QStringLiteral("ET"), figure(r.offset), figure(c.offset), mm),
        row(QStringLiteral("Felgi dopuszczalne"), range(r.rims), range(c.rims), j),
        row(QStringLiteral("Felga pomiarowa"), measuring(r.rims), measuring(c.rims), j),
        row(QStringLiteral("Szerokość opony na feldze"), tenths(r.widthOnRim), tenths(c.widthOnRim),
            mm),
        row(QStringLiteral("Ciśnienie"), figure(sticker), figure(needed), bar)};
    if (shift) {
        const std::pair<const char*, double> moves[] = {
            {"Wewnętrzna krawędź felgi, w stronę zawieszenia", shift->rimInner},
            {"Zewnętrzna krawędź felgi, w stronę błotnika", shift->rimOuter},
            {"Wewnętrzna krawędź opony, w stronę zawieszenia", shift->tyreInner},
            {"Zewnętrzna krawędź opony, w stronę błotnika", shift->tyreOuter},
            {"Zmiana rozstawu kół", shift->track},
            {"Bieżnik w stronę nadkola", shift->rise}};
        for (const auto& [caption, mmMoved] : moves)
            rows << CopiedTable::ComparedRow(QString::fromUtf8(caption), Signed(mmMoved, sep), mm);
    }
    return rows;
}

QString OnWheelUnknown()
{
    return QStringLiteral("Wpisz szerokość felgi wzorcowej opony w oknie „Felga, ET i ciśnienie” "
                          "(Ctrl+J).");
}

QString WheelEntry()
{
    return QStringLiteral("Felga, ET i ciśnienie…");
}

} // namespace Words
