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

QString Band(const std::string& sep)
{
    return QStringLiteral("od %1 % do +%2 %")
        .arg(Figure(rolvant::kReplacementBandLow, sep), Figure(rolvant::kReplacementBandHigh, sep));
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

QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep)
{
    return QStringLiteral("%1: %2 mm\n%3: %4 mm\n%5: %6")
        .arg(kSidewall, Two(g.sidewall, sep), kCircumference, Two(g.circumference, sep),
             kRevolutions, Two(g.revolutionsPerKm, sep));
}

QString Verdict(const rolvant::Comparison& c, const std::string& sep)
{
    switch (c.fit) {
    case rolvant::Fit::WithinReplacementBand:
        return QStringLiteral("Pasuje: zmiana średnicy mieści się w zakresie %1, którego "
                              "używają tabele zamienników producentów opon.")
            .arg(Band(sep));
    case rolvant::Fit::WithinRuleOfThumb:
        return QStringLiteral("Na granicy: zmiana średnicy mieści się w %1 (zwyczajowa "
                              "reguła), ale poza zakresem tabel zamienników, %2.")
            .arg(RuleOfThumb(sep), Band(sep));
    case rolvant::Fit::Outside:
        break;
    }
    return QStringLiteral("Nie pasuje: zmiana średnicy przekracza %1.").arg(RuleOfThumb(sep));
}

