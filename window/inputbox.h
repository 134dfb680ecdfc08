// An input box of the window: a QLineEdit that splits a pasted tyre size
// into its tyre's figures, types the user's separator from the keypad, and
// says in its tooltip what it accepts and, while it applies, why its figure
// is not used or why a paste was not split.
#pragma once

#include "designation.h"
#include "tyrefill.h"

#include <QLineEdit>

#include <string>

class InputBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit InputBox(QWidget* parent = nullptr);

    // What the box accepts, in words, and why a number beyond that is not used; the user's
    // decimal separator (UTF-8), and the record of the last size pasted into the window, whose
    // undo and redo the box's own give way to.
    void Configure(const QString& accepted, const QString& beyond, const std::string& separator,
                   TyreFill* fill);

    // Whether the latest pass used the box's figure: marks the box and says so in its tooltip.
    void SetUsed(bool used);
    bool IsUsed() const { return used_; }

    // Its marks drawn afresh from the window's palette, as after a change of theme.
    void ShowMarks();

    // What a screen reader is told of the box: its tooltip, and whether its figure is used.
    QString Description() const;

signals:
    // The context menu's "Zamienniki rozmiaru…".
    void alternativesRequested();

    // A text pasted into the box was one whole tyre size; the window fills the tyre with it.
    void designationPasted(const rolvant::Designation& size);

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
    // Takes a text that is one whole tyre size and says so; otherwise notes why a text that looks
    // like a size was not split, and returns false so that the box pastes it as usual.
    bool TakeDesignation(const QString& text);
    void ShowToolTip();

    QString accepted_, beyond_;
    std::string separator_;
    bool used_ = true;
    TyreFill* fill_ = nullptr;
    // Why the last text pasted was not split, kept while the box shows what that paste left.
    QString pasteNote_;
    QString pasteLeft_; // null until the paste has changed the text
};
