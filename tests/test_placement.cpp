#include "placement.h"

#include <QtTest>

// Where the windows of ours go beside the main window, for the screens users
// have, from the frames alone: the side a companion takes as it opens, and
// where every window then stands. The main window is never covered while the
// screen can hold it beside the widest companion.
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

// The windows as they are: the list as wide as its columns, the wheel window as designed, the
// main window 522 × 370 with its frame. A screen's room for windows, less a panel 40 px high.
const QSize kList(729, 420), kWheel(440, 460);
QRect Screen(int width, int height)
{
    return QRect(0, 0, width, height - 40);
}
QRect Main(int x, int y = 200)
{
    return QRect(x, y, 522, 370);
}
constexpr int kNone = -1, kLeft = int(Beside::Left), kRight = int(Beside::Right);

} // namespace

void TestPlacement::side_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("companion"); // with its frame
    QTest::addColumn<int>("taken");       // the side another companion stands on, or kNone
    QTest::addColumn<int>("side");
    QTest::newRow("room on the right")
        << Screen(1920, 1080) << Main(100) << kList << kNone << kRight;
    // 669 + 522 + 729 is 1920 exactly.
    QTest::newRow("just fits on the right")
        << Screen(1920, 1080) << Main(669) << kList << kNone << kRight;
    QTest::newRow("a pixel short on the right: the left")
        << Screen(1920, 1080) << Main(959) << kWheel << kNone << kLeft;
    QTest::newRow("near the right edge: the left")
        << Screen(1920, 1080) << Main(1300) << kList << kNone << kLeft;
    // 440 − 440 is the screen's edge exactly.
    QTest::newRow("just fits on the left")
        << Screen(1280, 720) << Main(440) << kWheel << kNone << kLeft;
    QTest::newRow("a pixel short on the left too: the right, the main window to move")
        << Screen(1280, 720) << Main(439) << kWheel << kNone << kRight;
    QTest::newRow("room on neither side: the right")
        << Screen(1366, 768) << Main(422) << kList << kNone << kRight;
    QTest::newRow("the right taken: the left")
        << Screen(1920, 1080) << Main(100) << kList << kRight << kLeft;
    QTest::newRow("the left taken: the right")
        << Screen(1920, 1080) << Main(1300) << kList << kLeft << kRight;
    // 958 + 522 + 440 is 1920 exactly; a frame 1 px about, as Wine reports one, is 2 px too wide.
    QTest::newRow("the wheel window just fits on the right")
        << Screen(1920, 1080) << Main(958) << kWheel << kNone << kRight;
    QTest::newRow("its frame counted: the left")
        << Screen(1920, 1080) << Main(958) << QSize(442, 462) << kNone << kLeft;
}

void TestPlacement::side()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QSize, companion);
    QFETCH(int, taken);
    QFETCH(int, side);
    const std::optional<Beside> other =
        taken == kNone ? std::nullopt : std::optional(Beside(taken));
    QCOMPARE(int(ChooseSide(main, companion, screen, other)), side);
}

