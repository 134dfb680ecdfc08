#include "form1words.h"

#include "wheelwords.h"
#include "words.h"

namespace Form1Words {

namespace {

using Words::Figure;
using Words::Kmh;
using Words::RangeEnd;
using Words::Two;

// The captions of a tyre's geometry, shared by its tooltip and the copied table.
const QString kSidewall = QStringLiteral("Wysokość ścianki bocznej");
const QString kCircumference = QStringLiteral("Obwód");
const QString kRevolutions = QStringLiteral("Obroty na kilometr");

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

// What is not enough, in the words that open the sentence on it and the verdict after "Nie
// pasuje: ".
QString Lacking(const rolvant::LoadAndSpeed& j)
{
    if (!j.loadEnough && !j.speedAllowed)
        return QStringLiteral("za mała nośność i za niski indeks prędkości");
    if (!j.loadEnough)
        return QStringLiteral("za mała nośność");
    return QStringLiteral("za niski indeks prędkości");
}

// "rok", "lata" or "lat" after a count of years, as Polish says it.
QString YearsWord(int n)
{
    if (n == 1)
        return QStringLiteral("rok");
    const int last = n % 10, lastTwo = n % 100;
    return last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14) ? QStringLiteral("lata")
                                                                       : QStringLiteral("lat");
}

// How old it is: "ma 7 lat", "ma 3–4 lata", "ma najwyżej rok", "ma mniej niż rok".
QString Aged(const rolvant::TyreAge& age)
{
    const int most = age.mostYears;
    if (most == 0)
        return QStringLiteral("ma mniej niż rok");
    if (age.fewestYears == most)
        return QStringLiteral("ma %1 %2").arg(most).arg(YearsWord(most));
    if (age.fewestYears == 0)
        return most == 1 ? QStringLiteral("ma najwyżej rok")
                         : QStringLiteral("ma najwyżej %1 %2").arg(most).arg(YearsWord(most));
    return QStringLiteral("ma %1–%2 %3").arg(age.fewestYears).arg(most).arg(YearsWord(most));
}

// When it was made, as the age's sentence opens: "Wyprodukowana w 23. tygodniu 2019 r. (DOT 2319)",
// "Wyprodukowana w 2023 r.".
QString MadeIn(const rolvant::ProductionDate& date)
{
    if (date.form == rolvant::ProductionDate::Form::YearOnly)
        return QStringLiteral("Wyprodukowana w %1 r.").arg(date.year);
    return QStringLiteral("Wyprodukowana w %1. tygodniu %2 r. (DOT %3)")
        .arg(date.week)
        .arg(date.year)
        .arg(Words::FromUtf8(date.code));
}

// How the date was written, as a sentence refusing it names it.
QString Written(const rolvant::ProductionDate& date)
{
    using Form = rolvant::ProductionDate::Form;
    if (date.form == Form::YearOnly)
        return QStringLiteral("Rok produkcji %1").arg(date.year);
    if (date.form == Form::WeekAndYear && date.year < 2000)
        return QStringLiteral("Data produkcji %1/%2")
            .arg(date.week, 2, 10, QChar(u'0'))
            .arg(date.year);
    return QStringLiteral("DOT ") + Words::FromUtf8(date.code);
}

} // namespace

QString Age(const std::optional<Made>& made)
{
    if (!made)
        return {};
    if (!made->age.age)
        return DateNotRead(*made);
    const rolvant::TyreAge& age = *made->age.age;
    const QString standard =
        QStringLiteral("nowa jest opona do %1 lat od produkcji").arg(rolvant::kNewForYears);
    const QString isNew =
        !age.isNew ? QStringLiteral("Bez tygodnia produkcji nie wiadomo, czy jest jeszcze nowa: "
                                    "według normy PN-C-94300-7 %1.")
                         .arg(standard)
        : *age.isNew
            ? QStringLiteral("Według normy PN-C-94300-7 jest nowa: %1.").arg(standard)
            : QStringLiteral("Według normy PN-C-94300-7 nie jest już nowa: %1.").arg(standard);
    return QStringLiteral("%1: %2. %3").arg(MadeIn(made->date), Aged(age), isNew);
}

