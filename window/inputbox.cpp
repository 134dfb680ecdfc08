#include "inputbox.h"

#include "boxwords.h"
#include "marks.h"
#include "menus.h"
#include "number.h"
#include "tooltips.h"
#include "words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

InputBox::InputBox(QWidget* parent)
    : QLineEdit(parent)
{
    // Connected before anyone else can be, so that a paste's note is settled
    // before the window recalculates on the same change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (fill_)
            fill_->Changed(this);
        if (pasteNote_.isEmpty())
            return;
        if (pasteLeft_.isNull())
            pasteLeft_ = text;
        else if (text != pasteLeft_)
            pasteNote_.clear();
    });
}

void InputBox::Configure(const QString& accepted, const QString& beyond,
                         const std::string& separator, Fills* fill, PasteReader reader)
{
    reader_ = std::move(reader);
    accepted_ = accepted;
    beyond_ = beyond;
    separator_ = separator;
    fill_ = fill;
    ShowToolTip();
}

void InputBox::SetUsed(bool used)
{
    if (used != used_) {
        used_ = used;
        ShowMarks();
    }
    ShowToolTip();
}

void InputBox::ShowMarks()
{
    Marks::Show(this, false, !used_);
}

void InputBox::SetWhyNotUsed(const QString& why)
{
    whyNotUsed_ = why;
    ShowToolTip();
}

void InputBox::SetNote(const QString& note)
{
    note_ = note;
    ShowToolTip();
}

QString InputBox::Description() const
{
    return used_ ? toolTip() : Words::Then(toolTip(), BoxWords::NotUsed());
}

// Why the figure is not used, as a sentence added to the range: one typed with the other
// everyday separator which one is expected, a text that is no number that it is not (unless a
// paste's note says why), and a number beyond the range that the range is the program's own.
QString InputBox::Reason() const
{
    if (used_)
        return {};
    if (!whyNotUsed_.isEmpty())
        return QStringLiteral(". ") + whyNotUsed_;
    const std::string typed = text().toStdString();
    if (const auto mistaken = rolvant::MistakenSeparator(typed, separator_))
        return BoxWords::SeparatorExpected(separator_, *mistaken);
    if (figureReader_ ? figureReader_(typed) : rolvant::TextToNumber(typed, separator_))
        return beyond_;
    if (pasteNote_.isEmpty() && !text().trimmed().isEmpty())
        return notAFigure_.isEmpty() ? BoxWords::NotANumber() : notAFigure_;
    return {};
}

QString InputBox::WhyNotUsed() const
{
    QString reason = Reason();
    if (reason.startsWith(QStringLiteral(". ")))
        reason.remove(0, 2);
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
}

void InputBox::ShowToolTip()
{
    // An unused figure says why, in the tooltip and so to a screen reader too.
    QString tip = accepted_ + Reason();
    if (!note_.isEmpty())
        tip += u'\n' + note_;
    if (!pasteNote_.isEmpty())
        tip += u'\n' + pasteNote_;
    if (toolTip() != tip)
        setToolTip(tip);
}

bool InputBox::TakePaste(const QString& text)
{
    if (!reader_)
        return false;
    const PasteTaken taken = reader_(text);
    // A paste taken with a note (a date that is not one) keeps it while the box shows what the
    // paste filled it with; one not taken, while it shows what pasting it as it is leaves. A
    // paste taken says all there is of it, so that an earlier paste's note goes.
    if (taken.taken || !taken.whyNot.isEmpty()) {
        pasteNote_ = taken.whyNot;
        pasteLeft_ = taken.taken ? this->text() : QString();
        ShowToolTip();
    }
    return taken.taken;
}

bool InputBox::event(QEvent* event)
{
    return ToolTips::Shown(this, event) || QLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && TakePaste(QGuiApplication::clipboard()->text()))
        return;
    // Right after a size filled this box's tyre, undo and redo take the whole fill.
    if (fill_ && event->matches(QKeySequence::Undo) && fill_->Undo(this))
        return;
    if (fill_ && event->matches(QKeySequence::Redo) && fill_->Redo(this))
        return;
    // The keypad's decimal key types the user's separator, whatever the
    // keyboard layout puts on it, as spreadsheets do.
    if ((event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)
        && event->text().toStdString() != separator_) {
        insert(Words::FromUtf8(separator_));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && TakePaste(clipboard->text(QClipboard::Selection)))
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void InputBox::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && TakePaste(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

// Qt's own menu, whose "Wklej" splits a tyre size as the keys do, and whose
// "Cofnij" and "Przywróć" take a whole fill as the keys do.
void InputBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto entry = [menu](QKeySequence::StandardKey key) {
        return Menus::StandardEntry(menu, key);
    };
    const auto redirect = [this](QAction* action, auto&& slot) {
        if (!action)
            return;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, slot);
    };
    redirect(entry(QKeySequence::Paste), [this] {
        if (!TakePaste(QGuiApplication::clipboard()->text()))
            paste();
    });
    if (fill_) {
        QAction* undoEntry = entry(QKeySequence::Undo);
        QAction* redoEntry = entry(QKeySequence::Redo);
        if (undoEntry && fill_->CanUndo(this))
            undoEntry->setEnabled(true);
        if (redoEntry && fill_->CanRedo(this))
            redoEntry->setEnabled(true);
        redirect(undoEntry, [this] {
            if (!fill_->Undo(this))
                undo();
        });
        redirect(redoEntry, [this] {
            if (!fill_->Redo(this))
                redo();
        });
    }
    // The windows of ours.
    if (!menuActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(menuActions_);
    }
    menu->popup(event->globalPos());
}
