// The car's words: where its top speed and axle load are found; what each tyre carries on it, at
// its top speed and against half its heavier axle; what opens the main window's verdict where the
// candidate falls short; what the alternatives' list asks of a replacement; and the car tab's rows
// of the copied table for them. Spoken by the main window, the companion's tab "Samochód" and its
// list; they write what the core has judged.
#pragma once

#include "copiedtable.h"
#include "namedtyre.h"
#include "service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace CarWords {

// Both tyres on the car, as the core judged them, where any of the car's figures is given.
struct OnCar
{
    rolvant::Car car;
    rolvant::CarLoad reference, candidate;
    // A figure typed but not read, which leaves the car not known.
    bool topSpeedUnread = false, axleUnread = false;
};

// That a car's figure typed was not read, and so no load on the car was judged; empty where none
// is unread.
QString Unread(const OnCar& on);

// The car boxes' tooltips while they are empty: where each figure is found; the axle's also that a
// quarter of the total mass (F.1) is not it.
QString TopSpeedWhere();
QString AxleWhere();

// What the group says while neither of the car's figures is given: what to type, and what for.
QString Ask();

// Each tyre's sentence on the car, the one that falls short first: "Za mała nośność przy 232
// km/h: 205/55 R16 91V niesie 574 kg (93,4 % z 615 kg), a na koło przypada 575 kg."; the reference
// named as such; or, where a car's figure was not read, that alone.
QStringList Lines(const NamedTyre& reference, const NamedTyre& candidate, const OnCar& on,
                  const std::string& sep);

// Where the candidate falls short on the car, the sentence that opens the verdict: "Nie pasuje: za
// mała nośność przy 232 km/h: 574 kg, a na koło przypada 575 kg.", "Nie pasuje: za niski indeks
// prędkości: 210 km/h, a samochód jedzie do 232 km/h."; empty where it does not.
QString Objection(const rolvant::CarLoad& candidate, const rolvant::Car& car,
                  const std::string& sep);

// A candidate with a lower load index than the reference's that would still carry the axle: that
// it would, and that the car's papers say whether a lower index is allowed; empty otherwise.
QString LowerIndexCarries(const NamedTyre& candidate, const rolvant::CarLoad& load);

// What the list adds to "Wymagane co najmniej" for the car: "; na koło przypada 575 kg przy
// 232 km/h, czyli opona V musi mieć indeks co najmniej 92 (630 kg)", or that the symbol is not for
// that speed, or that no index carries it; empty where the axle is not given.
QString Required(const rolvant::Car& car, char symbol, bool inBrackets, const std::string& sep);

// The copied table's rows: the car's figures, the load a wheel takes, and each tyre's load there.
QList<CopiedTable::Row> Rows(const OnCar& on, const std::string& sep);

} // namespace CarWords
