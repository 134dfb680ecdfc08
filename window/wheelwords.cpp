#include "wheelwords.h"

#include "meaning.h"
#include "words.h"

#include <cmath>
#include <variant>

namespace WheelWords {

namespace {

using Words::Figure;
using Words::Rim;
using Words::RimRange;

// A length in mm as the wheel's tab writes it, to one decimal, "7,7", signed, "+7,7" (the core's
// Tenths); the tread's rise as the main window writes the clearance change, to two decimals; and
// a tyre's width, in whole mm as R30 writes it.
QString Tenths(double x, const std::string& sep)
{
    return Words::FromUtf8(rolvant::Tenths(x, sep));
}
QString Signed(double x, const std::string& sep)
{
    return Words::FromUtf8(rolvant::Tenths(x, sep, true));
}
// A sticker's pressure as read, in bar to two decimals, "2,28", "2,3".
QString Sticker(double bar, const std::string& sep)
{
    return Words::FromUtf8(rolvant::Rounded(bar, 2, sep));
}
QString Whole(double mm)
{
    return QString::number(rolvant::WholeMillimetres(mm));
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

// How far an edge lies from the hub face, on its own side, "157,5 mm"; on the other side where it
// is past the hub face, "3,8 mm po stronie zawieszenia".
QString FromHub(double mm, const QString& otherSide, const std::string& sep)
{
    const QString figure = Tenths(std::abs(mm), sep) + QStringLiteral(" mm");
    return Tenths(mm, sep).startsWith(u'-') ? figure + u' ' + otherSide : figure;
}

// Where a rim's edges stand from the hub face.
QString RimEdges(const rolvant::WheelSection& section, const std::string& sep)
{
    return QStringLiteral("Wewnętrzna krawędź felgi %1 od piasty, zewnętrzna %2")
        .arg(FromHub(section.rimInner, QStringLiteral("po stronie błotnika"), sep),
             FromHub(section.rimOuter, QStringLiteral("po stronie zawieszenia"), sep));
}

} // namespace

QString TyreLines(const QString& size, const rolvant::TyreOnWheel& on, const QString& whyNotUsed,
                  const std::string& sep)
{
    if (on.commercial)
        return on.section ? Words::MakersRims(size) + u'\n' + RimEdges(*on.section, sep)
                          : Words::MakersRims(size);
    if (!rolvant::AnyRimInRange(*on.rims))
        return QStringLiteral(
                   "Felgi dla %1: według normy ISO 4000-1 żadna o szerokości od %2 do %3 "
                   "cali, jakie liczy program.")
            .arg(size, Figure(rolvant::kRimWidthRange.low, sep),
                 Figure(rolvant::kRimWidthRange.high, sep));
    const QString rims = QStringLiteral("Felgi dla %1: %2, pomiarowa %3")
                             .arg(size, RimRange(*on.rims, sep), Rim(on.rims->measuring, sep));
    if (!on.fit)
        return QStringList{
            rims, whyNotUsed.isEmpty()
                      ? QStringLiteral("Szerokość felgi nieznana: wpisz ją, np. %1")
                            .arg(Figure(on.rims->measuring, sep))
                      : QStringLiteral("Szerokość felgi nie jest używana: %1.").arg(whyNotUsed)}
            .join(u'\n');
    QStringList lines = {rims};
    switch (*on.fit) {
    case rolvant::RimFit::Fits:
        lines << Rim(*on.rimWidth, sep) + QStringLiteral(": w zakresie");
        break;
    case rolvant::RimFit::TooWide:
        lines.prepend(
            QStringLiteral("Za szeroka felga: %1 tylko na %2").arg(size, RimRange(*on.rims, sep)));
        break;
    case rolvant::RimFit::TooNarrow:
        lines.prepend(
            QStringLiteral("Za wąska felga: %1 tylko na %2").arg(size, RimRange(*on.rims, sep)));
        break;
    }
    lines << QStringLiteral("Szerokość opony na feldze %1: %2 mm")
                 .arg(Rim(*on.rimWidth, sep), Whole(*on.widthOnRim));
    if (on.section)
        lines << RimEdges(*on.section, sep);
    return lines.join(u'\n');
}

QString TyreUnusable(bool reference)
{
    return reference ? QStringLiteral("Wzorcowa opona: popraw jej rozmiar w głównym oknie.")
                     : QStringLiteral("Porównywana opona: popraw jej rozmiar w głównym oknie.");
}

QString Pressure(const NamedTyre& reference, const NamedTyre& candidate,
                 const rolvant::PressureReading& reading, const std::string& sep)
{
    using enum rolvant::PressureProblem;
    if (reading.problem) {
        QString whose;
        switch (*reading.problem) {
        case Commercial:
            return QStringLiteral("Ciśnienie: zależność nośności od ciśnienia według ETRTO, której "
                                  "używa program, dotyczy opon osobowych, nie opon C i LT; "
                                  "ciśnienie dla nich podaje producent opony.");
        case StickerNotUsed:
            return QStringLiteral("Ciśnienie: nie użyto wpisanego ciśnienia z naklejki (zob. "
                                  "podpowiedź pola), więc ciśnienia dla %1 nie policzono.")
                .arg(Words::Designated(candidate));
        case NoSticker:
            return QStringLiteral("Ciśnienie: wpisz ciśnienie wzorcowej opony z naklejki "
                                  "samochodu, by poznać ciśnienie dla %1.")
                .arg(Words::Designated(candidate));
        case BothLoadsUnknown:
            whose = QStringLiteral("obu opon");
            break;
        case ReferenceLoadUnknown:
            whose = QStringLiteral("wzorcowej opony %1").arg(reference.size);
            break;
        case CandidateLoadUnknown:
            whose = QStringLiteral("opony %1").arg(candidate.size);
            break;
        }
        return QStringLiteral("Ciśnienia nie da się policzyć: wklej pełne oznaczenie %1, np. %2.")
            .arg(whose.simplified(), Words::FullDesignation());
    }
    const rolvant::PressureNeed& need = *reading.need;
    const QString asked = QString::number(std::lround(need.askedKg));
    // A lower load index first, as the main window's verdict says it: no pressure makes up for it.
    const QString lower =
        !need.loadEnough
            ? QStringLiteral("Nie pasuje: za mała nośność, %1 kg zamiast co najmniej %2 kg. ")
                  .arg(std::lround(need.candidateKg))
                  .arg(need.referenceKg)
            : QString();
    if (!need.bar)
        return lower
               + QStringLiteral(
                     "%1 nie zastąpi %2: nawet przy %3 bar uniesie %4 kg, a wzorcowa przy "
                     "%5 bar niesie %6 kg.")
                     .arg(Words::Designated(candidate), Words::Designated(reference),
                          Figure(need.candidateBar, sep),
                          QString::number(std::lround(need.candidateKg)),
                          Sticker(need.stickerBar, sep), asked);
    return lower
           + QStringLiteral("%1: co najmniej %2 bar, by unieść %3 kg, które %4 niesie przy %5 bar.")
                 .arg(Words::Designated(candidate), Figure(*need.bar, sep), asked,
                      Words::Designated(reference), Sticker(need.stickerBar, sep));
}

QString PressureRead(double bar, const std::string& sep)
{
    return QStringLiteral("Odczytano: %1 bar").arg(Sticker(bar, sep));
}

QString Spacer(double mm, std::optional<double> offset, const std::string& sep)
{
    const QString stands = offset ? QStringLiteral("koło Tarkonu stoi jak z ET %1; ")
                                        .arg(Words::RangeEnd(*offset - mm, sep))
                                  : QString();
    return QStringLiteral("Dystans %1 mm: %2śruby muszą być dłuższe o %1 mm, albo dystans musi być "
                          "przykręcany do piasty.")
        .arg(Figure(mm, sep), stands);
}

QStringList Shift(const rolvant::WheelShift& s, const std::string& sep)
{
    const QString closer = QStringLiteral("bliżej zawieszenia");
    const QString away = QStringLiteral("dalej od zawieszenia");
    const QString out = QStringLiteral("dalej na zewnątrz, w stronę błotnika");
    const QString in = QStringLiteral("głębiej, dalej od błotnika");
    const QString trackFigure = Tenths(std::abs(s.track), sep);
    QStringList lines = {
        Moved(QStringLiteral("Wewnętrzna krawędź felgi"), s.rimInner, closer, away, sep),
        Moved(QStringLiteral("Zewnętrzna krawędź felgi"), s.rimOuter, out, in, sep)};
    if (s.tyre)
        lines << Moved(QStringLiteral("Wewnętrzna krawędź opony"), s.tyre->inner, closer, away, sep)
              << Moved(QStringLiteral("Zewnętrzna krawędź opony"), s.tyre->outer, out, in, sep);
    else
        lines << QStringLiteral("Krawędzie opony: szerokość opony C na feldze podaje producent "
                                "opony, więc program ich nie liczy");
    lines << (trackFigure == u"0"
                  ? QStringLiteral("Rozstaw kół na osi: bez zmian")
                  : QStringLiteral("Rozstaw kół na osi: %1 o %2 mm, po %3 mm na stronę")
                        .arg(s.track > 0 ? QStringLiteral("szerszy") : QStringLiteral("węższy"),
                             trackFigure, Tenths(std::abs(s.trackPerSide), sep)))
          << RiseOnly(s.riseMm, sep);
    return lines;
}

QString RiseOnly(double riseMm, const std::string& sep)
{
    const QString figure = Words::Two(std::abs(riseMm), sep);
    if (Words::Two(riseMm, sep) == Words::Two(0, sep))
        return QStringLiteral("Bieżnik: bez zmian");
    return QStringLiteral("Bieżnik: o %1 mm %2")
        .arg(figure, riseMm > 0 ? QStringLiteral("wyżej, bliżej nadkola")
                                : QStringLiteral("niżej, dalej od nadkola"));
}

QString ShiftUnknown(const PositionInputs& in)
{
    using enum BoxState;
    const std::pair<BoxState, const char*> boxes[] = {
        {in.referenceWidth, "szerokość felgi wzorcowej opony"},
        {in.referenceOffset, "ET wzorcowej opony"},
        {in.candidateWidth, "szerokość felgi Tarkonu"},
        {in.candidateOffset, "ET Tarkonu"}};
    QStringList empty, unused;
    for (const auto& [state, what] : boxes)
        if (state == Empty)
            empty << QString::fromUtf8(what);
        else if (state == NotUsed)
            unused << QString::fromUtf8(what);
    // No spacer is none; one typed but not used leaves the wheel's place not known.
    if (in.candidateSpacer == NotUsed)
        unused << QStringLiteral("dystans");
    if (empty.size() == 4 && unused.isEmpty())
        return QStringLiteral("Położenie koła: wpisz szerokość felgi i ET obu kół.");
    QStringList parts;
    if (!in.referenceTyre)
        parts << QStringLiteral("popraw rozmiar wzorcowej opony w głównym oknie");
    if (!in.candidateTyre)
        parts << QStringLiteral("popraw rozmiar Tarkonu w głównym oknie");
    if (!empty.isEmpty())
        parts << QStringLiteral("wpisz ") + empty.join(QStringLiteral(", "));
    for (const QString& what : unused)
        parts << what + QStringLiteral(": liczba nie jest używana");
    return QStringLiteral("Położenie koła: ") + parts.join(QStringLiteral("; ")) + u'.';
}

QString Limits()
{
    // Regulation (EU) No 1009/2010 on wheel guards, Annex II, 2.1: the guard's width covers the
    // tyre's over radial planes 30° to the front and 50° to the rear of the wheel's centre.
    return QStringLiteral(
        "Żaden przepis nie podaje dozwolonej zmiany ET, więc program jej nie ocenia. Przy "
        "homologacji rozporządzenie UE nr 1009/2010 o osłonach kół (załącznik "
        "II) wymaga, by błotnik zakrywał całą szerokość opony w wycinku od 30° "
        "przed do 50° za pionem przez środek koła; dopuszczalne felgi i ET "
        "podają dokumenty samochodu i homologacja producenta felg dla tego "
        "samochodu.");
}

WheelDrawing::Labels DrawingLabels()
{
    return {QStringLiteral("← zawieszenie"), QStringLiteral("błotnik →"), QStringLiteral("piasta"),
            QStringLiteral("kontur: wzorcowa, wypełnienie: Tarkon"),
            QStringLiteral("Wpisz szerokość felgi i ET koła, by zobaczyć jego przekrój.")};
}

QString DrawingDescription(const QString& pairLines, bool anyWheel)
{
    if (!anyWheel)
        return DrawingLabels().empty;
    return QStringLiteral("Przekrój kół i opon w skali: po lewej strona zawieszenia, po prawej "
                          "błotnika, pionowa linia to powierzchnia przylgowa piasty; wzorcowa "
                          "opona i felga w konturze, Tarkon wypełniony.\n")
           + pairLines;
}

namespace {

// A drilling as written on wheels, "5×112", "5×114,3", "5×112/114,3".
QString Pattern(const rolvant::Drilling& d, const std::string& sep)
{
    return Words::FromUtf8(rolvant::WrittenDrilling(d, sep)).replace(u'x', QChar(0x00D7));
}

} // namespace

QStringList Mounting(const rolvant::Mounting& m, const std::optional<rolvant::Drilling>& car,
                     const std::optional<rolvant::Drilling>& wheel, std::optional<double> hub,
                     std::optional<double> bore, const std::string& sep)
{
    QStringList lines;
    if (m.patternUnsure)
        lines << QStringLiteral("Nie wiadomo, czy felga pasuje: rozstaw śrub %1, a felga "
                                "samochodu ma %2, nawiercona na dwa rozstawy; sprawdź rozstaw "
                                "piasty w dokumentach samochodu.")
                     .arg(Pattern(*wheel, sep), Pattern(*car, sep));
    if (m.rings)
        lines << QStringLiteral(
                     "Otwór %1 mm, piasta %2 mm: potrzebne pierścienie centrujące %1/%2.")
                     .arg(Figure(*bore, sep), Figure(*hub, sep));
    else if (m.boreFits)
        lines << QStringLiteral("Otwór jak piasta: bez pierścieni.");
    if (car || wheel || hub || bore)
        lines << QStringLiteral("Gniazda śrub (stożkowe, kuliste, płaskie) i gwint podają "
                                "dokumenty producenta felgi; program ich nie sprawdza.");
    return lines;
}

QString Objection(const rolvant::WheelObjection& objection, const QString& size,
                  const std::string& sep)
{
    struct Say
    {
        const QString& size;
        const std::string& sep;
        QString operator()(const rolvant::PatternDiffers& p) const
        {
            return QStringLiteral("Nie pasuje: rozstaw śrub %1, a samochód ma %2.")
                .arg(Pattern(p.wheel, sep), Pattern(p.car, sep));
        }
        QString operator()(const rolvant::BoreTooSmall& b) const
        {
            return QStringLiteral("Nie pasuje: otwór %1 mm jest mniejszy niż piasta %2 mm; felga "
                                  "nie wejdzie na piastę.")
                .arg(Figure(b.bore, sep), Figure(b.hub, sep));
        }
        QString operator()(const rolvant::RimOutside& r) const
        {
            return QStringLiteral("Nie pasuje: felga %1 za %2 dla %3 (%4).")
                .arg(Rim(r.rimWidth, sep),
                     r.fit == rolvant::RimFit::TooWide ? QStringLiteral("szeroka")
                                                       : QStringLiteral("wąska"),
                     size, RimRange(r.rims, sep));
        }
    };
    return std::visit(Say{size, sep}, objection);
}

QString OffRim(int wheelDiameter, double tyreRim, const std::string& sep)
{
    return QStringLiteral("Felga %1″ a opona R%2: wklejona felga nie pasuje już do opony; wklej "
                          "felgę o średnicy opony")
        .arg(wheelDiameter)
        .arg(Figure(tyreRim, sep));
}

QString NotJudged(const std::vector<rolvant::WheelBox>& boxes)
{
    QStringList names;
    for (const rolvant::WheelBox box : boxes)
        switch (box) {
        case rolvant::WheelBox::ReferencePattern:
            names << QStringLiteral("rozstawu śrub wzorcowej felgi");
            break;
        case rolvant::WheelBox::CandidatePattern:
            names << QStringLiteral("rozstawu śrub Tarkonu");
            break;
        case rolvant::WheelBox::ReferenceBore:
            names << QStringLiteral("otworu centralnego wzorcowej felgi");
            break;
        case rolvant::WheelBox::CandidateBore:
            names << QStringLiteral("otworu centralnego Tarkonu");
            break;
        case rolvant::WheelBox::CandidateWidth:
            names << QStringLiteral("szerokości felgi Tarkonu");
            break;
        default:
            break;
        }
    if (names.isEmpty())
        return {};
    return QStringLiteral("Nie oceniono w pełni, czy felga Tarkonu pasuje: nie użyto wpisanego "
                          "%1 (zob. podpowiedź pola w oknie „Ocena i szczegóły”).")
        .arg(names.join(QStringLiteral(", ")));
}

QString LeftOut(const std::vector<rolvant::WheelProblem>& problems)
{
    QStringList kinds;
    for (const rolvant::WheelProblem problem : problems)
        switch (problem) {
        case rolvant::WheelProblem::TwoOffsets:
            kinds << QStringLiteral("ET");
            break;
        case rolvant::WheelProblem::TwoPatterns:
            kinds << QStringLiteral("rozstawu śrub");
            break;
        case rolvant::WheelProblem::TwoBores:
            kinds << QStringLiteral("otworu centralnego");
            break;
        case rolvant::WheelProblem::TwoWheels:
            break;
        }
    if (kinds.isEmpty())
        return {};
    const QString last = kinds.takeLast();
    const QString which =
        kinds.isEmpty() ? last : kinds.join(QStringLiteral(", ")) + QStringLiteral(" ani ") + last;
    return QStringLiteral("Nie wpisano %1: wklejony tekst podaje po dwie różne wartości; wpisz "
                          "tę, która dotyczy felgi.")
        .arg(which);
}

QString NotForTyre(int wheelDiameter, double tyreRim, const std::string& sep)
{
    return QStringLiteral("Felga %1″ a opona R%2: wklej felgę o średnicy opony.")
        .arg(wheelDiameter)
        .arg(Figure(tyreRim, sep));
}

QString TwoWheels(const std::string& sep)
{
    return QStringLiteral("Wklejono więcej niż jedną felgę; wklej jedną, np. „%1x17 ET45”.")
        .arg(Rim(7.5, sep));
}

QList<CopiedTable::Row> Rows(const rolvant::TyreOnWheel& r, const rolvant::TyreOnWheel& c,
                             const PerTyre<std::optional<rolvant::Drilling>>& patterns,
                             const PerTyre<std::optional<double>>& bores,
                             std::optional<double> spacer, std::optional<double> sticker,
                             std::optional<double> needed,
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
    const auto whole = [](std::optional<double> x) { return x ? Whole(*x) : QString(); };
    const QString j = QStringLiteral("J"), mm = QStringLiteral("mm"), bar = QStringLiteral("bar");
    QList<CopiedTable::Row> rows = {
        row(QStringLiteral("Szerokość felgi"), figure(r.rimWidth), figure(c.rimWidth), j),
        row(QStringLiteral("ET"), figure(r.offset), figure(c.offset), mm),
        row(QStringLiteral("Felgi dopuszczalne"), range(r.rims), range(c.rims), j),
        row(QStringLiteral("Felga pomiarowa"), measuring(r.rims), measuring(c.rims), j),
        row(QStringLiteral("Szerokość opony na feldze"), whole(r.widthOnRim), whole(c.widthOnRim),
            mm),
        row(QStringLiteral("Ciśnienie"), figure(sticker), figure(needed), bar)};
    const auto pattern = [&sep](const std::optional<rolvant::Drilling>& p) {
        return p ? Pattern(*p, sep) : QString();
    };
    rows << row(QStringLiteral("Rozstaw śrub"), pattern(patterns.reference),
                pattern(patterns.candidate), QString())
         << row(QStringLiteral("Otwór centralny"), figure(bores.reference), figure(bores.candidate),
                mm)
         << row(QStringLiteral("Dystans"), QString(), figure(spacer), mm);
    // Where each rim's edges stand from the hub face, inward and outward.
    const auto edge = [&sep](const std::optional<rolvant::WheelSection>& section, bool inner) {
        return section ? Tenths(inner ? section->rimInner : section->rimOuter, sep) : QString();
    };
    if (r.section || c.section)
        rows << row(QStringLiteral("Wewnętrzna krawędź felgi od piasty, w stronę zawieszenia"),
                    edge(r.section, true), edge(c.section, true), mm)
             << row(QStringLiteral("Zewnętrzna krawędź felgi od piasty, w stronę błotnika"),
                    edge(r.section, false), edge(c.section, false), mm);
    if (shift) {
        const std::pair<const char*, std::optional<double>> moves[] = {
            {"Wewnętrzna krawędź felgi, w stronę zawieszenia", shift->rimInner},
            {"Zewnętrzna krawędź felgi, w stronę błotnika", shift->rimOuter},
            {"Wewnętrzna krawędź opony, w stronę zawieszenia",
             shift->tyre ? std::optional(shift->tyre->inner) : std::nullopt},
            {"Zewnętrzna krawędź opony, w stronę błotnika",
             shift->tyre ? std::optional(shift->tyre->outer) : std::nullopt},
            {"Zmiana rozstawu kół", shift->track},
            {"Zmiana rozstawu kół na stronę", shift->trackPerSide}};
        for (const auto& [caption, mmMoved] : moves)
            if (mmMoved)
                rows << CopiedTable::ComparedRow(QString::fromUtf8(caption), Signed(*mmMoved, sep),
                                                 mm);
        // As the main window's clearance change is written.
        rows << CopiedTable::ComparedRow(QStringLiteral("Bieżnik w stronę nadkola"),
                                         Words::Two(shift->riseMm, sep, true), mm);
    }
    return rows;
}

} // namespace WheelWords
