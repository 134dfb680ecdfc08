#include "menus.h"
#include "tooltips.h"
#include "windowsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <array>
#include <memory>

// Drives the real window: each test gets a fresh Form1, shown and active.
class TestForm1 : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startUp();
    void typing_data();
    void typing();
    void staleOutputsWhileReferenceIsOut();
    void lockedBoxes();
    void resultCopiesLikeACell_data();
    void resultCopiesLikeACell();
    void contextMenuCopies_data();
    void contextMenuCopies();
    void resultsSayWhatTheyMean_data();
    void resultsSayWhatTheyMean();
    void pastedDesignation_data();
    void pastedDesignation();
    void pasteNoteGoesWithTheText();
    void loadAndSpeed_data();
    void loadAndSpeed();
    void copiedLoadAndSpeed_data();
    void copiedLoadAndSpeed();
    void productionDate_data();
    void productionDate();
    void aLaterPasteSaysAllThereIs();
    void copiedProductionDate();
    void verdictOpensWithTheWorst_data();
    void verdictOpensWithTheWorst();
    void resultBoxesTakeNoPaste_data();
    void resultBoxesTakeNoPaste();
    void undoAfterASplitPaste_data();
    void undoAfterASplitPaste();
    void fillUndoShowsFiguresFromTheirStart();
    void aNewFillAfterAnUndoIsItsOwnStep();
    void aNewPasteTellsItsOwnReason_data();
    void aNewPasteTellsItsOwnReason();
    void leftButtonPastesNoSelection();
    void toolTipTextMadeReadable_data();
    void toolTipTextMadeReadable();
    void longPasteIsCut();
    void pastedWhiteSpaceIsIgnored();
    void boxStates_data();
    void boxStates();
    void marksFollowAThemeSwitch();
    void longFigureShowsFromItsStart();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();
    void inputsTellTheirRange_data();
    void inputsTellTheirRange();
    void wrongSeparatorIsExplained_data();
    void wrongSeparatorIsExplained();
    void keyboardSeesTheMeaning();
    void hoveringShowsTheWrappedTip_data();
    void hoveringShowsTheWrappedTip();
    void toolTipsFitTheWindow_data();
    void toolTipsFitTheWindow();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();

private:
    QStringList outputs() const
    {
        QStringList out;
        for (int n = 7; n <= 13; ++n)
            out << box(n)->text();
        return out;
    }
};

void TestForm1::initTestCase()
{
    // The locale chosen by the test's environment must really be in force.
    const QByteArray lcAll = qgetenv("LC_ALL");
    if (lcAll.startsWith("pl_PL"))
        QCOMPARE(sep_, std::string(","));
    else if (lcAll.startsWith("en_US"))
        QCOMPARE(sep_, std::string("."));
}

void TestForm1::startUp()
{
    // Reference 13/165/70 and candidate 13/185/60, across each row, reference first.
    QStringList shown;
    for (int n = 1; n <= 6; ++n)
        shown << box(n)->text();
    QCOMPARE(shown, QStringList({"13", "13", "165", "185", "70", "60"}));
    // The first figure is selected, so that typing at once replaces it.
    QCOMPARE(box(1)->selectedText(), box(1)->text());
    QCOMPARE(outputs(), local(kStartUpResults));
    QCOMPARE(QApplication::focusWidget(), box(1));
}

void TestForm1::typing_data()
{
    QTest::addColumn<int>("input");    // the box typed into, after selecting its text
    QTest::addColumn<QString>("keys"); // '<' stands for Backspace
    QTest::addColumn<int>("watched");  // the diameter box followed key by key
    QTest::addColumn<QStringList>("afterEachKey");
    QTest::addColumn<QStringList>("finalOutputs");

    QTest::newRow("reference width follows each digit")
        << 3 << "185" << 7 << QStringList{"331,6", "355,4", "589,2"}
        << QStringList{"589,2", "552,2", "-37", "-6,7", "46,65", "93,3", "139,95"};
    QTest::newRow("one-digit rim is out of range")
        << 1 << "15" << 7 << QStringList{"561,2", "612"}
        << QStringList{"612", "552,2", "-59,8", "-10,83", "44,59", "89,17", "133,76"};
    QTest::newRow("candidate rim moves only the candidate")
        << 2 << "15" << 8 << QStringList{"552,2", "603"}
        << QStringList{"561,2", "603", "41,8", "6,93", "53,47", "106,93", "160,4"};
    QTest::newRow("candidate width follows each digit")
        << 4 << "195" << 8 << QStringList{"331,4", "353", "564,2"}
        << QStringList{"561,2", "564,2", "3", "0,53", "50,27", "100,53", "150,8"};
    QTest::newRow("reference profile keeps its fraction")
        << 5 << "55,5" << 7 << QStringList{"561,2", "511,7", "511,7", "513,35"}
        << QStringList{"513,35", "552,2", "38,85", "7,04", "53,52", "107,04", "160,55"};
    QTest::newRow("candidate profile 55,5 rounds to 56")
        << 6 << "55,5" << 8 << QStringList{"552,2", "533,7", "533,7", "537,4"}
        << QStringList{"561,2", "537,4", "-23,8", "-4,43", "47,79", "95,57", "143,36"};
    QTest::newRow("candidate profile 80,5 rounds into range")
        << 6 << "80,5" << 8 << QStringList{"552,2", "626,2", "626,2", "626,2"}
        << QStringList{"561,2", "626,2", "65", "10,38", "55,19", "110,38", "165,57"};
    QTest::newRow("candidate profile 44,5 rounds out of range")
        << 6 << "44,5" << 8 << QStringList{"552,2", "552,2", "552,2", "552,2"} << kStartUpResults;
    QTest::newRow("candidate profile 81,4 rounds out of range")
        << 6 << "81,4" << 8 << QStringList{"552,2", "552,2", "552,2", "552,2"} << kStartUpResults;
    QTest::newRow("typo mended with backspace")
        << 1 << "1x<4" << 7 << QStringList{"561,2", "561,2", "561,2", "586,6"}
        << QStringList{"586,6", "552,2", "-34,4", "-6,23", "46,89", "93,77", "140,66"};
    QTest::newRow("other separator does not read")
        << 5 << "55.5" << 7 << QStringList{"561,2", "511,7", "511,7", "511,7"}
        << QStringList{"511,7", "552,2", "40,5", "7,33", "53,67", "107,33", "161"};
    QTest::newRow("emptied box keeps the figures")
        << 3 << "1<" << 7 << QStringList{"331,6", "331,6"}
        << QStringList{"331,6", "552,2", "220,6", "39,95", "69,97", "139,95", "209,92"};
}

void TestForm1::typing()
{
    QFETCH(int, input);
    QFETCH(QString, keys);
    QFETCH(int, watched);
    QFETCH(QStringList, afterEachKey);
    QFETCH(QStringList, finalOutputs);

    QLineEdit* edit = box(input);
    SelectAll(edit);
    const QString typed = local(keys);
    QString shown;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed[i] == u'<') {
            QTest::keyClick(edit, Qt::Key_Backspace);
            shown.chop(1);
        } else {
            QTest::keyClicks(edit, QString(typed[i]));
            shown += typed[i];
        }
        QCOMPARE(box(watched)->text(), local(afterEachKey[i]));
    }
    // The box shows what was typed, whatever the pass made of it.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(outputs(), local(finalOutputs));
}

void TestForm1::staleOutputsWhileReferenceIsOut()
{
    SelectAll(box(1));
    QTest::keyClicks(box(1), "11");
    SelectAll(box(4));
    QTest::keyClicks(box(4), "19");
    QCOMPARE(box(8)->text(), local("353"));
    QTest::keyClicks(box(4), "5");
    QStringList expected = kStartUpResults;
    expected[1] = "564,2"; // only the candidate's diameter follows
    QCOMPARE(outputs(), local(expected));

    // Once the reference is back in range, every box is current again.
    SelectAll(box(1));
    QTest::keyClicks(box(1), "13");
    QCOMPARE(outputs(), local({"561,2", "564,2", "3", "0,53", "50,27", "100,53", "150,8"}));
}

void TestForm1::lockedBoxes()
{
    for (int n = 7; n <= 13; ++n) {
        QLineEdit* output = box(n);
        QVERIFY(output->isReadOnly());
        QVERIFY(output->focusPolicy() & Qt::TabFocus);
        const QString before = output->text();
        output->setFocus();
        QTest::keyClicks(output, "12");
        QTest::keyClick(output, Qt::Key_Backspace);
        QCOMPARE(output->text(), before);
        // The figure can still be selected and copied.
        QTest::keyClick(output, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
    }
}

void TestForm1::resultCopiesLikeACell_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("selected"); // characters selected from the start, 0 for none
    QTest::addColumn<QString>("copied");

    QTest::newRow("nothing selected copies the whole figure") << 13 << 0 << "147,56";
    QTest::newRow("a negative figure whole") << 10 << 0 << "-1,63";
    QTest::newRow("a selection copies only itself") << 13 << 3 << "147";
}

void TestForm1::resultCopiesLikeACell()
{
    QFETCH(int, output);
    QFETCH(int, selected);
    QFETCH(QString, copied);

    QGuiApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
    QLineEdit* result = box(output);
    QTest::mouseClick(result, Qt::LeftButton, {}, result->rect().center());
    QVERIFY(!result->hasSelectedText());
    if (selected > 0)
        result->setSelection(0, selected);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), local(copied));
}

