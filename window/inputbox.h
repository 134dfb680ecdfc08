// An input box of ours: a QLineEdit that hands a pasted text to its owner's
// reader first (which fills a tyre's figures from a pasted size, or a
// wheel's from a pasted wheel), types the user's separator from the keypad,
// and says in its tooltip what it accepts and, while it applies, why its
// figure is not used or why a paste was not taken.
#pragma once

#include "fills.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

class InputBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit InputBox(QWidget* parent = nullptr);

    // What a paste does with a text before the box pastes it as it is: takes it (and fills
    // boxes from it), or leaves it, saying why where the text plainly tried to be what it takes;
    // one taken may say what of it was not used.
    struct PasteTaken
    {
        bool taken;
        QString whyNot;
    };
    using PasteReader = std::function<PasteTaken(const QString& text)>;

    // What the box accepts, in words, and why a number beyond that is not used; the user's
    // decimal separator (UTF-8); the one history of fills, whose undo and redo of a fill of this
    // box the box's own give way to; and what reads a text pasted into it.
    void Configure(const QString& accepted, const QString& beyond, const std::string& separator,
                   Fills* fill, PasteReader reader);

    // The commands its context menu lists after Qt's own entries: the windows of ours.
    void SetMenuActions(const QList<QAction*>& actions) { menuActions_ = actions; }

    // What reads the box's text as a figure, where it is not a plain number (a pressure with its
    // unit); TextToNumber with the user's separator otherwise.
    // `notAFigure` is what the tooltip adds where it reads none, in place of "To nie jest liczba".
    using FigureReader = std::function<std::optional<double>(const std::string& text)>;
    void SetFigureReader(FigureReader reader, const QString& notAFigure = {})
    {
        figureReader_ = std::move(reader);
        notAFigure_ = notAFigure;
    }

    // Why its figure is not used where the owner, not the figure, decides it (a wheel for another
    // rim), a sentence the tooltip adds after the range as it adds its own reasons; none where
    // empty.
    void SetWhyNotUsed(const QString& why);

    // A line the tooltip gives after the range, such as what a figure with a unit was read as;
    // none where empty.
    void SetNote(const QString& note);

    // Whether the latest pass used the box's figure: marks the box and says so in its tooltip.
    void SetUsed(bool used);
    bool IsUsed() const { return used_; }

    // Why the figure is not used, in words that may follow a colon ("program liczy felgi…", "to
    // nie jest liczba…"); empty while it is used, empty or not.
    QString WhyNotUsed() const;

    // Its marks drawn afresh from the window's palette, as after a change of theme.
    void ShowMarks();

    // What a screen reader is told of the box: its tooltip, and whether its figure is used.
    QString Description() const;

protected:
    // The tooltip wrapped to the window's width.
    bool event(QEvent* event) override;
    // Every way of pasting: the keys (Ctrl+V, Shift+Insert), X11's middle-button
    // selection, a text dropped on the box, and the context menu's "Wklej".
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Hands a pasted text to the reader; where it does not take it, notes why, and returns false
    // so that the box pastes it as usual.
    bool TakePaste(const QString& text);
    // The sentence the tooltip adds to the range while the figure is not used.
    QString Reason() const;
    void ShowToolTip();

    QString accepted_, beyond_;
    std::string separator_;
    bool used_ = true;
    Fills* fill_ = nullptr;
    PasteReader reader_;
    FigureReader figureReader_;
    QString notAFigure_;
    QString whyNotUsed_;
    QString note_;
    QList<QAction*> menuActions_;
    // Why the last text pasted was not split, kept while the box shows what that paste left.
    QString pasteNote_;
    QString pasteLeft_; // null until the paste has changed the text
};
