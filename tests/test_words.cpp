#include "alternativesmodel.h"
#include "alternativeswords.h"
#include "form1words.h"

#include <QtTest>

// The words of our windows that no window test reaches in all their forms: the Polish plurals of
// the alternatives' count line and of a tyre's age, a refused date as it was written, and the
// headings named by their columns.
class TestWords : public QObject
{
    Q_OBJECT

private slots:
    void countLine_data();
    void countLine();
    void headings();
    void ages_data();
    void ages();
    void refusedDateAsWritten();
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

void TestWords::ages_data()
{
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("aged");
    QTest::newRow("under a year") << 0 << 0 << "ma mniej niż rok";
    QTest::newRow("exactly a year") << 1 << 1 << "ma 1 rok";
    QTest::newRow("two to four: lata") << 2 << 2 << "ma 2 lata";
    QTest::newRow("five and on: lat") << 7 << 7 << "ma 7 lat";
    QTest::newRow("twelve to fourteen: lat") << 14 << 14 << "ma 14 lat";
    QTest::newRow("twenty-two: lata") << 22 << 22 << "ma 22 lata";
    QTest::newRow("last year's: at most a year") << 0 << 1 << "ma najwyżej rok";
    QTest::newRow("at most three") << 0 << 3 << "ma najwyżej 3 lata";
    QTest::newRow("one to two: lata, by the larger") << 1 << 2 << "ma 1–2 lata";
    QTest::newRow("four to five: lat, by the larger") << 4 << 5 << "ma 4–5 lat";
}

// A tyre's age, a count or a range of years, in Polish plurals.
void TestWords::ages()
{
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(QString, aged);
    const rolvant::ProductionDate date{rolvant::ProductionDate::Form::YearOnly, 0, 2020, "2020"};
    const QString line = Form1Words::Age(
        Form1Words::Made{date, {rolvant::TyreAge{fewest, most, false}, std::nullopt}});
    QVERIFY2(line.startsWith(QStringLiteral("Wyprodukowana w 2020 r.: ") + aged + u'.'),
             qPrintable(line));
}

// A shop's date before 2000 is refused in the words it was written in, not as a DOT code.
void TestWords::refusedDateAsWritten()
{
    const rolvant::ProductionDate date{rolvant::ProductionDate::Form::WeekAndYear, 23, 1999,
                                       "2399"};
    QCOMPARE(Form1Words::DateNotRead({date, {std::nullopt, rolvant::DateProblem::BeforeYear2000}}),
             QStringLiteral("Data produkcji 23/1999: data sprzed 2000 r., której program nie "
                            "odczytuje."));
}

QTEST_GUILESS_MAIN(TestWords)
#include "test_words.moc"