void TestForm1::contextMenuCopies_data()
{
    QTest::addColumn<QStringList>("typed"); // "box=text", in order, before the menu is opened
    QTest::addColumn<QString>("entry");     // its words, or "" for the first, Copy
    QTest::addColumn<int>("selected");      // characters selected from the start, 0 for none
    QTest::addColumn<QString>("copied");    // '#' stands for this locale's separator

    QTest::newRow("Copy with nothing selected") << QStringList() << "" << 0 << "98#37";
    QTest::newRow("Copy with part selected") << QStringList() << "" << 2 << "98";
    // Each tyre's figures under a heading that names its size, what compares
    // them under a heading of its own, then what the figures mean.
    const QString compared = "\t\t\t\t\t";
    // Typed sizes: no service description, so its rows are empty, and the
    // load and speed are unknown.
    const QString serviceCaptions[] = {"Indeks nośności", "Nośność", "Indeks prędkości",
                                       "Prędkość maksymalna", "Oznaczenia"};
    const auto serviceRows = [&serviceCaptions](const QString& after) {
        QString rows;
        for (const QString& caption : serviceCaptions)
            rows += caption + after;
        return rows;
    };
    const QString unknownLoads = "Nośność i prędkość nieznane: żadna z opon nie ma znanego "
                                 "indeksu nośności i prędkości; wklej ich pełne oznaczenia, np. "
                                 "„205/55 R16 91V”.";
    QTest::newRow("every result as a table")
        << QStringList() << "Kopiuj wszystkie wyniki" << 0
        << "\tWzorcowa opona 165/70 R13\t\tTarkon 185/60 R13\t\tTarkon względem wzorcowej\n"
           "Średnica koła\t561#2\tmm\t552#2\tmm\n"
           "Różnica średnicy koła"
               + compared + "-9\tmm\nRóżnica w prędkości (%)" + compared + "-1#63\t%\n50 km/h"
               + compared + "49#19\tkm/h\n100km/h" + compared + "98#37\tkm/h\n150km/h" + compared
               + "147#56\tkm/h\n"
                 "Wysokość ścianki bocznej\t115#50\tmm\t111#00\tmm\n"
                 "Obwód\t1763#06\tmm\t1734#79\tmm\n"
                 "Obroty na kilometr\t567#20\t\t576#44\n"
               + serviceRows("\n") + "Zmiana średnicy" + compared + "-1#60\t%\nZmiana prześwitu"
               + compared + "-4#50\tmm\nOcena" + compared
               + "Pasuje: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego "
                 "używają tabele zamienników producentów opon.\nNośność i prędkość"
               + compared + unknownLoads
               + "\n"
                 "Prędkość rzeczywista przy wskazaniu 50 km/h"
               + compared + "49#20\tkm/h\nPrędkość rzeczywista przy wskazaniu 100 km/h" + compared
               + "98#40\tkm/h\nPrędkość rzeczywista przy wskazaniu 150 km/h" + compared
               + "147#59\tkm/h\nWskazanie przy rzeczywistych 50 km/h" + compared
               + "50#81\tkm/h\nWskazanie przy rzeczywistych 100 km/h" + compared
               + "101#63\tkm/h\nWskazanie przy rzeczywistych 150 km/h" + compared
               + "152#44\tkm/h\n";
    // The heading names the boxes as they are; the rows that still show the
    // start-up pair say, in a cell of their own, that they are not current.
    const QString stale = "\tnieaktualne\n";
    QTest::newRow("a candidate out of range marks what is not current")
        << QStringList{"2=18"} << "Kopiuj wszystkie wyniki" << 0
        << "\tWzorcowa opona 165/70 R13\t\tTarkon 185/60 R18\t\tTarkon względem wzorcowej\n"
           "Średnica koła\t561#2\tmm\t552#2\tmm\t\t\tnieaktualne: Tarkon\n"
           "Różnica średnicy koła"
               + compared + "-9\tmm" + stale + "Różnica w prędkości (%)" + compared + "-1#63\t%"
               + stale + "50 km/h" + compared + "49#19\tkm/h" + stale + "100km/h" + compared
               + "98#37\tkm/h" + stale + "150km/h" + compared + "147#56\tkm/h" + stale
               + "Wysokość ścianki bocznej\t115#50\tmm\t111#00\tmm\t\t\tnieaktualne: Tarkon\n"
                 "Obwód\t1763#06\tmm\t1734#79\tmm\t\t\tnieaktualne: Tarkon\n"
                 "Obroty na kilometr\t567#20\t\t576#44\t\t\t\tnieaktualne: Tarkon\n"
               + serviceRows("\t\t\t\t\t\t\tnieaktualne: Tarkon\n") + "Zmiana średnicy" + compared
               + "-1#60\t%" + stale + "Zmiana prześwitu" + compared + "-4#50\tmm" + stale + "Ocena"
               + compared
               + "Pasuje: zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego "
                 "używają tabele zamienników producentów opon.\t"
               + stale + "Nośność i prędkość" + compared + unknownLoads + "\t" + stale
               + "Prędkość rzeczywista przy wskazaniu 50 km/h" + compared + "49#20\tkm/h" + stale
               + "Prędkość rzeczywista przy wskazaniu 100 km/h" + compared + "98#40\tkm/h" + stale
               + "Prędkość rzeczywista przy wskazaniu 150 km/h" + compared + "147#59\tkm/h" + stale
               + "Wskazanie przy rzeczywistych 50 km/h" + compared + "50#81\tkm/h" + stale
               + "Wskazanie przy rzeczywistych 100 km/h" + compared + "101#63\tkm/h" + stale
               + "Wskazanie przy rzeczywistych 150 km/h" + compared + "152#44\tkm/h" + stale;
}

// Opens a result box's context menu from the keyboard, as the Menu key
// does, and picks an entry.
void TestForm1::contextMenuCopies()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, entry);
    QFETCH(int, selected);
    QFETCH(QString, copied);

    Type(typed, sep_);
    QGuiApplication::clipboard()->setText(QStringLiteral("(nothing copied)"));
    QLineEdit* result = box(12);
    result->setFocus();
    result->deselect();
    if (selected > 0)
        result->setSelection(0, selected);
    QMenu* menu = OpenContextMenu(result);
    QVERIFY(menu);
    QAction* picked = Menus::StandardEntry(menu, QKeySequence::Copy);
    for (QAction* action : menu->actions())
        if (!entry.isEmpty() && action->text() == entry)
            picked = action;
    QVERIFY(picked);
    QVERIFY(entry.isEmpty() || picked->text() == entry);
    QVERIFY(picked->isEnabled());
    picked->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             copied.replace(u'#', QString::fromStdString(sep_)));
}

