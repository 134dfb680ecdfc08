#include "companionwindow.h"
#include "menus.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

// The window of the wheel under each tyre, opened from the real main window
// and typed into as a user types.
class TestWheelPage : public WindowTest
{
    Q_OBJECT

private slots:
    void eachTyresRims_data();
    void eachTyresRims();
    void whereTheWheelStands();
    void drawing();
    void drawingLabels();
    void pressure_data();
    void pressure();
    void badInput_data();
    void badInput();
    void boltsOn_data();
    void boltsOn();
    void verdictOpensWithTheWheel_data();
    void verdictOpensWithTheWheel();
    void worstNewsFirst();
    void pastingAWheel();
    void aWheelForAnotherRim();
    void aWheelOffItsTyresRim();
    void commercialTyre();
    void spacer();
    void realMinusSign();
    void completeWheel_data();
    void completeWheel();
    void pastesUndoneInTurn();
    void undoFromTheBoxPastedInto();
    void alternativesOnTheWheel();
    void copiedRows();
    void screenReader();
    void car_data();
    void car();
    void aWheelFigureNotUsed();
    void drilledForTwo();
    void axleWhereFound();
    void carRowsCopied();
    void lowerIndexWithoutAxle();
    void carVerdictSaysEachOnce_data();
    void carVerdictSaysEachOnce();
    void winterHeldRow();
    void requiredForTheCar();
    void carTypedBeforeTheList();
    void copiedPressureRow();
    void alternativesOpenedAfterTheWheel();

private:
    // The wheel window once it shows, opened with Ctrl+J in the main window.
    CompanionWindow* Open() const { return OpenBy<CompanionWindow>(Qt::Key_J); }
    static InputBox* In(const CompanionWindow* window, const char* name)
    {
        return window->findChild<InputBox*>(QLatin1String(name));
    }
    static QString Lines(const CompanionWindow* window, const char* name)
    {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
};

void TestWheelPage::eachTyresRims_data()
{
    QTest::addColumn<QStringList>("typed"); // into the main window
    QTest::addColumn<QStringList>("wheel"); // into the wheel window
    QTest::addColumn<QString>("lines");     // "referenceLines" or "candidateLines"
    QTest::addColumn<QString>("shown");     // '#' for this locale's separator
    QTest::newRow("205/55 R16 on 6,5J")
        << QStringList{"1=16", "3=205", "5=55"} << QStringList{"referenceWidth=6,5"}
        << "referenceLines"
        << "Felgi dla 205/55 R16: 5#5–7#5J, pomiarowa 6#5J\n6#5J: w zakresie\n"
           "Szerokość opony na feldze 6#5J: 205 mm";
    // R30: 175 + 0,4 · (6,5 · 25,4 − 0,75 · 175) = 188,54 mm.
    QTest::newRow("175/65 R14 on 6,5J: too wide, said first")
        << QStringList{"2=14", "4=175", "6=65"} << QStringList{"candidateWidth=6,5"}
        << "candidateLines"
        << "Za szeroka felga: 175/65 R14 tylko na 5–6J\nFelgi dla 175/65 R14: 5–6J, pomiarowa "
           "5J\nSzerokość opony na feldze 6#5J: 189 mm";
    QTest::newRow("225/45 R17 on 6J: too narrow")
        << QStringList{"2=17", "4=225", "6=45"} << QStringList{"candidateWidth=6"}
        << "candidateLines"
        << "Za wąska felga: 225/45 R17 tylko na 7–8#5J\nFelgi dla 225/45 R17: 7–8#5J, pomiarowa "
           "7#5J\nSzerokość opony na feldze 6J: 209 mm";
    QTest::newRow("205/55 R16 on 7,5J, the widest of its rims: in range")
        << QStringList{"1=16", "3=205", "5=55"} << QStringList{"referenceWidth=7,5"}
        << "referenceLines"
        << "Felgi dla 205/55 R16: 5#5–7#5J, pomiarowa 6#5J\n7#5J: w zakresie\n"
           "Szerokość opony na feldze 7#5J: 216 mm";
    QTest::newRow("no width yet") << QStringList() << QStringList() << "referenceLines"
                                  << "Felgi dla 165/70 R13: 4–5#5J, pomiarowa 5J\nSzerokość "
                                     "felgi nieznana: wpisz ją, np. 5";
    QTest::newRow("no rim of the program's range for it")
        << QStringList{"1=12", "3=70", "5=80"} << QStringList{"referenceWidth=3"}
        << "referenceLines"
        << "Felgi dla 70/80 R12: według normy ISO 4000-1 żadna o szerokości od 3 do 12 cali, "
           "jakie liczy program.";
    QTest::newRow("a tyre the main window cannot use")
        << QStringList{"1=11"} << QStringList{"referenceWidth=5"} << "referenceLines"
        << "Wzorcowa opona: popraw jej rozmiar w głównym oknie.";
    QTest::newRow("following the main window as it is typed")
        << QStringList{"4=175"} << QStringList{"candidateWidth=5"} << "candidateLines"
        << "Felgi dla 175/60 R13: 5–6J, pomiarowa 5J\n5J: w zakresie\nSzerokość opony na "
           "feldze 5J: 173 mm";
}

// For each tyre, the rims its size may be mounted on, whether its wheel is
// among them, and its width on that wheel, live as either window is typed in.
void TestWheelPage::eachTyresRims()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, wheel);
    QFETCH(QString, lines);
    QFETCH(QString, shown);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(typed, sep_);
    Type(window, wheel);
    QCOMPARE(Lines(window, lines.toLatin1().constData()),
             shown.replace(u'#', QString::fromStdString(sep_)));
}

// 8J ET35 to 9J ET30 on 225/45 R17: the rim's inner edge 7,7 mm closer to the
// suspension, its outer edge 17,7 mm further out; the tyre, 239,94 mm wide on
// 9J against 229,78 on 8J, likewise with half of the 10,16 mm more.
void TestWheelPage::whereTheWheelStands()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type({"1=17", "3=225", "5=45", "2=17", "4=225", "6=45"}, sep_);
    Type(window,
         {"referenceWidth=8", "referenceOffset=35", "candidateWidth=9", "candidateOffset=30"});
    const QString sep = QString::fromStdString(sep_);
    QCOMPARE(Lines(window, "pairLines"),
             QStringLiteral(
                 "Wewnętrzna krawędź felgi: o 7#7 mm bliżej zawieszenia\n"
                 "Zewnętrzna krawędź felgi: o 17#7 mm dalej na zewnątrz, w stronę "
                 "błotnika\n"
                 "Wewnętrzna krawędź opony: o 0#1 mm bliżej zawieszenia\n"
                 "Zewnętrzna krawędź opony: o 10#1 mm dalej na zewnątrz, w stronę "
                 "błotnika\n"
                 "Rozstaw kół na osi: szerszy o 10 mm, po 5 mm na stronę\n"
                 "Bieżnik: bez zmian\n"
                 "Żaden przepis nie podaje dozwolonej zmiany ET, więc program jej nie ocenia. "
                 "Przy homologacji rozporządzenie UE nr 1009/2010 o osłonach kół (załącznik II) "
                 "wymaga, by błotnik zakrywał całą szerokość opony w wycinku od 30° przed do 50° "
                 "za pionem przez środek koła; dopuszczalne felgi i ET podają dokumenty "
                 "samochodu i homologacja producenta felg dla tego samochodu.")
                 .replace(u'#', sep));
    // A higher offset the other way round: in, and the track narrower; a larger tyre rises.
    Type(window, {"candidateWidth=8", "candidateOffset=45"});
    Type({"6=50"}, sep_);
    const QStringList lines = Lines(window, "pairLines").split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Wewnętrzna krawędź felgi: o 10 mm bliżej zawieszenia")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("Zewnętrzna krawędź felgi: o 10 mm głębiej, dalej od "
                                          "błotnika")));
    QVERIFY(
        lines.contains(QStringLiteral("Rozstaw kół na osi: węższy o 20 mm, po 10 mm na stronę")));
    QVERIFY(lines.contains(
        QStringLiteral("Bieżnik: o 11#25 mm wyżej, bliżej nadkola").replace(u'#', sep)));
    // Each rim's edges from the hub face: 8J ET35, 101,6 mm each side of its centre line.
    QVERIFY2(Lines(window, "referenceLines")
                 .contains(QStringLiteral(
                               "Wewnętrzna krawędź felgi 136#6 mm od piasty, zewnętrzna 66#6 mm")
                               .replace(u'#', sep)),
             qPrintable(Lines(window, "referenceLines")));
    // 6J ET100: the outer edge 23,8 mm inside the hub face.
    Type(window, {"candidateWidth=6", "candidateOffset=100"});
    QVERIFY2(Lines(window, "candidateLines")
                 .contains(QStringLiteral(
                               "Wewnętrzna krawędź felgi 176#2 mm od piasty, zewnętrzna 23#8 mm "
                               "po stronie zawieszenia")
                               .replace(u'#', sep)),
             qPrintable(Lines(window, "candidateLines")));
    Type(window, {"candidateWidth=8", "candidateOffset=45"});
    // Until both wheels are given, only the tread's rise, which the tyres alone give, and the
    // figure that is missing, named.
    In(window, "candidateOffset")->clear();
    QVERIFY(Lines(window, "pairLines")
                .contains(QStringLiteral("Położenie koła: wpisz ET Tarkonu.\n"
                                         "Bieżnik: o 11#25 mm wyżej")
                              .replace(u'#', sep)));
}

