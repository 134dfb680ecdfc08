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
#include "wheelpass.h"

#include <QDialog>

#include <array>
#include <functional>
#include <utility>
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

    // What it last worked out, with only the figures the rules took.
    const rolvant::WheelResult& Worked() const { return worked_; }

    // What it works out, as rows of the main window's copied table, once any of its figures is
    // given; none before.
    QList<CopiedTable::Row> Rows() const;

signals:
    // Its boxes, or the tyres, worked out again.
    void worked(const rolvant::WheelResult& result);

private:
    // Hands the boxes and both tyres to the wheel's pass, and writes what it returns.
    void Explain();
    // Each box the pass reads, with its place among the pass's inputs.
    std::array<std::pair<InputBox*, rolvant::WheelBox>, rolvant::kWheelBoxCount> Boxes() const;
    // A tyre as the pass takes it.
    rolvant::WheelPassTyre PassTyre(Side side) const;
    // As tall as its wrapped lines need.
    void FitHeight();
    // A wheel pasted into one of a tyre's boxes (`into`) fills its width and offset, and its bolt
    // pattern and bore where given, in one step, which an undo in any of them, `into` too, takes
    // back.
    InputBox::PasteTaken PasteWheel(Side side, InputBox* into, const QString& text);

    std::string separator_;
    std::optional<Tyre> reference_, candidate_;
    std::optional<double> riseMm_;
    rolvant::WheelResult worked_;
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
