// The window of ours that opens beside the main window only when asked
// ("Ocena i szczegóły", companionwindow.h), on the tab each command asks for:
// the sizes that may replace the reference (Ctrl+R) and the wheel under each
// tyre (Ctrl+J). This room owns it: one QAction each, its text and shortcut
// together, which every window of ours answers and every box's menu shows;
// the window, made when first asked for; what it is fed, kept current whether
// it shows or not; and where it stands (placement.h), on the side it first
// took. The main window hands over each pass's tyres and the verdict, and is
// handed back what the wheel's pass finds.
#pragma once

#include "companionwindow.h"
#include "copiedtable.h"
#include "fills.h"
#include "placement.h"
#include "recalculation.h"
#include "service.h"
#include "wheel.h"
#include "wheelpass.h"

#include <QMargins>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;

class Companions : public QObject
{
    Q_OBJECT

public:
    // `fill` is the main window's, which the companion's boxes share.
    Companions(QWidget* main, const std::string& separator, Fills* fill);
    ~Companions() override;

    // The wheel's boxes a complete wheel fills for a tyre, the window made, not shown, if it is not
    // yet; and that the wheel is this tyre's, before they are filled.
    BoxTexts WheelBoxes(Side side, const rolvant::WheelDesignation& wheel);
    // What fills a tyre's size with its wheel's boxes in one step: the main window's, handed to
    // the wheel's tab.
    void SetTyreFiller(WheelPage::TyreFiller filler) { tyreFiller_ = std::move(filler); }

    // The commands that open the window on their tab, or show that tab in the one there is, in
    // the order every box's menu lists them.
    QAction* WheelAction() const { return wheelAction_; }
    QAction* AlternativesAction() const { return alternativesAction_; }
    QList<QAction*> Actions() const { return {wheelAction_, alternativesAction_}; }

    // Each tyre as the latest pass left it: its name, the main window's inputs for the reference,
    // the figures the pass used of each where it could, and the tread's rise where it compared
    // them (the clearance change, mm).
    struct Tyres
    {
        NamedTyre reference, candidate;
        rolvant::Tyre referenceInputs;
        std::optional<rolvant::TyreFigures> referenceFigures, candidateFigures;
        std::optional<rolvant::Comparison> comparison;
    };
    void SetTyres(const Tyres& tyres);

    // The pair's verdict as the main window's gives it, for the companion's top.
    void SetVerdict(rolvant::Replacement state, const QStringList& lines);

    // The companion's rows of the main window's copied table, current whether it shows or not;
    // none before it is made.
    QList<CopiedTable::Row> Rows() const;

    // Closes the companion, as the main window closes.
    void CloseAll();

signals:
    // A row of the alternatives taken as the candidate.
    void sizeChosen(const rolvant::Designation& size);
    // The companion about to open, and closed again.
    void opening();
    void closed();
    // The wheel's pass worked out again, as a box of the companion or a tyre changed: what keeps
    // the candidate's wheel off the car and each tyre's load on it, for the main window's verdict.
    void wheelWorked(const rolvant::WheelResult& result);

protected:
    // The companion, once it changes size or is first framed, or either window's frame arrives
    // late, is placed again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes the companion, where it is not made yet.
    void Make();
    // Shows the companion on that tab, or shows the tab in the one that shows, placed beside the
    // main window on the side it first took.
    void Open(CompanionWindow::Tab tab);
    // Places the main window and the companion, if it shows or is opening.
    void Place(bool opening);
    // Hands the companion both tyres, where the pass could use them.
    void Feed();

    QWidget* main_;
    std::string separator_;
    Fills* fill_;
    WheelPage::TyreFiller tyreFiller_;
    QAction* wheelAction_;
    QAction* alternativesAction_;
    QAction* undoAction_;
    QAction* redoAction_;
    std::unique_ptr<CompanionWindow> window_;
    std::optional<Tyres> tyres_; // from the first pass on
    std::optional<std::pair<rolvant::Replacement, QStringList>> verdict_;
    // What the wheel's pass last gave the alternatives: the reference's rim width and the car.
    std::optional<double> referenceRimWidth_;
    rolvant::Car car_;
    // The side it took when it first opened, kept for its reopening.
    std::optional<Beside> side_;
    // Whether it has been placed again since it last showed, once framed; and the frame it had
    // when last framed.
    bool framed_ = false;
    std::optional<QMargins> frame_;
    bool placing_ = false;
    // The frames the last placing went by, the main window's and the companion's; and whether
    // either window's frame now differs from them.
    std::optional<std::pair<QMargins, QMargins>> placedWith_;
    bool FramesChanged() const;
};
