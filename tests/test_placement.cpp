#include "placement.h"

#include <QtTest>

// Where the window of ours goes beside the main window, for the screens users
// have, from the frames alone: the side it takes as it opens, and where both
// windows then stand. The main window is never covered while the screen can
// hold it beside the companion.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void side_data();
    void side();
    void arrange_data();
    void arrange();
};

namespace {

// The windows as they may be: the companion as wide as the list's columns, or narrower; the main
// window 522 × 370 with its frame. A screen's room for windows, less a panel 40 px high.
const QSize kWide(729, 420), kNarrow(440, 460);
QRect Screen(int width, int height)
{
    return QRect(0, 0, width, height - 40);
}
QRect Main(int x, int y = 200)
{
    return QRect(x, y, 522, 370);
}
constexpr int kLeft = int(Beside::Left), kRight = int(Beside::Right);

} // namespace

void TestPlacement::side_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("companion"); // with its frame
    QTest::addColumn<int>("side");
    QTest::newRow("room on the right") << Screen(1920, 1080) << Main(100) << kWide << kRight;
    // 669 + 522 + 729 is 1920 exactly.
    QTest::newRow("just fits on the right") << Screen(1920, 1080) << Main(669) << kWide << kRight;
    QTest::newRow("a pixel short on the right: the left")
        << Screen(1920, 1080) << Main(959) << kNarrow << kLeft;
    QTest::newRow("near the right edge: the left")
        << Screen(1920, 1080) << Main(1300) << kWide << kLeft;
    // 440 − 440 is the screen's edge exactly.
    QTest::newRow("just fits on the left") << Screen(1280, 720) << Main(440) << kNarrow << kLeft;
    QTest::newRow("a pixel short on the left too: the right, the main window to move")
        << Screen(1280, 720) << Main(439) << kNarrow << kRight;
    QTest::newRow("room on neither side: the right")
        << Screen(1366, 768) << Main(422) << kWide << kRight;
    // 958 + 522 + 440 is 1920 exactly; a frame 1 px about, as Wine reports one, is 2 px too wide.
    QTest::newRow("the narrow one just fits on the right")
        << Screen(1920, 1080) << Main(958) << kNarrow << kRight;
    QTest::newRow("its frame counted: the left")
        << Screen(1920, 1080) << Main(958) << QSize(442, 462) << kLeft;
}

void TestPlacement::side()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, companion);
    QFETCH(int, side);
    QCOMPARE(int(ChooseSide(main, companion, screen)), side);
}

void TestPlacement::arrange_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("companion"); // with its frame
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("companionAt");
    QTest::newRow("1920, room: the main window stays")
        << Screen(1920, 1080) << Main(100) << kWide << kRight << QPoint(100, 200)
        << QPoint(622, 200);
    QTest::newRow("1920, on the left with room") << Screen(1920, 1080) << Main(1300) << kWide
                                                 << kLeft << QPoint(1300, 200) << QPoint(571, 200);
    QTest::newRow("1920, centred: the main window moves only as far as it must")
        << Screen(1920, 1080) << Main(699) << kWide << kRight << QPoint(669, 200)
        << QPoint(1191, 200);
    QTest::newRow("1920, just fits on the right: nothing moves")
        << Screen(1920, 1080) << Main(669) << kWide << kRight << QPoint(669, 200)
        << QPoint(1191, 200);
    QTest::newRow("1920, just fits on the left: nothing moves")
        << Screen(1920, 1080) << Main(729) << kWide << kLeft << QPoint(729, 200) << QPoint(0, 200);
    QTest::newRow("1920, widened on the left: the main window makes room")
        << Screen(1920, 1080) << Main(729) << QSize(753, 420) << kLeft << QPoint(753, 200)
        << QPoint(0, 200);
    QTest::newRow("1920, its frame as reported")
        << Screen(1920, 1080) << Main(500) << QSize(446, 490) << kLeft << QPoint(500, 200)
        << QPoint(54, 200);
    QTest::newRow("both just fit the screen: side by side, none moved past an edge")
        << Screen(1251, 900) << Main(600) << kWide << kRight << QPoint(0, 200) << QPoint(522, 200);
    QTest::newRow("1366, on the right: the main window moves as far as it must")
        << Screen(1366, 768) << Main(422) << kWide << kRight << QPoint(115, 200)
        << QPoint(637, 200);
    QTest::newRow("1366, on the left, the main window near the right edge")
        << Screen(1366, 768) << Main(800) << kWide << kLeft << QPoint(800, 200) << QPoint(71, 200);
    QTest::newRow("1280: the row fits once the main window moves")
        << Screen(1280, 720) << Main(379) << kWide << kRight << QPoint(29, 200) << QPoint(551, 200);
    QTest::newRow("1280 × 720, low on the screen: the companion kept within it")
        << Screen(1280, 720) << Main(379, 400) << kWide << kRight << QPoint(29, 400)
        << QPoint(551, 260);
    QTest::newRow("1024, the narrow one: beside it")
        << Screen(1024, 768) << Main(251) << kNarrow << kRight << QPoint(62, 200)
        << QPoint(584, 200);
    // 1024 − 522 leaves 502 px, less than 729: it covers as little as it can.
    QTest::newRow("1024, wider than the room beside the main window")
        << Screen(1024, 768) << Main(251) << kWide << kRight << QPoint(0, 200) << QPoint(295, 200);
    QTest::newRow("1024, wider than the room, on the left: the main window to the right edge")
        << Screen(1024, 768) << Main(400) << kWide << kLeft << QPoint(502, 200) << QPoint(0, 200);
    QTest::newRow("a second screen: within it")
        << QRect(1920, 0, 1280, 1000) << Main(2020, 100) << kWide << kRight << QPoint(1949, 100)
        << QPoint(2471, 100);
}

void TestPlacement::arrange()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, companion);
    QFETCH(int, side);
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, companionAt);
    const Arrangement placed = Arrange(main, {companion, Beside(side)}, screen);
    QCOMPARE(placed.main, mainAt);
    QCOMPARE(placed.companion, companionAt);
    // The main window whole across the screen (it is never moved up or down), the companion whole
    // on it, and the main window covered by it nowhere where the screen can hold them side by side.
    const QRect mainFrame(placed.main, main.size());
    const QRect frame(placed.companion, companion);
    QVERIFY(mainFrame.left() >= screen.left() && mainFrame.right() <= screen.right());
    QVERIFY2(screen.contains(frame), QTest::currentDataTag());
    if (main.width() + companion.width() <= screen.width())
        QVERIFY2(!frame.intersects(mainFrame), QTest::currentDataTag());
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_placement.moc"
