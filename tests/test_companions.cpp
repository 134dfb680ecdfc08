#include "companionwindow.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QWindow>
#include <QtTest>

// The window of ours beside the main one, as a user opens, closes and types
// into it: opened once by either command from every window and every box's
// menu, on the tab the command asks for, made only when first asked for, fed
// whether it shows or not, its verdict at its top, and placed so that the
// main window is never covered where the screen has room for both side by
// side.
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
    void everyLineShows();
    void verdictAtTheTop_data();
    void verdictAtTheTop();
    void verdictReadable();
    void copiedWheelRowsAfterClosing();
    void onePassAnAction();

private:
    static QLineEdit* In(const QWidget* window, const char* name)
    {
        return window->findChild<QLineEdit*>(QLatin1String(name));
    }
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
        if (QTest::qWaitFor(whole, kWindowWaitMs))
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
    QTest::addColumn<QString>("tab"); // the tab it opens on
    QTest::addColumn<int>("box");     // whose menu opens it, 0 for its shortcut
    QTest::newRow("Zamienniki by Ctrl+R") << "Zamienniki" << 0;
    QTest::newRow("Zamienniki from an input box's menu") << "Zamienniki" << 4;
    QTest::newRow("Zamienniki from a result box's menu") << "Zamienniki" << 9;
    QTest::newRow("Felga i ET by Ctrl+J") << "Felga i ET" << 0;
    QTest::newRow("Felga i ET from an input box's menu") << "Felga i ET" << 4;
    QTest::newRow("Felga i ET from a result box's menu") << "Felga i ET" << 9;
}

// Every box's menu ends with both commands, the wheel's before Zamienniki, each with its
// shortcut; asked for again, the one window there is is raised, a non-modal dialog, on the tab
// asked for.
void TestCompanions::opensOnce()
{
    QFETCH(QString, tab);
    QFETCH(int, box);
    const bool alternatives = tab == u"Zamienniki";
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
            QCOMPARE(wheel->text(), QStringLiteral("Felga i ET…"));
            QCOMPARE(wheel->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
            QCOMPARE(list->text(), QStringLiteral("Zamienniki rozmiaru…"));
            QCOMPARE(list->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
            (alternatives ? list : wheel)->trigger();
            menu->close();
        }
        const QList<CompanionWindow*> made = form_->findChildren<CompanionWindow*>();
        QCOMPARE(made.size(), 1);
        QTRY_VERIFY(made[0]->isVisible());
        QCOMPARE(made[0]->windowTitle(), QStringLiteral("Ocena i szczegóły – Rolvant"));
        const auto* tabs = made[0]->findChild<QTabWidget*>();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), tab);
        QVERIFY(!made[0]->isModal());
        QCOMPARE(QAccessible::queryAccessibleInterface(made[0])->role(), QAccessible::Dialog);
    }
}

// Nothing of it is made until it is asked for, so that start-up pays nothing for it.
void TestCompanions::madeWhenFirstAskedFor()
{
    QVERIFY(form_->findChildren<QDialog*>().isEmpty());
    QVERIFY(OpenBy<CompanionWindow>(Qt::Key_J));
    QVERIFY(OpenBy<CompanionWindow>(Qt::Key_R));
    QCOMPARE(form_->findChildren<QDialog*>().size(), 1);
}

// Ctrl+J and Ctrl+R take nothing a standard action of Qt's own does, on any platform's bindings.
void TestCompanions::shortcutsAreNoStandardKeys()
{
    const QAction* wheel = Command(QStringLiteral("Felga i ET…"));
    const QAction* list = Command(QStringLiteral("Zamienniki rozmiaru…"));
    QVERIFY(wheel && list);
    for (int key = QKeySequence::HelpContents; key <= QKeySequence::Cancel; ++key)
        for (const QKeySequence& bound :
             QKeySequence::keyBindings(QKeySequence::StandardKey(key))) {
            QVERIFY2(bound != wheel->shortcut(), qPrintable(QString::number(key)));
            QVERIFY2(bound != list->shortcut(), qPrintable(QString::number(key)));
        }
}

// Ctrl+R in a wheel box shows the alternatives, Ctrl+J in the list brings the wheel's tab back,
// the companion's boxes' menus list both, and the tab widget's own keys move between the tabs.
void TestCompanions::everyWindowAnswersBoth()
{
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window, kWindowWaitMs));
    auto* tabs = window->findChild<QTabWidget*>();
    auto* width = window->findChild<QLineEdit*>(QStringLiteral("referenceWidth"));
    QTRY_COMPARE(window->focusWidget(), width);
    QMenu* menu = OpenContextMenu(width);
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries[entries.size() - 2], Command(QStringLiteral("Felga i ET…")));
    QCOMPARE(entries.constLast(), Command(QStringLiteral("Zamienniki rozmiaru…")));
    menu->close();
    QTest::keyClick(width, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Zamienniki"));
    auto* table = window->findChild<QTableView*>();
    QTRY_COMPARE(window->focusWidget(), table);
    QTest::keyClick(table, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Felga i ET"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Samochód"));
}

