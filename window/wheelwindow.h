// The window of the wheel under each tyre ("Felga, ET i ciśnienie"), laid out
// in wheelwindow.ui: each tyre's rim width, offset, bolt pattern and centre
// bore (the reference's is the car's hub), the reference's sticker pressure;
// the car's top speed and heavier axle's load, and what each tyre carries there;
// whether the candidate's wheel bolts on; for each tyre, the rims its size may be mounted on,
// whether its wheel is among them and the tyre's width on it; for the pair, the pressure the
// candidate needs, where its wheel and tyre stand against the reference's, and a drawing of both. A
// non-modal dialog beside the main window, fed both tyres as each pass leaves them, whether it
// shows or not (companions.h).
#pragma once

#include "boxfill.h"
#include "carwords.h"
#include "copiedtable.h"
#include "inputbox.h"
#include "service.h"
#include "tyrefill.h"
#include "ui_wheelwindow.h"
#include "wheel.h"

#include <QDialog>

#include <functional>
#include <vector>

#include <optional>
#include <string>

class WheelWindow : public QDialog, private Ui::WheelWindow
{
    Q_OBJECT

public:
    // `fill` is the fill of every box of ours, so that a complete wheel's tyre and wheel are one
    // step, which an undo in any of their boxes takes back.
    WheelWindow(const std::string& separator, BoxFill* fill, QWidget* parent = nullptr);

    // A wheel's boxes of a tyre and the texts it fills them with: its width, and whichever of its
    // offset, bolt pattern and bore it gives.
    struct WheelBoxes
    {
        std::vector<QLineEdit*> boxes;
        std::vector<QString> texts;
    };
    WheelBoxes BoxesFor(Side side, const rolvant::WheelDesignation& wheel);
    // A wheel of this diameter has just filled a tyre's boxes.
    void NotePasted(Side side, int diameter);
    // What fills a tyre's size and its wheel in one step, as a complete wheel pasted here does.
    using TyreFiller = std::function<void(Side, const rolvant::Designation&, const WheelBoxes&)>;
    void SetTyreFiller(TyreFiller filler) { tyreFiller_ = std::move(filler); }

    // A tyre as the main window's pass used it: its name and its figures.
    struct Tyre
    {
        NamedTyre named;
        rolvant::TyreFigures figures;
    };
    // Both tyres, where the pass could use them, and the tread's rise (the clearance change, mm)
    // where it compared them.
    void SetTyres(const std::optional<Tyre>& reference, const std::optional<Tyre>& candidate,
                  std::optional<double> riseMm);

    // The commands every box's menu lists after Qt's own entries.
    void SetMenuActions(const QList<QAction*>& actions);

    // The reference's rim width, where its box holds one the rules take.
    std::optional<double> ReferenceWidth() const { return worked_.reference.rimWidth; }

    // The car's top speed and heavier axle's load, where their boxes hold figures the rules take.
    const rolvant::Car& Car() const { return worked_.onCar.car; }

    // What it finds does not fit, each a sentence that opens the main window's verdict: a rim the
    // candidate's size does not allow, a bolt pattern that differs, a bore smaller than the hub.
    const QStringList& Objections() const { return objections_; }

    // What it works out, as rows of the main window's copied table, once any of its figures is
    // given; none before.
    QList<CopiedTable::Row> Rows() const;

signals:
    void referenceWidthChanged();
    void carChanged();
    void objectionsChanged();

private:
    // Reads the boxes, marks those whose figures are not used, and writes every line.
    void Explain();
    // A box's figure where it reads, lies in the range and goes in its steps; an empty box is not
    // known, and not marked.
    enum class Steps { Any, Halves, Whole };
    std::optional<double> Read(InputBox* box, const rolvant::Range& range, Steps steps,
                               const InputBox::FigureReader& read = {});
    // The car's figures, and the lines on each tyre's load on it.
    void ExplainCar();
    // As tall as its wrapped lines need.
    void FitHeight();
    // The sticker's pressure, in bar, read with its unit where one is typed, which the box then
    // says it read it as.
    std::optional<double> ReadSticker();
    // A wheel's bolt pattern where its box holds one in the program's ranges.
    std::optional<rolvant::BoltPattern> ReadPattern(InputBox* box);
    // A wheel pasted into one of a tyre's boxes (`into`) fills its width and offset, and its bolt
    // pattern and bore where given, in one step, which an undo in any of them, `into` too, takes
    // back.
    InputBox::PasteTaken PasteWheel(Side side, InputBox* into, const QString& text);
    // Where a pasted wheel's diameter is no longer its tyre's rim (the rim typed anew, or not known
    // as it was pasted), why its width and offset are not used; empty otherwise.
    QString OffRim(Side side) const;

    std::string separator_;
    std::optional<Tyre> reference_, candidate_;
    std::optional<double> riseMm_;
    // What the latest reading of the boxes worked out, with only the figures the rules took.
    struct Worked
    {
        rolvant::TyreOnWheel reference, candidate;
        std::optional<rolvant::BoltPattern> referencePattern, candidatePattern;
        std::optional<double> hub, bore; // the reference's bore, the car's hub; the candidate's
        std::optional<double> spacer;    // between the hub and the candidate's wheel, mm
        std::optional<double> sticker, needed;
        std::optional<rolvant::WheelShift> shift;
        CarWords::OnCar onCar; // the car's figures, and each tyre's load on it
    };
    Worked worked_;
    QStringList objections_;
    // Each tyre's last pasted wheel: its diameter, and the width it filled in, while its box still
    // shows that.
    struct PastedWheel
    {
        int diameter;
        QString width;
    };
    std::optional<PastedWheel> pasted_[2];
    BoxFill* fill_;
    TyreFiller tyreFiller_;
};