// The drawing, to scale, with the inside of the car to the left of the hub face: a high offset
// puts the candidate's wheel and tyre mostly inside it. The candidate is painted with the active
// window's colours, so that it shows as well while the window is inactive, under a theme whose
// inactive highlight is the ground itself, as Qt's Windows theme has it.
void TestWheelPage::drawing()
{
    Type({"2=16", "4=205", "6=55"}, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    // 7J ET80 under 205/55 R16: the tyre's inner edge 184 mm in from the hub face, its outer 24
    // out.
    Type(window, {"candidateWidth=7", "candidateOffset=80"});
    auto* drawing = window->findChild<QWidget*>(QStringLiteral("drawing"));
    QPalette palette = drawing->palette();
    const QColor hub(0, 255, 0), candidate(255, 0, 255), ground(Qt::white);
    for (QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, QPalette::Base, ground);
        palette.setColor(group, QPalette::Text, hub);
        palette.setColor(group, QPalette::Highlight,
                         group == QPalette::Active ? candidate : ground);
    }
    drawing->setPalette(palette);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get(), kWindowWaitMs));
    QVERIFY(!window->isActiveWindow());
    const QImage shot = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The hub face: the column of most green; the candidate's ink either side of it.
    QList<int> green(shot.width());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            green[x] += qGreen(p) > 200 && qRed(p) < 80 && qBlue(p) < 80;
        }
    const int face = int(std::max_element(green.cbegin(), green.cend()) - green.cbegin());
    double inside = 0, outside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            (x < face ? inside : outside) += std::max(0, std::min(qRed(p), qBlue(p)) - qGreen(p));
        }
    // The candidate filled, not only outlined: its ink covers a good part of the drawing.
    QVERIFY2(inside + outside > 0.05 * 255 * shot.width() * shot.height(),
             qPrintable(QString::number(inside + outside)));
    QVERIFY2(inside > 3 * outside && outside > 0,
             qPrintable(QStringLiteral("face at %1 of %2 px: %3 inside, %4 outside")
                            .arg(face)
                            .arg(shot.width())
                            .arg(inside)
                            .arg(outside)));
}

// The drawing's words stand on it: while no wheel is known, what to type, in the middle; with a
// wheel, each side named above the section, left and right, and which outline is which below.
void TestWheelPage::drawingLabels()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* drawing = window->findChild<QWidget*>(QStringLiteral("drawing"));
    QPalette palette = drawing->palette();
    for (QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, QColor(255, 0, 255));
        palette.setColor(group, QPalette::Highlight, Qt::white);
    }
    drawing->setPalette(palette);
    // Magenta ink within a part of the drawing, given as fractions of its width and height.
    const auto ink = [drawing](double left, double top, double right, double bottom) {
        const QImage shot = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
        double sum = 0;
        for (int y = int(top * shot.height()); y < int(bottom * shot.height()); ++y)
            for (int x = int(left * shot.width()); x < int(right * shot.width()); ++x) {
                const QRgb p = shot.pixel(x, y);
                sum += std::max(0, std::min(qRed(p), qBlue(p)) - qGreen(p));
            }
        return sum;
    };
    QVERIFY(ink(0.2, 0.4, 0.8, 0.6) > 0);
    QCOMPARE(ink(0, 0, 0.2, 0.15), 0.0);
    Type(window, {"referenceWidth=6,5", "referenceOffset=45"});
    const double band = double(drawing->fontMetrics().height()) / drawing->height();
    QVERIFY2(ink(0, 0, 0.25, band) > 0, "the suspension's side named above, on the left");
    QVERIFY2(ink(0.75, 0, 1, band) > 0, "the wing's side named above, on the right");
    QVERIFY2(ink(0.3, 1 - band, 0.7, 1) > 0, "which outline is which, below");
    // The candidate's wheel on a spacer, drawn in green: nothing of it reaches either band of
    // words.
    for (QPalette::ColorGroup group : kGroups)
        palette.setColor(group, QPalette::Highlight, QColor(0, 255, 0));
    drawing->setPalette(palette);
    Type(window, {"candidateWidth=6,5", "candidateOffset=45", "candidateSpacer=20"});
    const auto green = [drawing](double top, double bottom) {
        const QImage shot = drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int pixels = 0;
        for (int y = int(top * shot.height()); y < int(bottom * shot.height()); ++y)
            for (int x = 0; x < shot.width(); ++x)
                pixels += qGreen(shot.pixel(x, y)) > 128 && qRed(shot.pixel(x, y)) < 128;
        return pixels;
    };
    QVERIFY(green(band, 1 - band) > 0);
    QCOMPARE(green(0, band), 0);
    QCOMPARE(green(1 - band, 1), 0);
}

void TestWheelPage::pressure_data()
{
    QTest::addColumn<QStringList>("pasted"); // "N=text", pasted into the main window's box N
    QTest::addColumn<QString>("sticker");    // the reference's pressure, comma locale
    QTest::addColumn<QString>("line");       // the pair's first line, '#' the separator
    const QStringList xl = {"1=205/55 R16 91V", "2=205/55 R16 94V XL"};
    QTest::newRow("an XL candidate needs its pressure")
        << xl << "2,3"
        << "205/55 R16 94V XL: co najmniej 2#4 bar, by unieść 575 kg, które 205/55 R16 91V "
           "niesie przy 2#3 bar.";
    QTest::newRow("a lower index carries it at a higher pressure, but does not fit")
        << QStringList{"1=215/55 R16 93V", "2=225/45 R17 91W"} << "2,3"
        << "Nie pasuje: za mała nośność, 615 kg zamiast co najmniej 650 kg. 225/45 R17 91W: co "
           "najmniej 2#5 bar, by unieść 608 kg, które 215/55 R16 93V niesie przy 2#3 bar.";
    QTest::newRow("an 88 cannot carry what a 91 carried")
        << QStringList{"1=205/55 R16 91V", "2=205/55 R16 88V"} << "2,3"
        << "Nie pasuje: za mała nośność, 560 kg zamiast co najmniej 615 kg. 205/55 R16 88V nie "
           "zastąpi 205/55 R16 91V: nawet przy 2#5 bar uniesie 560 kg, a "
           "wzorcowa przy 2#3 bar niesie 575 kg.";
    QTest::newRow("an 88 XL cannot either, even at its 2,9 bar")
        << QStringList{"1=205/55 R16 91V", "2=205/55 R16 88V XL"} << "2,3"
        << "Nie pasuje: za mała nośność, 560 kg zamiast co najmniej 615 kg. 205/55 R16 88V XL nie "
           "zastąpi 205/55 R16 91V: nawet przy 2#9 bar uniesie 560 kg, a "
           "wzorcowa przy 2#3 bar niesie 575 kg.";
    QTest::newRow("the sticker's pressure in kPa")
        << xl << "230 kPa"
        << "205/55 R16 94V XL: co najmniej 2#4 bar, by unieść 575 kg, które 205/55 R16 91V "
           "niesie przy 2#3 bar.";
    // 33 psi is 2,2753 bar: 615 · (2,2753 / 2,5)^0,8 kg, and 2,37 bar on the XL, up to 2,4.
    QTest::newRow("the sticker's pressure in psi")
        << xl << "33 psi"
        << "205/55 R16 94V XL: co najmniej 2#4 bar, by unieść 570 kg, które 205/55 R16 91V "
           "niesie przy 2#28 bar.";
    QTest::newRow("no sticker pressure yet")
        << xl << ""
        << "Ciśnienie: wpisz ciśnienie wzorcowej opony z naklejki samochodu, by poznać ciśnienie "
           "dla 205/55 R16 94V XL.";
    QTest::newRow("the reference's own index: nothing short")
        << QStringList{"1=205/55 R16 91V", "2=225/45 R17 91W"} << "2,3"
        << "225/45 R17 91W: co najmniej 2#3 bar, by unieść 575 kg, które 205/55 R16 91V niesie "
           "przy 2#3 bar.";
    QTest::newRow("a typed candidate") << QStringList{"1=205/55 R16 91V"} << "2,3"
                                       << "Ciśnienia nie da się policzyć: wklej pełne oznaczenie "
                                          "opony 185/60 R13, np. „205/55 R16 91V”.";
    QTest::newRow("a commercial tyre")
        << QStringList{"1=215/65 R16C 109/107T", "2=215/65 R16 98H"} << "3,5"
        << "Ciśnienie: zależność nośności od ciśnienia według ETRTO, której używa program, "
           "dotyczy opon osobowych, nie opon C i LT; ciśnienie dla nich podaje producent opony.";
}

// The pressure the candidate needs to carry what the reference carried at
// the car's sticker pressure, the worst news first, on the car's tab.
void TestWheelPage::pressure()
{
    QFETCH(QStringList, pasted);
    QFETCH(QString, sticker);
    QFETCH(QString, line);
    for (const QString& entry : pasted)
        Paste(box(entry.section(u'=', 0, 0).toInt()), entry.section(u'=', 1));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referencePressure=" + sticker});
    QCOMPARE(Lines(window, "pressureLine"), line.replace(u'#', QString::fromStdString(sep_)));
    // What a figure typed with its unit was read as, and only then.
    const bool unit = sticker.contains(QStringLiteral("Pa")) || sticker.contains(u's');
    QCOMPARE(In(window, "referencePressure")->toolTip().contains(QStringLiteral("Odczytano")),
             unit);
}

