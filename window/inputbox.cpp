#include "inputbox.h"

#include "marks.h"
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

void InputBox::Configure(const QString& accepted, const std::string& separator)
{
    accepted_ = accepted;
    separator_ = separator;
    ShowToolTip();
}

void InputBox::SetUsed(bool used)
{
    used_ = used;
    Marks::Set(this, Marks::kUnused, !used);
    ShowToolTip();
}

void InputBox::ShowToolTip()
{
    QString tip = accepted_;
    // A figure typed with the other everyday separator says which one is
    // expected, in the tooltip and so to a screen reader too.
    if (!used_)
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

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)
        && TakeDesignation(QGuiApplication::clipboard()->text()))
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

// Qt's own menu, whose "Wklej" splits a tyre size as the keys do.
void InputBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste entry is the one that shows the paste shortcut.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* entry : menu->actions())
        if (entry->text().endsWith(u'\t' + shortcut)) {
            entry->disconnect(this);
            connect(entry, &QAction::triggered, this, [this] {
                if (!TakeDesignation(QGuiApplication::clipboard()->text()))
                    paste();
            });
            break;
        }
    menu->popup(event->globalPos());
}