QString DateNotRead(const Made& made)
{
    const QString written = Written(made.date);
    switch (made.age.problem.value_or(rolvant::DateProblem::NoSuchWeek)) {
    case rolvant::DateProblem::NoSuchWeek:
        // Week 53 of a year that has 52.
        if (made.date.week == 53)
            return QStringLiteral("%1 to nie data produkcji: rok %2 ma %3 tygodnie, więc 53. "
                                  "tygodnia w nim nie ma.")
                .arg(written)
                .arg(made.date.year)
                .arg(rolvant::IsoWeeksIn(made.date.year));
        return QStringLiteral("%1 to nie data produkcji: tydzień %2 nie istnieje, tygodnie mają "
                              "numery od 01 do 53.")
            .arg(written)
            .arg(made.date.week, 2, 10, QChar(u'0'));
    case rolvant::DateProblem::AfterToday:
        return made.date.form == rolvant::ProductionDate::Form::YearOnly
                   ? QStringLiteral("%1 to nie data produkcji: ten rok jeszcze się nie zaczął.")
                         .arg(written)
                   : QStringLiteral("%1 to nie data produkcji: %2. tydzień %3 r. jeszcze się nie "
                                    "zaczął.")
                         .arg(written)
                         .arg(made.date.week)
                         .arg(made.date.year);
    case rolvant::DateProblem::BeforeYear2000:
        break;
    }
    return QStringLiteral("%1: data sprzed 2000 r., której program nie odczytuje.").arg(written);
}

QString TwoDates()
{
    return QStringLiteral("Wklejony tekst podaje dwie różne daty produkcji, więc żadnej nie "
                          "odczytano; wiek opony podaje kod DOT na jej boku.");
}

QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep)
{
    return QStringLiteral("%1: %2 mm\n%3: %4 mm\n%5: %6")
        .arg(kSidewall, Two(g.sidewall, sep), kCircumference, Two(g.circumference, sep),
             kRevolutions, Two(g.revolutionsPerKm, sep));
}

QStringList Verdict(rolvant::Replacement replacement, const rolvant::Comparison& c,
                    const std::string& sep, const NamedTyre& candidate,
                    const std::optional<rolvant::LoadAndSpeed>& judged, const OnCar& onCar,
                    const WheelObjections& wheelObjections, const QString& wheelNotJudged)
{
    using enum rolvant::Replacement;
    // A wheel that does not go on opens the verdict, then too weak or too slow for the car.
    QStringList lines;
    for (const rolvant::WheelObjection& objection : wheelObjections)
        lines << WheelWords::Objection(objection, candidate.size, sep);
    if (onCar)
        if (const QString car = CarWords::Objection(onCar->candidate, onCar->car, sep);
            !car.isEmpty())
            lines << car;
    // A car's figure that was not read leaves the car unjudged, and a wheel's figure not used its
    // wheel; the verdict says so.
    QStringList unreadLines = {wheelNotJudged, onCar ? CarWords::Unread(*onCar) : QString()};
    unreadLines.removeAll(QString());
    // Nothing else falls short: the diameter's verdict, in its own words.
    if (lines.isEmpty() && replacement != TooWeakOrSlow && replacement != WheelDoesNotGoOn) {
        QStringList verdict = {(replacement == FitsAsWinterTyre
                                    ? QStringLiteral("Pasuje jako opona zimowa")
                                    : Words::FitWord(c.fit))
                               + QStringLiteral(": ") + DiameterReason(c.fit, sep)};
        verdict << unreadLines;
        return verdict;
    }
    lines << unreadLines;
    // What does not fit first, the wheel's, the car's, then the load and speed's against the
    // reference's (its load's said already where the car's opening says its load is too little);
    // then the diameter's own.
    if (judged && !judged->Enough()) {
        rolvant::LoadAndSpeed unsaid = *judged;
        if (onCar && onCar->candidate.carriesHalfAxle == false)
            unsaid.loadEnough = true;
        if (onCar && onCar->candidate.kind == rolvant::CarLoad::Kind::TooSlow)
            unsaid.speedAllowed = true;
        if (!unsaid.Enough())
            lines << QStringLiteral("Nie pasuje: %1.").arg(Lacking(unsaid));
    }
    const QString diameter = Words::FitWord(c.fit).toLower();
    lines << QStringLiteral("Średnica %1%2: %3")
                 .arg(c.fit == rolvant::Fit::Outside ? QStringLiteral("też ") : QString(), diameter,
                      DiameterReason(c.fit, sep));
    return lines;
}