void TestWheelPage::badInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed"); // comma locale
    QTest::addColumn<QString>("why");   // "limit", "no number", "no pattern", or "" where used
    QTest::newRow("a width of 6,5") << "referenceWidth"
                                    << "6,5"
                                    << "";
    QTest::newRow("3J, the narrowest") << "referenceWidth"
                                       << "3"
                                       << "";
    QTest::newRow("2,5J, too narrow") << "referenceWidth"
                                      << "2,5"
                                      << "limit";
    QTest::newRow("12,5J, too wide") << "candidateWidth"
                                     << "12,5"
                                     << "limit";
    QTest::newRow("6,3J, no half") << "candidateWidth"
                                   << "6,3"
                                   << "limit";
    QTest::newRow("ET 52,5") << "referenceOffset"
                             << "52,5"
                             << "";
    QTest::newRow("ET −100") << "candidateOffset"
                             << "-100"
                             << "";
    QTest::newRow("ET 101") << "candidateOffset"
                            << "101"
                            << "limit";
    QTest::newRow("ET 52,3") << "referenceOffset"
                             << "52,3"
                             << "limit";
    QTest::newRow("1,4 bar") << "referencePressure"
                             << "1,4"
                             << "limit";
    QTest::newRow("3,5 bar") << "referencePressure"
                             << "3,5"
                             << "";
    QTest::newRow("2,35 bar: any figure") << "referencePressure"
                                          << "2,35"
                                          << "";
    QTest::newRow("5x112") << "referencePattern"
                           << "5x112"
                           << "";
    QTest::newRow("two bolts: beyond") << "candidatePattern"
                                       << "2x112"
                                       << "limit";
    QTest::newRow("a pattern that is none") << "candidatePattern"
                                            << "112"
                                            << "no pattern";
    QTest::newRow("a bore of 49 mm: beyond") << "referenceBore"
                                             << "49"
                                             << "limit";
    QTest::newRow("500 kPa: beyond, not a word") << "referencePressure"
                                                 << "500 kPa"
                                                 << "limit";
    QTest::newRow("a lone minus: half typed") << "candidateOffset"
                                              << "-"
                                              << "no number";
    QTest::newRow("a unit the box does not take") << "referenceWidth"
                                                  << "7 cali"
                                                  << "no number";
    // Each box takes the marks its figure is written with on wheels.
    QTest::newRow("a width with its J") << "referenceWidth"
                                        << "6,5J"
                                        << "";
    QTest::newRow("a width with a half") << "candidateWidth"
                                         << "6\u00BD"
                                         << "";
    QTest::newRow("a width of 16 inches: beyond") << "candidateWidth"
                                                  << "16''"
                                                  << "limit";
    QTest::newRow("an ET with its mark") << "candidateOffset"
                                         << "ET42"
                                         << "";
    QTest::newRow("an ET, negative") << "referenceOffset"
                                     << "ET-10"
                                     << "";
    QTest::newRow("a bore with CB") << "referenceBore"
                                    << "CB 66,6"
                                    << "";
    QTest::newRow("a bore with its unit") << "candidateBore"
                                          << "\u00D8 57,1 mm"
                                          << "";
    QTest::newRow("a drilling with a point") << "referencePattern"
                                             << "5x114.3"
                                             << "";
    QTest::newRow("a wheel drilled for two") << "candidatePattern"
                                             << "5x100/112"
                                             << "";
    QTest::newRow("drilled for two, one beyond") << "candidatePattern"
                                                 << "5x112/97"
                                                 << "limit";
    QTest::newRow("empty: not known") << "referenceWidth"
                                      << ""
                                      << "";
    QTest::newRow("an empty bolt pattern: not known") << "candidatePattern"
                                                      << ""
                                                      << "";
    QTest::newRow("a top speed of 350 km/h") << "topSpeed"
                                             << "350"
                                             << "";
    QTest::newRow("59 km/h: beyond") << "topSpeed"
                                     << "59"
                                     << "limit";
    QTest::newRow("232,5 km/h: not whole") << "topSpeed"
                                           << "232,5"
                                           << "limit";
    QTest::newRow("an axle of 200 kg") << "axleLoad"
                                       << "200"
                                       << "";
    QTest::newRow("3001 kg: beyond") << "axleLoad"
                                     << "3001"
                                     << "limit";
    QTest::newRow("an axle in tonnes: no number") << "axleLoad"
                                                  << "1,2 t"
                                                  << "no number";
}

// A figure out of range, or not in halves, is not used and its box says that the program counts
// only its range; a half-typed one, that it is no number, and it is never worked with as 0; an
// empty box is simply not known.
void TestWheelPage::badInput()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {name + u'=' + typed});
    InputBox* edit = In(window, name.toLatin1().constData());
    QCOMPARE(edit->IsUsed(), why.isEmpty());
    const QString tip = edit->toolTip();
    const QString accepted = name.contains(u"Width")     ? QStringLiteral("Dozwolone: 3–12 cali")
                             : name.contains(u"Offset")  ? QStringLiteral("Dozwolone: od −100")
                             : name.contains(u"Pattern") ? QStringLiteral("Dozwolone: liczba śrub")
                             : name.contains(u"Bore")    ? QStringLiteral("Dozwolone: 50–80 mm")
                             : name == u"topSpeed" ? QStringLiteral("Dozwolone: 60–350 km/h")
                             : name == u"axleLoad" ? QStringLiteral("Dozwolone: 200–3000 kg")
                                                   : QStringLiteral("Dozwolone: 1");
    QVERIFY2(tip.startsWith(accepted), qPrintable(tip));
    QCOMPARE(tip.contains(QStringLiteral("Program liczy")), why == u"limit");
    QCOMPARE(tip.contains(QStringLiteral("To nie jest liczba")), why == u"no number");
    QCOMPARE(tip.contains(QStringLiteral("To nie jest rozstaw śrub")), why == u"no pattern");
    // Nothing unknown is worked with as 0, and the position says which figure it lacks.
    if (name == u"candidateOffset" && !why.isEmpty())
        QVERIFY2(Lines(window, "pairLines")
                     .contains(QStringLiteral("; ET Tarkonu: liczba nie jest używana.")),
                 qPrintable(Lines(window, "pairLines")));
    if (name == u"referenceWidth" && typed.isEmpty())
        QVERIFY(Lines(window, "referenceLines").contains(QStringLiteral("nieznana")));
}

void TestWheelPage::boltsOn_data()
{
    QTest::addColumn<QStringList>("wheels"); // typed into the wheel window, comma locale
    QTest::addColumn<QString>("first");      // the pair's first line
    QTest::addColumn<QString>("also");       // a line among the pair's; "" for none
    const QString seat = "Gniazda śrub (stożkowe, kuliste, płaskie) i gwint podają dokumenty "
                         "producenta felgi; program ich nie sprawdza.";
    QTest::newRow("the same pattern and bore")
        << QStringList{"referencePattern=5x112", "candidatePattern=5x112", "referenceBore=57,1",
                       "candidateBore=57,1"}
        << "Otwór jak piasta: bez pierścieni." << seat;
    QTest::newRow("another bolt pattern opens the lines")
        << QStringList{"referencePattern=5x112", "candidatePattern=5x100"}
        << "Nie pasuje: rozstaw śrub 5×100, a samochód ma 5×112." << seat;
    QTest::newRow("never close enough: 5×114,3 is not 5×115")
        << QStringList{"referencePattern=5x114,3", "candidatePattern=5×115"}
        << "Nie pasuje: rozstaw śrub 5×115, a samochód ma 5×114#3." << QString();
    QTest::newRow("a larger bore needs rings")
        << QStringList{"referenceBore=57,1", "candidateBore=66,6"}
        << "Otwór 66#6 mm, piasta 57#1 mm: potrzebne pierścienie centrujące 66#6/57#1." << seat;
    QTest::newRow("a smaller bore does not go on the hub")
        << QStringList{"referenceBore=57,1", "candidateBore=56,1"}
        << "Nie pasuje: otwór 56#1 mm jest mniejszy niż piasta 57#1 mm; felga nie wejdzie na "
           "piastę."
        << seat;
}

// Whether the candidate's wheel bolts on: a bolt pattern that differs, or a bore smaller than the
// car's hub (the reference's bore), is the worst news and comes first; a larger bore's rings and
// the same bore come first otherwise; the bolt seat is left to the wheel maker's papers.
void TestWheelPage::boltsOn()
{
    QFETCH(QStringList, wheels);
    QFETCH(QString, first);
    QFETCH(QString, also);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, wheels);
    const QString sep = QString::fromStdString(sep_);
    const QStringList lines = Lines(window, "pairLines").split(u'\n');
    QCOMPARE(lines.constFirst(), first.replace(u'#', sep));
    if (!also.isEmpty())
        QVERIFY2(lines.contains(also.replace(u'#', sep)), qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.count(QStringLiteral("Gniazda śrub (stożkowe, kuliste, płaskie) i gwint podają "
                                        "dokumenty producenta felgi; program ich nie sprawdza.")),
             1);
}

