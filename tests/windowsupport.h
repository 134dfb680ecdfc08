// Shared by the window tests: the real window made afresh for each test
// function, typing into it and opening a box's context menu as a user does,
// and whether a box shows its whole figure, told from the pixels it draws
// rather than from a copy of how QLineEdit lays out.
#pragma once

#include "form1.h"
#include "menus.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The base of every window suite: each test function gets a fresh Form1,
// shown and active, and closed after it.
class WindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        form_ = std::make_unique<Form1>();
        form_->show();
        // Under a window manager on a busy machine a window shown just after the last one closed
        // is now and then never mapped, however long it is waited for: it is shown once more.
        for (int time = 0;
             time < 2 && !QTest::qWaitForWindowExposed(form_.get(), kWindowWaitMs / 4); ++time) {
            form_->hide();
            form_->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(form_.get(), kWindowWaitMs));
        // Under Wine on a busy machine the first window of a run can take
        // several seconds to be activated; asking again does no harm.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get(), kWindowWaitMs));
    }
    void cleanup() { form_.reset(); }

protected:
    // The user's decimal separator, and texts written for a comma locale as it shows them.
    const std::string sep_ = QLocale::system().decimalPoint().toStdString();
    QString local(const QString& commaText) const
    {
        return QString::fromStdString(Localize(commaText.toStdString(), sep_));
    }
    QStringList local(const QStringList& commaTexts) const { return Localized(commaTexts, sep_); }

    // The one window of ours of this class once it shows; null if it never does.
    template <class Window> static Window* Shown()
    {
        Window* shown = nullptr;
        const auto visible = [&shown] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<Window*>(w); window && window->isVisible())
                    shown = window;
            return shown != nullptr;
        };
        return QTest::qWaitFor(visible, kWindowWaitMs) ? shown : nullptr;
    }

    // Opens a window of ours by its shortcut (Ctrl+R, Ctrl+J) in the main window, made active
    // first as a user would click it, once it shows.
    template <class Window> Window* OpenBy(Qt::Key key) const
    {
        if (QApplication::activeWindow() != form_.get()) {
            form_->activateWindow();
            if (!QTest::qWaitForWindowActive(form_.get(), kWindowWaitMs))
                return nullptr;
        }
        QTest::keyClick(box(1), key, Qt::ControlModifier);
        return Shown<Window>();
    }

    // Text1 to Text13 of the window.
    QLineEdit* box(int n) const
    {
        return form_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }

    // A box's state as the box itself gives it: a result's figure stale, an input's unused.
    bool IsStale(int n) const
    {
        const auto* result = qobject_cast<const ResultBox*>(box(n));
        return result && result->IsStale();
    }
    bool IsUnused(int n) const
    {
        const auto* input = qobject_cast<const InputBox*>(box(n));
        return input && !input->IsUsed();
    }

    // Selects the box's whole text, as a user would before retyping it.
    static void SelectAll(QLineEdit* edit)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    }

    // Pastes a text into the box by one way a user may: "keys" (Ctrl+V), "shift+insert",
    // "menu" (its paste entry, known by its standard key, as the window knows it), "middle"
    // (X11's selection) or "drop" (as a drag ends: it enters the box, moves over it, and is
    // dropped). False where that way cannot be taken: the menu or its entry does not show, or
    // the platform has no selection (see CanPasteBy).
    static bool PasteBy(const QString& how, QLineEdit* edit, const QString& text)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!CanPasteBy(how))
            return false;
        if (how == u"middle") {
            clipboard->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
        } else if (how == u"drop") {
            QMimeData dropped;
            dropped.setText(text);
            const QPoint at = edit->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
            QApplication::sendEvent(edit, &move);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &dropped, Qt::LeftButton, {},
                            QEvent::Drop);
            QApplication::sendEvent(edit, &drop);
        } else {
            clipboard->setText(text);
            if (how == u"shift+insert") {
                QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            } else if (how == u"menu") {
                QMenu* menu = OpenContextMenu(edit);
                if (!menu)
                    return false;
                QAction* paste = Menus::StandardEntry(menu, QKeySequence::Paste);
                if (paste)
                    paste->trigger();
                menu->close();
                return paste != nullptr;
            } else {
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            }
        }
        return true;
    }

    // Whether this platform has that way of pasting: X11's selection only where there is one.
    static bool CanPasteBy(const QString& how)
    {
        return how != u"middle" || QGuiApplication::clipboard()->supportsSelection();
    }

    // Pastes a text through the clipboard over the box's whole text, as Ctrl+V does.
    static void Paste(QLineEdit* edit, const QString& text)
    {
        SelectAll(edit);
        PasteBy(QStringLiteral("keys"), edit, text);
    }

    // Types a text over the box's whole text, key by key; an empty text empties the box.
    static void TypeOver(QLineEdit* edit, const QString& text)
    {
        SelectAll(edit);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }

    // Types each "box=text" entry over its box's whole text, in order. Texts are written for a
    // comma locale.
    void Type(const QStringList& entries, std::string_view sep) const
    {
        for (const QString& entry : entries)
            TypeOver(box(entry.section(u'=', 0, 0).toInt()),
                     QString::fromStdString(Localize(entry.section(u'=', 1).toStdString(), sep)));
    }

    // Likewise each "name=text" entry over the box of that name in a window of ours.
    void Type(const QWidget* window, const QStringList& entries) const
    {
        for (const QString& entry : entries)
            TypeOver(window->findChild<QLineEdit*>(entry.section(u'=', 0, 0)),
                     local(entry.section(u'=', 1)));
    }

    // Opens a box's context menu from the keyboard, as the Menu key does,
    // and returns it once it shows; null if it never does.
    static QMenu* OpenContextMenu(QLineEdit* edit)
    {
        const QPoint centre = edit->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, edit->mapToGlobal(centre));
        QApplication::sendEvent(edit, &menuKey);
        QMenu* menu = nullptr;
        const auto shown = [&menu] {
            return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
        };
        return QTest::qWaitFor(shown) ? menu : nullptr;
    }

    std::unique_ptr<Form1> form_;
};

