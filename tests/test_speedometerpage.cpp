#include "companionwindow.h"
#include "resultbox.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

// The speedometer's tab of the companion, opened from the real main window and typed into as a
// user types: 205/55 R16 for the reference, 225/45 R17 for the candidate unless a test types
// others.
class TestSpeedometerPage : public WindowTest
{
    Q_OBJECT

private slots:
    void madeWhenFirstShown();
    void theWorseFirst_data();
    void theWorseFirst();
    void readingsAtEachSpeed();
    void tread_data();
    void tread();
    void badInput_data();
    void badInput();
    void bothAxles();
    void chart();
    void copiedRows();
    void screenReader();

private:
    // The companion on the speedometer's tab, the pair typed into the main window first.
    CompanionWindow* Open(const QStringList& typed = {"1=16", "3=205", "5=55", "2=17", "4=225",
                                                      "6=45"})
    {
        Type(typed, sep_);
        auto* window = OpenBy<CompanionWindow>(Qt::Key_J);
        if (window)
            window->ShowTab(CompanionWindow::Tab::Speedometer);
        return window;
    }
    static InputBox* In(const CompanionWindow* window, const char* name)
    {
        return window->findChild<InputBox*>(QLatin1String(name));
    }
    static QString Lines(const CompanionWindow* window, const char* name = "speedometerLines")
    {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    QString Local(QString text) const { return text.replace(u'#', QString::fromStdString(sep_)); }
};

// Making the window, as a pasted complete wheel does, costs nothing for the tab: it is made when
// the window first shows, and takes the focus in its first box when it is chosen.
void TestSpeedometerPage::madeWhenFirstShown()
{
    Paste(box(2), QStringLiteral("Koła 13 4x100 5,5J ET35 185/60 R13 80T"));
    QCOMPARE(box(4)->text(), QStringLiteral("185"));
    const auto companions = QApplication::topLevelWidgets();
    CompanionWindow* made = nullptr;
    for (QWidget* w : companions)
        if (auto* c = qobject_cast<CompanionWindow*>(w))
            made = c;
    QVERIFY(made && !made->isVisible());
    QVERIFY(!made->Speedometer());
    auto* window = OpenBy<CompanionWindow>(Qt::Key_J);
    QVERIFY(window);
    window->findChild<QTabWidget*>()->setCurrentWidget(
        window->findChild<QScrollArea*>(QStringLiteral("speedometerArea")));
    QVERIFY(window->Speedometer());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), In(window, "referenceTread"),
                              kWindowWaitMs);
    // Ctrl+Tab from the car's lines, as from any box of the tab before it, shows it too.
    window->ShowTab(CompanionWindow::Tab::Car);
    QLabel* carLines = window->findChild<QLabel*>(QStringLiteral("pressureLine"));
    carLines->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->findChild<QTabWidget*>()->currentWidget()->objectName(),
             QStringLiteral("speedometerArea"));
}

void TestSpeedometerPage::theWorseFirst_data()
{
    QTest::addColumn<QStringList>("typed"); // into the main window
    QTest::addColumn<QStringList>("boxes"); // into the tab
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QStringList larger = {"1=16", "3=205", "5=55", "2=17", "4=225", "6=45"};
    const QStringList same = {"1=16", "3=205", "5=55", "2=16", "4=205", "6=55"};
    const auto inside = [](const QString& name) {
        return "W granicach regulaminu EKG ONZ nr 39: z oponą " + name
               + " prędkościomierz pokaże od prędkości rzeczywistej do 10 % + 4 km/h ponad nią.";
    };
    QTest::newRow("a larger candidate new under-reads: said first")
        << larger << QStringList{"referenceTread=5"}
        << "Poza regulaminem EKG ONZ nr 39: z oponą 225/45 R17 nową (8 mm) prędkościomierz "
           "pokaże mniej niż prędkość rzeczywista przy 40, 80, 120, 50, 100, 150 km/h, czego "
           "regulamin zabrania."
        << inside("225/45 R17 zużytą do 1#6 mm");
    QTest::newRow("a speedometer 4 % fast by GPS: both inside")
        << larger << QStringList{"referenceTread=5", "gpsReading=104"}
        << inside("225/45 R17 nową (8 mm)") << inside("225/45 R17 zużytą do 1#6 mm");
    QTest::newRow("12 % fast by GPS: worn, it over-reads, said first")
        << same << QStringList{"gpsReading=112"}
        << "Poza regulaminem EKG ONZ nr 39: z oponą 205/55 R16 zużytą do 1#6 mm prędkościomierz "
           "pokaże o więcej niż 10 % + 4 km/h ponad prędkość rzeczywistą przy 120, 100, 150 "
           "km/h."
        << inside("205/55 R16 nową (8 mm)");
}

// The tab's first line opens with the worse of the candidate new and worn.
void TestSpeedometerPage::theWorseFirst()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QString, first);
    QFETCH(QString, second);
    CompanionWindow* window = Open(typed);
    QVERIFY(window);
    Type(window, boxes);
    const QStringList lines = Lines(window).split(u'\n');
    QCOMPARE(lines.value(0), Local(first));
    QCOMPARE(lines.value(1), Local(second));
}

