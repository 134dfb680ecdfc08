#include "alternativeswindow.h"
#include "wheelwindow.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>
#include <QtTest>

// The windows of ours beside the main one, as a user opens, closes and
// types into them: each opened once by its command from every window and
// every box's menu, made only when first asked for, fed whether it shows or
// not, and placed so that the main window is never covered where the screen
// has room for it and the widest of them side by side.
class TestCompanions : public WindowTest
{
    Q_OBJECT

private slots:
    void opensOnce_data();
    void opensOnce();
    void madeWhenFirstAskedFor();
    void shortcutsAreNoStandardKeys();
    void everyWindowAnswersBoth();
    void mainWindowNeverCovered_data();
    void mainWindowNeverCovered();
    void widenedIsPlacedAgain();
    void reopenedKeepsItsSide();
    void aClosedOneTakesNoRoom();
    void wheelWindowShowsEveryLine();
    void copiedWheelRowsAfterClosing();

private:
    // The main window's command of these words: the one every window and menu uses.
    QAction* Command(const QString& text) const
    {
        for (QAction* action : form_->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // A window's frame as the platform reports it now; QWidget's may keep one it found before the
    // window manager framed the window.
    static QRect Frame(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

    // Each window's frame as it stands now, in words for a failure.
    static QString Where(const QWidget* main, const QList<const QWidget*>& others)
    {
        const auto frame = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QString where = QStringLiteral("main ") + frame(Frame(main));
        for (const QWidget* other : others)
            where += QStringLiteral(", %1 %2").arg(other->objectName(), frame(Frame(other)));
        return where + QStringLiteral(" on ") + frame(main->screen()->availableGeometry());
    }
    // Whether the main window and these windows of ours stand whole on the screen, once the window
    // manager has framed them and they are placed again with their frames, which a platform may
    // report a moment after they show (Wine does); says where they stand where they do not.
    bool OnTheScreen(const QList<const QWidget*>& ours) const
    {
        const QRect screen = form_->screen()->availableGeometry();
        const auto whole = [&] {
            for (const QWidget* window : ours)
                if (!screen.contains(Frame(window)))
                    return false;
            return screen.contains(Frame(form_.get()));
        };
        if (QTest::qWaitFor(whole, 5000))
            return true;
        qWarning("%s", qPrintable(Where(form_.get(), ours)));
        return false;
    }

    // The frames of the main window and these windows of ours once they no longer move: a
    // platform may report a frame a moment after a window shows, and the window is then placed
    // again with it.
    QList<QPoint> Settled(const QList<const QWidget*>& ours) const
    {
        const auto frames = [&] {
            QList<QPoint> at{Frame(form_.get()).topLeft()};
            for (const QWidget* window : ours)
                at << Frame(window).topLeft();
            return at;
        };
        QList<QPoint> last = frames();
        QElapsedTimer all, still;
        all.start();
        still.start();
        while (all.elapsed() < 5000 && still.elapsed() < 300) {
            QTest::qWait(50);
            if (const QList<QPoint> now = frames(); now != last) {
                last = now;
                still.restart();
            }
        }
        return last;
    }

    // Whether the screen has room for the main window and this window of ours side by side.
    bool RoomBeside(const QWidget* window) const
    {
        return Frame(form_.get()).width() + Frame(window).width()
               <= form_->screen()->availableGeometry().width();
    }
    static void Close(QDialog* window)
    {
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }
};

void TestCompanions::opensOnce_data()
{
    QTest::addColumn<QString>("window"); // its title's first word
    QTest::addColumn<int>("box");        // whose menu opens it, 0 for its shortcut
    QTest::newRow("Zamienniki by Ctrl+R") << "Zamienniki" << 0;
    QTest::newRow("Zamienniki from an input box's menu") << "Zamienniki" << 4;
    QTest::newRow("Zamienniki from a result box's menu") << "Zamienniki" << 9;
    QTest::newRow("Felga by Ctrl+J") << "Felga" << 0;
    QTest::newRow("Felga from an input box's menu") << "Felga" << 4;
    QTest::newRow("Felga from a result box's menu") << "Felga" << 9;
}

// Every box's menu ends with both commands, the wheel's before Zamienniki, each with its
// shortcut; asked for again, the one window there is is raised, a non-modal dialog.
void TestCompanions::opensOnce()
{
    QFETCH(QString, window);
    QFETCH(int, box);
    const bool alternatives = window == u"Zamienniki";
    for (int time = 0; time < 2; ++time) {
        if (box == 0) {
            QTest::keyClick(this->box(3), alternatives ? Qt::Key_R : Qt::Key_J,
                            Qt::ControlModifier);
        } else {
            QMenu* menu = OpenContextMenu(this->box(box));
            QVERIFY(menu);
            const QList<QAction*> entries = menu->actions();
            QAction* wheel = entries[entries.size() - 2];
            QAction* list = entries.constLast();
            QCOMPARE(wheel->text(), QStringLiteral("Felga, ET i ciśnienie…"));
            QCOMPARE(wheel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
            QCOMPARE(list->text(), QStringLiteral("Zamienniki rozmiaru…"));
            QCOMPARE(list->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
            (alternatives ? list : wheel)->trigger();
            menu->close();
        }
        QList<QDialog*> made;
        if (alternatives)
            for (QDialog* window : form_->findChildren<AlternativesWindow*>())
                made << window;
        else
            for (QDialog* window : form_->findChildren<WheelWindow*>())
                made << window;
        QCOMPARE(made.size(), 1);
        QTRY_VERIFY(made[0]->isVisible());
        QVERIFY(made[0]->windowTitle().startsWith(window));
        QVERIFY(!made[0]->isModal());
        QCOMPARE(QAccessible::queryAccessibleInterface(made[0])->role(), QAccessible::Dialog);
    }
}

// Nothing of either is made until it is asked for, so that start-up pays nothing for it.
void TestCompanions::madeWhenFirstAskedFor()
{
    QVERIFY(form_->findChildren<QDialog*>().isEmpty());
    QVERIFY(OpenBy<WheelWindow>(Qt::Key_J));
    QCOMPARE(form_->findChildren<WheelWindow*>().size(), 1);
    QVERIFY(form_->findChildren<AlternativesWindow*>().isEmpty());
    QVERIFY(OpenBy<AlternativesWindow>(Qt::Key_R));
    QCOMPARE(form_->findChildren<QDialog*>().size(), 2);
}

// Ctrl+J and Ctrl+R take nothing a standard action of Qt's own does, on any platform's bindings.
void TestCompanions::shortcutsAreNoStandardKeys()
{
    const QAction* wheel = Command(QStringLiteral("Felga, ET i ciśnienie…"));
    const QAction* list = Command(QStringLiteral("Zamienniki rozmiaru…"));
    QVERIFY(wheel && list);
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key)
        for (const QKeySequence& bound :
             QKeySequence::keyBindings(QKeySequence::StandardKey(key))) {
            QVERIFY2(bound != wheel->shortcut(), qPrintable(QString::number(key)));
            QVERIFY2(bound != list->shortcut(), qPrintable(QString::number(key)));
        }
}

// Ctrl+R in the wheel window opens the alternatives, Ctrl+J in the alternatives brings the
// wheel window back, and the wheel window's boxes' menus list both.
void TestCompanions::everyWindowAnswersBoth()
{
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    QVERIFY(QTest::qWaitForWindowActive(wheel));
    auto* width = wheel->findChild<QLineEdit*>(QStringLiteral("referenceWidth"));
    QMenu* menu = OpenContextMenu(width);
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries[entries.size() - 2], Command(QStringLiteral("Felga, ET i ciśnienie…")));
    QCOMPARE(entries.constLast(), Command(QStringLiteral("Zamienniki rozmiaru…")));
    menu->close();
    QTest::keyClick(width, Qt::Key_R, Qt::ControlModifier);
    AlternativesWindow* list = Shown<AlternativesWindow>();
    QVERIFY(list);
    Close(wheel);
    QVERIFY(QTest::qWaitForWindowActive(list));
    QTest::keyClick(list->findChild<QTableView*>(), Qt::Key_J, Qt::ControlModifier);
    QTRY_VERIFY(wheel->isVisible());
}

void TestCompanions::mainWindowNeverCovered_data()
{
    QTest::addColumn<bool>("listFirst");
    QTest::newRow("the list, then the wheel window") << true;
    QTest::newRow("the wheel window, then the list") << false;
}

// With both windows of ours open, in either order, each stands whole on the screen and neither
// covers the main window where the screen has room for it beside the wider; still so after typing
// in the main window.
void TestCompanions::mainWindowNeverCovered()
{
    QFETCH(bool, listFirst);
    QWidget* first = listFirst ? static_cast<QWidget*>(OpenBy<AlternativesWindow>(Qt::Key_R))
                               : OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(first);
    QWidget* second = listFirst ? static_cast<QWidget*>(OpenBy<WheelWindow>(Qt::Key_J))
                                : OpenBy<AlternativesWindow>(Qt::Key_R);
    QVERIFY(second);
    const auto check = [&] {
        QVERIFY(OnTheScreen({first, second}));
        const QString where = Where(form_.get(), {first, second});
        for (const QWidget* window : {first, second})
            if (RoomBeside(first) && RoomBeside(second))
                QVERIFY2(!Frame(window).intersects(Frame(form_.get())), qPrintable(where));
    };
    check();
    Type({"1=16", "3=205", "5=55"}, sep_);
    check();
}

// A window of ours that grows while it shows (the list does as its "Felga" column names a rim
// the reference's wheel leaves out) is placed again, so that it still stands clear of the main
// window and on the screen.
void TestCompanions::widenedIsPlacedAgain()
{
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    AlternativesWindow* list = OpenBy<AlternativesWindow>(Qt::Key_R);
    QVERIFY(list);
    list->resize(list->width() + 40, list->height());
    QVERIFY(OnTheScreen({wheel, list}));
    const QString where = Where(form_.get(), {wheel, list});
    if (RoomBeside(list) && RoomBeside(wheel))
        QVERIFY2(!Frame(list).intersects(Frame(form_.get())), qPrintable(where));
}

// A window of ours closed and opened again returns to the side it first took, and the one left
// open keeps its place.
void TestCompanions::reopenedKeepsItsSide()
{
    AlternativesWindow* list = OpenBy<AlternativesWindow>(Qt::Key_R);
    QVERIFY(list);
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    QVERIFY(OnTheScreen({list, wheel}));
    const QList<QPoint> before = Settled({list, wheel});
    Close(wheel);
    QVERIFY(OpenBy<WheelWindow>(Qt::Key_J));
    QCOMPARE(Settled({list, wheel}), before);
    Close(list);
    QVERIFY(OpenBy<AlternativesWindow>(Qt::Key_R));
    QCOMPARE(Settled({list, wheel}), before);
}

// A window of ours that is closed takes no room: the list raised alone moves the main window only
// as far as the two need, as if the wheel window had never been opened.
void TestCompanions::aClosedOneTakesNoRoom()
{
    const QPoint centred = Frame(form_.get()).topLeft();
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    AlternativesWindow* list = OpenBy<AlternativesWindow>(Qt::Key_R);
    QVERIFY(list);
    QVERIFY(OnTheScreen({wheel, list}));
    Close(wheel);
    form_->move(centred - (Frame(form_.get()).topLeft() - form_->pos()));
    QTRY_COMPARE(Frame(form_.get()).topLeft(), centred);
    QVERIFY(OpenBy<AlternativesWindow>(Qt::Key_R));
    QVERIFY(OnTheScreen({list}));
    if (!RoomBeside(list))
        return;
    const int at = Settled({list}).constFirst().x();
    // The list's side: the main window keeps clear of it, and moves no further than that.
    const QRect screen = form_->screen()->availableGeometry();
    const int mainWidth = Frame(form_.get()).width(), listWidth = Frame(list).width();
    const bool onLeft = Frame(list).center().x() < Frame(form_.get()).center().x();
    const int left = screen.left() + (onLeft ? listWidth : 0);
    const int right = screen.right() + 1 - mainWidth - (onLeft ? 0 : listWidth);
    QCOMPARE(at, std::clamp(centred.x(), left, right));
}

// The wheel window grows as its lines wrap to more of them, as far as the screen lets it, and
// scrolls beyond that: no line is ever cut off, and on a tall screen nothing needs scrolling.
void TestCompanions::wheelWindowShowsEveryLine()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("225/45 R17 91W"));
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    Type(wheel, {"referenceWidth=6,5", "referenceOffset=50", "candidateWidth=8",
                 "candidateOffset=45", "referencePressure=2,3", "topSpeed=232", "axleLoad=1150"});
    QVERIFY(OnTheScreen({wheel}));
    for (const QLabel* label : wheel->findChildren<QLabel*>())
        if (label->wordWrap())
            QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->objectName()));
    const auto* scrollArea = wheel->findChild<QScrollArea*>();
    if (form_->screen()->availableGeometry().height() >= 1000)
        QTRY_VERIFY(!scrollArea->verticalScrollBar()->isVisible());
}

// The wheel window's rows of "Kopiuj wszystkie wyniki" follow the main window after the wheel
// window is closed: the rims are the new size's.
void TestCompanions::copiedWheelRowsAfterClosing()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    WheelWindow* wheel = OpenBy<WheelWindow>(Qt::Key_J);
    QVERIFY(wheel);
    Type(wheel, {"referenceWidth=7"});
    Close(wheel);
    Type({"3=175"}, sep_);
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(rows.contains(local("Felgi dopuszczalne\t5–6\tJ\t5–6,5\tJ")),
             qPrintable(rows.join(u'\n')));
    QVERIFY(rows.contains(QStringLiteral("Szerokość felgi\t7\tJ")));
    QVERIFY(rows.constFirst().contains(QStringLiteral("175/55 R16")));
}

QTEST_MAIN(TestCompanions)
#include "test_companions.moc"