void TestPlacement::arrange_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QSize>>("companions"); // with their frames
    QTest::addColumn<QList<int>>("sides");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QList<QPoint>>("companionsAt");
    const QList<QSize> one{kList}, three{kList, kWheel};
    QTest::newRow("1920, one with room: the main window stays")
        << Screen(1920, 1080) << Main(100) << one << QList<int>{kRight} << QPoint(100, 200)
        << QList<QPoint>{{622, 200}};
    QTest::newRow("1920, one on the left with room")
        << Screen(1920, 1080) << Main(1300) << one << QList<int>{kLeft} << QPoint(1300, 200)
        << QList<QPoint>{{571, 200}};
    QTest::newRow("1920, centred: the main window moves only as far as it must")
        << Screen(1920, 1080) << Main(699) << one << QList<int>{kRight} << QPoint(669, 200)
        << QList<QPoint>{{1191, 200}};
    QTest::newRow("1920, just fits on the right: nothing moves")
        << Screen(1920, 1080) << Main(669) << one << QList<int>{kRight} << QPoint(669, 200)
        << QList<QPoint>{{1191, 200}};
    QTest::newRow("1920, just fits on the left: nothing moves")
        << Screen(1920, 1080) << Main(729) << one << QList<int>{kLeft} << QPoint(729, 200)
        << QList<QPoint>{{0, 200}};
    QTest::newRow("1920, three with room: the main window stays")
        << Screen(1920, 1080) << Main(500) << three << QList<int>{kRight, kLeft} << QPoint(500, 200)
        << QList<QPoint>{{1022, 200}, {60, 200}};
    QTest::newRow("1920, three, centred: the row made whole")
        << Screen(1920, 1080) << Main(699) << three << QList<int>{kRight, kLeft} << QPoint(669, 200)
        << QList<QPoint>{{1191, 200}, {229, 200}};
    QTest::newRow("1920, the list widened on the left: the main window makes room")
        << Screen(1920, 1080) << Main(729) << QList<QSize>{QSize(753, 420), kWheel}
        << QList<int>{kLeft, kRight} << QPoint(753, 200) << QList<QPoint>{{0, 200}, {1275, 200}};
    QTest::newRow("1920, three, each frame as reported")
        << Screen(1920, 1080) << Main(500) << QList<QSize>{QSize(731, 422), QSize(446, 490)}
        << QList<int>{kRight, kLeft} << QPoint(500, 200) << QList<QPoint>{{1022, 200}, {54, 200}};
    QTest::newRow("three that just fit the screen: side by side, none moved past an edge")
        << Screen(1691, 900) << Main(600) << three << QList<int>{kRight, kLeft} << QPoint(440, 200)
        << QList<QPoint>{{962, 200}, {0, 200}};
    QTest::newRow("1366, three: the main window to the nearer edge, the two share the rest")
        << Screen(1366, 768) << Main(422) << three << QList<int>{kRight, kLeft} << QPoint(0, 200)
        << QList<QPoint>{{637, 200}, {522, 200}};
    QTest::newRow("1366, three, the main window nearer the right edge")
        << Screen(1366, 768) << Main(800) << three << QList<int>{kRight, kLeft} << QPoint(844, 200)
        << QList<QPoint>{{115, 200}, {0, 200}};
    QTest::newRow("1280, three: the main window whole at the edge")
        << Screen(1280, 720) << Main(379) << three << QList<int>{kRight, kLeft} << QPoint(0, 200)
        << QList<QPoint>{{551, 200}, {522, 200}};
    QTest::newRow("1280, one: the row fits once the main window moves")
        << Screen(1280, 720) << Main(379) << one << QList<int>{kRight} << QPoint(29, 200)
        << QList<QPoint>{{551, 200}};
    QTest::newRow("1280 × 720, low on the screen: the list kept within it")
        << Screen(1280, 720) << Main(379, 400) << one << QList<int>{kRight} << QPoint(29, 400)
        << QList<QPoint>{{551, 260}};
    QTest::newRow("1024, the wheel window alone: beside it")
        << Screen(1024, 768) << Main(251) << QList<QSize>{kWheel} << QList<int>{kRight}
        << QPoint(62, 200) << QList<QPoint>{{584, 200}};
    // 1024 − 522 leaves 502 px, less than the list's 729: it covers as little as it can.
    QTest::newRow("1024, the list alone: wider than the room beside the main window")
        << Screen(1024, 768) << Main(251) << one << QList<int>{kRight} << QPoint(0, 200)
        << QList<QPoint>{{295, 200}};
    QTest::newRow("1024, three: the wheel window beside it, the list over the wheel window")
        << Screen(1024, 768) << Main(251) << three << QList<int>{kRight, kLeft} << QPoint(0, 200)
        << QList<QPoint>{{295, 200}, {522, 200}};
    QTest::newRow("a second screen: within it")
        << QRect(1920, 0, 1280, 1000) << Main(2020, 100) << one << QList<int>{kRight}
        << QPoint(1949, 100) << QList<QPoint>{{2471, 100}};
}

void TestPlacement::arrange()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QList<QSize>, companions);
    QFETCH(QList<int>, sides);
    QFETCH(QPoint, mainAt);
    QFETCH(QList<QPoint>, companionsAt);
    QList<Companion> beside;
    for (qsizetype i = 0; i < companions.size(); ++i)
        beside << Companion{companions[i], Beside(sides[i])};
    const Arrangement placed = Arrange(main, beside, screen);
    QCOMPARE(placed.main, mainAt);
    QCOMPARE(placed.companions, companionsAt);
    // The main window whole across the screen (it is never moved up or down), and covered by none
    // where the screen can hold it beside the widest companion.
    const QRect mainFrame(placed.main, main.size());
    QVERIFY(mainFrame.left() >= screen.left() && mainFrame.right() <= screen.right());
    int widest = 0;
    for (qsizetype i = 0; i < companions.size(); ++i) {
        const QRect frame(placed.companions[i], companions[i]);
        QVERIFY2(screen.contains(frame), QTest::currentDataTag());
        widest = std::max(widest, companions[i].width());
    }
    if (main.width() + widest <= screen.width())
        for (qsizetype i = 0; i < companions.size(); ++i)
            QVERIFY2(!QRect(placed.companions[i], companions[i]).intersects(mainFrame),
                     QTest::currentDataTag());
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "test_placement.moc"