// The figures at R39's test speeds and the main window's, to two decimals, each outside the band
// saying which side; they follow the main window as it is typed.
void TestSpeedometerPage::readingsAtEachSpeed()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referenceTread=5"});
    QStringList readings = Lines(window, "readings").split(u'\n');
    QCOMPARE(readings.size(), 6);
    QCOMPARE(readings[4], Local("Przy 100 km/h rzeczywistych prędkościomierz pokaże: wzorcowa "
                                "100#00, nowa 98#68 (mniej niż rzeczywista), zużyta 100#71 km/h"));
    Type({"2=15", "4=195", "6=55"}, sep_);
    Type(window, {"referenceTread=", "gpsReading=110"});
    readings = Lines(window, "readings").split(u'\n');
    QCOMPARE(readings[1], Local("Przy 80 km/h rzeczywistych prędkościomierz pokaże: wzorcowa "
                                "88#00, nowa 93#38 (ponad 10 % + 4 km/h), zużyta 95#43 (ponad "
                                "10 % + 4 km/h) km/h"));
    QVERIFY(Lines(window).contains(QStringLiteral("Według GPS prędkościomierz na wzorcowej oponie "
                                                  "pokazuje 110 km/h przy 100 km/h.")));
}

void TestSpeedometerPage::tread_data()
{
    QTest::addColumn<QString>("reference"); // pasted into the main window's reference rim
    QTest::addColumn<QString>("tread");
    QTest::addColumn<QString>("line"); // "" for none on the tread
    QTest::newRow("below the legal depth")
        << "205/55 R16 91V"
        << "1,5"
        << "Bieżnik wzorcowej opony 205/55 R16: 1#5 mm; poniżej 1#6 mm nie wolno jeździć "
           "(rozporządzenie Ministra Infrastruktury z 31 grudnia 2002 r. w sprawie warunków "
           "technicznych pojazdów, Dz.U. 2003 nr 32 poz. 262).";
    QTest::newRow("a summer tyre at 2,5 mm")
        << "205/55 R16 91V"
        << "2,5"
        << "Bieżnik wzorcowej opony 205/55 R16: 2#5 mm; PZPO zaleca wymianę opony letniej "
           "poniżej 3 mm, a zimowej (M+S, 3PMSF) poniżej 4 mm.";
    QTest::newRow("a summer tyre at 3,5 mm: nothing to say") << "205/55 R16 91V"
                                                             << "3,5"
                                                             << "";
    QTest::newRow("a winter tyre at 3,5 mm")
        << "205/55 R16 91H M+S 3PMSF"
        << "3,5"
        << "Bieżnik wzorcowej opony 205/55 R16: 3#5 mm; PZPO zaleca wymianę opony letniej "
           "poniżej 3 mm, a zimowej (M+S, 3PMSF) poniżej 4 mm.";
    QTest::newRow("no tread: taken as new") << "205/55 R16 91V"
                                            << ""
                                            << "Bieżnik wzorcowej opony 205/55 R16 nieznany: "
                                               "przyjęto, że jest nowa.";
}

// The reference's tread against the law and PZPO, in a line and in the box's tooltip.
void TestSpeedometerPage::tread()
{
    QFETCH(QString, reference);
    QFETCH(QString, tread);
    QFETCH(QString, line);
    Paste(box(1), reference);
    CompanionWindow* window = Open({"2=17", "4=225", "6=45"});
    QVERIFY(window);
    Type(window, {"referenceTread=" + tread});
    const QStringList lines = Lines(window).split(u'\n');
    const auto onTread = std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Bieżnik wzorcowej"));
    });
    QCOMPARE(onTread == lines.cend() ? QString() : *onTread, Local(line));
    const QString tip = In(window, "referenceTread")->toolTip();
    QVERIFY2(tip.contains(Local("poniżej 1#6 mm nie wolno jeździć"))
                 && tip.contains(QStringLiteral("PZPO zaleca wymianę")),
             qPrintable(tip));
}

void TestSpeedometerPage::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why"); // in the tooltip; "" where the figure is used
    QTest::newRow("a tread in mm") << "referenceTread"
                                   << "5 mm"
                                   << "";
    QTest::newRow("deeper than new") << "referenceTread"
                                     << "9"
                                     << "bieżnik głębszy niż nowej opony (8 mm)";
    QTest::newRow("a new tread no deeper than the law's") << "newTread"
                                                          << "1,6"
                                                          << "Nowa opona ma bieżnik głębszy";
    QTest::newRow("a GPS reading with its unit") << "gpsReading"
                                                 << "103 km/h"
                                                 << "";
    QTest::newRow("a GPS reading that is none") << "gpsReading"
                                                << "abc"
                                                << "To nie jest liczba";
    QTest::newRow("a GPS reading beyond") << "gpsReading"
                                          << "150"
                                          << "Program liczy odczyt od 80 do 130 km/h";
}

