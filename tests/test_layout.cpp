#include "testsupport.h"
#include "windowsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The window as laid out: where each control sits, what it says, how focus
// moves, what the frame allows, and what the window paints.
class TestLayout : public WindowTest
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void tabChain();
    void frame();
    void centredOnlyAtStart();
    void enterPressesOnlyTheFocusedButton_data();
    void enterPressesOnlyTheFocusedButton();
    void shapesAndPicture();
    void textsFitWhateverTheDesktopFont_data();
    void textsFitWhateverTheDesktopFont();
};

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align"); // horizontal alignment

    const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    const auto row = [](const char* name, const char* kind, QRect twips, const char* text,
                        int align) {
        QTest::newRow(name) << QString(kind) << twips << QString::fromUtf8(text) << align;
    };
    row("Label1", "label", {960, 360, 1455, 255}, "Wzorcowa opona", R);
    row("Label2", "label", {2640, 360, 1575, 255}, "Tarkon", R);
    row("Label3", "label", {480, 720, 1455, 255}, "Rozmiar felgi", R);
    row("Text1", "box", {2040, 720, 375, 285}, "13", L);
    row("Text2", "box", {3840, 720, 375, 285}, "13", L);
    row("Label4", "label", {480, 1080, 1455, 255}, "Szerokość opony", R);
    row("Text3", "box", {2040, 1080, 615, 285}, "165", L);
    row("Text4", "box", {3840, 1080, 615, 285}, "185", L);
    row("Label5", "label", {480, 1440, 1455, 255}, "Profil opony", R);
    row("Text5", "box", {2040, 1440, 375, 285}, "70", L);
    row("Text6", "box", {3840, 1440, 375, 285}, "60", L);
    row("Label6", "label", {480, 2280, 1455, 255}, "Średnica koła", R);
    row("Text7", "locked box", {2040, 2280, 615, 285}, nullptr, L);
    row("Label10", "label", {2760, 2280, 375, 255}, "mm", L);
    row("Text8", "locked box", {3840, 2280, 615, 285}, nullptr, L);
    row("Label11", "label", {4560, 2280, 375, 255}, "mm", L);
    row("Label7", "label", {360, 2640, 1695, 255}, "Różnica średnicy koła", L);
    row("Text9", "locked box", {2880, 2640, 735, 285}, nullptr, L);
    row("Label12", "label", {3720, 2640, 375, 255}, "mm", L);
    row("Label8", "label", {360, 3480, 1815, 255}, "Różnica w prędkości (%)", R);
    row("Text10", "locked box", {2280, 3480, 735, 285}, nullptr, L);
    row("Label13", "label", {3120, 3480, 375, 255}, "%", L);
    row("Label9", "label", {360, 3840, 1815, 255}, "50 km/h", C);
    row("Text11", "locked box", {2280, 3840, 735, 285}, nullptr, L);
    row("Label16", "label", {3120, 3840, 495, 255}, "km/h", L);
    row("Label14", "label", {360, 4200, 1815, 255}, "100km/h", C);
    row("Text12", "locked box", {2280, 4200, 735, 285}, nullptr, L);
    row("Label17", "label", {3120, 4200, 495, 255}, "km/h", L);
    row("Label15", "label", {360, 4560, 1815, 255}, "150km/h", C);
    row("Text13", "locked box", {2280, 4560, 735, 285}, nullptr, L);
    row("Label18", "label", {3120, 4560, 495, 255}, "km/h", L);
    row("Picture1", "picture", {5175, 135, 2535, 3855}, "", L);
    row("Command1", "button", {5775, 4395, 1335, 375}, "Zamknij", L);
}

void TestLayout::controls()
{
    QFETCH(QString, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(int, align);

    auto* widget = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), form_.get());
    // 15 twips to a pixel at 96 dpi.
    QCOMPARE(widget->geometry(),
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));

    if (kind == "label" || kind == "picture") {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
        QVERIFY(!label->wordWrap());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // Every caption is shown whole in the window's font.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->width());
        QVERIFY(!label->testAttribute(Qt::WA_SetFont));
    } else if (kind == "button") {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
    } else {
        auto* box = qobject_cast<QLineEdit*>(widget);
        QVERIFY(box);
        QCOMPARE(box->isReadOnly(), kind == "locked box");
        if (!text.isNull())
            QCOMPARE(box->text(), text);
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), align);
        QVERIFY(box->hasFrame());
        QVERIFY(!box->testAttribute(Qt::WA_SetFont));
    }
}

