// The tab "Felga i ET" of the companion window, laid out in wheelpage.ui: each
// tyre's rim width, offset, bolt pattern and centre bore (the reference's is
// the car's hub), and a spacer under the candidate's wheel; for each tyre, the
// rims its size may be mounted on, whether its wheel is among them and the
// tyre's width on it; for the pair, whether the candidate's wheel bolts on,
// where its wheel and tyre stand against the reference's, and a drawing of
// both. It reads wheels pasted into its boxes; the wheel's pass
// (wheelpass.h), which the companion runs over its boxes and the car's, gives
// everything it writes.
#pragma once

#include "fills.h"
#include "inputbox.h"
#include "ui_wheelpage.h"
#include "wheel.h"
#include "wheelpass.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include <optional>
#include <string>

class WheelPage : public QWidget, private Ui::WheelPage
{
    Q_OBJECT

public:
    explicit WheelPage(QWidget* parent = nullptr);
    // The user's decimal separator, and the fill of every box of ours, so that a complete wheel's
    // tyre and wheel are one step, which an undo in any of their boxes takes back.
    void Configure(const std::string& separator, Fills* fill);

    // A wheel's boxes of a tyre and the texts it fills them with: its width first, and whichever
    // of its offset, bolt pattern and bore it gives.
    BoxTexts BoxesFor(Side side, const rolvant::WheelDesignation& wheel);
    // A wheel of this diameter is about to fill a tyre's boxes, its width box with `width`.
    void NotePasted(Side side, int diameter, const QString& width);
    // What fills a tyre's size and its wheel's boxes in one step, as a complete wheel pasted here
    // or into the main window does: the main window's. It gives what the paste's box is to say
    // of what it left out, if anything.
    using TyreFiller =
        std::function<QString(Side, const rolvant::CompleteWheel&, const BoxTexts& wheel)>;
    void SetTyreFiller(TyreFiller filler) { tyreFiller_ = std::move(filler); }

    // A tyre as the main window's pass used it: its name and its figures.
    struct Tyre
    {
        NamedTyre named;
        rolvant::TyreFigures figures;
    };
    // Both tyres, where the main window's pass could use them.
    void SetTyres(const std::optional<Tyre>& reference, const std::optional<Tyre>& candidate);

    // Its boxes, each with its place among the wheel's pass's inputs.
    using PassBoxes = std::vector<std::pair<InputBox*, rolvant::WheelBox>>;
    PassBoxes Boxes() const;
    // A tyre as the pass takes it: with the wheel pasted for it, while its width box shows that.
    rolvant::WheelPassTyre PassTyre(Side side) const;

    // Writes what the pass gave: each box marked as it was used, each tyre's lines and the pair's,
    // and the drawing; `riseMm` is the main window's, where it compared the tyres.
    void Show(const rolvant::WheelResult& worked, std::optional<double> riseMm);

    // The drawing's height, as the companion's room allows it.
    void SetDrawingHeight(int height) { drawing->setMinimumHeight(height); }

private:
    // A wheel pasted into one of a tyre's boxes (`into`) fills its width and offset, and its bolt
    // pattern and bore where given, in one step, which an undo in any of them, `into` too, takes
    // back.
    InputBox::PasteTaken PasteWheel(Side side, InputBox* into, const QString& text);

    std::string separator_;
    std::optional<Tyre> reference_, candidate_;
    // Each tyre's last pasted wheel: its diameter, and the width it filled in, while its box still
    // shows that.
    struct PastedWheel
    {
        int diameter;
        QString width;
    };
    std::optional<PastedWheel> pasted_[2];
    Fills* fill_ = nullptr;
    TyreFiller tyreFiller_;
};