// Each box marks a figure it does not use and says why, as every box of ours does, and one not
// used is taken as not given.
void TestSpeedometerPage::badInput()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {name + u'=' + typed});
    InputBox* edit = In(window, name.toLatin1().constData());
    QCOMPARE(edit->IsUsed(), why.isEmpty());
    if (!why.isEmpty())
        QVERIFY2(edit->toolTip().contains(why), qPrintable(edit->toolTip()));
    if (name == u"gpsReading" && !why.isEmpty())
        QVERIFY(Lines(window).contains(QStringLiteral("Bez odczytu z GPS")));
}

// With the car driven on both axles, the circumferences of the candidate new and the reference
// now, against Subaru's quarter inch and the other makers' rule.
void TestSpeedometerPage::bothAxles()
{
    CompanionWindow* window = Open({"1=16", "3=205", "5=55", "2=16", "4=205", "6=55"});
    QVERIFY(window);
    Type(window, {"referenceTread=7"});
    QVERIFY(!Lines(window).contains(QStringLiteral("Napęd na obie osie")));
    window->findChild<QCheckBox*>(QStringLiteral("bothAxles"))->setChecked(true);
    const QStringList lines = Lines(window).split(u'\n');
    const auto axles = std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Napęd na obie osie"));
    });
    QVERIFY(axles != lines.cend());
    QCOMPARE(*axles,
             Local("Napęd na obie osie: obwód nowej opony 205/55 R16 (8 mm) różni się od obwodu "
                   "wzorcowej opony 205/55 R16 o +6#28 mm (+0#32 %). Subaru dopuszcza do "
                   "6#35 mm (¼ cala) różnicy obwodu, więc u Subaru to się mieści. Inni "
                   "producenci wymagają takich samych opon, tak samo zużytych, na obu "
                   "osiach."));
    Type(window, {"referenceTread=6"});
    QVERIFY(Lines(window).contains(QStringLiteral("więc nawet u Subaru to za dużo")));
}

// The chart goes to the car's top speed where its box gives it, else to 200 km/h, and tells a
// screen reader in figures what it shows.
void TestSpeedometerPage::chart()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referenceTread=5"});
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
    QVERIFY(chart->accessibleName().startsWith(QStringLiteral("Wykres")));
    QVERIFY2(chart->accessibleDescription().contains(Local(
                 "od 0 do 200 km/h. Pas dozwolony przez regulamin EKG ONZ nr 39: od 0 do 10 % + 4 "
                 "km/h, przy 200 km/h do 24 km/h. Przy 200 km/h: wzorcowa teraz +0#00 km/h, "
                 "225/45 R17 nowa -2#65 km/h")),
             qPrintable(chart->accessibleDescription()));
    Type(window, {"topSpeed=240"});
    QVERIFY2(chart->accessibleDescription().contains(QStringLiteral("od 0 do 240 km/h")),
             qPrintable(chart->accessibleDescription()));
    // Drawn, it is not blank.
    const QImage drawn = chart->grab().toImage();
    QVERIFY(!drawn.isNull());
    QVERIFY(drawn.pixel(drawn.width() / 2, drawn.height() / 2) != drawn.pixel(2, 2)
            || drawn.pixel(drawn.width() / 3, drawn.height() / 2) != drawn.pixel(2, 2));
}

// The main window's copied table gives the tab's figures once it is made.
void TestSpeedometerPage::copiedRows()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referenceTread=5"});
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(rows.contains(Local("Prędkościomierz przy 100 km/h, Tarkon nowy\t100#00\tkm/h\t98#68"
                                 "\tkm/h\tmniej niż rzeczywista")),
             qPrintable(rows.join(u'\n')));
    QVERIFY(rows.contains(Local("Licznik na 100 km, Tarkon zużyty\t100\tkm\t100#71\tkm")));
}

// A screen reader hears each box by its name, and the band's verdict in the tab's first line.
void TestSpeedometerPage::screenReader()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    const auto name = [window](const char* box) {
        return QAccessible::queryAccessibleInterface(In(window, box))->text(QAccessible::Name);
    };
    QCOMPARE(name("referenceTread"),
             QStringLiteral("Głębokość bieżnika wzorcowej opony teraz, mm"));
    QCOMPARE(name("newTread"), QStringLiteral("Głębokość bieżnika nowej opony, mm"));
    QCOMPARE(name("gpsReading"),
             QStringLiteral("Wskazanie prędkościomierza przy 100 km/h według GPS, km/h"));
    QLabel* lines = window->findChild<QLabel*>(QStringLiteral("speedometerLines"));
    QVERIFY(QAccessible::queryAccessibleInterface(lines)
                ->text(QAccessible::Name)
                .startsWith(QStringLiteral("Poza regulaminem EKG ONZ nr 39: z oponą 225/45 R17")));
}

QTEST_MAIN(TestSpeedometerPage)
#include "test_speedometerpage.moc"
