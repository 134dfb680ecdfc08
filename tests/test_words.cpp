#include "alternativesmodel.h"
#include "alternativeswords.h"

#include <QtTest>

// The words of our windows that no window test reaches in all their forms: the Polish plurals of
// the alternatives' count line, and the headings named by their columns.
class TestWords : public QObject
{
    Q_OBJECT

private slots:
    void countLine_data();
    void countLine();
    void headings();
};

void TestWords::countLine_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("wider"); // what the rule of thumb would list
    QTest::addColumn<QString>("line");
    const QString papers = " Dostępność sprawdź w sklepie, a dopuszczenie w dokumentach samochodu.";
    const QString near = " o średnicy zbliżonej do 205/55 R16.";
    QTest::newRow("one") << 1 << 0 << "1 rozmiar" + near + papers;
    QTest::newRow("two to four") << 3 << 0 << "3 rozmiary" + near + papers;
    QTest::newRow("five and on") << 5 << 0 << "5 rozmiarów" + near + papers;
    QTest::newRow("twelve to fourteen") << 12 << 0 << "12 rozmiarów" + near + papers;
    QTest::newRow("twenty-two") << 22 << 0 << "22 rozmiary" + near + papers;
    QTest::newRow("none, but the rule of thumb has some")
        << 0 << 2
        << "Brak rozmiarów o średnicy zbliżonej do 205/55 R16 w zakresie tabel zamienników. "
           "Zaznacz „Pokaż też rozmiary w granicach ±3 %”, by zobaczyć 2 rozmiary."
               + papers;
    QTest::newRow("none at all")
        << 0 << 0
        << "Brak rozmiarów o średnicy zbliżonej do 205/55 R16 w zakresie tabel zamienników.";
}

// How many sizes the list holds, in Polish plurals.
void TestWords::countLine()
{
    QFETCH(int, count);
    QFETCH(int, wider);
    QFETCH(QString, line);
    QCOMPARE(
        AlternativesWords::AlternativesCount(QStringLiteral("205/55 R16"), count, wider,
                                             QStringLiteral("Pokaż też rozmiary w granicach ±3 %")),
        line);
}

// Each column's heading, by its name, with its unit.
void TestWords::headings()
{
    using Column = AlternativesModel::Column;
    QStringList shown;
    for (int c = 0; c < AlternativesModel::ColumnCount; ++c)
        shown << AlternativesModel::Heading(Column(c)).replace(u'\n', u' ');
    QCOMPARE(shown, (QStringList{"Rozmiar", "Średnica [mm]", "Zmiana [%]", "Prześwit [mm]",
                                 "Wskazanie [km/h] przy 100 km/h", "Felga", "Ocena"}));
}

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
