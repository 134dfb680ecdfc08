#include "form1.h"
#include "testsupport.h"
#include "windowsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyleFactory>
#include <QtTest>

#include <cmath>
#include <memory>

// The window under every style Debian ships for Qt 6, at the screen scale the
// test runs with: every caption fits its label, every figure fits its box in
// width and height, and the picture meets its outline without a seam.
class TestStyles : public QObject
{
    Q_OBJECT

public:
    // The scale the program draws at, as its main sets it: fractional screen
    // scales are rounded to whole ones.
    static void initMain()
    {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
    }

private slots:
    void window_data();
    void window();

private:
    QFont fusionFont_; // the window's font under Fusion, the first row
};

void TestStyles::window_data()
{
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows", "WindowsVista", "Adwaita", "Adwaita-Dark"})
        QTest::newRow(style) << QString::fromLatin1(style);
}

void TestStyles::window()
{
    QFETCH(QString, style);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP(qPrintable(style + " is not installed (Debian: adwaita-qt6)"));
    QApplication::setStyle(style);
    auto form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), kWindowWaitMs));

    // No style's padding makes the figures smaller than the captions need.
    if (style == "Fusion")
        fusionFont_ = form->font();
    else
        QCOMPARE(form->font(), fusionFont_);

    const QString cut = TextCut(form.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));

    // The longest tooltip, the speed difference's, reached from the keyboard:
    // its text stands out from its ground and fits the window's width.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get(), kWindowWaitMs));
    auto* difference = form->findChild<QLineEdit*>(QStringLiteral("Text9"));
    difference->setFocus();
    QTest::keyClick(difference, Qt::Key_Tab);
    QWidget* tip = ShownToolTip();
    QVERIFY(tip);
    const QColor tipText = tip->palette().color(QPalette::ToolTipText);
    const QColor tipGround = tip->palette().color(QPalette::ToolTipBase);
    QVERIFY2(Contrast(tipText, tipGround) >= 4.5,
             qPrintable(QStringLiteral("tooltip %1 on %2: %3:1")
                            .arg(tipText.name(), tipGround.name())
                            .arg(Contrast(tipText, tipGround), 0, 'f', 2)));
    QVERIFY2(tip->width() <= form->width(),
             qPrintable(QStringLiteral("tooltip %1 px wide").arg(tip->width())));
    QTest::keyClick(form->focusWidget(), Qt::Key_Escape);

    // The picture fills its box up to the outline on the left, top and bottom,
    // in device pixels: no line of the window's ground shows between them.
    const QImage shot = form->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    const QRgb ground = form->palette().color(QPalette::Window).rgb();
    const QRgb ink = form->palette().color(QPalette::WindowText).rgb();
    const auto device = [scale](int logical) { return int(std::floor(logical * scale)); };
    for (int y = device(40); y < device(240); y += 7) {
        // Going right from the outline's left line into the picture.
        int x = device(344);
        while (shot.pixel(x, y) == ink)
            ++x;
        QVERIFY2(shot.pixel(x, y) != ground,
                 qPrintable(QStringLiteral("seam at %1,%2").arg(x).arg(y)));
    }
    for (int x = device(360); x < device(500); x += 7) {
        int top = device(8), bottom = device(266) + int(std::ceil(scale)) - 1;
        while (shot.pixel(x, top) == ink)
            ++top;
        while (shot.pixel(x, bottom) == ink)
            --bottom;
        QVERIFY2(shot.pixel(x, top) != ground && shot.pixel(x, bottom) != ground,
                 qPrintable(QStringLiteral("seam at column %1").arg(x)));
    }

    // A stale result stays readable, at 3:1 against its ground, and apart from
    // a current result, in an active, an inactive and a disabled window,
    // wherever the style leaves room for a grey; where it greys every text
    // itself, a stale result is in that grey.
    form->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("11"));
    const QLineEdit* stale = form->findChild<QLineEdit*>(QStringLiteral("Text7"));
    const QLineEdit* current = form->findChild<QLineEdit*>(QStringLiteral("Text8"));
    for (QPalette::ColorGroup group : kGroups) {
        const QColor grey = stale->palette().color(group, QPalette::Text);
        const QColor ground = stale->palette().color(group, QPalette::Base);
        const QColor text = current->palette().color(group, QPalette::Text);
        if (!RoomForGrey(current->palette(), group)) {
            QCOMPARE(grey, text);
            continue;
        }
        QVERIFY2(Contrast(grey, ground) >= 3.0,
                 qPrintable(QStringLiteral("group %1: stale %2 on %3: %4:1")
                                .arg(group)
                                .arg(grey.name(), ground.name())
                                .arg(Contrast(grey, ground), 0, 'f', 2)));
        QVERIFY2(Contrast(grey, text) >= 1.5,
                 qPrintable(QStringLiteral("group %1: stale %2 beside current %3: %4:1")
                                .arg(group)
                                .arg(grey.name(), text.name())
                                .arg(Contrast(grey, text), 0, 'f', 2)));
    }
}

QTEST_MAIN(TestStyles)
#include "test_styles.moc"
