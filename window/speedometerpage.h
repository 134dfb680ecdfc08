// The tab "Prędkościomierz" of the companion window, laid out in
// speedometerpage.ui: the reference's tread now, a new tyre's tread and what
// the speedometer shows at 100 km/h by GPS, and whether the car is driven on
// both axles; what the speedometer shows on the candidate new and worn
// against the band UN Regulation No. 39 allows, in lines, a chart and the
// figures at each speed. The speedometer's pass (speedometer.h) gives
// everything it writes. The companion makes it when it is first shown.
#pragma once

#include "copiedtable.h"
#include "fills.h"
#include "namedtyre.h"
#include "speedometer.h"
#include "ui_speedometerpage.h"

#include <QWidget>

#include <optional>
#include <string>

class SpeedometerPage : public QWidget, private Ui::SpeedometerPage
{
    Q_OBJECT

public:
    explicit SpeedometerPage(QWidget* parent = nullptr);
    // The user's decimal separator, and the fill of every box of ours, whose undo the boxes' own
    // give way to.
    void Configure(const std::string& separator, Fills* fill);

    // The pair as the companion has it: each tyre's name, its nominal diameter where the main pass
    // compared the two, and the car's top speed where its box gives it. The tab works out again.
    struct Pair
    {
        NamedTyre reference, candidate;
        std::optional<double> referenceDiameter, candidateDiameter;
        std::optional<double> topSpeed;
    };
    void SetPair(const Pair& pair);

    // The tab's rows of the main window's copied table.
    QList<CopiedTable::Row> Rows() const;

private:
    // Hands its boxes and the pair to the speedometer's pass, and writes what it returns.
    void Work();

    std::string separator_;
    Pair pair_;
    rolvant::SpeedometerResult worked_;
};
