#include "inputbox.h"

#include "marks.h"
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
        if (pasteNote_.isEmpty())
            return;
        if (pasteLeft_.isNull())
            pasteLeft_ = text;
        else if (text != pasteLeft_)
            pasteNote_.clear();
    });
}

void InputBox::Configure(const QString& accepted, const std::string& separator, TyreFill* fill)
{
    accepted_ = accepted;
    separator_ = separator;
    fill_ = fill;
    ShowToolTip();
}

void InputBox::SetUsed(bool used)
{
    Marks::Set(this, Marks::kUnused, !used);
    ShowToolTip();
}

void InputBox::ShowToolTip()
{
    QString tip = accepted_;
    // A figure typed with the other everyday separator says which one is
    // expected, in the tooltip and so to a screen reader too.
    if (property(Marks::kUnused).toBool())
        if (const auto mistaken = rolvant::MistakenSeparator(text().toStdString(), separator_))
            tip += Words::SeparatorExpected(separator_, *mistaken);
    if (!pasteNote_.isEmpty())
        tip += u'\n' + pasteNote_;
    if (toolTip() != tip)
        setToolTip(tip);
}

bool InputBox::TakeDesignation(const QString& text)
{
    const rolvant::DesignationReading reading = rolvant::ReadDesignation(text.toStdString());
    if (reading.size) {
        emit designationPasted(*reading.size);
        return true;
    }
    if (reading.problem) {
        pasteNote_ = Words::WhyNotSplit(*reading.problem);
        pasteLeft_ = QString();
    }
    return false;
}

bool InputBox::event(QEvent* event)
{
    return ToolTips::Shown(this, event) || QLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)
        && TakeDesignation(QGuiApplication::clipboard()->text()))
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
        insert(QString::fromStdString(separator_));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && TakeDesignation(clipboard->text(QClipboard::Selection)))
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void InputBox::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && TakeDesignation(event->mimeData()->text())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

// Qt's own menu, whose "Wklej" splits a tyre size as the keys do, and whose
// "Cofnij" and "Ponów" take a whole fill as the keys do.
void InputBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each entry is known by the shortcut it shows.
    const auto entry = [menu](QKeySequence::StandardKey key) -> QAction* {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions())
            if (action->text().endsWith(u'\t' + shortcut))
                return action;
        return nullptr;
    };
    const auto redirect = [this](QAction* action, auto&& slot) {
        if (!action)
            return;
        action->disconnect(this);
        connect(action, &QAction::triggered, this, slot);
    };
    redirect(entry(QKeySequence::Paste), [this] {
        if (!TakeDesignation(QGuiApplication::clipboard()->text()))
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
    menu->addSeparator();
    menu->addAction(Words::AlternativesEntry(), this, &InputBox::alternativesRequested);
    menu->popup(event->globalPos());
}