void TestForm1::resultsSayWhatTheyMean_data()
{
    QTest::addColumn<QStringList>("typed"); // "box=text", in order
    QTest::addColumn<int>("result");        // the box whose tooltip is read
    QTest::addColumn<QString>("tooltip");   // '#' stands for this locale's separator

    const QString band = "od −2 % do +1#5 %";
    const QString papers = "\nRozmiary dozwolone dla samochodu podają instrukcja obsługi, naklejka "
                           "na słupku drzwi lub klapce wlewu paliwa oraz świadectwo zgodności "
                           "(CoC) lub dokumenty homologacji.\nSzczegóły, felgę, ET, samochód i "
                           "zamienniki rozmiaru pokazuje okno „Ocena i szczegóły”: Ctrl+J lub "
                           "Ctrl+R.";
    // Reference 16" 205/55 against candidate 17" 225/45.
    const QStringList worked = {"1=16", "3=205", "5=55", "2=17", "4=225", "6=45"};
    // Typed sizes carry no service description.
    const QString unknownService =
        "\nNośność i prędkość nieznane: wklej pełne oznaczenie opony, np. „205/55 R16 91V”.";
    const QString unknownLoads = "\nNośność i prędkość nieznane: żadna z opon nie ma znanego "
                                 "indeksu nośności i prędkości; wklej ich pełne oznaczenia, np. "
                                 "„205/55 R16 91V”.";
    const QString candidateGeometry =
        "Wysokość ścianki bocznej: 101#25 mm\nObwód: 1992#71 mm\nObroty na kilometr: 501#83"
        + unknownService;

    QTest::newRow("the reference's geometry at start")
        << QStringList() << 7
        << "Wysokość ścianki bocznej: 115#50 mm\nObwód: 1763#06 mm\nObroty na kilometr: 567#20"
               + unknownService;
    QTest::newRow("within the band at start")
        << QStringList() << 9
        << "Pasuje: zmiana średnicy mieści się w zakresie " + band
               + ", którego używają tabele zamienników producentów opon." + unknownLoads
               + "\nZmiana średnicy: -1#60 "
                 "%, "
                 "prześwitu: -4#50 mm."
               + papers;
    QTest::newRow("a smaller candidate makes the speedometer show more")
        << QStringList() << 10
        << "185/60 R13 jest mniejszy: prędkościomierz pokaże o 1#63 % więcej, niż wynosi "
           "prędkość rzeczywista. Gdy prędkościomierz wskazuje 100 km/h, jedziesz ok. 98#40 km/h.";
    // 57,5 is counted as 58, halves to even: the candidate named as its figures use it.
    QTest::newRow("a candidate's profile rounded for its figures, named as they use it")
        << QStringList{"6=57,5"} << 10
        << "185/58 R13 jest mniejszy: prędkościomierz pokaże o 3#01 % więcej, niż wynosi "
           "prędkość rzeczywista. Gdy prędkościomierz wskazuje 100 km/h, jedziesz ok. 97#08 km/h.";
    QTest::newRow("worked example, the candidate's geometry") << worked << 8 << candidateGeometry;
    QTest::newRow("worked example, the fit")
        << worked << 9
        << "Pasuje: zmiana średnicy mieści się w zakresie " + band
               + ", którego używają tabele zamienników producentów opon." + unknownLoads
               + "\nZmiana średnicy: +0#38 "
                 "%, "
                 "prześwitu: +1#20 mm."
               + papers;
    QTest::newRow("worked example, a larger candidate makes the speedometer show less")
        << worked << 10
        << "225/45 R17 jest większy: prędkościomierz pokaże o 0#38 % mniej, niż wynosi prędkość "
           "rzeczywista. Gdy prędkościomierz wskazuje 100 km/h, jedziesz ok. 100#38 km/h.\n"
           "Regulamin EKG ONZ nr 39 wymaga, by prędkościomierz nigdy nie wskazywał mniej niż "
           "prędkość rzeczywista; większa opona zużywa zapas zostawiony przez producenta.";
    QTest::newRow("worked example, the exact speeds at 100")
        << worked << 12
        << "W polu: przybliżona prędkość rzeczywista przy wskazaniu 100 km/h, liczona jak zawsze "
           "w tym programie; dokładnie: 100#38 km/h.\nPrzy rzeczywistych "
           "100 km/h prędkościomierz pokaże 99#62 km/h.";
    QTest::newRow("within the rule of thumb only")
        << QStringList{"1=15", "3=195", "5=65", "2=15", "4=205", "6=65"} << 9
        << "Na granicy: poza tabelami zamienników, w granicach ±3 %. Zmiana średnicy mieści się "
           "w zwyczajowej regule ±3 %, ale nie w zakresie "
               + band + ", którego używają tabele zamienników producentów opon." + unknownLoads
               + "\nZmiana średnicy: +2#05 %, prześwitu: +6#50 mm." + papers;
    QTest::newRow("outside the rule of thumb")
        << QStringList{"1=14", "3=185", "5=65", "2=15", "4=185", "6=65"} << 9
        << "Nie pasuje: zmiana średnicy przekracza ±3 %." + unknownLoads
               + "\nZmiana średnicy: +4#26 %, prześwitu: +12#70 mm." + papers;
    // What the speedometer falls short by, 100 · (1 − D1 / D2), is 4,09 %
    // here; the true speed's excess, 100 · (D2 / D1 − 1), would be 4,26 %.
    QTest::newRow("a far larger candidate: by how much the speedometer falls short")
        << QStringList{"1=14", "3=185", "5=65", "2=15", "4=185", "6=65"} << 10
        << "185/65 R15 jest większy: prędkościomierz pokaże o 4#09 % mniej, niż wynosi prędkość "
           "rzeczywista. Gdy prędkościomierz wskazuje 100 km/h, jedziesz ok. 104#26 km/h.\n"
           "Regulamin EKG ONZ nr 39 wymaga, by prędkościomierz nigdy nie wskazywał mniej niż "
           "prędkość rzeczywista; większa opona zużywa zapas zostawiony przez producenta.";
    QTest::newRow("the same diameter")
        << QStringList{"2=13", "4=165", "6=70"} << 10
        << "Ta sama średnica: prędkościomierz pokaże prędkość rzeczywistą.";
    // A stale box speaks of the pair it still shows, and says it is not current.
    QTest::newRow("a stale diameter keeps its own tyre's geometry, and names its size")
        << worked + QStringList{"2=18"} << 8
        << "Nieaktualne: liczby dla 225/45 R17.\n" + candidateGeometry;
    QTest::newRow("a stale speed keeps the pair it shows, and names both sizes")
        << worked + QStringList{"4=x"} << 13
        << "Nieaktualne: liczby dla 205/55 R16 i 225/45 R17.\n"
           "W polu: przybliżona prędkość rzeczywista przy wskazaniu 150 km/h, liczona jak zawsze "
           "w tym programie; dokładnie: 150#57 km/h.\nPrzy "
           "rzeczywistych 150 km/h prędkościomierz pokaże 149#43 km/h.";
}

// Each result's tooltip, which a screen reader also hears as its description.
void TestForm1::resultsSayWhatTheyMean()
{
    QFETCH(QStringList, typed);
    QFETCH(int, result);
    QFETCH(QString, tooltip);
    Type(typed, sep_);
    QCOMPARE(box(result)->toolTip(), tooltip.replace(u'#', QString::fromStdString(sep_)));
}

void TestForm1::pastedDesignation_data()
{
    QTest::addColumn<int>("into");
    QTest::addColumn<QString>("how"); // keys, shift+insert, menu, middle or drop
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("inputs"); // Text1 to Text6 after it, comma locale
    QTest::addColumn<QString>("note");       // the tooltip's last line, if the paste says why

    const QString example = QStringLiteral("„205/55 R16 91V”.");
    QTest::newRow("Ctrl+V into the reference's width fills the reference")
        << 3 << "keys"
        << "205/55 R16 91V" << QStringList{"16", "13", "205", "185", "55", "60"} << "";
    QTest::newRow("Shift+Insert into the candidate's rim fills the candidate")
        << 2 << "shift+insert"
        << "225/45ZR17 94W XL" << QStringList{"13", "17", "165", "225", "70", "45"} << "";
    QTest::newRow("the context menu's Wklej")
        << 6 << "menu"
        << "195/65R15C 102/100T" << QStringList{"13", "15", "165", "195", "70", "65"} << "";
    QTest::newRow("a size dropped on a box")
        << 1 << "drop"
        << "205-55-16" << QStringList{"16", "13", "205", "185", "55", "60"} << "";
    QTest::newRow("the middle button's selection")
        << 4 << "middle"
        << "P215/65R15 95H" << QStringList{"13", "15", "165", "215", "70", "65"} << "";
    QTest::newRow("a rim and a half, in the user's separator")
        << 5 << "keys"
        << "235/85R16.5 LT" << QStringList{"16,5", "13", "235", "185", "85", "60"} << "";
    QTest::newRow("a size among a shop's words")
        << 4 << "keys"
        << "Opona letnia 205/55R16 91V – 4 szt."
        << QStringList{"13", "16", "165", "205", "70", "55"} << "";
    QTest::newRow("three cells of a spreadsheet's row")
        << 1 << "keys"
        << "205\t55\t16" << QStringList{"16", "13", "205", "185", "55", "60"} << "";
    QTest::newRow("an ordinary figure pastes as usual")
        << 3 << "keys"
        << "195" << QStringList{"13", "13", "195", "185", "70", "60"} << "";
    QTest::newRow("a size without a rim pastes as it is, and says why")
        << 3 << "keys"
        << "205/55" << QStringList{"13", "13", "205/55", "185", "70", "60"}
        << "Nie rozpoznano rozmiaru opony: brak w nim średnicy felgi; wklej go np. jako " + example;
    QTest::newRow("an inch size pastes as it is, and says why")
        << 4 << "menu"
        << "31x10R15" << QStringList{"13", "13", "165", "31x10R15", "70", "60"}
        << "Rozmiary calowe, takie jak „31x10.50 R15”, nie są obsługiwane; wklej rozmiar np. jako "
               + example;
    QTest::newRow("two sizes paste as they are, and say why")
        << 1 << "keys"
        << "205/55 R16 225/45 R17"
        << QStringList{"205/55 R16 225/45 R17", "13", "165", "185", "70", "60"}
        << "Wklejono więcej niż jeden rozmiar opony; wklej jeden, np. " + example;
    QTest::newRow("a size that does not read pastes as it is, and says so")
        << 5 << "keys"
        << "205/555 R16" << QStringList{"13", "13", "165", "185", "205/555 R16", "60"}
        << "Nie rozpoznano rozmiaru opony; wklej go np. jako " + example;
}

// Pastes through the real clipboard, into a box whose text is selected, as a
// user replacing it would.
void TestForm1::pastedDesignation()
{
    QFETCH(int, into);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QStringList, inputs);
    QFETCH(QString, note);
    if (!CanPasteBy(how))
        QSKIP("this platform has no selection to paste with the middle button");
    QLineEdit* edit = box(into);
    SelectAll(edit);
    QVERIFY(PasteBy(how, edit, text));
    QStringList shown;
    for (int n = 1; n <= 6; ++n)
        shown << box(n)->text();
    QCOMPARE(shown, local(inputs));
    QCOMPARE(edit->toolTip().section(u'\n', 1), note);
}

// Why a paste was not split is said only while the box shows what that
// paste left; the first change to its text takes the words away.
void TestForm1::pasteNoteGoesWithTheText()
{
    QLineEdit* edit = box(3);
    const QString accepted = edit->toolTip();
    Paste(edit, QStringLiteral("205/55"));
    QVERIFY(edit->toolTip().startsWith(accepted + u'\n'));
    // "205/5" is still no number, but no longer what the paste left.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->toolTip(),
             accepted + QStringLiteral(". To nie jest liczba: wpisz samą liczbę, bez jednostki"));
}

