#include "resultbox.h"

#include "boxwords.h"
#include "form1words.h"
#include "marks.h"
#include "menus.h"
#include "tooltips.h"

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
    if (stale != stale_) {
        stale_ = stale;
        ShowMarks();
    }
    ShowToolTip();
}

void ResultBox::SetMeaning(const QString& meaning, const QString& shownFor)
{
    meaning_ = meaning;
    shownFor_ = shownFor;
    ShowToolTip();
}

void ResultBox::ShowMarks()
{
    Marks::Show(this, stale_, false);
}

QString ResultBox::Description() const
{
    return stale_ ? BoxWords::StaleDescription(shownFor_, meaning_) : meaning_;
}

void ResultBox::ShowToolTip()
{
    const QString tip = stale_ ? BoxWords::StaleToolTip(shownFor_) + meaning_ : meaning_;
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

// Qt's own menu for a read-only box, whose Copy copies the whole figure when
// nothing is selected, and our entries for all results and the alternatives.
void ResultBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* copy = Menus::StandardEntry(menu, QKeySequence::Copy)) {
        copy->disconnect(this);
        copy->setEnabled(!text().isEmpty());
        connect(copy, &QAction::triggered, this, &ResultBox::CopyFigure);
    }
    menu->addSeparator();
    connect(menu->addAction(Form1Words::CopyAllEntry()), &QAction::triggered, this,
            &ResultBox::copyAllRequested);
    menu->addSeparator();
    menu->addActions(menuActions_);
    menu->popup(event->globalPos());
}
