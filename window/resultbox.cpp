#include "resultbox.h"

#include "marks.h"
#include "tooltips.h"
#include "words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

void ResultBox::Write(const QString& figure)
{
    setText(figure);
    setCursorPosition(0);
}

void ResultBox::SetStale(bool stale)
{
    Marks::Set(this, Marks::kStale, stale);
    ShowToolTip();
}

void ResultBox::SetMeaning(const QString& meaning, const QString& shownFor)
{
    setProperty(Marks::kMeaning, meaning);
    setProperty(Marks::kShownFor, shownFor);
    ShowToolTip();
}

void ResultBox::ShowToolTip()
{
    QString tip = property(Marks::kMeaning).toString();
    if (property(Marks::kStale).toBool())
        tip.prepend(Words::StaleToolTip(property(Marks::kShownFor).toString()));
    if (toolTip() != tip)
        setToolTip(tip);
}

void ResultBox::CopyFigure()
{
    if (hasSelectedText())
        copy();
    else
        QGuiApplication::clipboard()->setText(text());
}

bool ResultBox::event(QEvent* event)
{
    return ToolTips::Shown(this, event) || QLineEdit::event(event);
}

void ResultBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Once the focus has moved, since Qt hides any tooltip as it moves.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                ToolTips::ShowBelow(this);
        });
}

void ResultBox::focusOutEvent(QFocusEvent* event)
{
    QToolTip::hideText();
    QLineEdit::focusOutEvent(event);
}

void ResultBox::keyPressEvent(QKeyEvent* event)
{
    // Any key but a modifier dismisses a tooltip the keyboard brought up.
    if (event->key() < Qt::Key_Shift || event->key() > Qt::Key_ScrollLock)
        QToolTip::hideText();
    if (event->matches(QKeySequence::Copy)) {
        CopyFigure();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// Qt's own menu for a read-only box, whose first entry, Copy, copies the
// whole figure when nothing is selected, and one more entry for all results.
void ResultBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->actions().constFirst();
    copy->disconnect(this);
    copy->setEnabled(!text().isEmpty());
    connect(copy, &QAction::triggered, this, &ResultBox::CopyFigure);
    menu->addSeparator();
    menu->addAction(Words::CopyAllEntry(), this, &ResultBox::copyAllRequested);
    menu->addSeparator();
    menu->addAction(Words::AlternativesEntry(), this, &ResultBox::alternativesRequested);
    menu->popup(event->globalPos());
}