void TestForm1::loadAndSpeed_data()
{
    // In order: "paste N=text", "undo N", "redo N", or "N=text" typed.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");   // the box whose tooltip is read
    QTest::addColumn<QString>("line"); // a whole line of it

    const QString unknown =
        "Nośność i prędkość nieznane: wklej pełne oznaczenie opony, np. „205/55 R16 91V”.";
    const QString nominal = " To wartości nominalne: dopuszczalne naciski osi i prędkość "
                            "maksymalną samochodu podają jego dokumenty.";
    // After a speed too low for a tyre without the snowflake.
    const QString snowflake = " Wolniejsza może być tylko opona zimowa z symbolem płatka śniegu "
                              "(3PMSF), nie poniżej Q (160 km/h), jeśli naklejka z jej prędkością "
                              "maksymalną jest w polu widzenia kierowcy.";
    const QString ref91V = "paste 1=205/55 R16 91V";
    const QString cand91V = "paste 2=205/55 R16 91V";
    const QString known91V = "Indeks nośności 91: 615 kg; indeks prędkości V: 240 km/h";

    // What a diameter box says of its tyre.
    QTest::newRow("a pasted size's load and speed") << QStringList{ref91V} << 7 << known91V;
    QTest::newRow("the marks after it")
        << QStringList{"paste 2=205/55 R16 94V XL M+S"} << 8
        << "Indeks nośności 94: 670 kg; indeks prędkości V: 240 km/h; XL, M+S";
    QTest::newRow("a C tyre's two indices")
        << QStringList{"paste 2=195/65 R15C 102/100T"} << 8
        << "Indeks nośności 102/100: 850 kg, przy montażu bliźniaczym 800 kg; indeks prędkości T: "
           "190 km/h";
    QTest::newRow("(Y) above 300") << QStringList{"paste 2=225/45 ZR17 (94Y)"} << 8
                                   << "Indeks nośności 94: 670 kg; indeks prędkości (Y): ponad "
                                      "300 km/h";
    QTest::newRow("ZR with no service description")
        << QStringList{"paste 2=225/45 ZR17 XL"} << 8
        << "Indeks nośności nieznany; indeks prędkości nieznany; ZR: ponad 240 km/h; XL";
    QTest::newRow("a load index alone") << QStringList{"paste 1=205/55 R16 91"} << 7
                                        << "Indeks nośności 91: 615 kg; indeks prędkości nieznany";
    QTest::newRow("a load index beyond the table")
        << QStringList{"paste 1=205/55 R16 150V"} << 7
        << "Indeks nośności 150: spoza tabeli; indeks prędkości V: 240 km/h";
    QTest::newRow("marks alone") << QStringList{"paste 1=205/55 R16 M+S"} << 7
                                 << unknown + " Oznaczenia: M+S.";
    QTest::newRow("a typed size") << QStringList() << 7 << unknown;

    // It belongs to the boxes' pasted figures, and to the size a box shows.
    QTest::newRow("typing into one of the tyre's boxes drops it")
        << QStringList{cand91V, "6=50"} << 8 << unknown;
    QTest::newRow("typing the pasted figure back does not bring it back")
        << QStringList{cand91V, "6=50", "6=55"} << 8 << unknown;
    QTest::newRow("typing over its rim drops it") << QStringList{cand91V, "2=15"} << 8 << unknown;
    QTest::newRow("undoing the paste drops it") << QStringList{cand91V, "undo 4"} << 8 << unknown;
    QTest::newRow("redoing it brings it back")
        << QStringList{cand91V, "undo 4", "redo 6"} << 8 << known91V;
    // The reference typed between: the redo puts the candidate's sizes back with what they said.
    QTest::newRow("a redo after typing in the reference brings it back")
        << QStringList{cand91V, "undo 4", "1=14", "redo 6"} << 8 << known91V;
    QTest::newRow("typing after the undo drops it for the redo too")
        << QStringList{cand91V, "undo 4", "6=50", "6=60", "redo 6"} << 8 << unknown;
    QTest::newRow("typing into the other tyre's boxes keeps it")
        << QStringList{cand91V, "1=14", "5=65"} << 8 << known91V;
    QTest::newRow("a stale diameter keeps what its size was pasted with")
        << QStringList{cand91V, "2=18"} << 8 << known91V;
    QTest::newRow("a pasted size out of range lends it to no figure")
        << QStringList{"paste 2=225/40 R18 92Y"} << 8 << unknown;

    // Whether the candidate's are enough, in the diameter difference's verdict.
    QTest::newRow("enough") << QStringList{ref91V, "paste 2=205/55 R16 94V"} << 9
                            << "Nośność i prędkość wystarczają: 670 kg przy wymaganych co "
                               "najmniej 615 kg; 240 km/h przy wymaganych co najmniej 240 km/h."
                                   + nominal;
    QTest::newRow("a garage's 87 for 91")
        << QStringList{ref91V, "paste 2=205/55 R16 87V"} << 9
        << "Za mała nośność: 545 kg zamiast co najmniej 615 kg; 240 km/h przy wymaganych co "
           "najmniej 240 km/h."
               + nominal;
    // T, 190 km/h, stands after H, 210 km/h, in the alphabet.
    QTest::newRow("T for H")
        << QStringList{"paste 1=185/65 R15 88H", "paste 2=185/65 R15 88T"} << 9
        << "Za niski indeks prędkości: 560 kg przy wymaganych co najmniej 560 kg; 190 km/h "
           "zamiast co najmniej 210 km/h."
               + snowflake + nominal;
    QTest::newRow("H for T") << QStringList{"paste 1=185/65 R15 88T", "paste 2=185/65 R15 88H"} << 9
                             << "Nośność i prędkość wystarczają: 560 kg przy wymaganych co "
                                "najmniej 560 kg; 210 km/h przy wymaganych co najmniej 190 km/h."
                                    + nominal;
    QTest::newRow("neither") << QStringList{ref91V, "paste 2=205/55 R16 87H"} << 9
                             << "Za mała nośność i za niski indeks prędkości: 545 kg zamiast co "
                                "najmniej 615 kg; 210 km/h zamiast co najmniej 240 km/h."
                                    + snowflake + nominal;
    QTest::newRow("a C tyre by its single-mounting index")
        << QStringList{"paste 1=195/65 R15 102T", "paste 2=195/65 R15C 102/100T"} << 9
        << "Nośność i prędkość wystarczają: 850 kg przy wymaganych co najmniej 850 kg; 190 km/h "
           "przy wymaganych co najmniej 190 km/h."
               + nominal;
    QTest::newRow("a winter tyre one symbol lower")
        << QStringList{ref91V, "paste 2=205/55 R16 91H M+S 3PMSF"} << 9
        << "Nośność i prędkość wystarczają: 615 kg przy wymaganych co najmniej 615 kg; 210 km/h "
           "zamiast 240 km/h jest dozwolone dla opony zimowej z symbolem płatka śniegu (3PMSF), "
           "jeśli naklejka z jej prędkością maksymalną jest w polu widzenia kierowcy."
               + nominal;
    QTest::newRow("a winter tyre below Q")
        << QStringList{ref91V, "paste 2=205/55 R16 91P 3PMSF"} << 9
        << "Za niski indeks prędkości: 615 kg przy wymaganych co najmniej 615 kg; 150 km/h "
           "zamiast co najmniej 240 km/h, a nawet opona zimowa nie może mieć indeksu niższego niż "
           "Q (160 km/h)."
               + nominal;
    QTest::newRow("XL for a standard tyre")
        << QStringList{ref91V, "paste 2=205/55 R16 94V XL"} << 9
        << "Nośność i prędkość wystarczają: 670 kg przy wymaganych co najmniej 615 kg; 240 km/h "
           "przy wymaganych co najmniej 240 km/h. Opona XL ma tę nośność tylko przy wyższym "
           "ciśnieniu, podanym dla opon XL."
               + nominal;
    QTest::newRow("the candidate's unknown")
        << QStringList{ref91V} << 9
        << "Nośność i prędkość nieznane: 185/60 R13 nie ma znanego indeksu nośności i prędkości; "
           "wklej jego pełne oznaczenie, np. „205/55 R16 91V”.";
    // Pasted, but with no service description: as unknown as a typed size.
    QTest::newRow("a candidate pasted without its service, the reference typed")
        << QStringList{"paste 2=205/55 R16"} << 9
        << "Nośność i prędkość nieznane: żadna z opon nie ma znanego indeksu nośności i "
           "prędkości; wklej ich pełne oznaczenia, np. „205/55 R16 91V”.";
    QTest::newRow("the reference's incomplete")
        << QStringList{"paste 1=205/55 R16 91", cand91V} << 9
        << "Nośność i prędkość nieznane: wzorcowa opona 205/55 R16 nie ma znanego indeksu "
           "nośności i prędkości; wklej jej pełne oznaczenie, np. „205/55 R16 91V”.";
    QTest::newRow("a stale verdict keeps its own pair's, though a new size is pasted")
        << QStringList{ref91V, "paste 2=205/55 R16 94V", "1=11", "paste 2=205/55 R16 87V"} << 9
        << "Nośność i prędkość wystarczają: 670 kg przy wymaganych co najmniej 615 kg; 240 km/h "
           "przy wymaganych co najmniej 240 km/h."
               + nominal;
}

// What a pasted designation says of load and speed, kept and dropped with
// the figures it filled the boxes with.
void TestForm1::loadAndSpeed()
{
    QFETCH(QStringList, steps);
    QFETCH(int, result);
    QFETCH(QString, line);
    for (const QString& step : steps) {
        const int n = step.section(u'=', 0, 0).section(u' ', -1).toInt();
        if (step.startsWith(u"paste ")) {
            Paste(box(n), step.section(u'=', 1));
        } else if (step.startsWith(u"undo ") || step.startsWith(u"redo ")) {
            box(n)->setFocus();
            QTest::keySequence(box(n),
                               step.startsWith(u"undo ") ? QKeySequence::Undo : QKeySequence::Redo);
        } else {
            Type({step}, sep_);
        }
    }
    const QString tip = box(result)->toolTip();
    QVERIFY2(tip.split(u'\n').contains(line), qPrintable(tip));
}

