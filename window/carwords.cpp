/*
 * Words how each tyre carries a given car: the lines for the car's tab, the objection to a
 * candidate, the demand on a replacement and the rows to be copied. The loads arrive already
 * worked out in rolvant::CarLoad, whose kind chooses the sentence, and small helpers write the
 * recurring figures. Lines asks Unread first, because a figure that could not be read leaves
 * nothing judged, and only then writes one sentence for each tyre. Required is the exception that
 * asks rolvant for ratings and indices itself.
 */
#include "carwords.h"

#include "words.h"

namespace CarWords {

namespace {

using Kind = rolvant::CarLoad::Kind;
using Words::Figure;

// Half the axle's load, as a wheel takes it: "575", "575,5".
QString Half(int axleKg, const std::string& sep)
{
    // Dividing by 2.0 keeps the half kilogram of an odd load: 1151 gives 575.5, where whole-number
    // division would give 575.
    return Figure(axleKg / 2.0, sep);
}

// The share of the load index's load, "93,4 %".
QString Share(int permille, const std::string& sep)
{
    return Figure(permille / 10.0, sep) + QStringLiteral(" %");
}

// " przy 232 km/h", where the speed is known.
QString At(const rolvant::CarLoad& load)
{
    return load.kmh ? QStringLiteral(" przy %1 km/h").arg(*load.kmh) : QString();
}

// What a carried load is, "574 kg (93,4 % z 615 kg)", the share only where it is less than all.
QString Carried(const rolvant::CarLoad& load, const std::string& sep)
{
    QString kg = QStringLiteral("%1 kg").arg(load.kg);
    // 1000 permille is the whole load, which needs no share. At 934 permille a tyre rated for 615
    // kg carries 574 kg, and both figures are shown. The rating is tested too, since without it
    // there is no whole to name.
    if (load.permille < 1000 && load.rating)
        kg += QStringLiteral(" (%1 z %2 kg)").arg(Share(load.permille, sep)).arg(load.rating->kg);
    return kg;
}

// A tyre's own top speed, "210 km/h".
QString OwnKmh(const rolvant::CarLoad& load)
{
    return load.rating ? Words::Kmh(load.rating->speed) : QString();
}

// One tyre's sentence, `name` as it stands inside one ("wzorcowa opona 205/55 R16 91V").
QString Line(const QString& name, const NamedTyre& tyre, const rolvant::CarLoad& load,
             const rolvant::Car& car, const std::string& sep)
{
    // The first three kinds return at once, as there is no carried load to compare with the axle.
    // Only Carried goes on to the sentences below the switch.
    switch (load.kind) {
    case Kind::NotKnown:
        return QStringLiteral("Nośność na tym samochodzie nieznana: %1 nie ma znanego indeksu "
                              "nośności i prędkości; wklej jej pełne oznaczenie, np. %2.")
            .arg(name, Words::FullDesignation());
    case Kind::MakerRates:
        // Either way the load is left to the tyre's maker; the pasted service description decides
        // the reason given. With one, the reason is a speed above 300 km/h; without one, it is
        // that a ZR size shows no indices.
        return tyre.pasted && tyre.pasted->service
                   ? QStringLiteral("%1: nośność%2, powyżej 300 km/h, podaje producent opony.")
                         .arg(Words::Capitalised(name), At(load))
                   : QStringLiteral("%1: ZR bez indeksu nośności i prędkości, więc nośność%2 "
                                    "podaje producent opony.")
                         .arg(Words::Capitalised(name), At(load));
    case Kind::TooSlow:
        // This verdict presupposes a known top speed of the car; value_or(0) merely keeps an empty
        // optional from being read.
        return QStringLiteral("Za niski indeks prędkości: %1 jest dopuszczona do %2, a samochód "
                              "jedzie do %3 km/h.")
            .arg(name, OwnKmh(load))
            .arg(car.topSpeedKmh.value_or(0));
    case Kind::Carried:
        break;
    }
    // A winter tyre held to its own top speed says so first, then speaks of itself as "ta opona".
    QString sentence, it = name;
    // Two speeds meet here: the car's own, which the tyre does not reach, and load.kmh, the lower
    // one it is held to, which is also the figure on the sticker. The load named afterwards
    // through At is for that lower speed.
    if (load.winterHeld) {
        sentence =
            QStringLiteral("%1 jest wolniejsza niż samochód (%2 km/h): wolno na niej jeździć "
                           "tylko jako na oponie zimowej, z naklejką %3 km/h w polu widzenia "
                           "kierowcy. ")
                .arg(Words::Capitalised(name))
                .arg(car.topSpeedKmh.value_or(0))
                .arg(load.kmh.value_or(0));
        it = QStringLiteral("ta opona");
    }
    const QString carried = Carried(load, sep);
    // carriesHalfAxle has three states. Empty means there is no verdict, so only the carried load
    // is stated; false and true both compare it with half the axle's load. For an axle of 1150 kg
    // a wheel takes 575 kg, so a tyre that carries 574 kg falls short by one kilogram.
    if (!load.carriesHalfAxle)
        return sentence
               + QStringLiteral("%1%2 niesie %3.").arg(Words::Capitalised(it), At(load), carried);
    const QString half = Half(car.axleKg.value_or(0), sep);
    if (!*load.carriesHalfAxle)
        return sentence
               + QStringLiteral("Za mała nośność%1: %2 niesie %3, a na koło przypada %4 kg.")
                     .arg(At(load), it, carried, half);
    return sentence
           + QStringLiteral("%1%2 niesie %3, a na koło przypada %4 kg: wystarczy.")
                 .arg(Words::Capitalised(it), At(load), carried, half);
}

} // namespace

QString TopSpeedWhere()
{
    return QStringLiteral("Prędkość maksymalną podają dokumenty samochodu: świadectwo zgodności "
                          "(CoC) lub dowód rejestracyjny, pole T.");
}

QString AxleWhere()
{
    return QStringLiteral("Największy dopuszczalny nacisk osi podaje tabliczka znamionowa "
                          "samochodu lub dowód rejestracyjny wśród adnotacji niekodowanych "
                          "(„największy dopuszczalny nacisk na oś”). Ćwierć masy całkowitej (F.1) "
                          "to nie nacisk osi: przednia oś większości samochodów niesie więcej.");
}

QString Ask()
{
    return QStringLiteral("Wpisz prędkość maksymalną samochodu i największy nacisk osi z jego "
                          "dokumentów: program sprawdzi, czy każda opona uniesie przy tej "
                          "prędkości połowę nacisku osi, jak wymaga § 11 ust. 5 rozporządzenia "
                          "w sprawie warunków technicznych pojazdów.");
}

QString Unread(const OnCar& on)
{
    // The case of both figures comes first, since either single test below would also hold then
    // and name just one of them.
    if (on.topSpeedUnread && on.axleUnread)
        return QStringLiteral("Nie odczytano prędkości maksymalnej ani nacisku osi samochodu: "
                              "wpisz je w pełnych km/h i kg, np. 240 i 1150. Nośności na "
                              "samochodzie nie oceniono.");
    if (on.topSpeedUnread)
        return QStringLiteral("Nie odczytano prędkości maksymalnej samochodu: wpisz ją w pełnych "
                              "km/h, np. 240. Nośności na samochodzie nie oceniono.");
    if (on.axleUnread)
        return QStringLiteral("Nie odczytano największego nacisku osi samochodu: wpisz go w "
                              "pełnych kg, np. 1150. Nośności na samochodzie nie oceniono.");
    return {};
}

QStringList Lines(const NamedTyre& reference, const NamedTyre& candidate, const OnCar& on,
                  const std::string& sep)
{
    // An unread figure replaces both tyres' lines with the one request, so callers may get a list
    // of one item instead of two.
    if (const QString unread = Unread(on); !unread.isEmpty())
        return {unread};
    // Where the reference has no designation the text ends in a space, which trimmed() removes,
    // leaving a plain "wzorcowa opona".
    const QString referenceName =
        QStringLiteral("wzorcowa opona %1").arg(Words::Designated(reference)).trimmed();
    const QString candidateName = Words::Designated(candidate).isEmpty()
                                      ? QStringLiteral("porównywana opona")
                                      : Words::Designated(candidate);
    QStringList candidateFirst = {Line(candidateName, candidate, on.candidate, on.car, sep),
                                  Line(referenceName, reference, on.reference, on.car, sep)};
    // The reference moves to the front only when it alone fails. If both fail, or neither does,
    // the candidate stays first.
    if (on.reference.Fails() && !on.candidate.Fails())
        std::swap(candidateFirst[0], candidateFirst[1]);
    return candidateFirst;
}

QString Objection(const rolvant::CarLoad& candidate, const rolvant::Car& car,
                  const std::string& sep)
{
    if (candidate.kind == Kind::TooSlow)
        return QStringLiteral("Nie pasuje: za niski indeks prędkości: %1, a samochód jedzie do %2 "
                              "km/h.")
            .arg(OwnKmh(candidate))
            .arg(car.topSpeedKmh.value_or(0));
    // Comparing the optional with false lets only a definite failure through: an empty one is
    // unequal to false and returns here, just as true does. Testing it with "!" would turn a load
    // that was never judged into an objection.
    if (candidate.carriesHalfAxle != false)
        return {};
    return QStringLiteral("Nie pasuje: za mała nośność%1: %2 kg, a na koło przypada %3 kg.")
        .arg(At(candidate))
        .arg(candidate.kg)
        .arg(Half(car.axleKg.value_or(0), sep));
}

QString LowerIndexCarries(const NamedTyre& candidate, const rolvant::CarLoad& load)
{
    // The counterpart of the test in Objection: only a definite yes goes on, so neither a failure
    // nor a missing verdict is worded as carrying the axle.
    if (load.carriesHalfAxle != true)
        return {};
    return QStringLiteral("%1 uniesie oś, ale czy wolno założyć oponę o niższym indeksie nośności "
                          "niż fabryczna, mówią dokumenty samochodu.")
        .arg(Words::Designated(candidate));
}

QString Required(const rolvant::Car& car, char symbol, bool inBrackets, const std::string& sep)
{
    if (!car.axleKg)
        return {};
    const auto rating = rolvant::SpeedRatingOf(symbol, inBrackets);
    QString required = QStringLiteral("; na koło przypada %1 kg").arg(Half(*car.axleKg, sep));
    if (car.topSpeedKmh)
        required += QStringLiteral(" przy %1 km/h").arg(*car.topSpeedKmh);
    // The brackets are part of the symbol: the same flag goes to SpeedRatingOf, so the text names
    // the very rating that was looked up.
    const QString letter = inBrackets ? QStringLiteral("(%1)").arg(QChar::fromLatin1(symbol))
                                      : QString(QChar::fromLatin1(symbol));
    // Index 0 stands for no answer. The index has to carry the load at the car's speed, not just
    // on paper: at a share of 93.4 % one rated for 615 kg carries 574 kg, too little for 575 kg,
    // while the next, 630 kg, carries 588 kg.
    const int index = rating ? rolvant::LowestIndexForCar(*rating, car).value_or(0) : 0;
    // Has to come before the general case, because a tyre not approved for the speed also ends
    // with index 0. Here the rating is known but has no share of load at that speed, so the speed
    // is named as the cause and not the weight.
    if (index == 0 && rating && !rolvant::LoadPermilleAt(*rating, car.topSpeedKmh.value_or(0)))
        return required
               + QStringLiteral(", a opona %1 nie jest dopuszczona do tej prędkości").arg(letter);
    if (index == 0)
        return required
               + QStringLiteral(", a opona %1 nie uniesie tego z żadnym indeksem").arg(letter);
    // The kilograms in brackets are the index's full load, so they can exceed the wheel's share
    // named earlier, as 630 kg does beside 575 kg.
    return required
           + QStringLiteral(", czyli opona %1 musi mieć indeks co najmniej %2 (%3 kg)")
                 .arg(letter)
                 .arg(index)
                 .arg(rolvant::LoadCapacity(index).value_or(0));
}

QList<CopiedTable::Row> Rows(const OnCar& on, const std::string& sep)
{
    // A winter tyre held to its own top speed carries its figure there, not at the car's: its
    // line says it, the row leaves it out.
    const auto kg = [](const rolvant::CarLoad& load) {
        return load.kind == Kind::Carried && !load.winterHeld ? QString::number(load.kg)
                                                              : QString();
    };
    // Derived from the figure's own cell, so that a unit never stands beside an empty one.
    const auto unit = [&kg](const rolvant::CarLoad& load) {
        return kg(load).isEmpty() ? QString() : QStringLiteral("kg");
    };
    QList<CopiedTable::Row> rows;
    // The car's own figures go into the reference's columns and leave the candidate's empty, since
    // they belong to neither tyre.
    if (on.car.topSpeedKmh)
        rows << CopiedTable::TyresRow(QStringLiteral("Prędkość maksymalna samochodu"),
                                      QString::number(*on.car.topSpeedKmh), QStringLiteral("km/h"),
                                      QString(), QString());
    if (on.car.axleKg)
        rows << CopiedTable::TyresRow(QStringLiteral("Największy nacisk osi"),
                                      QString::number(*on.car.axleKg), QStringLiteral("kg"),
                                      QString(), QString())
             << CopiedTable::TyresRow(QStringLiteral("Na koło przypada"), Half(*on.car.axleKg, sep),
                                      QStringLiteral("kg"), QString(), QString());
    const QString caption = on.car.topSpeedKmh
                                ? QStringLiteral("Nośność przy %1 km/h").arg(*on.car.topSpeedKmh)
                                : QStringLiteral("Nośność bez prędkości maksymalnej");
    // Added even when no figure of the car is known and even if both loads are left out, so the
    // result has at least this one row.
    rows << CopiedTable::TyresRow(caption, kg(on.reference), unit(on.reference), kg(on.candidate),
                                  unit(on.candidate));
    return rows;
}

} // namespace CarWords
