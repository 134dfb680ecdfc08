// The words of the tab "Prędkościomierz": what each box takes, the tab's
// lines (the worse of the candidate new and worn first, then the tread, the
// odometer and both axles, and what R39 governs), the figures at each speed,
// the chart's words, and the tab's rows of the main window's copied table.
#pragma once

#include "copiedtable.h"
#include "namedtyre.h"
#include "speedchart.h"
#include "speedometer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace SpeedometerWords {

// What each box takes, with the tread's limits and where they come from; and why a figure beyond
// that is not used.
QString ReferenceTreadAccepted(const std::string& sep);
QString NewTreadAccepted(const std::string& sep);
QString GpsAccepted(const std::string& sep);
QString TreadLimit(const std::string& sep);
QString NewTreadLimit(const std::string& sep);
QString GpsLimit(const std::string& sep);
// Why a reference's tread deeper than a new tyre's is not used.
QString DeeperThanNew(double newTread, const std::string& sep);

// The tab's lines, the worst news first: the worse of the candidate new and worn against R39's
// band, then the other; the reference's tread against the law and PZPO; what was taken for what
// was not given; the odometer; both axles' circumferences; and what R39 governs. Without both
// tyres, what to correct.
QStringList Lines(const rolvant::SpeedometerResult& result, const NamedTyre& reference,
                  const NamedTyre& candidate, bool bothAxlesAsked, const std::string& sep);

// A line per speed: what the speedometer shows on the reference now, and on the candidate new and
// worn, each outside R39's band saying which side.
QStringList Readings(const rolvant::SpeedometerResult& result, const std::string& sep);

// The chart's words, and what a screen reader is told of it in figures.
SpeedChart::Labels ChartLabels(const NamedTyre& candidate);
QString ChartDescription(const rolvant::SpeedometerResult& result, const NamedTyre& candidate,
                         const std::string& sep);

// The tab's rows of the copied table: at each speed the reference now against the candidate new,
// then worn, with the band; the odometer; both axles' difference.
QList<CopiedTable::Row> Rows(const rolvant::SpeedometerResult& result, const std::string& sep);

} // namespace SpeedometerWords