void TestForm1::copiedLoadAndSpeed_data()
{
    QTest::addColumn<QStringList>("pasted"); // "N=text", pasted into box N in order
    QTest::addColumn<QStringList>("rows");   // the copied table's load and speed rows
    const QString compared = "\t\t\t\t\t";
    QTest::newRow("both pasted")
        << QStringList{"1=225/45 ZR17 (94Y) XL", "2=225/45 R17 91W"}
        << QStringList{"Indeks nośności\t94\t\t91",
                       "Nośność\t670\tkg\t615\tkg",
                       "Indeks prędkości\t(Y)\t\tW",
                       "Prędkość maksymalna\tponad 300\tkm/h\t270\tkm/h",
                       "Oznaczenia\tXL",
                       "Nośność i prędkość" + compared
                           + "Za mała nośność i za niski indeks prędkości: 615 kg zamiast co "
                             "najmniej 670 kg; 270 km/h zamiast co najmniej ponad 300 km/h. "
                             "Wolniejsza może być tylko opona zimowa z symbolem płatka śniegu "
                             "(3PMSF), nie poniżej Q (160 km/h), jeśli naklejka z jej prędkością "
                             "maksymalną jest w polu widzenia kierowcy. To wartości nominalne: "
                             "dopuszczalne naciski osi i prędkość maksymalną "
                             "samochodu podają jego dokumenty."};
    QTest::newRow("the candidate's alone")
        << QStringList{"2=215/65 R16C 109/107R M+S"}
        << QStringList{"Indeks nośności\t\t\t109/107",
                       "Nośność\t\t\t1030\tkg",
                       "Indeks prędkości\t\t\tR",
                       "Prędkość maksymalna\t\t\t170\tkm/h",
                       "Oznaczenia\t\t\tM+S",
                       "Nośność i prędkość" + compared
                           + "Nośność i prędkość nieznane: wzorcowa opona 165/70 R13 nie ma "
                             "znanego indeksu nośności i prędkości; wklej jej pełne oznaczenie, "
                             "np. „205/55 R16 91V”."};
}

void TestForm1::verdictOpensWithTheWorst_data()
{
    QTest::addColumn<QStringList>("pasted");  // "N=text", pasted into box N in order
    QTest::addColumn<QStringList>("opening"); // the verdict's first lines, before the load's
    const QString band = "zmiana średnicy mieści się w zakresie od −2 % do +1#5 %, którego "
                         "używają tabele zamienników producentów opon.";
    const QString borderline =
        "poza tabelami zamienników, w granicach ±3 %. Zmiana średnicy mieści się w zwyczajowej "
        "regule ±3 %, ale nie w zakresie od −2 % do +1#5 %, którego używają tabele zamienników "
        "producentów opon.";
    // A van's tyre pasted as a shop writes it, and a car's of the same size.
    QTest::newRow("a C reference against a passenger candidate")
        << QStringList{"1=Opona dostawcza 215/65 R16C 109/107T", "2=215/65 R16 98H"}
        << QStringList{"Nie pasuje: za mała nośność.", "Średnica pasuje: " + band};
    QTest::newRow("a slow M+S tyre")
        << QStringList{"1=205/55 R16 91V", "2=205/55 R16 91T M+S"}
        << QStringList{"Nie pasuje: za niski indeks prędkości.", "Średnica pasuje: " + band};
    QTest::newRow("both too little, and a diameter beyond the rule of thumb too")
        << QStringList{"1=205/55 R16 91V", "2=225/55 R16 87T"}
        << QStringList{"Nie pasuje: za mała nośność i za niski indeks prędkości.",
                       "Średnica też nie pasuje: zmiana średnicy przekracza ±3 %."};
    QTest::newRow("too slow at a borderline diameter")
        << QStringList{"1=195/65 R15 91V", "2=205/65 R15 94T"}
        << QStringList{"Nie pasuje: za niski indeks prędkości.",
                       "Średnica na granicy: " + borderline};
    QTest::newRow("the winter exception")
        << QStringList{"1=205/55 R16 91V", "2=205/55 R16 91H M+S 3PMSF"}
        << QStringList{"Pasuje jako opona zimowa: " + band};
    // Slow as the winter rule allows, but weaker: its load alone does not fit.
    QTest::newRow("the winter exception, but too weak")
        << QStringList{"1=205/55 R16 91V", "2=205/55 R16 87T 3PMSF"}
        << QStringList{"Nie pasuje: za mała nośność.", "Średnica pasuje: " + band};
    QTest::newRow("the winter exception at a borderline diameter is borderline")
        << QStringList{"1=195/65 R15 91V", "2=205/65 R15 94H 3PMSF"}
        << QStringList{"Na granicy: " + borderline};
    QTest::newRow("enough: by the diameter")
        << QStringList{"1=205/55 R16 91V", "2=225/45 R17 94W"} << QStringList{"Pasuje: " + band};
    QTest::newRow("unknown: by the diameter")
        << QStringList{"1=205/55 R16 91V", "2=215/65 R16"}
        << QStringList{"Nie pasuje: zmiana średnicy przekracza ±3 %."};
}

// The verdict's first words judge the whole replacement, the worse of its
// diameter and its load and speed, in the tooltip, what a screen reader hears
// and the copied table's "Ocena" row alike.
void TestForm1::verdictOpensWithTheWorst()
{
    QFETCH(QStringList, pasted);
    QFETCH(QStringList, opening);
    for (const QString& entry : pasted)
        Paste(box(entry.section(u'=', 0, 0).toInt()), entry.section(u'=', 1));
    const QString sep = QString::fromStdString(sep_);
    const QString lines = opening.join(u'\n').replace(u'#', sep);
    const QString tip = box(9)->toolTip();
    QVERIFY2(tip.startsWith(lines + u'\n'), qPrintable(tip));
    QVERIFY(QAccessible::queryAccessibleInterface(box(9))
                ->text(QAccessible::Description)
                .startsWith(lines + u'\n'));
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(9))->copyAllRequested();
    const QString ocena = "\nOcena\t\t\t\t\t" + opening.join(u' ').replace(u'#', sep) + "\n";
    QVERIFY2(QGuiApplication::clipboard()->text().contains(ocena),
             qPrintable(QGuiApplication::clipboard()->text()));
}

// "Kopiuj wszystkie wyniki" gives each tyre's service description in its
// column, and the verdict on it in the comparison's.
void TestForm1::copiedLoadAndSpeed()
{
    QFETCH(QStringList, pasted);
    QFETCH(QStringList, rows);
    for (const QString& paste : pasted)
        Paste(box(paste.section(u'=', 0, 0).toInt()), paste.section(u'=', 1));
    QMenu* menu = OpenContextMenu(box(9));
    QVERIFY(menu);
    for (QAction* action : menu->actions())
        if (action->text() == u"Kopiuj wszystkie wyniki")
            action->trigger();
    menu->close();
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    qsizetype at = 0;
    while (at < copied.size() && !copied[at].startsWith(u"Indeks nośności"))
        ++at;
    QCOMPARE(copied.mid(at, 5), rows.mid(0, 5));
    QVERIFY2(copied.contains(rows.constLast()), qPrintable(copied.join(u'\n')));
}

void TestForm1::productionDate_data()
{
    QTest::addColumn<QString>("pasted"); // into the candidate's rim box
    QTest::addColumn<QString>("line");   // the diameter box's last line; '#' the separator
    QTest::addColumn<QString>("note");   // what the paste says; empty where nothing
    const QString notNew = " Według normy PN-C-94300-7 nie jest już nowa: nowa jest opona do 3 lat "
                           "od produkcji.";
    const QString isNew =
        " Według normy PN-C-94300-7 jest nowa: nowa jest opona do 3 lat od produkcji.";
    QTest::newRow("the DOT code's four digits")
        << "205/55 R16 91V DOT 2319"
        << "Wyprodukowana w 23. tygodniu 2019 r. (DOT 2319): ma 7 lat." + notNew << QString();
    QTest::newRow("a whole DOT code")
        << "205/55 R16 91V DOT HW8U D4DR 2217"
        << "Wyprodukowana w 22. tygodniu 2017 r. (DOT 2217): ma 9 lat." + notNew << QString();
    QTest::newRow("a shop's week and year")
        << "Opona 205/55 R16 91V, data produkcji 23/2019"
        << "Wyprodukowana w 23. tygodniu 2019 r. (DOT 2319): ma 7 lat." + notNew << QString();
    QTest::newRow("a shop's DOT, new")
        << "205/55 R16 91V DOT: 0724"
        << "Wyprodukowana w 7. tygodniu 2024 r. (DOT 0724): ma 2 lata." + isNew << QString();
    QTest::newRow("a year alone") << "205/55 R16 91V rok produkcji 2023"
                                  << "Wyprodukowana w 2023 r.: ma 3–4 lata." + notNew << QString();
    QTest::newRow("week 00 is no date")
        << "205/55 R16 91V DOT 0019"
        << "DOT 0019 to nie data produkcji: tydzień 00 nie istnieje, tygodnie mają numery od 01 do "
           "53."
        << "DOT 0019 to nie data produkcji: tydzień 00 nie istnieje, tygodnie mają numery od 01 do "
           "53.";
    QTest::newRow("week 53 of a year of 52 is no date")
        << "205/55 R16 91V DOT 5323"
        << "DOT 5323 to nie data produkcji: rok 2023 ma 52 tygodnie, więc 53. tygodnia w nim nie "
           "ma."
        << "DOT 5323 to nie data produkcji: rok 2023 ma 52 tygodnie, więc 53. tygodnia w nim nie "
           "ma.";
    QTest::newRow("a week still to come is no date")
        << "205/55 R16 91V DOT 0227"
        << "DOT 0227 to nie data produkcji: 2. tydzień 2027 r. jeszcze się nie zaczął."
        << "DOT 0227 to nie data produkcji: 2. tydzień 2027 r. jeszcze się nie zaczął.";
    QTest::newRow("a three-digit code is not read")
        << "205/55 R16 91V DOT 239"
        << "DOT 239: data sprzed 2000 r., której program nie odczytuje."
        << "DOT 239: data sprzed 2000 r., której program nie odczytuje.";
}

