// A result box of the window: a read-only QLineEdit that shows its figure
// from its first character, copies it whole as a spreadsheet copies a cell,
// and says in its tooltip what the figure means and whether it is current.
#pragma once

#include <QLineEdit>

class ResultBox : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Shows a new figure, from its first character however wide it is.
    void Write(const QString& figure);

    // Whether the latest pass left the figure as it was: marks the box and says so.
    void SetStale(bool stale);
    bool IsStale() const { return stale_; }

    // What the figure means, and the sizes it was worked out for, for the tooltip and a screen
    // reader.
    void SetMeaning(const QString& meaning, const QString& shownFor);

    // Its marks drawn afresh from the window's palette, as after a change of theme.
    void ShowMarks();

    // What a screen reader is told of the box: what its figure means, after saying that it is
    // not current, and for which sizes, where it is stale.
    QString Description() const;

    // The commands its context menu lists last: the windows of ours.
    void SetMenuActions(const QList<QAction*>& actions) { menuActions_ = actions; }

    // Copies the selection, or the whole figure where nothing is selected.
    void CopyFigure();

signals:
    // The context menu's "Kopiuj wszystkie wyniki".
    void copyAllRequested();

protected:
    // The tooltip wrapped to the window's width, and shown below the box when
    // the keyboard reaches it, as hovering shows it.
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ShowToolTip();

    bool stale_ = false;
    QString meaning_, shownFor_;
    QList<QAction*> menuActions_;
};