QString Service(const std::optional<rolvant::Designation>& pasted)
{
    const Words::ServiceParts parts = Words::PartsOf(pasted);
    if (parts.indices.isEmpty() && parts.symbol.isEmpty())
        return QStringLiteral("Nośność i prędkość nieznane: wklej pełne oznaczenie opony, np. %1.")
                   .arg(Words::FullDesignation())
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

namespace {

// The load and speed by the tyres' indices alone, the reference's against the candidate's; where
// the car's figures are not given, that they are nominal and where the car's limits are.
QString Nominal(const NamedTyre& reference, const NamedTyre& candidate,
                const std::optional<rolvant::LoadAndSpeed>& judged, bool carGiven)
{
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
            .arg(lacking, Words::FullDesignation());
    }
    const rolvant::LoadAndSpeed& j = *judged;
    const QString opening = j.Enough() ? QStringLiteral("Nośność i prędkość wystarczają")
                                       : Words::Capitalised(Lacking(j));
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
    if (carGiven)
        return sentence;
    return sentence
           + QStringLiteral(" To wartości nominalne: dopuszczalne naciski osi i prędkość "
                            "maksymalną samochodu podają jego dokumenty.");
}

} // namespace

QString LoadAndSpeed(const NamedTyre& reference, const NamedTyre& candidate,
                     const std::optional<rolvant::LoadAndSpeed>& judged, const OnCar& onCar,
                     const std::string& sep)
{
    const QString nominal = Nominal(reference, candidate, judged, onCar.has_value());
    if (!onCar)
        return nominal;
    QStringList car = CarWords::Lines(reference, candidate, *onCar, sep);
    if (judged && !judged->loadEnough)
        if (const QString carries = CarWords::LowerIndexCarries(candidate, onCar->candidate);
            !carries.isEmpty())
            car << carries;
    // What falls short on the car comes first.
    const bool carFails = onCar->candidate.Fails() || onCar->reference.Fails();
    return carFails ? Words::Then(car.join(u' '), nominal) : Words::Then(nominal, car.join(u' '));
}

