#include "speedometerwords.h"

#include "meaning.h"
#include "words.h"

#include <cmath>

namespace SpeedometerWords {

namespace {

using rolvant::Band;
using Words::Figure;
using Words::Two;

// The law and the body of Polish tyre makers, as the tab's lines and the boxes' tooltips name them.
QString LegalTread(const std::string& sep)
{
    return QStringLiteral("poniżej %1 mm nie wolno jeździć (rozporządzenie Ministra "
                          "Infrastruktury z 31 grudnia 2002 r. w sprawie warunków technicznych "
                          "pojazdów, Dz.U. 2003 nr 32 poz. 262)")
        .arg(Figure(rolvant::kLegalTreadMm, sep));
}
QString Recommended(const std::string& sep)
{
    return QStringLiteral("PZPO zaleca wymianę opony letniej poniżej %1 mm, a zimowej (M+S, "
                          "3PMSF) poniżej %2 mm")
        .arg(Figure(rolvant::kSummerReplaceMm, sep), Figure(rolvant::kWinterReplaceMm, sep));
}
// Subaru's published limit on the circumferences of a car driven on both axles: ¼ in.
QString Subaru(bool within, const std::string& sep)
{
    return QStringLiteral("Subaru dopuszcza do %1 mm (¼ cala) różnicy obwodu, więc %2.")
        .arg(Two(6.35, sep), within ? QStringLiteral("u Subaru to się mieści")
                                    : QStringLiteral("nawet u Subaru to za dużo"));
}

// The candidate new, or worn to the legal depth, as a sentence names it after "z": "z oponą
// 225/45 R17 nową (8 mm)".
QString NewName(const NamedTyre& candidate, const rolvant::SpeedometerResult& r,
                const std::string& sep)
{
    return QStringLiteral("oponą %1 nową (%2 mm)").arg(candidate.size, Figure(r.newTread, sep));
}
QString WornName(const NamedTyre& candidate, const std::string& sep)
{
    return QStringLiteral("oponą %1 zużytą do %2 mm")
        .arg(candidate.size, Figure(rolvant::kLegalTreadMm, sep));
}

// The speeds, in km/h, at which a state's band is this one.
QString SpeedsWhere(const rolvant::SpeedometerResult& r, bool worn, Band band)
{
    QStringList speeds;
    for (const rolvant::SpeedRow& row : r.rows)
        if ((worn ? row.wornBand : row.newBand) == band)
            speeds << QString::number(row.trueKmh);
    return speeds.join(QStringLiteral(", ")) + QStringLiteral(" km/h");
}

// One state's line against R39's band, opening with where it stands.
QString StateLine(const QString& name, const rolvant::SpeedometerResult& r, bool worn)
{
    switch (worn ? r.wornWorst : r.newWorst) {
    case Band::Under:
        return QStringLiteral("Poza regulaminem EKG ONZ nr 39: z %1 prędkościomierz pokaże mniej "
                              "niż prędkość rzeczywista przy %2, czego regulamin zabrania.")
            .arg(name, SpeedsWhere(r, worn, Band::Under));
    case Band::Over:
        return QStringLiteral("Poza regulaminem EKG ONZ nr 39: z %1 prędkościomierz pokaże o "
                              "więcej niż 10 % + 4 km/h ponad prędkość rzeczywistą przy %2.")
            .arg(name, SpeedsWhere(r, worn, Band::Over));
    case Band::Inside:
        break;
    }
    return QStringLiteral("W granicach regulaminu EKG ONZ nr 39: z %1 prędkościomierz pokaże od "
                          "prędkości rzeczywistej do 10 % + 4 km/h ponad nią.")
        .arg(name);
}

int Rank(Band band)
{
    return band == Band::Under ? 2 : band == Band::Over ? 1 : 0;
}

// A figure in km/h with its band's side, as a reading line writes it.
QString Shown(double kmh, Band band, const std::string& sep)
{
    const QString figure = Two(kmh, sep);
    switch (band) {
    case Band::Under:
        return figure + QStringLiteral(" (mniej niż rzeczywista)");
    case Band::Over:
        return figure + QStringLiteral(" (ponad 10 % + 4 km/h)");
    case Band::Inside:
        break;
    }
    return figure;
}

QString BandWords(Band band)
{
    switch (band) {
    case Band::Under:
        return QStringLiteral("mniej niż rzeczywista");
    case Band::Over:
        return QStringLiteral("ponad 10 % + 4 km/h");
    case Band::Inside:
        break;
    }
    return QStringLiteral("w granicach R39");
}

} // namespace

QString ReferenceTreadAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: od %1 do %2 mm; głębokość bieżnika wzorcowej opony teraz, "
                          "puste: nowa. Prawo: %3. %4.")
        .arg(Figure(rolvant::kTreadRange.low, sep), Figure(rolvant::kTreadRange.high, sep),
             LegalTread(sep), Recommended(sep));
}