// A pasted tyre's production date, by a fixed today, 2 January 2027, in its diameter box's lines;
// a date that is not one fills the size all the same, and the paste says why its date is not used.
void TestForm1::productionDate()
{
    QFETCH(QString, pasted);
    QFETCH(QString, line);
    QFETCH(QString, note);
    form_->SetToday(QDate(2027, 1, 2));
    Paste(box(2), pasted);
    QCOMPARE(box(4)->text(), QStringLiteral("205"));
    QCOMPARE(box(8)->toolTip().split(u'\n').constLast(), line);
    QCOMPARE(box(7)->toolTip().contains(QStringLiteral("DOT")), false);
    if (note.isEmpty())
        QVERIFY2(!box(2)->toolTip().contains(QStringLiteral("DOT")), qPrintable(box(2)->toolTip()));
    else
        QVERIFY2(box(2)->toolTip().endsWith(note), qPrintable(box(2)->toolTip()));
    // A screen reader hears the line with the box.
    QVERIFY(QAccessible::queryAccessibleInterface(box(8))
                ->text(QAccessible::Description)
                .contains(line));
    // Typed over, the tyre is no longer the pasted one, and its date goes with it.
    TypeOver(box(4), QStringLiteral("195"));
    QVERIFY(!box(8)->toolTip().contains(QStringLiteral("Wyprodukowana")));
}

// A paste says all there is of it: a later paste into the same box that reads its date takes an
// earlier paste's note away, though the figures it fills are the same; one with two dates that
// differ reads neither, and says why.
void TestForm1::aLaterPasteSaysAllThereIs()
{
    form_->SetToday(QDate(2027, 1, 2));
    Paste(box(2), QStringLiteral("205/55 R16 91V DOT 0019"));
    QVERIFY2(box(2)->toolTip().contains(QStringLiteral("DOT 0019 to nie data produkcji")),
             qPrintable(box(2)->toolTip()));
    Paste(box(2), QStringLiteral("205/55 R16 91V DOT 2319"));
    QVERIFY2(!box(2)->toolTip().contains(QStringLiteral("DOT 0019")),
             qPrintable(box(2)->toolTip()));
    QVERIFY(box(8)->toolTip().contains(QStringLiteral("Wyprodukowana w 23. tygodniu 2019 r.")));
    Paste(box(2), QStringLiteral("205/55 R16 91V DOT 2319, DOT 2420"));
    QVERIFY2(box(2)->toolTip().endsWith(QStringLiteral(
                 "Wklejony tekst podaje dwie różne daty produkcji, więc żadnej nie odczytano; "
                 "wiek opony podaje kod DOT na jej boku.")),
             qPrintable(box(2)->toolTip()));
    QVERIFY2(!box(8)->toolTip().contains(QStringLiteral("Wyprodukowana")),
             qPrintable(box(8)->toolTip()));
}

// "Kopiuj wszystkie wyniki" gives each tyre's DOT date, its age and whether it is new.
void TestForm1::copiedProductionDate()
{
    form_->SetToday(QDate(2027, 1, 2));
    Paste(box(1), QStringLiteral("205/55 R16 91V DOT 2319"));
    Paste(box(2), QStringLiteral("205/55 R16 91V rok produkcji 2023"));
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    for (const QString& row : {QStringLiteral("Data produkcji (DOT)\t2319\t\t2023"),
                               QStringLiteral("Wiek\t7\tlat\t3–4\tlat"),
                               QStringLiteral("Nowa według PN-C-94300-7 (do 3 lat)\tnie\t\tnie")})
        QVERIFY2(copied.contains(row), qPrintable(row + u'\n' + copied.join(u'\n')));
    // Only one tyre's date: its rows all the same.
    Paste(box(1), QStringLiteral("205/55 R16 91V"));
    QGuiApplication::clipboard()->clear();
    emit static_cast<ResultBox*>(box(7))->copyAllRequested();
    const QStringList one = QGuiApplication::clipboard()->text().split(u'\n');
    for (const QString& row :
         {QStringLiteral("Data produkcji (DOT)\t\t\t2023"), QStringLiteral("Wiek\t\t\t3–4\tlat")})
        QVERIFY2(one.contains(row), qPrintable(row + u'\n' + one.join(u'\n')));
}

void TestForm1::resultBoxesTakeNoPaste_data()
{
    QTest::addColumn<QString>("how"); // keys, middle or drop
    QTest::newRow("Ctrl+V") << "keys";
    QTest::newRow("the middle button") << "middle";
    QTest::newRow("a drop") << "drop";
}

// A size pasted into a result box, by any way of pasting, changes no box.
void TestForm1::resultBoxesTakeNoPaste()
{
    QFETCH(QString, how);
    if (!CanPasteBy(how))
        QSKIP("this platform has no selection to paste with the middle button");
    QStringList before;
    for (int n = 1; n <= 13; ++n)
        before << box(n)->text();
    for (int n = 7; n <= 13; ++n) {
        QLineEdit* result = box(n);
        result->setFocus();
        QVERIFY(PasteBy(how, result, QStringLiteral("205/55 R16 91V")));
    }
    QStringList after;
    for (int n = 1; n <= 13; ++n)
        after << box(n)->text();
    QCOMPARE(after, before);
}

void TestForm1::undoAfterASplitPaste_data()
{
    QTest::addColumn<int>("into");           // the box the size is pasted into
    QTest::addColumn<QStringList>("typed");  // "box=text" typed after the paste
    QTest::addColumn<int>("undoIn");         // the box where undo is asked for
    QTest::addColumn<QString>("how");        // keys or menu
    QTest::addColumn<QStringList>("undone"); // Text1 to Text6 after the undo
    QTest::addColumn<QStringList>("redone"); // and after a redo in the same box

    const QStringList start = {"13", "13", "165", "185", "70", "60"};
    const QStringList pasted = {"16", "13", "205", "185", "55", "60"};
    QTest::newRow("Ctrl+Z in the pasted box takes back all three")
        << 3 << QStringList() << 3 << "keys" << start << pasted;
    QTest::newRow("Ctrl+Z in another box of the same tyre takes back all three")
        << 3 << QStringList() << 5 << "keys" << start << pasted;
    QTest::newRow("the menu's undo and redo do the same")
        << 3 << QStringList() << 1 << "menu" << start << pasted;
    QTest::newRow("Ctrl+Z in the other tyre's box leaves the paste")
        << 3 << QStringList() << 4 << "keys" << pasted << pasted;
    // A box typed into after the paste undoes its own typing, as Qt does.
    QTest::newRow("once a box is typed into, Ctrl+Z is that box's own")
        << 3 << QStringList{"5=60"} << 5 << "keys" << pasted
        << QStringList{"16", "13", "205", "185", "60", "60"};
}

// One paste of a whole size is one step: one undo in any box of that tyre
// restores its three boxes and the figures they gave, and one redo puts the
// size back.
void TestForm1::undoAfterASplitPaste()
{
    QFETCH(int, into);
    QFETCH(QStringList, typed);
    QFETCH(int, undoIn);
    QFETCH(QString, how);
    QFETCH(QStringList, undone);
    QFETCH(QStringList, redone);
    const auto inputs = [this] {
        QStringList shown;
        for (int n = 1; n <= 6; ++n)
            shown << box(n)->text();
        return shown;
    };
    const auto ask = [&how](QLineEdit* edit, QKeySequence::StandardKey key) {
        if (how == u"keys") {
            edit->setFocus();
            QTest::keySequence(edit, QKeySequence(key));
            return;
        }
        QMenu* menu = OpenContextMenu(edit);
        QVERIFY(menu);
        QAction* action = Menus::StandardEntry(menu, key);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        menu->close();
    };

    Paste(box(into), QStringLiteral("205/55 R16 91V"));
    Type(typed, sep_);
    ask(box(undoIn), QKeySequence::Undo);
    QCOMPARE(inputs(), undone);
    if (undone.first() == u"13") {
        QCOMPARE(outputs(), local(kStartUpResults));
        for (int n = 7; n <= 13; ++n)
            QVERIFY(!IsStale(n));
    }
    ask(box(undoIn), QKeySequence::Redo);
    QCOMPARE(inputs(), redone);
}

// Undone and redone, a fill leaves each box showing its figure from its first
// character, as a fill itself does.
void TestForm1::fillUndoShowsFiguresFromTheirStart()
{
    Paste(box(3), QStringLiteral("205/55 R16 91V"));
    for (QKeySequence::StandardKey step : {QKeySequence::Undo, QKeySequence::Redo}) {
        box(3)->setFocus();
        QTest::keySequence(box(3), QKeySequence(step));
        for (int n : {1, 3, 5})
            QCOMPARE(box(n)->cursorPosition(), 0);
    }
}

// A size pasted after the last one was undone is a step of its own, which its own undo takes
// back whole.
void TestForm1::aNewFillAfterAnUndoIsItsOwnStep()
{
    const auto reference = [this] {
        return QStringList{box(1)->text(), box(3)->text(), box(5)->text()};
    };
    Paste(box(3), QStringLiteral("205/55 R16"));
    QTest::keySequence(box(3), QKeySequence(QKeySequence::Undo));
    QCOMPARE(reference(), (QStringList{"13", "165", "70"}));
    Paste(box(5), QStringLiteral("225/45 R17"));
    QCOMPARE(reference(), (QStringList{"17", "225", "45"}));
    QTest::keySequence(box(1), QKeySequence(QKeySequence::Undo));
    QCOMPARE(reference(), (QStringList{"13", "165", "70"}));
    QTest::keySequence(box(1), QKeySequence(QKeySequence::Redo));
    QCOMPARE(reference(), (QStringList{"17", "225", "45"}));
}