void TestWheelPage::verdictOpensWithTheWheel_data()
{
    QTest::addColumn<QStringList>("wheels"); // typed into the wheel window, comma locale
    QTest::addColumn<QString>("opening");    // the main verdict's first line; '#' the separator
    const QString fits = "Pasuje: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego "
                         "używają tabele zamienników producentów opon.";
    QTest::newRow("a rim the candidate's size allows: as before")
        << QStringList{"candidateWidth=5,5"} << fits;
    QTest::newRow("a rim too wide for it")
        << QStringList{"candidateWidth=7"}
        << "Nie pasuje: felga 7J za szeroka dla 175/65 R13 (5–6J).";
    QTest::newRow("a rim too narrow for it")
        << QStringList{"candidateWidth=4"}
        << "Nie pasuje: felga 4J za wąska dla 175/65 R13 (5–6J).";
    QTest::newRow("a bolt pattern that differs")
        << QStringList{"referencePattern=4x100", "candidatePattern=4x108"}
        << "Nie pasuje: rozstaw śrub 4×108, a samochód ma 4×100.";
    QTest::newRow("a bore smaller than the hub")
        << QStringList{"referenceBore=57,1", "candidateBore=54,1"}
        << "Nie pasuje: otwór 54#1 mm jest mniejszy niż piasta 57#1 mm; felga nie wejdzie na "
           "piastę.";
    QTest::newRow("rings needed: it still fits")
        << QStringList{"referenceBore=57,1", "candidateBore=60,1"} << fits;
}

// What the wheel window finds does not fit opens the main window's verdict, and its copied
// "Ocena" row, and the diameter's own verdict follows on a line of its own; typing in the wheel
// window updates it at once.
void TestWheelPage::verdictOpensWithTheWheel()
{
    QFETCH(QStringList, wheels);
    QFETCH(QString, opening);
    Type({"2=13", "4=175", "6=65"}, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, wheels);
    const QString sep = QString::fromStdString(sep_);
    opening.replace(u'#', sep);
    const QStringList verdict = box(9)->toolTip().split(u'\n');
    QCOMPARE(verdict.constFirst(), opening);
    if (opening.startsWith(QStringLiteral("Nie pasuje")))
        QVERIFY2(verdict[1].startsWith(QStringLiteral("Średnica pasuje: zmiana średnicy")),
                 qPrintable(verdict.join(u'\n')));
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    const auto ocena = std::find_if(rows.cbegin(), rows.cend(), [](const QString& row) {
        return row.startsWith(QStringLiteral("Ocena\t"));
    });
    QVERIFY(ocena != rows.cend());
    QVERIFY2(ocena->section(u'\t', 5, 5).startsWith(opening), qPrintable(*ocena));
}

// The wheel that does not go on at all is the worst news, before a load 1 kg short for the car
// (91V at 240 km/h carries 559 kg, half of a 1120 kg axle is 560), and the diameter's last.
void TestWheelPage::worstNewsFirst()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("205/55 R16 91V"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window,
         {"referencePattern=5x110", "candidatePattern=5x112", "topSpeed=240", "axleLoad=1120"});
    const QStringList verdict = box(9)->toolTip().split(u'\n');
    QVERIFY(verdict.size() > 3);
    QCOMPARE(verdict[0], QStringLiteral("Nie pasuje: rozstaw śrub 5×112, a samochód ma 5×110."));
    QCOMPARE(verdict[1], QStringLiteral("Nie pasuje: za mała nośność przy 240 km/h: 559 kg, a na "
                                        "koło przypada 560 kg."));
    QVERIFY2(verdict[2].startsWith(QStringLiteral("Średnica pasuje")), qPrintable(verdict[2]));
}

// A wheel pasted as a shop writes it fills the tyre's width and offset in one
// step, which one Ctrl+Z in either box takes back.
void TestWheelPage::pastingAWheel()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type({"2=17", "4=225", "6=45"}, sep_);
    InputBox* width = In(window, "candidateWidth");
    InputBox* offset = In(window, "candidateOffset");
    Paste(offset, QStringLiteral("Felga aluminiowa 7,5Jx17 ET45 5x112 57,1"));
    QCOMPARE(width->text(), local("7,5"));
    QCOMPARE(offset->text(), QStringLiteral("45"));
    QCOMPARE(In(window, "candidatePattern")->text(), QStringLiteral("5x112"));
    QCOMPARE(In(window, "candidateBore")->text(), local("57,1"));
    QVERIFY(Lines(window, "candidateLines").contains(local("7,5J: w zakresie")));
    width->setFocus();
    QTest::keySequence(width, QKeySequence(QKeySequence::Undo));
    QCOMPARE(width->text(), QString());
    QCOMPARE(offset->text(), QString());
    QCOMPARE(In(window, "candidatePattern")->text(), QString());
    QTest::keySequence(offset, QKeySequence(QKeySequence::Redo));
    QCOMPARE(width->text(), local("7,5"));
    // The makers' form, into the reference's bore box: the reference's wheel.
    Type({"1=17"}, sep_);
    Paste(In(window, "referenceBore"), QStringLiteral("8Jx17x42.5"));
    QCOMPARE(In(window, "referenceWidth")->text(), QStringLiteral("8"));
    QCOMPARE(In(window, "referenceOffset")->text(), local("42,5"));
    // Drilled for two, with its bore after "otwór", and its ET after an equals sign: both
    // patterns kept in the box, which the pass reads back.
    Paste(In(window, "referencePattern"),
          QStringLiteral("Felga 7Jx17 ET=40 PCD 5x112/5x114.3 otwór centralny 66,6"));
    QCOMPARE(In(window, "referenceOffset")->text(), QStringLiteral("40"));
    QCOMPARE(In(window, "referencePattern")->text(), local("5x112/114,3"));
    QVERIFY(In(window, "referencePattern")->IsUsed());
    QCOMPARE(In(window, "referenceBore")->text(), local("66,6"));
}

// A wheel of another diameter than the tyre's rim fills nothing, and says why.
void TestWheelPage::aWheelForAnotherRim()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    InputBox* width = In(window, "candidateWidth");
    InputBox* offset = In(window, "candidateOffset");
    Paste(offset, QStringLiteral("7,5Jx17 ET45"));
    QCOMPARE(width->text(), QString());
    QVERIFY2(offset->toolTip().contains(QStringLiteral("Felga 17″ a opona R13")),
             qPrintable(offset->toolTip()));
    Paste(width, QStringLiteral("7Jx13 ET35 i 6Jx13 ET40"));
    QVERIFY2(width->toolTip().contains(QStringLiteral("więcej niż jedną felgę")),
             qPrintable(width->toolTip()));
    // Two drillings: the wheel is filled without either, and the box pasted into says why.
    Paste(width, QStringLiteral("6Jx13 ET35 4x100 lub 4x108"));
    QCOMPARE(width->text(), QStringLiteral("6"));
    QVERIFY(In(window, "candidatePattern")->text().isEmpty());
    QVERIFY2(width->toolTip().contains(QStringLiteral("Nie wpisano rozstawu śrub: wklejony tekst "
                                                      "podaje po dwie różne wartości")),
             qPrintable(width->toolTip()));
    // A later paste that gives one of each says nothing of the earlier one.
    Paste(width, QStringLiteral("6Jx13 ET35 4x100"));
    QCOMPARE(In(window, "candidatePattern")->text(), QStringLiteral("4x100"));
    QVERIFY2(!width->toolTip().contains(QStringLiteral("Nie wpisano")),
             qPrintable(width->toolTip()));
}

