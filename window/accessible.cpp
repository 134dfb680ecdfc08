#include "accessible.h"

#include "inputbox.h"
#include "resultbox.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>

namespace {

// A box as a screen reader sees it. Qt 6.4's own interface for QLineEdit
// reports an empty run of text attributes at every offset, from which Orca
// builds the line it speaks one character short ("13" is heard as "1"); here
// one run covers the whole figure. The description is the box's own.
class AccessibleBox : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleBox(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        if (t == QAccessible::Description) {
            if (const auto* input = qobject_cast<const InputBox*>(box()))
                return input->Description();
            if (const auto* result = qobject_cast<const ResultBox*>(box()))
                return result->Description();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text, its selection and the cursor, straight from the box.
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // Where a character is drawn, in screen coordinates, for magnifiers and
    // caret tracking. Qt's own input-method cursor rectangle says where the
    // cursor stands, whatever the style and the scrolling; the character's left
    // edge is as far from it as the text between them is wide.
    QRect characterRect(int offset) const override
    {
        const QString figure = box()->text();
        if (offset < 0 || offset >= figure.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int cursorX = cursor.x() + cursor.width() / 2;
        const auto advance = [&](int characters) {
            return metrics.horizontalAdvance(figure.left(characters));
        };
        const int x = cursorX + advance(offset) - advance(box()->cursorPosition());
        const QRect drawn(x, cursor.y(), advance(offset + 1) - advance(offset), cursor.height());
        return {box()->mapToGlobal(drawn.topLeft()), drawn.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }

    // Editing, for the input boxes only.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        QString figure = box()->text();
        box()->setText(figure.replace(start, end - start, text));
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

// An announcement as a screen reader sees it: a notification of the application's own, outside
// any window, so that its news is said alone and not as the window it sits in coming back.
class AccessibleAnnouncement : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncement(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {}
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
};

} // namespace

Announcement::Announcement(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Announcement::Say(const QString& news)
{
    setAccessibleName(news);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* RolvantAccessibleFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("Announcement"))
        return new AccessibleAnnouncement(widget);
    if (className == QLatin1String("InputBox") || className == QLatin1String("ResultBox"))
        return new AccessibleBox(static_cast<QLineEdit*>(widget));
    return nullptr;
}