QString NewTreadAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: ponad %1 do %2 mm; głębokość bieżnika nowej opony, puste: "
                          "%3 mm. Tarkon jest nowy.")
        .arg(Figure(rolvant::kLegalTreadMm, sep), Figure(rolvant::kTreadRange.high, sep),
             Figure(rolvant::kNewTreadMm, sep));
}

QString GpsAccepted(const std::string& sep)
{
    return QStringLiteral("Dozwolone: od %1 do %2 km/h; co pokazuje prędkościomierz, gdy GPS "
                          "pokazuje 100 km/h, na wzorcowej oponie w obecnym stanie; puste: "
                          "prędkościomierz dokładny. Pole nieobowiązkowe.")
        .arg(Figure(rolvant::kGpsReadingRange.low, sep),
             Figure(rolvant::kGpsReadingRange.high, sep));
}

QString TreadLimit(const std::string& sep)
{
    return QStringLiteral(". Program liczy bieżnik od %1 do %2 mm")
        .arg(Figure(rolvant::kTreadRange.low, sep), Figure(rolvant::kTreadRange.high, sep));
}

QString NewTreadLimit(const std::string& sep)
{
    return QStringLiteral(". Nowa opona ma bieżnik głębszy niż %1 mm, do %2 mm")
        .arg(Figure(rolvant::kLegalTreadMm, sep), Figure(rolvant::kTreadRange.high, sep));
}

QString GpsLimit(const std::string& sep)
{
    return QStringLiteral(". Program liczy odczyt od %1 do %2 km/h")
        .arg(Figure(rolvant::kGpsReadingRange.low, sep),
             Figure(rolvant::kGpsReadingRange.high, sep));
}

QString DeeperThanNew(double newTread, const std::string& sep)
{
    return QStringLiteral("bieżnik głębszy niż nowej opony (%1 mm); przyjęto, że opona jest nowa")
        .arg(Figure(newTread, sep));
}

QStringList Lines(const rolvant::SpeedometerResult& r, const NamedTyre& reference,
                  const NamedTyre& candidate, bool bothAxlesAsked, const std::string& sep)
{
    using rolvant::TreadBoxUse;
    using enum rolvant::SpeedometerBox;
    QStringList lines;
    if (r.rows.empty()) {
        lines << QStringLiteral("Popraw rozmiary opon w głównym oknie, by porównać "
                                "prędkościomierz.");
    } else {
        // The worse of the candidate new and worn first.
        QStringList states = {StateLine(NewName(candidate, r, sep), r, false),
                              StateLine(WornName(candidate, sep), r, true)};
        if (Rank(r.wornWorst) > Rank(r.newWorst))
            std::swap(states[0], states[1]);
        lines << states;
    }
    // The reference's tread against the law and PZPO, then what was taken for what was not given.
    const QString referenceName =
        QStringLiteral("wzorcowej opony %1").arg(reference.size).trimmed();
    if (r.referenceTreadState) {
        const QString depth = Figure(r.referenceTread, sep);
        switch (*r.referenceTreadState) {
        case rolvant::TreadState::BelowLegal:
            lines << QStringLiteral("Bieżnik %1: %2 mm; %3.")
                         .arg(referenceName, depth, LegalTread(sep));
            break;
        case rolvant::TreadState::ReplaceSoon:
            lines << QStringLiteral("Bieżnik %1: %2 mm; %3.")
                         .arg(referenceName, depth, Recommended(sep));
            break;
        case rolvant::TreadState::Legal:
            break;
        }
    } else if (r.Use(ReferenceTread) != TreadBoxUse::Used) {
        lines << QStringLiteral("Bieżnik %1 nieznany: przyjęto, że jest nowa.").arg(referenceName);
    }
    if (r.Use(NewTread) != TreadBoxUse::Used)
        lines << QStringLiteral("Bieżnik nowej opony: przyjęto %1 mm.")
                     .arg(Figure(rolvant::kNewTreadMm, sep));
    lines << (r.gps ? QStringLiteral("Według GPS prędkościomierz na wzorcowej oponie pokazuje %1 "
                                     "km/h przy 100 km/h.")
                          .arg(Figure(*r.gps, sep))
                    : QStringLiteral("Bez odczytu z GPS przyjęto, że prędkościomierz na wzorcowej "
                                     "oponie w obecnym stanie wskazuje dokładnie."));
    if (r.odometerNew && r.odometerWorn)
        lines << QStringLiteral("Licznik przebiegu: na każde 100 km przejechane policzy %1 km z %2 "
                                "i %3 km z %4 (licznik dokładny na wzorcowej w obecnym stanie).")
                     .arg(Two(*r.odometerNew, sep), NewName(candidate, r, sep),
                          Two(*r.odometerWorn, sep), WornName(candidate, sep));
    if (bothAxlesAsked && r.bothAxles) {
        const rolvant::BothAxles& b = *r.bothAxles;
        lines << QStringLiteral("Napęd na obie osie: obwód nowej opony %1 (%2 mm) różni się od "
                                "obwodu %3 o %4 mm (%5 %). %6 Inni producenci wymagają takich "
                                "samych opon, tak samo zużytych, na obu osiach.")
                     .arg(candidate.size, Figure(r.newTread, sep), referenceName,
                          Two(b.differenceMm, sep, true), Two(b.percent, sep, true),
                          Subaru(b.withinSubaru, sep));
    }
    lines << QStringLiteral("Regulamin EKG ONZ nr 39 dotyczy homologacji samochodu; w użytkowaniu "
                            "o tym, jak szybko jechać, decyduje to, co kierowca odczyta.");
    return lines;
}

