#include "words.h"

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

} // namespace Words
