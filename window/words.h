// The words every window of ours shares: a figure written with the user's
// decimal separator, `sep`, and no digit grouping; a tyre's size and a pair of
// them as a sentence names them; a rim width and a range of them; and one
// sentence after another. Each window's own sentences live in a file of its
// own (boxwords.h, form1words.h, alternativeswords.h, wheelwords.h,
// carwords.h), which writes what the core has judged.
#pragma once

#include "designation.h"
#include "meaning.h"
#include "namedtyre.h"
#include "service.h"
#include "wheel.h"

#include <QString>

#include <optional>
#include <string>

namespace Words {

// A text of the core's (UTF-8) as Qt holds it.
QString FromUtf8(const std::string& text);

// A figure as the main window writes it ("561,2"), to two decimals ("+1,50" with `withSign`), and
// as a range's end in a sentence, with a real minus sign (U+2212) where it is negative.
QString Figure(double x, const std::string& sep);
QString Two(double x, const std::string& sep, bool withSign = false);
QString RangeEnd(double x, const std::string& sep);

// A tyre's size as its three boxes give it, as a sidewall writes it: "205/55 R16", "215/65 R16C"
// for a commercial tyre.
QString Size(const QString& rim, const QString& width, const QString& profile,
             bool commercial = false);

// A tyre as a sentence about its load names it: its size and service description as written,
// "205/55 R16 91V XL", without its production date; its size alone where nothing was pasted.
QString Designated(const NamedTyre& tyre);

// Two tyres' sizes named together: "205/55 R16 i 225/45 R17".
QString Pair(const QString& reference, const QString& candidate);

// The second sentence after the first, with one full stop between them however the first ends.
QString Then(const QString& first, const QString& second);

// The example of a whole designation that every sentence asking for one gives: „205/55 R16 91V”.
QString FullDesignation();

// A rim width as a sidewall writes it, "6,5J"; a size's rims, "5,5–7,5J"; and with a width the
// range leaves out, "5–6J, nie 6,5J".
QString Rim(double width, const std::string& sep);
QString RimRange(const rolvant::RimWidths& rims, const std::string& sep);
QString RimRangeWithout(const rolvant::RimWidths& rims, double width, const std::string& sep);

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
ServiceParts PartsOf(const std::optional<rolvant::Designation>& pasted);

// A top speed with its unit: "240 km/h", "ponad 300 km/h" where only a bound is known.
QString Kmh(const rolvant::SpeedRating& speed);

// The verdict's words for a diameter's fit, as they open a verdict: "Pasuje", "Na granicy",
// "Nie pasuje".
QString FitWord(rolvant::Fit fit);

// That a commercial (C or LT) tyre's rims are its maker's to give, as ISO 4000-1, which the
// program's rims come from, is for passenger tyres: "Felgi dla 215/65 R16C podaje lista…".
QString MakersRims(const QString& forWhat);

// The text with its first letter a capital.
QString Capitalised(QString text);

} // namespace Words