// A wheel pasted for a tyre whose rim is then typed anew is no longer used, and its boxes say why;
// the rim typed back, it is used again.
void TestWheelPage::aWheelOffItsTyresRim()
{
    Type({"2=17", "4=225", "6=45"}, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    InputBox* width = In(window, "candidateWidth");
    Paste(width, QStringLiteral("7,5Jx17 ET45"));
    QVERIFY(width->IsUsed());
    Type({"2=15"}, sep_);
    QVERIFY(!width->IsUsed());
    QVERIFY(!In(window, "candidateOffset")->IsUsed());
    QVERIFY2(width->toolTip().contains(QStringLiteral("Felga 17″ a opona R15")),
             qPrintable(width->toolTip()));
    QVERIFY2(
        Lines(window, "candidateLines")
            .contains(QStringLiteral("Szerokość felgi nie jest używana: felga 17″ a opona R15")),
        qPrintable(Lines(window, "candidateLines")));
    QVERIFY(Lines(window, "pairLines").contains(QStringLiteral("Położenie koła: ")));
    Type({"2=17"}, sep_);
    QVERIFY(width->IsUsed());
    QVERIFY(!width->toolTip().contains(QStringLiteral("Felga 17″")));
    // Off its rim again, a width typed anew is the tyre's own wheel's, as is the ET beside it.
    Type({"2=15"}, sep_);
    QVERIFY(!width->IsUsed());
    Type(window, {"candidateWidth=7"});
    QVERIFY2(width->IsUsed(), qPrintable(width->toolTip()));
    QVERIFY(In(window, "candidateOffset")->IsUsed());
    // A wheel of the same width pasted for the new rim is the tyre's, though its width box shows
    // what it showed.
    Paste(width, QStringLiteral("7Jx15 ET40"));
    QVERIFY2(width->IsUsed(), qPrintable(width->toolTip()));
    QVERIFY(In(window, "candidateOffset")->IsUsed());
}

// A commercial (C) tyre gets no ISO 4000-1 passenger rims, nor a width on a rim: its maker's list
// holds for them, as its lines and the position say.
void TestWheelPage::commercialTyre()
{
    Paste(box(1), QStringLiteral("Opona dostawcza 215/65 R16C 109/107T"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    // Its rim's edges and the track come from J and ET, as any wheel's; the tyre's edges are
    // its maker's to give.
    Type(window,
         {"referenceWidth=6,5", "referenceOffset=50", "candidateWidth=6,5", "candidateOffset=45"});
    QCOMPARE(Lines(window, "referenceLines"),
             QStringLiteral("Felgi dla 215/65 R16C podaje lista producenta opony; norma ISO "
                            "4000-1, z której program liczy felgi, dotyczy opon osobowych.\n"
                            "Wewnętrzna krawędź felgi 132#6 mm od piasty, zewnętrzna 32#6 mm")
                 .replace(u'#', QString::fromStdString(sep_)));
    const QStringList pair = Lines(window, "pairLines").split(u'\n');
    QVERIFY2(pair.contains(QStringLiteral("Krawędzie opony: szerokość opony C na feldze podaje "
                                          "producent opony, więc program ich nie liczy")),
             qPrintable(pair.join(u'\n')));
    QVERIFY2(pair.contains(QStringLiteral("Rozstaw kół na osi: szerszy o 10 mm, po 5 mm na "
                                          "stronę")),
             qPrintable(pair.join(u'\n')));
}

// A spacer stands the candidate's wheel out as if its ET were less by it, and the lines say what
// it takes to bolt it on; its row is copied.
void TestWheelPage::spacer()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referenceWidth=5", "referenceOffset=35", "candidateWidth=5",
                  "candidateOffset=35", "candidateSpacer=15"});
    const QStringList lines = Lines(window, "pairLines").split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Dystans 15 mm: koło Tarkonu stoi jak z ET 20; śruby "
                                           "muszą być dłuższe o 15 mm, albo dystans musi być "
                                           "przykręcany do piasty.")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("Zewnętrzna krawędź felgi: o 15 mm dalej na zewnątrz, w "
                                          "stronę błotnika")));
    QVERIFY(
        lines.contains(QStringLiteral("Rozstaw kół na osi: szerszy o 30 mm, po 15 mm na stronę")));
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    QVERIFY(QGuiApplication::clipboard()->text().split(u'\n').contains(
        QStringLiteral("Dystans\t\t\t15\tmm")));
    // A spacer beyond the range is not used, and where the wheel stands is then not known: never
    // given as if there were none.
    Type(window, {"candidateSpacer=31"});
    QVERIFY(!In(window, "candidateSpacer")->IsUsed());
    QVERIFY2(
        Lines(window, "pairLines").contains(QStringLiteral("dystans: liczba nie jest używana")),
        qPrintable(Lines(window, "pairLines")));
    QVERIFY(!Lines(window, "pairLines").contains(QStringLiteral("Rozstaw kół na osi")));
    // No spacer at all says nothing of one.
    Type(window, {"candidateSpacer=0"});
    QVERIFY2(!Lines(window, "pairLines").contains(QStringLiteral("Dystans")),
             qPrintable(Lines(window, "pairLines")));
}

void TestWheelPage::completeWheel_data()
{
    QTest::addColumn<bool>("intoTheWheelPage"); // else into the main window's box
    QTest::newRow("pasted into the main window") << false;
    QTest::newRow("pasted into the wheel window") << true;
}

// A tyre with its wheel, as shops sell complete wheels, fills the tyre's size in the main window
// and its wheel in the wheel window in one step, which one Ctrl+Z in either takes back.
void TestWheelPage::completeWheel()
{
    QFETCH(bool, intoTheWheelPage);
    const QString text = QStringLiteral("Koła 16 5x112 6,5J ET50 205/55 R16 91V");
    if (!intoTheWheelPage)
        Paste(box(4), text);
    CompanionWindow* window = Open();
    QVERIFY(window);
    if (intoTheWheelPage)
        Paste(In(window, "candidateOffset"), text);
    QCOMPARE((QStringList{box(2)->text(), box(4)->text(), box(6)->text()}),
             (QStringList{"16", "205", "55"}));
    QCOMPARE(In(window, "candidateWidth")->text(), local("6,5"));
    QCOMPARE(In(window, "candidateOffset")->text(), QStringLiteral("50"));
    QCOMPARE(In(window, "candidatePattern")->text(), QStringLiteral("5x112"));
    QVERIFY(box(8)->toolTip().contains(QStringLiteral("Indeks nośności 91")));
    QLineEdit* undoIn = intoTheWheelPage ? box(4) : In(window, "candidatePattern");
    undoIn->setFocus();
    QTest::keySequence(undoIn, QKeySequence(QKeySequence::Undo));
    QCOMPARE((QStringList{box(2)->text(), box(4)->text(), box(6)->text()}),
             (QStringList{"13", "185", "60"}));
    QCOMPARE(In(window, "candidateWidth")->text(), QString());
    QCOMPARE(In(window, "candidatePattern")->text(), QString());
}

// Two pastes, then two Ctrl+Z, bring back what was there before the first; each redo puts one
// back, its load and speed with it.
void TestWheelPage::pastesUndoneInTurn()
{
    Paste(box(4), QStringLiteral("205/55 R16 91V"));
    Paste(box(4), QStringLiteral("225/45 R17 94W XL"));
    const auto candidate = [this] {
        return QStringList{box(2)->text(), box(4)->text(), box(6)->text()};
    };
    QTest::keySequence(box(4), QKeySequence(QKeySequence::Undo));
    QCOMPARE(candidate(), (QStringList{"16", "205", "55"}));
    QVERIFY(box(8)->toolTip().contains(QStringLiteral("Indeks nośności 91")));
    QTest::keySequence(box(4), QKeySequence(QKeySequence::Undo));
    QCOMPARE(candidate(), (QStringList{"13", "185", "60"}));
    QTest::keySequence(box(4), QKeySequence(QKeySequence::Redo));
    QCOMPARE(candidate(), (QStringList{"16", "205", "55"}));
    QVERIFY(box(8)->toolTip().contains(QStringLiteral("Indeks nośności 91")));
    QTest::keySequence(box(4), QKeySequence(QKeySequence::Redo));
    QCOMPARE(candidate(), (QStringList{"17", "225", "45"}));
    QVERIFY(box(8)->toolTip().contains(QStringLiteral("Indeks nośności 94")));
}

// An offset written with the real minus sign, as the box's own tooltip writes its range, is read.
void TestWheelPage::realMinusSign()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referenceWidth=5", "referenceOffset=35", "candidateWidth=5"});
    InputBox* offset = In(window, "candidateOffset");
    offset->setText(QStringLiteral("\u221215"));
    QVERIFY(offset->IsUsed());
    QVERIFY2(
        Lines(window, "pairLines").contains(QStringLiteral("Rozstaw kół na osi: szerszy o 100 mm")),
        qPrintable(Lines(window, "pairLines")));
}

// A wheel without its ET pasted into the ET box: Ctrl+Z there takes the whole paste back, the
// width the user had typed and the ET left as it was.
void TestWheelPage::undoFromTheBoxPastedInto()
{
    Type({"2=17", "4=225", "6=45"}, sep_);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"candidateWidth=7,5", "candidateOffset=45"});
    InputBox* offset = In(window, "candidateOffset");
    Paste(offset, QStringLiteral("Felga aluminiowa 8Jx17 5x112 57,1"));
    QCOMPARE(In(window, "candidateWidth")->text(), QStringLiteral("8"));
    QTest::keySequence(offset, QKeySequence(QKeySequence::Undo));
    QCOMPARE(In(window, "candidateWidth")->text(), local("7,5"));
    QCOMPARE(offset->text(), QStringLiteral("45"));
    QCOMPARE(In(window, "candidatePattern")->text(), QString());
    // A wheel pasted into its width box is undone from its bore box, which it did not fill.
    Paste(In(window, "candidateWidth"), QStringLiteral("8Jx17 ET40"));
    InputBox* bore = In(window, "candidateBore");
    bore->setFocus();
    QTest::keySequence(bore, QKeySequence(QKeySequence::Undo));
    QCOMPARE(In(window, "candidateWidth")->text(), local("7,5"));
    QCOMPARE(offset->text(), QStringLiteral("45"));
    // Into the spacer's box, which no wheel fills, and undone from it.
    InputBox* spacer = In(window, "candidateSpacer");
    Paste(spacer, QStringLiteral("8Jx17 ET40"));
    QCOMPARE(In(window, "candidateWidth")->text(), QStringLiteral("8"));
    QTest::keySequence(spacer, QKeySequence(QKeySequence::Undo));
    QCOMPARE(In(window, "candidateWidth")->text(), local("7,5"));
}