// The tooltip on the screen, once one shows; null if none does.
inline QWidget* ShownToolTip()
{
    QWidget* tip = nullptr;
    const auto shown = [&tip] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        return tip != nullptr;
    };
    return QTest::qWaitFor(shown, 2000) ? tip : nullptr;
}

// The colour groups a window is drawn in: active, inactive and disabled.
inline constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                   QPalette::Disabled};

// WCAG's contrast ratio of two colours, from 1 to 21.
inline double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        const double channels[] = {c.redF(), c.greenF(), c.blueF()};
        for (int i = 0; i < 3; ++i) {
            const double v = channels[i];
            sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether a colour group's text stands out enough from its ground (4.5:1)
// to leave room for a readable grey between them; styles that grey every
// text of a disabled or an inactive window leave none.
inline bool RoomForGrey(const QPalette& palette, QPalette::ColorGroup group)
{
    return Contrast(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base))
           >= 4.5;
}

// How much of a figure drawn in pure magenta a widget shows: the sum, over
// its pixels, of how strongly each shows that ink. Greys, the theme's own
// colours and the reddened ground of an unused box add (next to) nothing.
inline double MagentaInk(QWidget* widget)
{
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            ink += std::max(0, std::min(qRed(p), qBlue(p)) - qGreen(p));
        }
    return ink;
}

// Empty when the box shows its whole figure, otherwise how much of it shows.
// The figure is drawn in magenta, once in the box as it is and once in the
// same box made four times as large, where nothing can be cut off or scrolled
// out of view; text drawn whole draws the same ink both times.
inline QString FigureCut(QLineEdit* box)
{
    const QPalette saved = box->palette();
    const QRect geometry = box->geometry();
    QPalette magenta = saved;
    for (QPalette::ColorGroup group : kGroups)
        magenta.setColor(group, QPalette::Text, QColor(255, 0, 255));
    box->setPalette(magenta);
    box->setCursorPosition(0);
    const double shown = MagentaInk(box);
    box->resize(geometry.size() * 4);
    const double whole = MagentaInk(box);
    box->setGeometry(geometry);
    box->setPalette(saved);
    if (whole > 0 && shown >= whole * 0.999)
        return {};
    return QStringLiteral("%1 shows %2 % of \"%3\"")
        .arg(box->objectName())
        .arg(whole > 0 ? 100 * shown / whole : 0, 0, 'f', 1)
        .arg(box->text());
}

// Empty when every caption of the window shows whole in its label and every
// box its whole figure; otherwise the first text that does not.
inline QString TextCut(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width())
            return QStringLiteral("%1 cuts its caption \"%2\"")
                .arg(label->objectName(), label->text());
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (const QString cut = FigureCut(box); !cut.isEmpty())
            return cut;
    return {};
}
