// The one window of ours beside the main one ("Ocena i szczegóły"), laid out
// in companionwindow.ui: the pair's verdict at its top, in sight whatever tab
// shows, with an icon and a colour for its state; and a tab per concern: the
// sizes that may replace the reference ("Zamienniki", alternativespage.h),
// each tyre's wheel ("Felga i ET", wheelpage.h) and the car ("Samochód",
// carpage.h). It runs the wheel's pass over the boxes of the last two as
// they change, hands the result to both, and says it on. A non-modal dialog,
// fed both tyres as each of the main window's passes leaves them, whether it
// shows or not (companions.h).
#pragma once

#include "copiedtable.h"
#include "fills.h"
#include "meaning.h"
#include "service.h"
#include "speedometerpage.h"
#include "ui_companionwindow.h"
#include "wheelpass.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <string>

class CompanionWindow : public QDialog, private Ui::CompanionWindow
{
    Q_OBJECT

public:
    // `fill` is the fill of every box of ours, so that a complete wheel's tyre and wheel are one
    // step, which an undo in any of their boxes takes back.
    CompanionWindow(const std::string& separator, Fills* fill, QWidget* parent = nullptr);

    enum class Tab { Alternatives, Wheel, Car, Speedometer };
    // Shows that tab, and puts the focus in it.
    void ShowTab(Tab tab);

    AlternativesPage* Alternatives() const { return alternatives; }
    WheelPage* Wheel() const { return wheel; }

    // A tyre as the main window's pass used it: its name and its figures.
    using Tyre = WheelPage::Tyre;
    // Both tyres, where the pass could use them, and how it compared them (the diameters and the
    // tread's rise), where it did; the wheel's pass runs again.
    void SetTyres(const std::optional<Tyre>& reference, const std::optional<Tyre>& candidate,
                  const std::optional<rolvant::Comparison>& comparison);
    // The speedometer's tab, once the window has shown; null before.
    SpeedometerPage* Speedometer() const { return speedometer_; }

    // The pair's verdict as the main window gives it, the worst news first: its state and its
    // sentences.
    void SetVerdict(rolvant::Replacement state, const QStringList& lines);
    // Its state as shown, for a test or a screen reader: "Nie pasuje", "Na granicy" or "Pasuje".
    QString VerdictState() const { return verdictIcon->accessibleName(); }

    // The commands every box's menu lists after Qt's own entries.
    void SetMenuActions(const QList<QAction*>& actions);

    // The wheel's and the car's rows of the main window's copied table, once any of their figures
    // is given; none before.
    QList<CopiedTable::Row> Rows() const;

signals:
    // The wheel's pass worked out again.
    void worked(const rolvant::WheelResult& result);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Hands the boxes of both tabs and the tyres to the wheel's pass, and writes what it returns.
    void Work();
    // The verdict's icon and colour, from the window's palette, for the state shown.
    void ShowVerdictMarks();
    // As tall as its tallest tab's wrapped lines need, as far as the screen lets it.
    void FitHeight();
    // Makes the speedometer's tab, the first time the window or the tab shows.
    void MakeSpeedometer();
    // Hands the speedometer's tab the pair as the passes left it.
    void FeedSpeedometer();

    std::string separator_;
    Fills* fill_;
    std::optional<Tyre> reference_, candidate_;
    std::optional<rolvant::Comparison> comparison_;
    SpeedometerPage* speedometer_ = nullptr;
    QList<QAction*> menuActions_;
    rolvant::WheelResult worked_;
    rolvant::Replacement state_ = rolvant::Replacement::Fits;
    bool stateKnown_ = false;
};