// The alternatives name each size's rims, and once the reference's wheel is
// known, which of its own diameter cannot go on it; "Tylko na obecnej
// feldze" keeps those that can.
void TestWheelPage::alternativesOnTheWheel()
{
    Type({"1=16", "3=205", "5=55"}, sep_);
    CompanionWindow* wheel = Open();
    QVERIFY(wheel);
    QTest::keyClick(box(1), Qt::Key_R, Qt::ControlModifier);
    auto* list = form_->findChild<CompanionWindow*>();
    QTRY_VERIFY(list && list->isVisible());
    auto* onWheel = list->findChild<QCheckBox*>(QStringLiteral("onWheel"));
    QVERIFY(!onWheel->isEnabled());
    const auto rows = [list] {
        const QAbstractItemModel* model = list->findChild<QTableView*>()->model();
        QStringList shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->index(r, AlternativesModel::Size).data().toString() + u' '
                         + model->index(r, AlternativesModel::Rims).data().toString();
        return shown;
    };
    QVERIFY(rows().contains(QStringLiteral("175/65 R16 5–6J")));
    Type(wheel, {"referenceWidth=6,5"});
    QVERIFY(onWheel->isEnabled());
    QVERIFY2(rows().contains("175/65 R16 5–6J, nie 6" + QString::fromStdString(sep_) + "5J"),
             qPrintable(rows().join(u'\n')));
    QVERIFY(rows().contains(
        QStringLiteral("225/45 R17 7–8,5J").replace(u',', QString::fromStdString(sep_))));
    onWheel->setChecked(true);
    for (const QString& row : rows())
        QVERIFY2(row.contains(QStringLiteral(" R16 ")) && !row.contains(QStringLiteral("nie")),
                 qPrintable(row));
    QVERIFY(rows().contains(QStringLiteral("225/50 R16 6–8J")));
    QVERIFY(list->findChild<QLabel*>(QStringLiteral("countLine"))
                ->text()
                .startsWith(QStringLiteral("%1 rozmiar").arg(rows().size())));
    // The reference's width cleared: no wheel to keep the sizes on, so the box goes unticked with
    // the list whole again.
    const int kept = int(rows().size());
    Type(wheel, {"referenceWidth="});
    QVERIFY(!onWheel->isEnabled());
    QVERIFY(!onWheel->isChecked());
    QVERIFY(rows().size() > kept);
}

// "Kopiuj wszystkie wyniki" gives the wheel's rows once a wheel is given.
void TestWheelPage::copiedRows()
{
    const auto copied = [this] {
        QGuiApplication::clipboard()->clear();
        emit static_cast<ResultBox*>(box(9))->copyAllRequested();
        return QGuiApplication::clipboard()->text().split(u'\n');
    };
    CompanionWindow* window = Open();
    QVERIFY(window);
    QVERIFY(!copied().join(u'\n').contains(QStringLiteral("Szerokość felgi")));
    Type({"1=17", "3=225", "5=45", "2=17", "4=225", "6=45"}, sep_);
    Type(window,
         {"referenceWidth=8", "referenceOffset=35", "candidateWidth=9", "candidateOffset=30"});
    const QStringList rows = copied();
    const QString compared = "\t\t\t\t\t";
    for (const QString& row :
         {QStringLiteral("Szerokość felgi\t8\tJ\t9\tJ"), QStringLiteral("ET\t35\tmm\t30\tmm"),
          local("Felgi dopuszczalne\t7–8,5\tJ\t7–8,5\tJ"), local("Felga pomiarowa\t7,5\tJ\t7,5\tJ"),
          QStringLiteral("Szerokość opony na feldze\t230\tmm\t240\tmm"),
          "Wewnętrzna krawędź felgi, w stronę zawieszenia" + compared + local("+7,7\tmm"),
          "Zewnętrzna krawędź felgi, w stronę błotnika" + compared + local("+17,7\tmm"),
          "Zmiana rozstawu kół" + compared + "+10\tmm",
          "Zmiana rozstawu kół na stronę" + compared + "+5\tmm",
          "Wewnętrzna krawędź felgi od piasty, w stronę zawieszenia\t" + local("136,6\tmm\t144,3")
              + "\tmm",
          "Zewnętrzna krawędź felgi od piasty, w stronę błotnika\t" + local("66,6\tmm\t84,3")
              + "\tmm",
          "Bieżnik w stronę nadkola" + compared + local("+0,00\tmm")})
        QVERIFY2(rows.contains(row), qPrintable(row + u'\n' + rows.join(u'\n')));
    // No car figure typed: no row of the car's.
    QVERIFY2(!rows.join(u'\n').contains(QStringLiteral("Nośność bez prędkości maksymalnej")),
             qPrintable(rows.join(u'\n')));
    // The bolt patterns and bores, as wheels write them.
    Type(window, {"referencePattern=5x112", "candidatePattern=5x114,3", "referenceBore=57,1",
                  "candidateBore=66,6"});
    const QStringList mounted = copied();
    QVERIFY2(mounted.contains(local("Rozstaw śrub\t5×112\t\t5×114,3")),
             qPrintable(mounted.join(u'\n')));
    QVERIFY(mounted.contains(local("Otwór centralny\t57,1\tmm\t66,6\tmm")));
    // A figure its box marks as not used is not copied either: ET 30,3 is no half.
    Type(window, {"candidateOffset=30,3"});
    QVERIFY(!In(window, "candidateOffset")->IsUsed());
    const QStringList unused = copied();
    QVERIFY2(unused.contains(QStringLiteral("ET\t35\tmm")), qPrintable(unused.join(u'\n')));
    QVERIFY(!unused.join(u'\n').contains(QStringLiteral("Zmiana rozstawu kół")));
}

// Each box is named for a screen reader by what it holds and whose it is, Tab
// goes through the reference's boxes first, and the drawing is described by
// the same figures the lines give.
void TestWheelPage::screenReader()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    QCOMPARE(In(window, "referenceWidth")->accessibleName(),
             QStringLiteral("Szerokość felgi, Wzorcowa opona"));
    QCOMPARE(In(window, "candidateOffset")->accessibleName(), QStringLiteral("ET, Tarkon"));
    // Tab from the first box on, through the boxes, the lines, to Zamknij, then round to the
    // verdict at the top; and on the car's tab, through its boxes and lines.
    const auto tabbing = [window](const char* first, int count) {
        QStringList order;
        In(window, first)->setFocus();
        for (int i = 0; i < count; ++i) {
            order << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        return order;
    };
    QCOMPARE(tabbing("referenceWidth", 14),
             (QStringList{"referenceWidth", "referenceOffset", "referencePattern", "referenceBore",
                          "candidateWidth", "candidateOffset", "candidatePattern", "candidateBore",
                          "candidateSpacer", "referenceLines", "candidateLines", "pairLines",
                          "closeButton", "verdict"}));
    window->ShowTab(CompanionWindow::Tab::Car);
    QCOMPARE(tabbing("topSpeed", 6), (QStringList{"topSpeed", "axleLoad", "referencePressure",
                                                  "carLines", "pressureLine", "closeButton"}));
    QCOMPARE(In(window, "topSpeed")->accessibleName(),
             QStringLiteral("Prędkość maksymalna samochodu, km/h"));
    QCOMPARE(In(window, "axleLoad")->accessibleName(),
             QStringLiteral("Największy nacisk osi samochodu, kg"));
    QCOMPARE(In(window, "referencePattern")->accessibleName(),
             QStringLiteral("Rozstaw śrub, Wzorcowa opona"));
    QCOMPARE(In(window, "candidateBore")->accessibleName(),
             QStringLiteral("Otwór centralny, Tarkon"));
    // The drawing is described as it is labelled: what to type while no wheel is known; then
    // which side is which and which outline is whose, and the same figures the lines give.
    QWidget* drawing = window->findChild<QWidget*>(QStringLiteral("drawing"));
    const auto description = [drawing] {
        return QAccessible::queryAccessibleInterface(drawing)->text(QAccessible::Description);
    };
    QCOMPARE(description(),
             QStringLiteral("Wpisz szerokość felgi i ET koła, by zobaczyć jego przekrój."));
    Type(window,
         {"referenceWidth=5", "referenceOffset=35", "candidateWidth=6", "candidateOffset=30"});
    QCOMPARE(description(),
             QStringLiteral("Przekrój kół i opon w skali: po lewej strona zawieszenia, po prawej "
                            "błotnika, pionowa linia to powierzchnia przylgowa piasty; wzorcowa "
                            "opona i felga w konturze, Tarkon wypełniony.\n")
                 + Lines(window, "pairLines"));
}

