// The calculator's only window, laid out in form1.ui.
//
// How a keystroke reaches the result boxes: an input box's textChanged
// signal is its Change event. The matching handler (Text1_Change to
// Text6_Change) stores the box's text, as typed, in its field and calls
// Oblicz. Oblicz hands the six fields to the core's recalculation pass, which
// decides everything from there, and writes what the pass returns: the boxes
// it wrote, which results are stale, which inputs it used, and what the
// figures shown mean. All of it runs synchronously inside the signal, on the
// GUI thread.
//
// The handlers, the stored inputs and the controls keep the program's own
// names (Text1 to Text13, Felga1, Oblicz and the rest) on purpose, so that
// the window reads as the calculator it re-creates; docs/development.md maps
// each control to its meaning. The boxes' own behaviour (pastes, copying,
// tooltips) lives in InputBox and ResultBox, the sentences in form1words.h
// and boxwords.h, the marks in marks.h and the font fit in fontfit.h.
//
// A size pasted whole fills its tyre through FillTyre, a command on the one
// stack of fills (fills.h), which keeps the designation it was pasted with,
// its load and speed, while the three boxes show the pasted figures; each
// pass hands it to the words of the boxes it wrote.
//
// The window of ours beside this one, "Ocena i szczegóły", opened on its
// alternatives (Ctrl+R) or its wheel (Ctrl+J), lives in Companions
// (companions.h), which every pass hands both tyres and the verdict, and
// which hands back what the wheel's pass finds. A size taken from the
// alternatives comes back through FillTyre, the way a pasted size fills a
// tyre; Ctrl+Z there takes it back. Closed, the companion gives the focus back
// to the candidate's box it was opened from.
//
// Command1 is auto-default in the form: Enter presses it while it has focus,
// as Space does. Form1 is no dialog, so Enter anywhere else does nothing.
#pragma once

#include "companions.h"
#include "fills.h"
#include "form1words.h"
#include "meaning.h"
#include "namedtyre.h"
#include "recalculation.h"
#include "service.h"
#include "ui_form1.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class Form1 : public QWidget, private Ui::Form1
{
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The day a pasted tyre's age is counted to: today's, unless a day is set, as tests fix it.
    void SetToday(const QDate& day);
    QDate Today() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Load();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Command1_Click();
    void Oblicz();

    // The result boxes in the order of the core's results, and the input boxes
    // across each row, reference first.
    std::array<ResultBox*, rolvant::kResultCount> ResultBoxes() const;
    std::array<InputBox*, 6> InputBoxes() const;

    // A text pasted into one of a tyre's boxes: one whole tyre size fills the tyre's three.
    InputBox::PasteTaken PasteSize(Side side, const QString& text);
    // Fills a tyre's three boxes with a pasted size, each as if typed, and keeps what else the
    // designation says of the tyre.
    // A complete wheel's boxes on the companion's wheel tab are filled in the same step.
    void FillTyre(Side side, const rolvant::Designation& size, const BoxTexts& wheel = {});
    // A tyre with its wheel, filled in one step; what the paste says of what it left out.
    QString FillCompleteWheel(Side side, const rolvant::CompleteWheel& complete,
                              const BoxTexts& wheel);
    // What a paste says of a pasted size's date that is not read, if anything.
    QString DateNote(const rolvant::Designation& size, bool twoDates) const;
    // A tyre's three input boxes: rim, width, profile.
    std::array<InputBox*, 3> TyreBoxes(Side side) const;
    // The candidate's box the companion was opened from, or its rim box, focused again.
    void ReturnFromCompanion();
    void ExplainResults();
    // A tyre's production date, where its pasted text gave one, and its age today.
    std::optional<Form1Words::Made> MadeOf(const std::optional<rolvant::Designation>& pasted) const;
    // Both tyres on the car, where the wheel's pass took any of the car's figures.
    Form1Words::OnCar OnCar() const;
    // The shown pair's verdict as the core judges it, with what the wheel's pass last found, and
    // its sentences, the worst news first.
    std::pair<rolvant::Replacement, QStringList> ShownVerdict() const;
    void CopyAllResults() const;
    void FitFontToDesign();

    // The stored inputs: reference tyre (1) and candidate tyre (2).
    rolvant::InputValue Felga1{0.0};
    rolvant::InputValue Felga2{0.0};
    rolvant::InputValue Szerokosc1{0.0};
    rolvant::InputValue Szerokosc2{0.0};
    rolvant::InputValue Profil1{0.0};
    rolvant::InputValue Profil2{0.0}; // rounded to a whole number by the pass

    // Each tyre as the latest pass found it: its size as its boxes give it, and the designation
    // its boxes still show; the reference's, then the candidate's.
    std::array<NamedTyre, 2> current_;

    // What the figures the result boxes show mean: each tyre's geometry, its
    // size and the designation pasted with it, as its diameter box shows
    // them, and the pair the comparison boxes show, likewise.
    struct ShownTyre
    {
        rolvant::TyreGeometry geometry;
        NamedTyre tyre;
    };
    struct ShownPair
    {
        rolvant::Comparison comparison;
        NamedTyre reference, candidate;
        std::optional<rolvant::LoadAndSpeed> judged; // where both tyres' are known
    };
    std::optional<ShownTyre> shownReference_, shownCandidate_;
    std::optional<ShownPair> shownComparison_;

    // The user's decimal separator (UTF-8), read once from the system locale.
    std::string separator_;
    std::optional<QDate> today_;

    // Every fill of our boxes, for undo and redo, and each tyre's designation with it.
    Fills fill_;

    // The windows of ours beside this one, each made when it is first asked for.
    Companions* companions_;
    // What the wheel's pass last gave, from the first time the companion is made.
    std::optional<rolvant::WheelResult> wheel_;
    // Whether Oblicz is running, which explains the results once at its end.
    bool calculating_ = false;
    // The candidate's box the focus goes back to when the companion closes.
    QLineEdit* returnTo_ = nullptr;

    // Whether the window has been centred with its frame, once the window
    // manager has told how large the frame is.
    bool frameCentred_ = false;
};
