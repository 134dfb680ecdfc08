// The Polish words for what the window's figures mean: free functions that
// turn the core's figures into the sentences of tooltips, screen-reader
// descriptions and the copied table. Every figure in them is written with
// the user's decimal separator, `sep`, and no digit grouping.
#pragma once

#include "designation.h"
#include "meaning.h"
#include "recalculation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace Words {

// What an input box accepts: "Dozwolone: 12–17 cali", with "powyżej" where the low end is out.
QString Accepted(const rolvant::Range& range, const QString& unit, const std::string& sep);

// The candidate's profile box accepts its range once rounded: what it adds to Accepted.
QString RoundedToWhole();

// Added to an input's tooltip when its figure reads only with the other everyday separator.
QString SeparatorExpected(const std::string& sep, std::string_view mistaken);

// What a screen reader hears after an input's range while its figure is not used.
QString NotUsed();

// A diameter box's meaning: the tyre's sidewall, circumference and revolutions per kilometre.
QString Geometry(const rolvant::TyreGeometry& g, const std::string& sep);

// Whether the candidate fits, in one sentence, starting with the verdict's own words.
QString Verdict(const rolvant::Comparison& c, const std::string& sep);

// The diameter difference's meaning: the verdict, the changes, and where the allowed sizes are.
QString Fit(const rolvant::Comparison& c, const std::string& sep);

// The speed difference's meaning: which way the speedometer errs, and by how much.
QString Speedometer(const rolvant::Comparison& c, const std::string& sep);

// A speed box's meaning: the exact true speed at its reading, and the reading at that true speed.
QString Speed(const rolvant::Comparison& c, double v, const std::string& sep);

// What a stale result's tooltip says first, on a line of its own.
QString StaleToolTip();

// What a stale result's description says first: "nieaktualne", then its meaning, if any.
QString StaleDescription(const QString& meaning);

// Why a pasted text that tries to be a tyre size was not split into its figures.
QString WhyNotSplit(rolvant::DesignationProblem problem);

// What the figures mean, as rows of the copied table: a caption and each figure in a cell of its
// own, and the verdict in a row of its own; the geometry rows only when both tyres' are known.
QList<QStringList> MeaningRows(const std::optional<rolvant::TyreGeometry>& reference,
                               const std::optional<rolvant::TyreGeometry>& candidate,
                               const std::optional<rolvant::Comparison>& comparison,
                               const std::string& sep);

} // namespace Words