void TestWheelPage::car_data()
{
    QTest::addColumn<QString>("reference"); // pasted; '#' the separator in every text
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QStringList>("car"); // typed into the wheel window
    QTest::addColumn<QString>("verdict"); // the main verdict's first line
    QTest::addColumn<QString>("line");    // the group's first line
    const QString fits = "Pasuje: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego "
                         "używają tabele zamienników producentów opon.";
    // 205/55 R16 91V carries 615 kg up to 210 km/h; an axle of 1150 kg asks 575 kg a wheel.
    QTest::newRow("the worked example: short at 232 km/h")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=232", "axleLoad=1150"}
        << "Nie pasuje: za mała nośność przy 232 km/h: 574 kg, a na koło przypada 575 kg."
        << "Za mała nośność przy 232 km/h: 205/55 R16 91V niesie 574 kg (93#4 % z 615 kg), a na "
           "koło przypada 575 kg.";
    QTest::newRow("enough at 230 km/h")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=230", "axleLoad=1150"} << fits
        << "205/55 R16 91V przy 230 km/h niesie 578 kg (94 % z 615 kg), a na koło przypada 575 "
           "kg: wystarczy.";
    QTest::newRow("enough up to 210 km/h")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=210", "axleLoad=1150"} << fits
        << "205/55 R16 91V przy 210 km/h niesie 615 kg, a na koło przypada 575 kg: wystarczy.";
    QTest::newRow("the reference that cannot carry its axle is named first")
        << "205/55 R16 88V"
        << "205/55 R16 94V XL" << QStringList{"topSpeed=200", "axleLoad=1150"} << fits
        << "Za mała nośność przy 200 km/h: wzorcowa opona 205/55 R16 88V niesie 560 kg, a na "
           "koło przypada 575 kg.";
    // A lower index than the reference's keeps its verdict, though it carries the axle.
    QTest::newRow("a lower index that carries the axle")
        << "205/55 R16 91V"
        << "205/55 R16 88V" << QStringList{"topSpeed=200", "axleLoad=1000"}
        << "Nie pasuje: za mała nośność."
        << "205/55 R16 88V przy 200 km/h niesie 560 kg, a na koło przypada 500 kg: wystarczy.";
    QTest::newRow("a car faster than the candidate")
        << "205/55 R16 91W"
        << "205/55 R16 91V" << QStringList{"topSpeed=250"}
        << "Nie pasuje: za niski indeks prędkości: 240 km/h, a samochód jedzie do 250 km/h."
        << "Za niski indeks prędkości: 205/55 R16 91V jest dopuszczona do 240 km/h, a samochód "
           "jedzie do 250 km/h.";
    QTest::newRow("the axle alone: the load index's load")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"axleLoad=1300"}
        << "Nie pasuje: za mała nośność: 615 kg, a na koło przypada 650 kg."
        << "Za mała nośność: 205/55 R16 91V niesie 615 kg, a na koło przypada 650 kg.";
    QTest::newRow("ZR without a service description: its maker's")
        << "225/45 ZR17 94W"
        << "225/45 ZR17" << QStringList{"topSpeed=250", "axleLoad=1100"} << QString()
        << "225/45 ZR17: ZR bez indeksu nośności i prędkości, więc nośność przy 250 km/h podaje "
           "producent opony.";
    QTest::newRow("(Y) above 300 km/h: its maker's")
        << "225/45 ZR17 (94Y)"
        << "225/45 ZR17 (94Y)" << QStringList{"topSpeed=320"} << QString()
        << "225/45 ZR17 (94Y): nośność przy 320 km/h, powyżej 300 km/h, podaje producent opony.";
    // Typed with its unit, and its thousands set apart, the figures read; a typo is not known,
    // and never makes the verdict better: nothing is judged on the car, and both say why.
    QTest::newRow("a speed and an axle typed with their units")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=240 km/h", "axleLoad=1 120 kg"}
        << "Nie pasuje: za mała nośność przy 240 km/h: 559 kg, a na koło przypada 560 kg."
        << "Za mała nośność przy 240 km/h: 205/55 R16 91V niesie 559 kg (91 % z 615 kg), a na "
           "koło przypada 560 kg.";
    const QString unreadSpeed = "Nie odczytano prędkości maksymalnej samochodu: wpisz ją w pełnych "
                                "km/h, np. 240. Nośności na samochodzie nie oceniono.";
    QTest::newRow("a speed that is no figure")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=abc", "axleLoad=1120"} << fits << unreadSpeed;
    QTest::newRow("a speed that is not whole")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=250,5", "axleLoad=1120"} << fits
        << unreadSpeed;
    QTest::newRow("an axle that is no figure")
        << "205/55 R16 91V"
        << "205/55 R16 91V" << QStringList{"topSpeed=240", "axleLoad=1120 t"} << fits
        << "Nie odczytano największego nacisku osi samochodu: wpisz go w pełnych kg, np. 1150. "
           "Nośności na samochodzie nie oceniono.";
    QTest::newRow("a winter tyre held to its own top speed")
        << "205/55 R16 94W"
        << "205/55 R16 94V 3PMSF" << QStringList{"topSpeed=250", "axleLoad=1100"}
        << "Pasuje jako opona zimowa: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, "
           "którego używają tabele zamienników producentów opon."
        << "205/55 R16 94V 3PMSF jest wolniejsza niż samochód (250 km/h): wolno na niej jeździć "
           "tylko "
           "jako na oponie zimowej, z naklejką 240 km/h w polu widzenia kierowcy. Ta opona przy "
           "240 "
           "km/h niesie 609 kg (91 % z 670 kg), a na koło przypada 550 kg: wystarczy.";
}

// The car's top speed and heavier axle judge each tyre's load on it: a candidate too weak or too
// slow opens the main verdict, and the group names the tyre that falls short first, the
// reference too.
void TestWheelPage::car()
{
    QFETCH(QString, reference);
    QFETCH(QString, candidate);
    QFETCH(QStringList, car);
    QFETCH(QString, verdict);
    QFETCH(QString, line);
    const QString sep = QString::fromStdString(sep_);
    Paste(box(1), reference);
    Paste(box(2), candidate);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, car);
    QCOMPARE(Lines(window, "carLines").split(u'\n').constFirst(), line.replace(u'#', sep));
    const QString fit = box(9)->toolTip();
    if (!verdict.isEmpty())
        QCOMPARE(fit.split(u'\n').constFirst(), verdict.replace(u'#', sep));
    // What falls short on the car comes before the indices' own "enough".
    if (line.startsWith(QStringLiteral("Za "))
        && fit.contains(QStringLiteral("Nośność i prędkość wystarczają")))
        QVERIFY2(fit.indexOf(line) < fit.indexOf(QStringLiteral("Nośność i prędkość wystarczają")),
                 qPrintable(fit));
    // A car's figure not read: the verdict says so at once after its opening, and nothing says
    // that any tyre carries the car.
    if (line.startsWith(QStringLiteral("Nie odczytano"))) {
        QCOMPARE(fit.split(u'\n').at(1), line);
        QVERIFY2(!fit.contains(QStringLiteral("wystarczy")), qPrintable(fit));
        QVERIFY2(!Lines(window, "carLines").contains(QStringLiteral("wystarczy")),
                 qPrintable(Lines(window, "carLines")));
    }
    // The axle line says what the car's papers decide of a lower index, and never that it fits.
    if (QTest::currentDataTag() == QByteArray("a lower index that carries the axle")) {
        QVERIFY2(fit.contains(QStringLiteral("205/55 R16 88V uniesie oś, ale czy wolno założyć "
                                             "oponę o niższym indeksie nośności niż fabryczna, "
                                             "mówią dokumenty samochodu.")),
                 qPrintable(fit));
        QVERIFY(!fit.contains(QStringLiteral("Pasuje")));
    }
    // Emptied again, the car judges nothing.
    Type(window, {"topSpeed=", "axleLoad="});
    QVERIFY(!box(9)->toolTip().contains(QStringLiteral("na koło przypada")));
}

// A wheel's figure typed but not used, where it could have kept the wheel off the car, never
// passes for one that goes on: the main verdict and the companion's say the wheel was not judged
// in full, and which box; a sticker not used, that no pressure was worked out from it.
void TestWheelPage::aWheelFigureNotUsed()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("205/55 R16 91V"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referencePattern=5x112", "candidatePattern=5x11z", "referencePressure=2,3 atm"});
    const QString line = QStringLiteral(
        "Nie oceniono w pełni, czy felga Tarkonu pasuje: nie użyto wpisanego rozstawu śrub Tarkonu "
        "(zob. podpowiedź pola w oknie „Ocena i szczegóły”).");
    QVERIFY2(box(9)->toolTip().split(u'\n').contains(line), qPrintable(box(9)->toolTip()));
    QVERIFY2(Lines(window, "verdict").contains(line), qPrintable(Lines(window, "verdict")));
    QVERIFY2(Lines(window, "pressureLine")
                 .startsWith(QStringLiteral("Ciśnienie: nie użyto wpisanego ciśnienia z naklejki")),
             qPrintable(Lines(window, "pressureLine")));
    // Read, the wheel is judged, and the line goes.
    Type(window, {"candidatePattern=5x100"});
    QVERIFY2(box(9)->toolTip().startsWith(
                 QStringLiteral("Nie pasuje: rozstaw śrub 5×100, a samochód ma 5×112.")),
             qPrintable(box(9)->toolTip()));
    QVERIFY(!box(9)->toolTip().contains(QStringLiteral("Nie oceniono")));
}

// A wheel drilled for two patterns bolts on a car of either; a car whose own wheel is drilled for
// two may not take a wheel drilled for one of them, and the lines say so.
void TestWheelPage::drilledForTwo()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referencePattern=5x114,3", "candidatePattern=5x112/114,3"});
    QVERIFY(!box(9)->toolTip().contains(QStringLiteral("rozstaw śrub")));
    Type(window, {"referencePattern=5x112/114,3", "candidatePattern=5x112"});
    QVERIFY2(Lines(window, "pairLines")
                 .startsWith(QStringLiteral("Nie wiadomo, czy felga pasuje: rozstaw śrub 5×112, a "
                                            "felga samochodu ma 5×112/114#3, nawiercona na dwa "
                                            "rozstawy")
                                 .replace(u'#', QString::fromStdString(sep_))),
             qPrintable(Lines(window, "pairLines")));
}