void TestForm1::aNewPasteTellsItsOwnReason_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("reason"); // what the tooltip says after the second
    QTest::newRow("an inch size after a size without its rim")
        << "205/55"
        << "31x10.50 R15"
        << "Rozmiary calowe, takie jak „31x10.50 R15”, nie są obsługiwane; wklej rozmiar np. "
           "jako „205/55 R16 91V”.";
    QTest::newRow("no profile after no rim")
        << "205/55"
        << "185R14"
        << "Nie rozpoznano rozmiaru opony: brak w nim profilu; wklej go np. jako „205/55 R16 "
           "91V”.";
    QTest::newRow("a wheel says where it goes")
        << "205/55"
        << "Felga aluminiowa 7,5Jx17 ET45 5x112"
        << "To felga, nie rozmiar opony: wklej ją na karcie „Felga i ET” okna „Ocena i szczegóły” "
           "(Ctrl+J).";
    QTest::newRow("a text that is no size at all drops the note") << "205/55"
                                                                  << "abc"
                                                                  << "";
}

// A second paste that is not split says its own reason, and only its own.
void TestForm1::aNewPasteTellsItsOwnReason()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, reason);
    QLineEdit* edit = box(3);
    const QString accepted = edit->toolTip();
    Paste(edit, first);
    Paste(edit, second);
    const QString notANumber =
        QStringLiteral(". To nie jest liczba: wpisz samą liczbę, bez jednostki");
    QCOMPARE(edit->toolTip(), reason.isEmpty() ? accepted + notANumber : accepted + u'\n' + reason);
}

// X11's selection is pasted by the middle button; the left one only places the cursor.
void TestForm1::leftButtonPastesNoSelection()
{
    if (!CanPasteBy(QStringLiteral("middle")))
        QSKIP("this platform has no selection");
    QGuiApplication::clipboard()->setText(QStringLiteral("205/55 R16 91V"), QClipboard::Selection);
    QTest::mouseClick(box(3), Qt::LeftButton, {}, box(3)->rect().center());
    QCOMPARE(box(1)->text(), QStringLiteral("13"));
    QCOMPARE(box(3)->text(), QStringLiteral("165"));
    QTest::mouseClick(box(3), Qt::MiddleButton, {}, box(3)->rect().center());
    QCOMPARE(box(3)->text(), QStringLiteral("205"));
}

void TestForm1::toolTipTextMadeReadable_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QColor>("shown");
    // A light grey, as Wine's windowsvista takes from its theme: 2,7:1 on white.
    QTest::newRow("Wine's grey: black")
        << QColor(0xa0, 0xa0, 0xa0) << QColor(Qt::white) << QColor(Qt::black);
    // 3,95:1: readable by 3:1, not by 4,5:1.
    QTest::newRow("between 3:1 and 4,5:1: black")
        << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("4,5:1 and more: kept")
        << QColor(0x70, 0x70, 0x70) << QColor(Qt::white) << QColor(0x70, 0x70, 0x70);
    QTest::newRow("a dark ground: white")
        << QColor(0x60, 0x60, 0x60) << QColor(0x20, 0x20, 0x20) << QColor(Qt::white);
    // #767676 stands 4,54:1 from white and 4,62:1 from black: the more readable is black.
    QTest::newRow("a middle grey ground: the more readable, black")
        << QColor(0x80, 0x80, 0x80) << QColor(0x76, 0x76, 0x76) << QColor(Qt::black);
}

// A tooltip's text is at 4.5:1 against its ground or more in every colour group, the style's
// own kept where it is, else black or white, whichever stands out more.
void TestForm1::toolTipTextMadeReadable()
{
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QFETCH(QColor, shown);
    QPalette palette;
    for (QPalette::ColorGroup group : kGroups) {
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::ToolTipBase, ground);
    }
    const QPalette readable = ToolTips::Readable(palette);
    for (QPalette::ColorGroup group : kGroups)
        QCOMPARE(readable.color(group, QPalette::ToolTipText), shown);
}

void TestForm1::longPasteIsCut()
{
    // A 10,000-character paste keeps its first hundred characters in every
    // input box; the figures follow what the box then shows.
    const QString paste = QStringLiteral("1") + QString(9999, u'0');
    for (int n = 1; n <= 6; ++n) {
        Paste(box(n), paste);
        QCOMPARE(box(n)->text().size(), 100);
        box(n)->undo();
    }
    QCOMPARE(outputs(), local(kStartUpResults));
    Paste(box(3), paste);
    QCOMPARE(box(3)->text(), QStringLiteral("1") + QString(99, u'0'));
    QCOMPARE(outputs(), local(kStartUpResults));
    SelectAll(box(3));
    QTest::keyClicks(box(3), "185");
    QCOMPARE(outputs()[0], local("589,2"));
}

void TestForm1::pastedWhiteSpaceIsIgnored()
{
    // A figure copied from a spreadsheet cell arrives with a tab and a line end.
    Paste(box(3), QStringLiteral("\t185\n"));
    QCOMPARE(box(3)->text(), QStringLiteral("\t185\n"));
    QCOMPARE(outputs(), local({"589,2", "552,2", "-37", "-6,7", "46,65", "93,3", "139,95"}));
}

void TestForm1::boxStates_data()
{
    QTest::addColumn<QStringList>("typed"); // "box=text", in order
    QTest::addColumn<QList<int>>("stale");  // output boxes the last pass left alone
    QTest::addColumn<QList<int>>("unused"); // input boxes whose own figure is not used

    const QList<int> none;
    const QList<int> referenceOut = {7, 9, 10, 11, 12, 13};
    const QList<int> candidateOut = {8, 9, 10, 11, 12, 13};
    QTest::newRow("start-up") << QStringList() << none << none;
    QTest::newRow("R18 candidate") << QStringList{"2=18"} << candidateOut << QList<int>{2};
    QTest::newRow("reference rim 11") << QStringList{"1=11"} << referenceOut << QList<int>{1};
    QTest::newRow("emptied width") << QStringList{"3="} << referenceOut << QList<int>{3};
    QTest::newRow("letters in profile") << QStringList{"5=7o"} << referenceOut << QList<int>{5};
    QTest::newRow("candidate profile rounds into range") << QStringList{"6=80,5"} << none << none;
    QTest::newRow("candidate profile rounds out of range")
        << QStringList{"6=44,5"} << candidateOut << QList<int>{6};
    QTest::newRow("both tyres out")
        << QStringList{"1=11", "4=300"} << QList<int>{7, 8, 9, 10, 11, 12, 13} << QList<int>{1, 4};
    // The reference tyre passes again, but the candidate still fails.
    QTest::newRow("one tyre back")
        << QStringList{"1=11", "4=300", "1=14"} << candidateOut << QList<int>{4};
    QTest::newRow("back in range") << QStringList{"2=18", "2=15"} << none << none;
}

void TestForm1::boxStates()
{
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, stale);
    QFETCH(QList<int>, unused);
    Type(typed, sep_);

    const QPalette desktop = form_->palette();
    for (int n = 1; n <= 13; ++n) {
        QLineEdit* b = box(n);
        const bool isStale = stale.contains(n);
        const bool isUnused = unused.contains(n);
        QCOMPARE(IsStale(n), isStale);
        QCOMPARE(IsUnused(n), isUnused);
        // In an active, an inactive and a disabled window alike, a stale
        // result is drawn in a grey of its own (its contrast is the style
        // tests' to check) wherever the style leaves room for one, a current
        // one as usual, and an unused figure's box is on another ground.
        for (QPalette::ColorGroup group : kGroups) {
            const QString where = QStringLiteral("%1 in colour group %2").arg(n).arg(group);
            const QColor shown = b->palette().color(group, QPalette::Text);
            QVERIFY2((shown != desktop.color(group, QPalette::Text))
                         == (isStale && RoomForGrey(desktop, group)),
                     qPrintable(where));
            const QColor ground = b->palette().color(group, QPalette::Base);
            QVERIFY2((ground != desktop.color(group, QPalette::Base)) == isUnused,
                     qPrintable(where));
            // The ground of an unused figure is reddened: red stands out
            // above green and blue alike, which stay level with each other.
            if (isUnused)
                QVERIFY2(ground.red() > ground.green() && ground.red() > ground.blue()
                             && qAbs(ground.green() - ground.blue()) <= 1,
                         qPrintable(where + QStringLiteral(": ") + ground.name()));
        }
        // Whatever its state, a box can still be reached and read.
        QVERIFY(b->isEnabled());
        QVERIFY(b->focusPolicy() & Qt::TabFocus);
    }
}

void TestForm1::marksFollowAThemeSwitch()
{
    // A stale result and an unused figure in a light theme, then the desktop
    // switches to a dark one with the window open.
    const QPalette light = QApplication::palette();
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });
    const auto mark = [this](Form1* form) {
        auto* rim = form->findChild<QLineEdit*>(QStringLiteral("Text1"));
        rim->selectAll();
        QTest::keyClicks(rim, QStringLiteral("11"));
    };
    mark(form_.get());
    QPalette dark;
    for (QPalette::ColorGroup group : kGroups) {
        const bool disabled = group == QPalette::Disabled;
        dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::WindowText, disabled ? QColor(0x80, 0x80, 0x80) : Qt::white);
        dark.setColor(group, QPalette::Text, disabled ? QColor(0x80, 0x80, 0x80) : Qt::white);
    }
    QApplication::setPalette(dark);
    // Windows hear of it through the event loop, as from a desktop.
    QTRY_COMPARE(form_->palette().color(QPalette::Window), QColor(0x30, 0x30, 0x30));

    // The marks are those of a window started in the dark theme.
    Form1 started;
    mark(&started);
    for (const char* name : {"Text1", "Text7", "Text8"}) {
        const QPalette switched = form_->findChild<QLineEdit*>(name)->palette();
        const QPalette fresh = started.findChild<QLineEdit*>(name)->palette();
        for (QPalette::ColorGroup group : kGroups)
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
                QVERIFY2(switched.color(group, role) == fresh.color(group, role),
                         qPrintable(QStringLiteral("%1, colour group %2, role %3: %4, not %5")
                                        .arg(name)
                                        .arg(group)
                                        .arg(role)
                                        .arg(switched.color(group, role).name(),
                                             fresh.color(group, role).name())));
    }
}

