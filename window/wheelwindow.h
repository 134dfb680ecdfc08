// The window of the wheel under each tyre ("Felga, ET i ciśnienie"), laid out
// in wheelwindow.ui: each tyre's rim width and offset, the reference's sticker
// pressure; for each tyre, the rims its size may be mounted on, whether its
// wheel is among them and the tyre's width on it; for the pair, the pressure
// the candidate needs, where its wheel and tyre stand against the
// reference's, and a drawing of both. A non-modal dialog beside the main
// window, which hands it both tyres as each pass leaves them.
#pragma once

#include "copiedtable.h"
#include "inputbox.h"
#include "ui_wheelwindow.h"
#include "words.h"

#include <QDialog>

#include <optional>
#include <string>

class WheelWindow : public QDialog, private Ui::WheelWindow
{
    Q_OBJECT

public:
    explicit WheelWindow(const std::string& separator, QWidget* parent = nullptr);

    // A tyre as the main window's pass used it: its size and pasted designation, and its rim
    // (inches), width (mm) and profile (%).
    struct Tyre
    {
        Words::Named named;
        double rim, width, profile;
    };
    // Both tyres, where the pass could use them, and the diameter change in mm.
    void SetTyres(const std::optional<Tyre>& reference, const std::optional<Tyre>& candidate,
                  std::optional<double> diameterChange);

    // The reference's rim width, where its box holds one the rules take.
    std::optional<double> ReferenceWidth() const { return referenceWidth_; }

    // Its figures as rows of the main window's copied table, once any of them is given; none
    // before.
    QList<CopiedTable::Row> Rows() const;

signals:
    void referenceWidthChanged();

private:
    // Reads the boxes, marks those whose figures are not used, and writes every line.
    void Explain();
    // A box's figure where it reads, lies in the range and, where asked, goes in halves; an
    // empty box is not known, and not marked.
    std::optional<double> Read(InputBox* box, const rolvant::Range& range, bool halves);
    // A wheel pasted into one of a tyre's boxes fills its width and offset in one step.
    InputBox::PasteTaken PasteWheel(Side side, const QString& text);
    // What the rules give for one tyre on its wheel.
    Words::WheelFigures FiguresOf(const std::optional<Tyre>& tyre, std::optional<double> width,
                                  std::optional<double> offset) const;

    std::string separator_;
    std::optional<Tyre> reference_, candidate_;
    std::optional<double> diameterChange_;
    std::optional<double> referenceWidth_;
    BoxFill fill_;
};