void TestLayout::tabChain()
{
    // Focus lands in the first box once the window system has activated the
    // window, which some (Wine among them) do a while after it is exposed.
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kWindowWaitMs));
    QStringList chain;
    QWidget* w = form_->findChild<QWidget*>(QStringLiteral("Text1"));
    QCOMPARE(QApplication::focusWidget(), w);
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form_->findChild<QWidget*>(QStringLiteral("Text1")));
    chain.removeAll(QString()); // the window itself
    QCOMPARE(chain,
             QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                          "Text9", "Text10", "Text11", "Text12", "Text13", "Command1"}));

    // Tab walks the same way as a user presses it.
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), chain[i]);
    }
}

void TestLayout::frame()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Rolvant v1.0"));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(!(flags & absent));
    QCOMPARE(form_->size(), QSize(522, 344));
    QCOMPARE(form_->minimumSize(), QSize(522, 344));
    QCOMPARE(form_->maximumSize(), QSize(522, 344));
#ifdef Q_OS_WIN
    // On Windows the frame is a thin, single border that cannot be dragged
    // to resize, as Windows itself reports the window's style.
    const LONG_PTR style = GetWindowLongPtrW(reinterpret_cast<HWND>(form_->winId()), GWL_STYLE);
    QVERIFY2(!(style & WS_THICKFRAME), qPrintable(QString::number(style, 16)));
    QVERIFY(style & WS_BORDER);
    QVERIFY(!(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)));
#endif
    // The whole frame is centred, title bar included, once the window system
    // has framed and activated the window (without a frame, the client area).
    const QPoint screenCentre = form_->screen()->availableGeometry().center();
    QTRY_VERIFY((form_->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
}

// Asks for the window to be activated, again each second, for up to ten
// seconds: a window manager may pass over a request that comes while it is
// still busy with the window before (seen under Wine).
static bool BecomesActive(QWidget* window)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        window->activateWindow();
        if (QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000))
            return true;
    }
    return false;
}

void TestLayout::centredOnlyAtStart()
{
    const QPoint screenCentre = form_->screen()->availableGeometry().center();
    QTRY_VERIFY((form_->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    // Moved by the user, the window stays where it was put when another window
    // has been in front and it is brought back.
    const QPoint moved = form_->pos() + QPoint(-40, 30);
    form_->move(moved);
    QWidget other;
    other.show();
    QVERIFY(BecomesActive(&other));
    QVERIFY(BecomesActive(form_.get()));
    QCOMPARE(form_->pos(), moved);
}

void TestLayout::enterPressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("Return in a box") << "Text1" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in a box") << "Text1" << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape in a box") << "Text1" << int(Qt::Key_Escape) << false;
    QTest::newRow("Return in a result") << "Text9" << int(Qt::Key_Return) << false;
    QTest::newRow("Return on Zamknij") << "Command1" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Zamknij") << "Command1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on Zamknij") << "Command1" << int(Qt::Key_Space) << true;
    QTest::newRow("Escape on Zamknij") << "Command1" << int(Qt::Key_Escape) << false;
}

void TestLayout::enterPressesOnlyTheFocusedButton()
{
    // Zamknij is no default button: Enter anywhere else does nothing, while on
    // the focused button it presses it, as Space does.
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(!button->isDefault());
    QSignalSpy clicks(button, &QPushButton::clicked);
    QWidget* widget = form_->findChild<QWidget*>(focused);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(clicks.count(), pressed ? 1 : 0);
}