void TestCompanions::mainWindowNeverCovered_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("opened on the list") << Qt::Key_R;
    QTest::newRow("opened on the wheel") << Qt::Key_J;
}

// Opened on either tab, and then on the other, it stands whole on the screen and does not cover
// the main window where the screen has room for both; still so after typing in the main window.
void TestCompanions::mainWindowNeverCovered()
{
    QFETCH(Qt::Key, key);
    CompanionWindow* window = OpenBy<CompanionWindow>(key);
    QVERIFY(window);
    const auto check = [&] {
        QVERIFY(OnTheScreen({window}));
        if (RoomBeside(window))
            QVERIFY2(!Frame(window).intersects(Frame(form_.get())),
                     qPrintable(Where(form_.get(), {window})));
    };
    check();
    QVERIFY(OpenBy<CompanionWindow>(key == Qt::Key_R ? Qt::Key_J : Qt::Key_R));
    check();
    Type({"1=16", "3=205", "5=55"}, sep_);
    check();
}

// The companion, once it grows while it shows (the list does as its "Felga" column names a rim
// the reference's wheel leaves out), is placed again, so that it still stands clear of the main
// window and on the screen.
void TestCompanions::widenedIsPlacedAgain()
{
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(window);
    QVERIFY(OnTheScreen({window}));
    window->resize(window->width() + 40, window->height());
    QVERIFY(OnTheScreen({window}));
    if (RoomBeside(window))
        QVERIFY2(!Frame(window).intersects(Frame(form_.get())),
                 qPrintable(Where(form_.get(), {window})));
}

// Closed and opened again, by the other command, it returns to where it stood.
void TestCompanions::reopenedKeepsItsSide()
{
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(window);
    QVERIFY(OnTheScreen({window}));
    const QList<QPoint> before = Settled({window});
    Close(window);
    QVERIFY(OpenBy<CompanionWindow>(Qt::Key_J));
    QCOMPARE(Settled({window}), before);
}

// The companion grows as its lines wrap to more of them, as far as the screen lets it: on every
// tab no line is cut off, and on the screens users have no tab scrolls; the drawing keeps 180 px
// where the screen is 768 px or taller.
void TestCompanions::everyLineShows()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("225/45 R17 91W"));
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    Type(window,
         {"referenceWidth=6,5", "referenceOffset=50", "referencePattern=5x112",
          "referenceBore=57,1", "candidateWidth=8", "candidateOffset=45", "candidatePattern=5x112",
          "candidateBore=66,6", "referencePressure=2,3", "topSpeed=232", "axleLoad=1150"});
    QVERIFY(OnTheScreen({window}));
    // The screens users have, 1280 × 720 and larger; Wine's prefix display, 1024 × 768, is
    // narrower, and its lines may scroll there.
    const QRect screen = form_->screen()->availableGeometry();
    const bool roomy = screen.width() >= 1280 && screen.height() >= 720;
    // A line or two more, once the window fits what it shows, and it grows by as little again.
    const auto* wheelArea = window->findChild<QScrollArea*>(QStringLiteral("wheelArea"));
    window->ShowTab(CompanionWindow::Tab::Wheel);
    if (roomy)
        QTRY_VERIFY(!wheelArea->verticalScrollBar()->isVisible());
    const int before = window->height();
    Type(window, {"candidateSpacer=5"});
    if (roomy && screen.height() >= 1000) {
        QTRY_VERIFY2(!wheelArea->verticalScrollBar()->isVisible(),
                     qPrintable(QString::number(window->height())));
        QVERIFY(window->height() > before);
    }
    auto* tabs = window->findChild<QTabWidget*>();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        for (const QLabel* label : tabs->currentWidget()->findChildren<QLabel*>())
            if (label->wordWrap() && label->isVisible())
                QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()),
                             qPrintable(label->objectName()));
        if (roomy)
            for (const QScrollArea* area : window->findChildren<QScrollArea*>())
                QTRY_VERIFY2(!area->verticalScrollBar()->isVisible(),
                             qPrintable(area->objectName()));
    }
    const auto* verdict = window->findChild<QLabel*>(QStringLiteral("verdict"));
    QTRY_VERIFY(verdict->height() >= verdict->heightForWidth(verdict->width()));
    if (roomy && screen.height() >= 768)
        QTRY_VERIFY2(window->findChild<QWidget*>(QStringLiteral("drawing"))->height() >= 180,
                     qPrintable(QString::number(
                         window->findChild<QWidget*>(QStringLiteral("drawing"))->height())));
}