QString Service(const std::optional<rolvant::Designation>& pasted)
{
    const ServiceParts parts = PartsOf(pasted);
    if (parts.indices.isEmpty() && parts.symbol.isEmpty())
        return QStringLiteral("Nośność i prędkość nieznane: poda je pełne oznaczenie opony "
                              "wklejone w jej pole, np. %1.")
                   .arg(kFullDesignation)
               + (parts.marks.isEmpty() ? QString()
                                        : QStringLiteral(" Oznaczenia: %1.").arg(parts.marks));
    QString load = QStringLiteral("Indeks nośności nieznany");
    if (!parts.indices.isEmpty()) {
        load = QStringLiteral("Indeks nośności %1: ").arg(parts.indices)
               + (parts.kg.isEmpty() ? QStringLiteral("spoza tabeli")
                                     : parts.kg + QStringLiteral(" kg"));
        if (!parts.dualKg.isEmpty())
            load += QStringLiteral(", w kołach bliźniaczych %1 kg").arg(parts.dualKg);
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

QString LoadAndSpeed(const std::optional<rolvant::Designation>& reference,
                     const std::optional<rolvant::Designation>& candidate)
{
    const auto judged =
        reference && candidate ? rolvant::JudgeLoadAndSpeed(*reference, *candidate) : std::nullopt;
    if (!judged) {
        const bool referenceKnown = reference && rolvant::RatingOf(*reference);
        const bool candidateKnown = candidate && rolvant::RatingOf(*candidate);
        const QString lacking =
            !referenceKnown && !candidateKnown
                ? QStringLiteral("żadna z opon nie ma znanego indeksu nośności i prędkości; wklej "
                                 "ich pełne oznaczenia")
            : !referenceKnown ? QStringLiteral("wzorcowa opona nie ma znanego indeksu nośności i "
                                               "prędkości; wklej jej pełne oznaczenie")
                              : QStringLiteral("Tarkon nie ma znanego indeksu nośności i "
                                               "prędkości; wklej jego pełne oznaczenie");
        return QStringLiteral("Nośność i prędkość nieznane: %1, np. %2.")
            .arg(lacking, kFullDesignation);
    }
    const rolvant::LoadAndSpeed& j = *judged;
    const bool speedAllowed = j.speedEnough || j.winterLowerSpeed;
    QString opening = QStringLiteral("Nośność i prędkość wystarczają");
    if (!j.loadEnough && !speedAllowed)
        opening = QStringLiteral("Za mała nośność i za niski indeks prędkości");
    else if (!j.loadEnough)
        opening = QStringLiteral("Za mała nośność");
    else if (!speedAllowed)
        opening = QStringLiteral("Za niski indeks prędkości");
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
    if (j.extraLoadAtXlPressure)
        sentence += QStringLiteral(" Tarkon XL ma tę nośność tylko przy wyższym ciśnieniu, "
                                   "podanym dla opon XL.");
    return sentence
           + QStringLiteral(" To wartości nominalne: dopuszczalne naciski osi i prędkość "
                            "maksymalną samochodu podają jego dokumenty.");
}

QString Fit(const rolvant::Comparison& c, const std::string& sep,
            const std::optional<rolvant::Designation>& reference,
            const std::optional<rolvant::Designation>& candidate)
{
    return Verdict(c, sep) + u'\n' + LoadAndSpeed(reference, candidate)
           + QStringLiteral("\nZmiana średnicy: %1 %, prześwitu: %2 mm.\nRozmiary dozwolone dla "
                            "samochodu podają instrukcja obsługi, naklejka na słupku drzwi lub "
                            "klapce wlewu paliwa oraz świadectwo zgodności (CoC) lub dokumenty "
                            "homologacji.")
                 .arg(Two(c.diameterChange, sep, true), Two(c.clearanceChange, sep, true));
}

QString Speedometer(const rolvant::Comparison& c, const std::string& sep)
{
    const double shownAt100 = rolvant::SpeedometerReading(c, 100);
    if (c.candidateDiameter > c.referenceDiameter)
        return QStringLiteral("Tarkon jest większy: prędkościomierz pokaże o %1 % mniej, niż "
                              "wynosi prędkość rzeczywista.\nRegulamin EKG ONZ nr 39 wymaga, by "
                              "nigdy nie pokazywał mniej; większa opona zużywa zapas zostawiony "
                              "przez producenta.")
            .arg(Two(100 - shownAt100, sep));
    if (c.candidateDiameter < c.referenceDiameter)
        return QStringLiteral("Tarkon jest mniejszy: prędkościomierz pokaże o %1 % więcej, niż "
                              "wynosi prędkość rzeczywista.")
            .arg(Two(shownAt100 - 100, sep));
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

QString Size(const QString& rim, const QString& width, const QString& profile)
{
    return QStringLiteral("%1/%2 R%3").arg(width.trimmed(), profile.trimmed(), rim.trimmed());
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
    const QString example = QStringLiteral("„205/55 R16 91V”");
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

QList<QStringList> GeometryRows(const rolvant::TyreGeometry& g1, const rolvant::TyreGeometry& g2,
                                const std::string& sep)
{
    const QString mm = QStringLiteral("mm");
    return {{kSidewall, Two(g1.sidewall, sep), mm, Two(g2.sidewall, sep), mm},
            {kCircumference, Two(g1.circumference, sep), mm, Two(g2.circumference, sep), mm},
            {kRevolutions, Two(g1.revolutionsPerKm, sep), QString(), Two(g2.revolutionsPerKm, sep),
             QString()}};
}

QList<QStringList> ServiceRows(const std::optional<rolvant::Designation>& reference,
                               const std::optional<rolvant::Designation>& candidate)
{
    const ServiceParts p1 = PartsOf(reference);
    const ServiceParts p2 = PartsOf(candidate);
    // A unit only beside a figure.
    const auto unit = [](const QString& figure, const QString& unit) {
        return figure.isEmpty() ? QString() : unit;
    };
    const QString kg = QStringLiteral("kg");
    const QString kmh = QStringLiteral("km/h");
    return {{QStringLiteral("Indeks nośności"), p1.indices, QString(), p2.indices, QString()},
            {QStringLiteral("Nośność"), p1.kg, unit(p1.kg, kg), p2.kg, unit(p2.kg, kg)},
            {QStringLiteral("Indeks prędkości"), p1.symbol, QString(), p2.symbol, QString()},
            {QStringLiteral("Prędkość maksymalna"), p1.kmh, unit(p1.kmh, kmh), p2.kmh,
             unit(p2.kmh, kmh)},
            {QStringLiteral("Oznaczenia"), p1.marks, QString(), p2.marks, QString()}};
}

QList<QStringList> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                  const std::optional<rolvant::Designation>& reference,
                                  const std::optional<rolvant::Designation>& candidate)
{
    const QString kmh = QStringLiteral("km/h");
    QList<QStringList> rows = {
        {QStringLiteral("Zmiana średnicy"), Two(c.diameterChange, sep, true), QStringLiteral("%")},
        {QStringLiteral("Zmiana prześwitu"), Two(c.clearanceChange, sep, true),
         QStringLiteral("mm")},
        {QStringLiteral("Ocena"), Verdict(c, sep), QString()},
        {QStringLiteral("Nośność i prędkość"), LoadAndSpeed(reference, candidate), QString()}};
    for (double v : rolvant::kComparedSpeeds)
        rows << QStringList{
            QStringLiteral("Prędkość rzeczywista przy wskazaniu %1 km/h").arg(Figure(v, sep)),
            Two(rolvant::TrueSpeed(c, v), sep), kmh};
    for (double v : rolvant::kComparedSpeeds)
        rows << QStringList{
            QStringLiteral("Wskazanie przy rzeczywistych %1 km/h").arg(Figure(v, sep)),
            Two(rolvant::SpeedometerReading(c, v), sep), kmh};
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
            QStringLiteral("Średnica"),
            QStringLiteral("Zmiana"),
            QStringLiteral("Prześwit"),
            QStringLiteral("Prędkościomierz przy 100 km/h"),
            QStringLiteral("Ocena")};
}

QString AlternativesCount(const QString& referenceSize, std::size_t count)
{
    return QStringLiteral("Rozmiary o średnicy bliskiej wzorcowej opony %1: %2. To rozmiary "
                          "nominalne; czy producent je oferuje i czy dopuszczają je dokumenty "
                          "samochodu, powiedzą sklep i te dokumenty.")
        .arg(referenceSize)
        .arg(count);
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

QString CopyAllEntry()
{
    return QStringLiteral("Kopiuj wszystkie wyniki");
}

QString AlternativesEntry()
{
    return QStringLiteral("Zamienniki rozmiaru…");
}

} // namespace Words
