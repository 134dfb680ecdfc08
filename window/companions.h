// The windows of ours that open beside the main window only when asked: the
// sizes that may replace the reference ("Zamienniki rozmiaru", Ctrl+R) and the
// wheel under each tyre ("Felga, ET i ciśnienie", Ctrl+J). This room owns
// them: one QAction each, its text and shortcut together, which every window
// of ours answers and every box's menu shows; the dialogs, each made when
// first asked for; what they are fed, kept current whether they show or not;
// and where they stand (placement.h), each on the side it first took. The
// main window only hands over each pass's tyres and asks for the wheel's rows
// of its copied table.
#pragma once

#include "copiedtable.h"
#include "placement.h"
#include "recalculation.h"
#include "service.h"
#include "tyrefill.h"
#include "wheel.h"
#include "wheelpass.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QSet>

#include <functional>
#include <utility>
#include <vector>

#include <memory>
#include <optional>

class AlternativesWindow;
class QAction;
class QLineEdit;
class QDialog;
class QWidget;
class WheelWindow;

class Companions : public QObject
{
    Q_OBJECT

public:
    // `fill` is the main window's, which the wheel window's boxes share.
    Companions(QWidget* main, const std::string& separator, TyreFill* fill);

    // The wheel window's boxes a complete wheel fills for a tyre, the window made, not shown, if
    // it is not yet; and, once they are filled, that the wheel is this tyre's.
    std::pair<std::vector<QLineEdit*>, std::vector<QString>>
    WheelBoxes(Side side, const rolvant::WheelDesignation& wheel);
    void WheelPasted(Side side, int diameter);
    // What fills a tyre's size with its wheel's boxes in one step: the main window's.
    using TyreFiller =
        std::function<void(Side, const rolvant::Designation&, const std::vector<QLineEdit*>&,
                           const std::vector<QString>&)>;
    void SetTyreFiller(TyreFiller filler) { tyreFiller_ = std::move(filler); }
    ~Companions() override;

    // The commands that open each window, or raise the one there is, in the order every box's
    // menu lists them.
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
        std::optional<double> riseMm;
    };
    void SetTyres(const Tyres& tyres);

    // The wheel window's rows of the main window's copied table, current whether it shows or not;
    // none before it is opened.
    QList<CopiedTable::Row> WheelRows() const;

    // Closes both, as the main window closes.
    void CloseAll();

signals:
    // A row of the alternatives taken as the candidate; Ctrl+Z and its redo asked for there.
    void sizeChosen(const rolvant::Designation& size);
    void undoRequested();
    void redoRequested();
    // The alternatives window about to open, and closed again.
    void alternativesOpening();
    void alternativesClosed();
    // The wheel's pass worked out again, as a box of the wheel window or a tyre changed: what
    // keeps the candidate's wheel off the car and each tyre's load on it, for the main window's
    // verdict.
    void wheelWorked(const rolvant::WheelResult& result);

protected:
    // A window of ours that changes size, or is first framed, is placed again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAlternatives();
    void ShowWheel();
    // Shows a window of ours, or raises it, placed beside the main window with any other that
    // shows, on the side it first took.
    void Open(QDialog* opening);
    // Places every window of ours that shows, and the one opening, if any.
    void Place(const QDialog* opening);
    // Hands the wheel window both tyres, where the pass could use them.
    void FeedWheel();
    // A window of ours just made: it answers both commands, and is placed again as it changes.
    void Adopt(QDialog* window);

    // Makes the wheel window, where it is not made yet.
    void MakeWheel();

    QWidget* main_;
    std::string separator_;
    TyreFill* fill_;
    TyreFiller tyreFiller_;
    QAction* wheelAction_;
    QAction* alternativesAction_;
    std::unique_ptr<AlternativesWindow> alternatives_;
    std::unique_ptr<WheelWindow> wheel_;
    std::optional<Tyres> tyres_; // from the first pass on
    // What the wheel's pass last gave the alternatives: the reference's rim width and the car.
    std::optional<double> referenceRimWidth_;
    rolvant::Car car_;
    // The side each window took when it first opened, kept for its reopening.
    std::optional<Beside> alternativesSide_, wheelSide_;
    // The windows of ours placed again since they last showed, once framed; and the frame each
    // had when last framed.
    QSet<const QObject*> framed_;
    QHash<const QWidget*, QMargins> frames_;
    bool placing_ = false;
};