QString Fit(const rolvant::Comparison& c, const std::string& sep, const NamedTyre& reference,
            const NamedTyre& candidate, const std::optional<rolvant::LoadAndSpeed>& judged,
            const OnCar& onCar, const QStringList& verdict, const QString& wheelKey,
            const QString& listKey)
{
    return verdict.join(u'\n') + u'\n' + LoadAndSpeed(reference, candidate, judged, onCar, sep)
           + QStringLiteral("\nZmiana średnicy: %1 %, prześwitu: %2 mm.\nRozmiary dozwolone dla "
                            "samochodu podają instrukcja obsługi, naklejka na słupku drzwi lub "
                            "klapce wlewu paliwa oraz świadectwo zgodności (CoC) lub dokumenty "
                            "homologacji.\nSzczegóły, felgę, ET, samochód i zamienniki rozmiaru "
                            "pokazuje okno „Ocena i szczegóły”: %3 lub %4.")
                 .arg(Two(c.diameterChangePercent, sep, true), Two(c.riseMm, sep, true), wheelKey,
                      listKey);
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

QString StaleCell(const QString& of)
{
    return of.isEmpty() ? QStringLiteral("nieaktualne") : QStringLiteral("nieaktualne: ") + of;
}

QString ComparedHeading()
{
    return QStringLiteral("Tarkon względem wzorcowej");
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
                                    const std::optional<rolvant::Designation>& candidate,
                                    const std::optional<Made>& referenceMade,
                                    const std::optional<Made>& candidateMade)
{
    const Words::ServiceParts p1 = Words::PartsOf(reference);
    const Words::ServiceParts p2 = Words::PartsOf(candidate);
    // A unit only beside a figure.
    const auto row = [](const QString& caption, const QString& figure1, const QString& figure2,
                        const QString& unit = QString()) {
        return CopiedTable::TyresRow(caption, figure1, figure1.isEmpty() ? QString() : unit,
                                     figure2, figure2.isEmpty() ? QString() : unit);
    };
    QList<CopiedTable::Row> rows = {
        row(QStringLiteral("Indeks nośności"), p1.indices, p2.indices),
        row(QStringLiteral("Nośność"), p1.kg, p2.kg, QStringLiteral("kg")),
        row(QStringLiteral("Indeks prędkości"), p1.symbol, p2.symbol),
        row(QStringLiteral("Prędkość maksymalna"), p1.kmh, p2.kmh, QStringLiteral("km/h")),
        row(QStringLiteral("Oznaczenia"), p1.marks, p2.marks)};
    if (!referenceMade && !candidateMade)
        return rows;
    // The date as the sidewall's DOT code writes it, or the year; the age in whole years, a range
    // where only the year is known; whether it is new. A date that is not one gives its code alone.
    const auto code = [](const std::optional<Made>& made) {
        if (!made)
            return QString();
        return made->date.form == rolvant::ProductionDate::Form::YearOnly
                   ? QString::number(made->date.year)
                   : Words::FromUtf8(made->date.code);
    };
    const auto years = [](const std::optional<Made>& made) {
        if (!made || !made->age.age)
            return QString();
        const rolvant::TyreAge& age = *made->age.age;
        return age.fewestYears == age.mostYears
                   ? QString::number(age.mostYears)
                   : QStringLiteral("%1–%2").arg(age.fewestYears).arg(age.mostYears);
    };
    const auto isNew = [](const std::optional<Made>& made) {
        if (!made || !made->age.age)
            return QString();
        const std::optional<bool> n = made->age.age->isNew;
        return !n   ? QStringLiteral("nie wiadomo")
               : *n ? QStringLiteral("tak")
                    : QStringLiteral("nie");
    };
    rows << row(QStringLiteral("Data produkcji (DOT)"), code(referenceMade), code(candidateMade))
         << row(QStringLiteral("Wiek"), years(referenceMade), years(candidateMade),
                QStringLiteral("lat"))
         << row(QStringLiteral("Nowa według PN-C-94300-7 (do %1 lat)").arg(rolvant::kNewForYears),
                isNew(referenceMade), isNew(candidateMade));
    return rows;
}

QList<CopiedTable::Row> ComparisonRows(const rolvant::Comparison& c, const std::string& sep,
                                       const NamedTyre& reference, const NamedTyre& candidate,
                                       const std::optional<rolvant::LoadAndSpeed>& judged,
                                       const OnCar& onCar, const QStringList& verdict)
{
    const QString kmh = QStringLiteral("km/h");
    QList<CopiedTable::Row> rows = {
        CopiedTable::ComparedRow(QStringLiteral("Zmiana średnicy"),
                                 Two(c.diameterChangePercent, sep, true), QStringLiteral("%")),
        CopiedTable::ComparedRow(QStringLiteral("Zmiana prześwitu"), Two(c.riseMm, sep, true),
                                 QStringLiteral("mm")),
        // A cell holds no line end, so the verdict's sentences stand on one line.
        CopiedTable::ComparedRow(QStringLiteral("Ocena"), verdict.join(u' '), QString()),
        CopiedTable::ComparedRow(QStringLiteral("Nośność i prędkość"),
                                 LoadAndSpeed(reference, candidate, judged, onCar, sep),
                                 QString())};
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

QString WheelPastedHere(const QString& shortcut)
{
    return QStringLiteral(
               "To felga, nie rozmiar opony: wklej ją na karcie „Felga i ET” okna „Ocena "
               "i szczegóły” (%1).")
        .arg(shortcut);
}

QString CopyAllEntry()
{
    return QStringLiteral("Kopiuj wszystkie wyniki");
}

} // namespace Form1Words