void TestCompanions::verdictAtTheTop_data()
{
    QTest::addColumn<QStringList>("typed");  // into the main window
    QTest::addColumn<QStringList>("wheels"); // into the companion
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("opening"); // the verdict's first line
    QTest::newRow("the start-up pair")
        << QStringList() << QStringList() << "Pasuje"
        << "Pasuje: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego używają "
           "tabele zamienników producentów opon.";
    QTest::newRow("within the rule of thumb only")
        << QStringList{"4=182"} << QStringList() << "Na granicy"
        << "Na granicy: poza tabelami zamienników";
    QTest::newRow("a bolt pattern that differs")
        << QStringList() << QStringList{"referencePattern=4x100", "candidatePattern=4x108"}
        << "Nie pasuje"
        << "Nie pasuje: rozstaw śrub 4×108, a samochód ma 4×100.";
}

// The pair's verdict at the companion's top, whatever tab shows, in the main verdict's words and
// with its state, current as either window is typed in.
void TestCompanions::verdictAtTheTop()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, wheels);
    QFETCH(QString, state);
    QFETCH(QString, opening);
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(window);
    Type(typed, sep_);
    Type(window, wheels);
    const auto* verdict = window->findChild<QLabel*>(QStringLiteral("verdict"));
    QVERIFY(verdict->isVisible());
    QVERIFY2(verdict->text().startsWith(opening.replace(u'#', QString::fromStdString(sep_))),
             qPrintable(verdict->text()));
    QCOMPARE(verdict->text(), box(9)->toolTip().section(u'\n', 0, verdict->text().count(u'\n')));
    QCOMPARE(window->VerdictState(), state);
}

// Each state's colour reads at 4.5:1 on the window's ground, under the style's palette and under
// a dark one switched to while it shows.
void TestCompanions::verdictReadable()
{
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    const auto* verdict = window->findChild<QLabel*>(QStringLiteral("verdict"));
    const auto readable = [&] {
        const QPalette p = verdict->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            if (Contrast(p.color(group, QPalette::WindowText), p.color(group, QPalette::Window))
                < 4.5)
                return false;
        return true;
    };
    QPalette dark;
    for (const QPalette::ColorGroup group : kGroups) {
        dark.setColor(group, QPalette::Window, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    }
    for (const QStringList& wheels :
         {QStringList{"candidatePattern=", "referencePattern="},
          QStringList{"referencePattern=4x100", "candidatePattern=4x108"}}) {
        Type(window, wheels);
        QVERIFY(readable());
        window->setPalette(dark);
        QVERIFY(readable());
        window->setPalette(QPalette());
    }
    Type(window, {"candidatePattern=", "referencePattern="});
    Type({"4=182"}, sep_);
    QCOMPARE(window->VerdictState(), QStringLiteral("Na granicy"));
    QVERIFY(readable());
    window->setPalette(dark);
    QVERIFY(readable());
}

// The companion's rows of "Kopiuj wszystkie wyniki" follow the main window after it is closed:
// the rims are the new size's.
void TestCompanions::copiedWheelRowsAfterClosing()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    Type(window, {"referenceWidth=7"});
    Close(window);
    Type({"3=175"}, sep_);
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(rows.contains(local("Felgi dopuszczalne\t5–6\tJ\t5–6,5\tJ")),
             qPrintable(rows.join(u'\n')));
    QVERIFY(rows.contains(QStringLiteral("Szerokość felgi\t7\tJ")));
    QVERIFY(rows.constFirst().contains(QStringLiteral("175/55 R16")));
}

// One user action runs the wheel's pass once: a pasted complete wheel, which fills six boxes in
// two windows, a taken-back paste, a keystroke in either window.
void TestCompanions::onePassAnAction()
{
    CompanionWindow* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    QSignalSpy passes(window, &CompanionWindow::worked);
    Paste(box(2), QStringLiteral("Koła 16 5x112 6,5J ET50 205/55 R16 91V"));
    QCOMPARE(In(window, "candidateWidth")->text(), local("6,5"));
    QCOMPARE(passes.count(), 1);
    QTest::keySequence(box(2), QKeySequence(QKeySequence::Undo));
    QCOMPARE(In(window, "candidateWidth")->text(), QString());
    QCOMPARE(passes.count(), 2);
    QTest::keyClicks(box(4), QStringLiteral("5"));
    QCOMPARE(passes.count(), 3);
    QTest::keyClicks(In(window, "referenceOffset"), QStringLiteral("4"));
    QCOMPARE(passes.count(), 4);
}

QTEST_MAIN(TestCompanions)
#include "test_companions.moc"