void TestForm1::longFigureShowsFromItsStart()
{
    SelectAll(box(1));
    QTest::keyClicks(box(1), local("12,5"));
    SelectAll(box(3));
    QTest::keyClicks(box(3), local("195,37"));
    SelectAll(box(5));
    QTest::keyClicks(box(5), local("45,5"));
    QLineEdit* diameter = box(7);
    QCOMPARE(diameter->text(), local("495,2867"));
    // Wider than its box, so the box shows only part of it: the start.
    QVERIFY(diameter->fontMetrics().horizontalAdvance(diameter->text()) > diameter->width() - 8);
    QCOMPARE(diameter->cursorPosition(), 0);
    for (int n = 8; n <= 13; ++n)
        QCOMPARE(box(n)->cursorPosition(), 0);
}

void TestForm1::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<int>("into"); // the box typed into
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown"); // '#' stands for this locale's separator
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("keypad decimal key") << 5 << int(Qt::Key_Period) << keypad << "55#5";
    QTest::newRow("keypad separator key") << 5 << int(Qt::Key_Comma) << keypad << "55#5";
    // The main keyboard's keys type what they say.
    QTest::newRow("full stop on the main keyboard") << 5 << int(Qt::Key_Period) << 0 << "55.5";
    // A result box takes no typing, from the keypad neither.
    QTest::newRow("keypad decimal key in a result box")
        << 7 << int(Qt::Key_Period) << keypad << "561#2";
}

void TestForm1::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(int, into);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    SelectAll(box(into));
    QTest::keyClicks(box(into), "55");
    QTest::keyClick(box(into), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClicks(box(into), "5");
    QCOMPARE(box(into)->text(), shown.replace(u'#', QString::fromStdString(sep_)));
}

void TestForm1::inputsTellTheirRange_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("range"); // 0 rims, 1 widths, 2 profiles
    QTest::addColumn<QString>("unit");
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Text%1").arg(n)))
            << n << (n - 1) / 2 << QStringList{"cali", "mm", "%"}.at((n - 1) / 2);
}

// Each input's tooltip gives the figures at the ends of the range the core
// applies, with the unit, and says whether the lower end itself is accepted
// just as the window treats that figure when it is typed.
void TestForm1::inputsTellTheirRange()
{
    QFETCH(int, input);
    QFETCH(int, range);
    QFETCH(QString, unit);
    const rolvant::Range accepted =
        std::array{rolvant::kRimRange, rolvant::kWidthRange, rolvant::kProfileRange}[range];
    const auto figure = [this](double x) {
        return QString::fromStdString(rolvant::NumberToText(x, sep_));
    };
    const QString tip = box(input)->toolTip();
    // A range open at 0, as the width's, reads "do 225 mm"; any other names both ends.
    const bool openAtZero = !accepted.lowIncluded && accepted.low == 0;
    QVERIFY2(tip.contains(figure(accepted.high) + QStringLiteral(" ") + unit)
                 && (openAtZero ? tip.contains(QStringLiteral("Dozwolone: do "))
                                : tip.contains(figure(accepted.low))),
             qPrintable(tip));
    QCOMPARE(tip.contains(QStringLiteral("powyżej")), !accepted.lowIncluded && !openAtZero);
    QCOMPARE(tip.contains(QStringLiteral("zaokrągleniu")), input == 6);

    for (auto [x, included] : {std::pair{accepted.low, accepted.lowIncluded},
                               std::pair{accepted.high, accepted.highIncluded}}) {
        SelectAll(box(input));
        QTest::keyClicks(box(input), figure(x));
        QCOMPARE(IsUnused(input), !included);
    }
}

void TestForm1::wrongSeparatorIsExplained_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QStringList>("typed"); // one after the other, each replacing the last
    // What the tooltip adds to the range: "separator" names the expected one, "limit" says the
    // range is the program's, "number" that the text is none; empty for nothing.
    QTest::addColumn<QString>("explained");

    // Written for a comma locale: under a dot locale the separators swap.
    QTest::newRow("other separator in the reference profile")
        << 5 << QStringList{"55.5"} << "separator";
    QTest::newRow("other separator in the candidate rim")
        << 2 << QStringList{"13.5"} << "separator";
    QTest::newRow("out of range: the program's limit, no word on separators")
        << 1 << QStringList{"11"} << "limit";
    QTest::newRow("letters: not a number, no word on separators")
        << 3 << QStringList{"1.5x"} << "number";
    QTest::newRow("a unit typed after the figure: not a number")
        << 4 << QStringList{"205mm"} << "number";
    QTest::newRow("an emptied box says nothing more") << 6 << QStringList{""} << "";
    QTest::newRow("mended figure drops the word") << 5 << QStringList{"55.5", "55,5"} << "";
}

// An input whose figure is not used says why, after the range it accepts.
void TestForm1::wrongSeparatorIsExplained()
{
    QFETCH(int, input);
    QFETCH(QStringList, typed);
    QFETCH(QString, explained);

    QLineEdit* edit = box(input);
    const QString designed = edit->toolTip();
    for (const QString& text : typed) {
        SelectAll(edit);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, local(text));
    }
    const QString other = local(QStringLiteral("."));
    const QString added =
        explained == u"separator" ? QStringLiteral(". Separatorem dziesiętnym jest „%1”, nie „%2”")
                                        .arg(QString::fromStdString(sep_), other)
        : explained == u"limit"
            ? QStringLiteral(". Program liczy felgi od 12 do 17 cali; to granica programu, nie "
                             "przepisów: inne rozmiary istnieją")
        : explained == u"number"
            ? QStringLiteral(". To nie jest liczba: wpisz samą liczbę, bez jednostki")
            : QString();
    QCOMPARE(edit->toolTip(), designed + added);
}

// A result reached with Tab shows its tooltip below it, as hovering does,
// until a key is pressed or the focus moves; one clicked into does not.
void TestForm1::keyboardSeesTheMeaning()
{
    const auto shown = [](QLineEdit* result) {
        QWidget* tip = ShownToolTip();
        QVERIFY(tip);
        QCOMPARE(QToolTip::text().simplified(), result->toolTip().simplified());
        QVERIFY(tip->geometry().top() >= result->mapToGlobal(QPoint(0, result->height())).y());
    };
    box(6)->setFocus();
    QTest::keyClick(box(6), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(7));
    shown(box(7));
    QTest::keyClick(box(7), Qt::Key_Right);
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::keyClick(box(7), Qt::Key_Tab);
    shown(box(8));
    QTest::mouseClick(box(9), Qt::LeftButton, {}, box(9)->rect().center());
    QCOMPARE(QApplication::focusWidget(), box(9));
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::keyClick(box(9), Qt::Key_Backtab, Qt::ShiftModifier);
    shown(box(8));
}

void TestForm1::hoveringShowsTheWrappedTip_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("an input") << 4;
    QTest::newRow("the longest result") << 10;
}

// The pointer resting on a box shows the same tooltip, wrapped to the window.
void TestForm1::hoveringShowsTheWrappedTip()
{
    QFETCH(int, box);
    Type({"2=14"}, sep_);
    QLineEdit* hovered = this->box(box);
    const QPoint at = hovered->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, hovered->mapToGlobal(at));
    QApplication::sendEvent(hovered, &rest);
    QWidget* tip = ShownToolTip();
    QVERIFY(tip);
    QCOMPARE(QToolTip::text().simplified(), hovered->toolTip().simplified());
    QVERIFY2(tip->width() <= form_->width(), qPrintable(QString::number(tip->width())));
}

void TestForm1::toolTipsFitTheWindow_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("result");
    for (int n = 7; n <= 13; ++n)
        QTest::addRow("Text%d", n) << QStringList() << n;
    QTest::newRow("a larger candidate's speed difference") << QStringList{"2=14"} << 10;
    QTest::newRow("a stale verdict") << QStringList{"1=11"} << 9;
}

// Every result's tooltip, as shown, is no wider than the window.
void TestForm1::toolTipsFitTheWindow()
{
    QFETCH(QStringList, typed);
    QFETCH(int, result);
    Type(typed, sep_);
    box(result - 1)->setFocus();
    QTest::keyClick(box(result - 1), Qt::Key_Tab);
    QWidget* tip = ShownToolTip();
    QVERIFY(tip);
    QVERIFY2(tip->width() <= form_->width(),
             qPrintable(QStringLiteral("%1 px wide: %2").arg(tip->width()).arg(QToolTip::text())));
}

void TestForm1::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Zamknij clicked") << true;
    // What a window manager's close (Alt+F4 and the like) delivers.
    QTest::newRow("window closed from outside") << false;
}

void TestForm1::closingEndsTheProgram()
{
    QFETCH(bool, byButton);
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
    QCOMPARE(button->text(), QStringLiteral("Zamknij"));
    if (byButton)
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    else
        QTimer::singleShot(0, form_.get(), [this] { form_->windowHandle()->close(); });
    // Closing the only window ends the event loop with status 0. The guard
    // against a window that never closes goes with this test, so that it
    // cannot end the event loop of a test run after it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
