// The calculator's only window, laid out in form1.ui.
//
// How a keystroke reaches the output boxes: an input box's textChanged
// signal is its Change event. The matching handler (Text1_Change to
// Text6_Change) stores the box's text, as typed, in its field and calls
// Oblicz. Oblicz hands the six fields to the core's recalculation pass, which
// decides everything from there; it writes the boxes the pass returns, marks
// the others as stale and each input as used or unused.
// All of it runs synchronously inside the signal, on the GUI thread.
//
// Each result box's tooltip, and its accessible description, say what its
// figure means (a tyre's geometry, whether the candidate fits, what the
// speedometer shows), from the core's reading of the figures the boxes show;
// a stale box keeps those of the pair it still shows, and says so.
//
// A result box copies its whole figure when nothing in it is selected, by
// Ctrl+C or from its context menu, which also copies every result at once as
// a tab-separated table with the window's captions.
//
// A text pasted or dropped into an input box that is, as a whole, one tyre
// designation ("205/55 R16 91V") fills that tyre's rim, width and profile
// boxes instead, each as if typed; one that plainly tries to be a size and
// is not one is pasted as usual, and the box's tooltip says why it was not split.
//
// Command1 is auto-default in the form: Enter presses it while it has focus,
// as Space does. Form1 is no dialog, so Enter anywhere else does nothing.
#pragma once

#include "recalculation.h"
#include "ui_form1.h"

#include <QWidget>

#include <optional>
#include <string>

class Form1 : public QWidget, private Ui::Form1
{
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // The name of the boolean property each box carries for whoever shows its
    // state: an output box is "stale" when the latest pass left its text as it
    // was, an input box "unused" when its own figure does not read or lies
    // outside its range.
    static constexpr const char* kStale = "stale";
    static constexpr const char* kUnused = "unused";
    // The name of the text property each result box carries: what its figure
    // means, in words, for its tooltip and a screen reader.
    static constexpr const char* kMeaning = "meaning";

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    void ShowResultMenu(QLineEdit* box, const QPoint& at);
    void ShowInputMenu(QLineEdit* box, const QPoint& at);
    bool PasteDesignation(QLineEdit* box, const QString& text);
    void CopyAllResults() const;

    void ExplainResults();
    void FitFontToDesign();
    void SetState(QLineEdit* box, const char* state, bool on);
    void ShowState(QLineEdit* box);

    // The stored inputs: reference tyre (1) and candidate tyre (2).
    rolvant::InputValue Felga1{0.0};
    rolvant::InputValue Felga2{0.0};
    rolvant::InputValue Szerokosc1{0.0};
    rolvant::InputValue Szerokosc2{0.0};
    rolvant::InputValue Profil1{0.0};
    rolvant::InputValue Profil2{0.0}; // rounded to a whole number by the pass

    // What the figures the result boxes show mean: each tyre's geometry, as
    // its diameter box shows it, and the pair the comparison boxes show.
    std::optional<rolvant::TyreGeometry> shownReference_, shownCandidate_;
    std::optional<rolvant::Comparison> shownComparison_;

    // The user's decimal separator (UTF-8), read once from the system locale.
    std::string separator_;

    // The input boxes' tooltips, Text1 to Text6: the figures each accepts.
    QStringList designToolTips_;

    // Why the last text pasted into a box was not split into its tyre's
    // figures, kept in its tooltip while the box shows what that paste left.
    struct PasteNote
    {
        QLineEdit* box = nullptr;
        QString note;
        QString text; // what the box showed once the paste was done
    };
    PasteNote pasteNote_;

    // Whether the window has been centred with its frame, once the window
    // manager has told how large the frame is.
    bool frameCentred_ = false;
};