// The axle box, while empty, says where its figure is found, and that a quarter of the total
// mass is not it.
void TestWheelPage::axleWhereFound()
{
    CompanionWindow* window = Open();
    QVERIFY(window);
    const QString where = QStringLiteral("„największy dopuszczalny nacisk na oś”");
    QVERIFY2(In(window, "axleLoad")->toolTip().contains(where),
             qPrintable(In(window, "axleLoad")->toolTip()));
    QVERIFY(In(window, "axleLoad")
                ->toolTip()
                .contains(QStringLiteral("Ćwierć masy całkowitej (F.1) to nie nacisk osi")));
    QVERIFY(In(window, "topSpeed")->toolTip().contains(QStringLiteral("pole T")));
    Type(window, {"axleLoad=1150"});
    QVERIFY(!In(window, "axleLoad")->toolTip().contains(where));
}

// The copied table gives the car's figures, what a wheel takes, and each tyre's load there.
// With the car's top speed alone, no axle is known: nothing says that a lower index carries it.
void TestWheelPage::lowerIndexWithoutAxle()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("205/55 R16 88V"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"topSpeed=200"});
    QVERIFY2(!box(9)->toolTip().contains(QStringLiteral("uniesie oś")),
             qPrintable(box(9)->toolTip()));
    Type(window, {"axleLoad=1000"});
    QVERIFY2(box(9)->toolTip().contains(QStringLiteral("205/55 R16 88V uniesie oś")),
             qPrintable(box(9)->toolTip()));
}

void TestWheelPage::carVerdictSaysEachOnce_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QStringList>("car");
    QTest::addColumn<QString>("once");  // said once in the verdict
    QTest::addColumn<QString>("never"); // said nowhere in the difference box's tooltip
    QTest::newRow("too weak for the car and weaker than the reference")
        << "205/55 R16 88V" << QStringList{"topSpeed=200", "axleLoad=1200"} << "za mała nośność"
        << "To wartości nominalne";
    QTest::newRow("too slow for the car and slower than the reference")
        << "205/55 R16 91H" << QStringList{"topSpeed=232", "axleLoad=1000"}
        << "za niski indeks prędkości"
        << "To wartości nominalne";
    QTest::newRow("the reference's own index: nothing of a lower one")
        << "205/55 R16 91V" << QStringList{"topSpeed=200", "axleLoad=1000"} << "Pasuje"
        << "uniesie oś";
}

// What falls short on the car and against the reference is said once; a candidate of the
// reference's own index is told nothing of a lower one; with the car's figures given, the indices
// are no longer called only nominal.
void TestWheelPage::carVerdictSaysEachOnce()
{
    QFETCH(QString, candidate);
    QFETCH(QStringList, car);
    QFETCH(QString, once);
    QFETCH(QString, never);
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), candidate);
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, car);
    const QString verdict = Lines(window, "verdict");
    QVERIFY2(verdict.count(once) == 1, qPrintable(verdict));
    QVERIFY2(!box(9)->toolTip().contains(never), qPrintable(box(9)->toolTip()));
}

// A winter tyre held to its own top speed carries its figure there, not at the car's: the row
// captioned with the car's speed leaves its figure out.
void TestWheelPage::winterHeldRow()
{
    Paste(box(1), QStringLiteral("205/55 R16 94W"));
    Paste(box(2), QStringLiteral("205/55 R16 94V 3PMSF"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"topSpeed=250", "axleLoad=1100"});
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(rows.contains(QStringLiteral("Nośność przy 250 km/h\t636\tkg")),
             qPrintable(rows.join(u'\n')));
}

void TestWheelPage::carRowsCopied()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("205/55 R16 94V XL"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"topSpeed=232", "axleLoad=1151"});
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    for (const QString& row :
         {QStringLiteral("Prędkość maksymalna samochodu\t232\tkm/h"),
          QStringLiteral("Największy nacisk osi\t1151\tkg"), local("Na koło przypada\t575,5\tkg"),
          QStringLiteral("Nośność przy 232 km/h\t574\tkg\t625\tkg")})
        QVERIFY2(rows.contains(row), qPrintable(row + u'\n' + rows.join(u'\n')));
    const auto ocena = std::find_if(rows.cbegin(), rows.cend(), [](const QString& row) {
        return row.startsWith(QStringLiteral("Nośność i prędkość\t"));
    });
    QVERIFY(ocena != rows.cend());
    QVERIFY2(
        ocena->contains(local("wzorcowa opona 205/55 R16 91V niesie 574 kg (93,4 % z 615 kg)")),
        qPrintable(*ocena));
}

// The alternatives' "Wymagane co najmniej" gives what the axle and the top speed ask, once known.
// The car's figures typed on its tab before the list is first shown are the list's as it shows.
void TestWheelPage::carTypedBeforeTheList()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"topSpeed=232", "axleLoad=1150"});
    QVERIFY(OpenBy<CompanionWindow>(Qt::Key_R));
    QVERIFY2(window->findChild<QLabel*>(QStringLiteral("requiredLine"))
                 ->text()
                 .contains(QStringLiteral("na koło przypada 575 kg przy 232 km/h")),
             qPrintable(window->findChild<QLabel*>(QStringLiteral("requiredLine"))->text()));
}

void TestWheelPage::requiredForTheCar()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    auto* alternatives = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(alternatives);
    const int width = alternatives->width();
    Type(window, {"topSpeed=232", "axleLoad=1150"});
    const auto required = [alternatives] {
        return alternatives->findChild<QLabel*>(QStringLiteral("requiredLine"))->text();
    };
    QCOMPARE(required(), QStringLiteral("Wymagane co najmniej: 91 V (615 kg, 240 km/h); na koło "
                                        "przypada 575 kg przy 232 km/h, czyli opona V musi mieć "
                                        "indeks co najmniej 92 (630 kg)"));
    // The long line wraps: the list keeps its width, and grows no wider over the main window.
    QCOMPARE(alternatives->width(), width);
    // A car faster than the reference's symbol allows asks what no V tyre may give.
    Type(window, {"topSpeed=250"});
    QCOMPARE(required(), QStringLiteral("Wymagane co najmniej: 91 V (615 kg, 240 km/h); na koło "
                                        "przypada 575 kg przy 250 km/h, a opona V nie jest "
                                        "dopuszczona do tej prędkości"));
    // Typed while the list shows, it follows.
    Type(window, {"topSpeed="});
    QCOMPARE(required(), QStringLiteral("Wymagane co najmniej: 91 V (615 kg, 240 km/h); na koło "
                                        "przypada 575 kg, czyli opona V musi mieć indeks co "
                                        "najmniej 89 (580 kg)"));
    // Opened after the car is typed, it says the same.
    QTest::keyClick(alternatives, Qt::Key_Escape);
    QTRY_VERIFY(!alternatives->isVisible());
    Type(window, {"topSpeed=232"});
    alternatives = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(alternatives);
    QVERIFY(required().endsWith(QStringLiteral("przy 232 km/h, czyli opona V musi mieć indeks co "
                                               "najmniej 92 (630 kg)")));
}

// The sticker's pressure alone gives the copied table the wheel's rows, and the pressure row
// carries the pressure the candidate needs beside it.
void TestWheelPage::copiedPressureRow()
{
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    Paste(box(2), QStringLiteral("205/55 R16 94V XL"));
    CompanionWindow* window = Open();
    QVERIFY(window);
    Type(window, {"referencePressure=2,3"});
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(rows.contains(local("Ciśnienie\t2,3\tbar\t2,4\tbar")), qPrintable(rows.join(u'\n')));
    // The candidate's size made unusable: no pressure of its is copied.
    Type({"2=11"}, sep_);
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList after = QGuiApplication::clipboard()->text().split(u'\n');
    QVERIFY2(after.contains(local("Ciśnienie\t2,3\tbar")), qPrintable(after.join(u'\n')));
}

// The list opened after the reference's rim width is typed knows it at once: its rims leave out
// what the wheel does not take, and it may keep to the wheel. A width off the half-inch steps is
// not the wheel's.
void TestWheelPage::alternativesOpenedAfterTheWheel()
{
    Type({"1=16", "3=205", "5=55"}, sep_);
    CompanionWindow* wheel = Open();
    QVERIFY(wheel);
    Type(wheel, {"referenceWidth=6,3"});
    QVERIFY(!In(wheel, "referenceWidth")->IsUsed());
    Type(wheel, {"referenceWidth=6,5"});
    auto* list = OpenBy<CompanionWindow>(Qt::Key_R);
    QVERIFY(list);
    QVERIFY(list->findChild<QCheckBox*>(QStringLiteral("onWheel"))->isEnabled());
    const QAbstractItemModel* model = list->findChild<QTableView*>()->model();
    QStringList rims;
    for (int r = 0; r < model->rowCount(); ++r)
        rims << model->index(r, AlternativesModel::Size).data().toString() + u' '
                    + model->index(r, AlternativesModel::Rims).data().toString();
    QVERIFY2(rims.contains(local("175/65 R16 5–6J, nie 6,5J")), qPrintable(rims.join(u'\n')));
}

QTEST_MAIN(TestWheelPage)
#include "test_wheelpage.moc"
