// The words of the wheel's and the car's tabs: each tyre's rims, whether its
// wheel is among them and the tyre's width on it; what keeps the candidate's
// wheel off the car; the pressure the candidate needs; where its wheel and
// tyre stand against the reference's, and where the limits on that come
// from; why a pasted wheel was not taken; and their rows of the main window's
// copied table. They write what the wheel's pass and the core have judged.
// A rim width is written as a sidewall's "6,5J", a range as "5,5–7,5J".
#pragma once

#include "copiedtable.h"
#include "namedtyre.h"
#include "wheel.h"
#include "wheeldrawing.h"
#include "wheelpass.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace WheelWords {

// One tyre's lines: its rims, "Felgi dla 205/55 R16: 5,5–7,5J, pomiarowa 6,5J", or that none of
// the program's range takes it; whether its wheel is among them, "6,5J: w zakresie", "Za szeroka
// felga: 175/65 R14 tylko na 5–6J", or why the rim width is not known (`whyNotUsed`, the box's
// reason, where it holds a figure that is not used), with an example from the tyre's own rims;
// and the tyre's width on it, "Szerokość opony na feldze 7,5J: 216 mm". A rim that does not fit
// comes first.
QString TyreLines(const QString& size, const rolvant::TyreOnWheel& on, const QString& whyNotUsed,
                  const std::string& sep);

// What keeps the candidate's wheel off the car, as the verdicts open with it: "Nie pasuje: rozstaw
// śrub 5×100, a samochód ma 5×112.", "Nie pasuje: otwór 56,1 mm jest mniejszy niż piasta 57,1 mm;
// …", "Nie pasuje: felga 7J za szeroka dla 175/65 R14 (5–6J)."; `size` names the candidate's.
QString Objection(const rolvant::WheelObjection& objection, const QString& size,
                  const std::string& sep);

// For a tyre whose size the main window cannot use.
QString TyreUnusable(bool reference);

// The pressure the candidate needs to carry what the reference carries at the sticker's, or why
// it cannot, or what is missing to tell; each tyre named by its designation where one was pasted.
QString Pressure(const NamedTyre& reference, const NamedTyre& candidate,
                 const rolvant::PressureReading& reading, const std::string& sep);

// What a sticker pressure typed with its unit was read as: "Odczytano: 2,28 bar".
QString PressureRead(double bar, const std::string& sep);

// A spacer under the candidate's wheel: how it stands, as if its ET were less by the spacer, and
// that the bolts must be longer by it, or the spacer bolted on to the hub.
QString Spacer(double mm, std::optional<double> offset, const std::string& sep);

// Where the candidate's wheel and tyre stand against the reference's, a line each, the sign said
// in words; the tread's rise alone where the wheels are not known; and where the limits on it
// come from.
QStringList Shift(const rolvant::WheelShift& shift, const std::string& sep);
QString RiseOnly(double riseMm, const std::string& sep);
// What leaves the wheel's position unknown, each figure named: the boxes that are empty, those
// whose figure is not used, and a tyre the main window cannot use.
enum class BoxState { Given, Empty, NotUsed };
struct PositionInputs
{
    BoxState referenceWidth, referenceOffset, candidateWidth, candidateOffset, candidateSpacer;
    bool referenceTyre, candidateTyre; // whether the main window can use each tyre
};
QString ShiftUnknown(const PositionInputs& inputs);
QString Limits();

// The drawing's words: "← zawieszenie", "błotnik →", "piasta", which outline is which, and what to
// type while no wheel is known; and what a screen reader is told of it.
WheelDrawing::Labels DrawingLabels();
QString DrawingDescription(const QString& pairLines, bool anyWheel);

// What else there is to say of the candidate's wheel on the car, a line each where it is known,
// besides what keeps it off (Objection): a larger bore's centring rings; the same bore; and, once
// either pattern or bore is given, that the bolt seat and thread are the wheel maker's papers' to
// say.
// A car whose own wheel is drilled for two patterns, against a wheel drilled for one of them, may
// or may not take it: that is said first.
QStringList Mounting(const rolvant::Mounting& mounting, const std::optional<rolvant::Drilling>& car,
                     const std::optional<rolvant::Drilling>& wheel, std::optional<double> hub,
                     std::optional<double> bore, const std::string& sep);

// The verdict's line while a wheel's box typed but not used keeps it from being judged in full,
// naming each such box; empty where there is none.
QString NotJudged(const std::vector<rolvant::WheelBox>& boxes);

// Why a pasted wheel was not taken: its diameter is not the tyre's rim, or there are two wheels;
// and what of one taken was left out, two offsets, drillings or bores that differ.
QString NotForTyre(int wheelDiameter, double tyreRim, const std::string& sep);
QString TwoWheels(const std::string& sep);
QString LeftOut(const std::vector<rolvant::WheelProblem>& problems);
// Why a wheel pasted earlier is no longer used: its diameter is no longer the tyre's rim.
QString OffRim(int wheelDiameter, double tyreRim, const std::string& sep);

// The rows of the main window's copied table: each tyre's wheel, its rims, the tyre's width on it
// and the pressures; then where the candidate's stands against the reference's.
template <class T> struct PerTyre
{
    T reference, candidate;
};
QList<CopiedTable::Row>
Rows(const rolvant::TyreOnWheel& reference, const rolvant::TyreOnWheel& candidate,
     const PerTyre<std::optional<rolvant::Drilling>>& patterns,
     const PerTyre<std::optional<double>>& bores, std::optional<double> spacer,
     std::optional<double> sticker, std::optional<double> needed,
     const std::optional<rolvant::WheelShift>& shift, const std::string& sep);

} // namespace WheelWords