void TestLayout::shapesAndPicture()
{
    const QImage shot = form_->grab().toImage();
    const QRgb ink = form_->palette().color(QPalette::WindowText).rgb();
    const QRgb ground = form_->palette().color(QPalette::Window).rgb();

    // Each outline is one pixel wide, at the design's rectangle in pixels.
    const QRect shapes[] = {
        {8, 8, 329, 121}, {8, 136, 329, 73}, {8, 216, 329, 121}, {344, 8, 172, 259}};
    for (const QRect& r : shapes) {
        for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                               QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y())})
            QCOMPARE(shot.pixel(p), ink);
        // Transparent inside, just beside the line.
        if (r.left() != 344)
            QCOMPARE(shot.pixel(r.left() + 1, r.top() + 1), ground);
    }

    // The picture is drawn 1:1 from the box's corner and cut at its edges.
    const QImage tyre(QStringLiteral(":/tyre.png"));
    QCOMPARE(tyre.size(), QSize(180, 279));
    QVERIFY(!tyre.hasAlphaChannel()); // flattened on its ground
    for (const QPoint p : {QPoint(0, 0), QPoint(84, 128), QPoint(168, 256), QPoint(20, 240)})
        QCOMPARE(shot.pixel(QPoint(345, 9) + p), tyre.pixel(p));
    QCOMPARE(shot.pixel(514, 100), ground); // right of the clipped picture
    QCOMPARE(shot.pixel(400, 266), ink);    // the outline below it, not the picture
}

void TestLayout::textsFitWhateverTheDesktopFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("whileRunning"); // chosen with the window open
    // The desktop's face in another size, or another face.
    const auto font = [](const char* family, int pointSize, int pixelSize = -1) {
        QFont f = QApplication::font();
        if (family)
            f.setFamilies({QString::fromLatin1(family)});
        if (pixelSize > 0)
            f.setPixelSize(pixelSize);
        else
            f.setPointSize(pointSize);
        return f;
    };
    QTest::newRow("large, in points") << font(nullptr, 14) << false;
    QTest::newRow("large, in pixels") << font(nullptr, -1, 22) << false;
    QTest::newRow("small enough already") << font(nullptr, 7) << false;
    QTest::newRow("small, chosen while running") << font(nullptr, 6) << true;
    // A narrow face fits the captions' width at a size whose lines outgrow the
    // boxes (the ultra-condensed one, which Qt squeezes further, does); the
    // other faces are wide or tall for their size.
    QTest::newRow("condensed, large") << font("DejaVu Sans Condensed", 14) << false;
    QFont ultraCondensed = font("DejaVu Sans Condensed", 14);
    ultraCondensed.setStretch(QFont::UltraCondensed);
    QTest::newRow("ultra-condensed, large") << ultraCondensed << false;
    QTest::newRow("serif") << font("DejaVu Serif", 12) << false;
    QTest::newRow("monospace") << font("DejaVu Sans Mono", 11) << false;
    QTest::newRow("metric-compatible with Arial") << font("Liberation Sans", 12) << false;
}

void TestLayout::textsFitWhateverTheDesktopFont()
{
    QFETCH(QFont, font);
    QFETCH(bool, whileRunning);
    const QFont desktopFont = QApplication::font();
    if (font.family() != desktopFont.family())
        QVERIFY2(QFontInfo(font).family() == font.family(),
                 qPrintable(font.family() + " is not installed"));
    const auto restore = qScopeGuard([&desktopFont] { QApplication::setFont(desktopFont); });
    if (!whileRunning)
        QApplication::setFont(font);
    Form1 form;
    if (whileRunning)
        QApplication::setFont(font);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, kWindowWaitMs));

    const QString cut = TextCut(&form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The desktop's face, shrunk only as far as needed, in the unit the desktop used.
    QCOMPARE(form.font().family(), font.family());
    QCOMPARE(form.font().stretch(), font.stretch());
    if (font.pointSize() > 0) {
        QVERIFY(form.font().pointSizeF() <= font.pointSize());
        QVERIFY(form.font().pointSizeF() > qMin(qreal(font.pointSize()), 6.0) - 0.01);
    } else {
        QVERIFY(form.font().pixelSize() > 8);
        QVERIFY(form.font().pixelSize() < font.pixelSize());
    }
    if (font.pointSize() > 0 && font.pointSize() <= 7)
        QCOMPARE(form.font().pointSizeF(), qreal(font.pointSize()));
    // A font chosen with the window open gives the window it would start with.
    if (whileRunning)
        QCOMPARE(form.font(), Form1().font());
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