QStringList Readings(const rolvant::SpeedometerResult& r, const std::string& sep)
{
    QStringList lines;
    for (const rolvant::SpeedRow& row : r.rows)
        lines << QStringLiteral("Przy %1 km/h rzeczywistych prędkościomierz pokaże: wzorcowa %2, "
                                "nowa %3, zużyta %4 km/h")
                     .arg(row.trueKmh)
                     .arg(Shown(row.reference, row.referenceBand, sep),
                          Shown(row.candidateNew, row.newBand, sep),
                          Shown(row.candidateWorn, row.wornBand, sep));
    return lines;
}

SpeedChart::Labels ChartLabels(const NamedTyre& candidate)
{
    return {QStringLiteral("Prędkość rzeczywista [km/h]"),
            QStringLiteral("Wskazanie ponad prędkość rzeczywistą [km/h]"),
            QStringLiteral("dozwolone przez R39"),
            QStringLiteral("wzorcowa teraz"),
            QStringLiteral("%1 nowa").arg(candidate.size),
            QStringLiteral("%1 zużyta").arg(candidate.size),
            QStringLiteral("Wykres pojawi się, gdy obie opony mają poprawne rozmiary.")};
}

QString ChartDescription(const rolvant::SpeedometerResult& r, const NamedTyre& candidate,
                         const std::string& sep)
{
    if (r.rows.empty())
        return QStringLiteral("Wykres pusty: popraw rozmiary opon w głównym oknie.");
    // The lines at the chart's top speed, as the chart draws them.
    const double top = r.chartTop;
    const double now = *r.referenceNow;
    const auto at = [&](double diameter) {
        return Two(top * r.factor * now / diameter - top, sep, true);
    };
    return QStringLiteral("Wykres różnicy między wskazaniem prędkościomierza a prędkością "
                          "rzeczywistą, od 0 do %1 km/h. Pas dozwolony przez regulamin EKG ONZ "
                          "nr 39: od 0 do 10 % + 4 km/h, przy %1 km/h do %2 km/h. Przy %1 km/h: "
                          "wzorcowa teraz %3 km/h, %4 nowa %5 km/h, zużyta %6 km/h.")
        .arg(Figure(top, sep), Figure(0.1 * top + 4, sep), Two(top * r.factor - top, sep, true),
             candidate.size, at(*r.candidateNew), at(*r.candidateWorn));
}

QList<CopiedTable::Row> Rows(const rolvant::SpeedometerResult& r, const std::string& sep)
{
    QList<CopiedTable::Row> rows;
    const QString kmh = QStringLiteral("km/h");
    for (const rolvant::SpeedRow& row : r.rows) {
        const QString at = QStringLiteral("Prędkościomierz przy %1 km/h").arg(row.trueKmh);
        CopiedTable::Row fresh =
            CopiedTable::TyresRow(at + QStringLiteral(", Tarkon nowy"), Two(row.reference, sep),
                                  kmh, Two(row.candidateNew, sep), kmh);
        fresh[CopiedTable::ComparedFigure] = BandWords(row.newBand);
        CopiedTable::Row worn =
            CopiedTable::TyresRow(at
                                      + QStringLiteral(", Tarkon zużyty do %1 mm")
                                            .arg(Figure(rolvant::kLegalTreadMm, sep)),
                                  Two(row.reference, sep), kmh, Two(row.candidateWorn, sep), kmh);
        worn[CopiedTable::ComparedFigure] = BandWords(row.wornBand);
        rows << fresh << worn;
    }
    if (r.odometerNew && r.odometerWorn) {
        const QString km = QStringLiteral("km");
        rows << CopiedTable::TyresRow(QStringLiteral("Licznik na 100 km, Tarkon nowy"),
                                      QStringLiteral("100"), km, Two(*r.odometerNew, sep), km)
             << CopiedTable::TyresRow(QStringLiteral("Licznik na 100 km, Tarkon zużyty"),
                                      QStringLiteral("100"), km, Two(*r.odometerWorn, sep), km);
    }
    if (r.bothAxles)
        rows << CopiedTable::ComparedRow(QStringLiteral("Różnica obwodu, napęd na obie osie"),
                                         Two(r.bothAxles->differenceMm, sep, true),
                                         QStringLiteral("mm"));
    return rows;
}

} // namespace SpeedometerWords
