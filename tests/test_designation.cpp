#include "designation.h"

#include <QtTest>

using rolvant::DesignationProblem;
using rolvant::ReadDesignation;

Q_DECLARE_METATYPE(DesignationProblem)

class TestDesignation : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void serviceAndMarks_data();
    void serviceAndMarks();
    void writtenOut_data();
    void writtenOut();
    void productionDate_data();
    void productionDate();
};

void TestDesignation::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rim");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("profile");
    QTest::newRow("plain") << "205/55 R16" << 16.0 << 205 << 55;
    QTest::newRow("lower case, no spaces") << "205/55r16" << 16.0 << 205 << 55;
    QTest::newRow("spaces everywhere") << " 205 / 55 R 16 " << 16.0 << 205 << 55;
    QTest::newRow("ZR with service and extras") << "225/45ZR17 94W XL" << 17.0 << 225 << 45;
    QTest::newRow("passenger prefix") << "P215/65R15 95H" << 15.0 << 215 << 65;
    QTest::newRow("commercial, two load indices") << "195/65R15C 102/100T" << 15.0 << 195 << 65;
    QTest::newRow("light-truck prefix") << "LT265/75R16 123/120Q" << 16.0 << 265 << 75;
    QTest::newRow("service in parentheses") << "275/35 ZR19 (100Y)" << 19.0 << 275 << 35;
    QTest::newRow("dashes only") << "205-55-16" << 16.0 << 205 << 55;
    QTest::newRow("a dash for R") << "205/55-16" << 16.0 << 205 << 55;
    QTest::newRow("a space for R") << "205/55 16" << 16.0 << 205 << 55;
    QTest::newRow("run-flat") << "225/45 RF18" << 18.0 << 225 << 45;
    QTest::newRow("run-flat ZR") << "225/40ZRF18 92Y" << 18.0 << 225 << 40;
    QTest::newRow("a truck rim and a half") << "235/85R16.5 LT" << 16.5 << 235 << 85;
    QTest::newRow("a half with a comma") << "235/85 R16,5" << 16.5 << 235 << 85;
    QTest::newRow("light truck after the rim") << "235/85R16LT 120/116Q" << 16.0 << 235 << 85;
    QTest::newRow("winter marks") << "205/55 R16 91H M+S 3PMSF" << 16.0 << 205 << 55;
    QTest::newRow("no-break and thin spaces") << "205/55\u00A0R16\u2009 91V" << 16.0 << 205 << 55;
    QTest::newRow("slash and dash look-alikes") << "205\u204455 R16" << 16.0 << 205 << 55;
    QTest::newRow("full-width slash") << "205\uFF0F55R16" << 16.0 << 205 << 55;
    QTest::newRow("en dashes") << "205\u201355\u201316" << 16.0 << 205 << 55;
    QTest::newRow("line end around it") << "\n205/55 R16\r\n" << 16.0 << 205 << 55;
    QTest::newRow("special-trailer prefix") << "ST205/75R15 102M" << 15.0 << 205 << 75;
    QTest::newRow("temporary-spare prefix") << "T125/70R16 96M" << 16.0 << 125 << 70;
    QTest::newRow("speed symbol R after two indices") << "215/65R16C 109/107R" << 16.0 << 215 << 65;
    QTest::newRow("narrow no-break space") << "205/55\u202FR16" << 16.0 << 205 << 55;
    QTest::newRow("em dashes") << "205\u201455\u201416" << 16.0 << 205 << 55;
    // Among the words of a shop's page, an invoice or a spreadsheet.
    QTest::newRow("after words") << "Opona letnia 205/55R16 91V" << 16.0 << 205 << 55;
    QTest::newRow("a model's figure before it is no part of it")
        << "Michelin Primacy 4 205/55 R16 91V" << 16.0 << 205 << 55;
    QTest::newRow("a DOT week after it is no part of it")
        << "205/55 R16 91V DOT 2023" << 16.0 << 205 << 55;
    QTest::newRow("a count after it") << "205/55 R16 91V – 4 szt." << 16.0 << 205 << 55;
    // A figure after a spaced comma is a count, not the rim's fraction.
    QTest::newRow("a count after a spaced comma") << "205/55 R16, 4 szt." << 16.0 << 205 << 55;
    QTest::newRow("a figure after it is no part of it") << "205/55 R16 7" << 16.0 << 205 << 55;
    QTest::newRow("in brackets") << "(205/55 R16 91V)" << 16.0 << 205 << 55;
    QTest::newRow("a space inside the service") << "205/55R16 91 V" << 16.0 << 205 << 55;
    QTest::newRow("a load index alone") << "205/55R16 91" << 16.0 << 205 << 55;
    // The three figures in the size's order, apart.
    QTest::newRow("slashes only") << "205/55/16" << 16.0 << 205 << 55;
    QTest::newRow("spaces only") << "205 55 16" << 16.0 << 205 << 55;
    QTest::newRow("three cells of a row") << "205\t55\t16\n" << 16.0 << 205 << 55;
    // Spacing around a sign, or its absence, reads the same everywhere.
    QTest::newRow("a space before the dash") << "205/55 -16" << 16.0 << 205 << 55;
    QTest::newRow("a space after the dash") << "205/55- 16" << 16.0 << 205 << 55;
    QTest::newRow("a mark glued to the rim") << "205/55R16XL" << 16.0 << 205 << 55;
}

void TestDesignation::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, rim);
    QFETCH(int, width);
    QFETCH(int, profile);
    const auto reading = ReadDesignation(text.toStdString());
    QVERIFY(reading.size);
    QVERIFY(!reading.problem);
    QVERIFY(reading.size->rim == rim);
    QCOMPARE(reading.size->width, width);
    QCOMPARE(reading.size->profile, profile);
}

void TestDesignation::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("looksLikeASize"); // whether the reader says why
    QTest::addColumn<DesignationProblem>("problem");
    const auto none = DesignationProblem::Unreadable; // unused where nothing is said
    QTest::newRow("no rim") << "205/55" << true << DesignationProblem::NoRim;
    QTest::newRow("no profile before R") << "205/R16" << true << DesignationProblem::NoProfile;
    QTest::newRow("a three-digit profile")
        << "205/555 R16" << true << DesignationProblem::Unreadable;
    QTest::newRow("no profile at all") << "185R14" << true << DesignationProblem::NoProfile;
    QTest::newRow("an inch size") << "31x10.50R15" << true << DesignationProblem::InchSize;
    QTest::newRow("an inch size with the multiplication sign")
        << "31×10.50R15" << true << DesignationProblem::InchSize;
    QTest::newRow("a metric rim") << "R390" << true << DesignationProblem::Unreadable;
    QTest::newRow("two sizes") << "205/55 R16 225/45 R17" << true << DesignationProblem::TwoSizes;
    QTest::newRow("two sizes, no spaces")
        << "205/55R16 225/45R17" << true << DesignationProblem::TwoSizes;
    QTest::newRow("a word glued to the width that is no prefix")
        << "XY205/55R16" << true << DesignationProblem::Unreadable;
    QTest::newRow("a rim with a point and a figure that is no half")
        << "235/85R16.4" << true << DesignationProblem::Unreadable;
    QTest::newRow("a broken size before a whole one")
        << "205/55 i 195/65 R15" << true << DesignationProblem::TwoSizes;
    QTest::newRow("two sizes among words")
        << "Opony 205/55 R16 lub 225/45 R17" << true << DesignationProblem::TwoSizes;
    QTest::newRow("a size and one without its rim")
        << "205/55 R16 225/45" << true << DesignationProblem::TwoSizes;
    QTest::newRow("an inch size among words")
        << "BFGoodrich 31x10.50 R15 LT" << true << DesignationProblem::InchSize;
    QTest::newRow("digits run together") << "2055516" << false << none;
    QTest::newRow("a plain figure") << "16" << false << none;
    QTest::newRow("a decimal figure") << "12,5" << false << none;
    QTest::newRow("words") << "opona zimowa" << false << none;
    QTest::newRow("nothing") << "" << false << none;
}

void TestDesignation::refused()
{
    QFETCH(QString, text);
    QFETCH(bool, looksLikeASize);
    QFETCH(DesignationProblem, problem);
    const auto reading = ReadDesignation(text.toStdString());
    QVERIFY(!reading.size);
    QCOMPARE(reading.problem.has_value(), looksLikeASize);
    if (looksLikeASize)
        QCOMPARE(*reading.problem, problem);
}

void TestDesignation::serviceAndMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("service"); // load indices, speed symbol; "" for none
    QTest::addColumn<bool>("inBrackets");
    QTest::addColumn<bool>("zr");
    QTest::addColumn<bool>("commercial");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("one load index") << "205/55 R16 91v"
                                    << "91 V" << false << false << false << QStringList();
    QTest::newRow("a commercial tyre's two indices")
        << "195/65R15C 102/100T"
        << "102/100 T" << false << false << true << QStringList();
    QTest::newRow("light truck before the width")
        << "LT265/75R16 123/120Q"
        << "123/120 Q" << false << false << true << QStringList();
    QTest::newRow("ZR and a service in brackets")
        << "275/35 ZR19 (100Y)"
        << "100 Y" << true << true << false << QStringList();
    QTest::newRow("extra load") << "225/45ZR17 94W xl"
                                << "94 W" << false << true << false << QStringList{"XL"};
    QTest::newRow("winter marks") << "205/55 R16 91H M+S 3PMSF"
                                  << "91 H" << false << false << false
                                  << QStringList{"M+S", "3PMSF"};
    QTest::newRow("speed symbol R after a commercial tyre's two indices")
        << "215/65R16C 109/107R"
        << "109/107 R" << false << false << true << QStringList();
    QTest::newRow("a space inside the service")
        << "205/55R16 91 V"
        << "91 V" << false << false << false << QStringList();
    QTest::newRow("a load index without its speed symbol")
        << "205/55R16 91"
        << "91 -" << false << false << false << QStringList();
    QTest::newRow("marks spelt out")
        << "205/55R16 91V EXTRA LOAD m&s"
        << "91 V" << false << false << false << QStringList{"XL", "M+S"};
    QTest::newRow("a mark glued to the rim") << "205/55R16XL"
                                             << "" << false << false << false << QStringList{"XL"};
    QTest::newRow("words around it are no marks")
        << "Opona zimowa 205/55 R16 91H 3PMSF DOT 2023 – 4 szt."
        << "91 H" << false << false << false << QStringList{"3PMSF"};
    QTest::newRow("no service description") << "205/55 R16"
                                            << "" << false << false << false << QStringList();
    QTest::newRow("ZR with no service description")
        << "225/40ZR18 XL"
        << "" << false << true << false << QStringList{"XL"};
    // M is a speed symbol too, but not with a sign glued to it.
    QTest::newRow("M+S with no service description")
        << "205/55 R16 M+S"
        << "" << false << false << false << QStringList{"M+S"};
    QTest::newRow("M&S after a load index alone")
        << "205/55 R16 91 M&S"
        << "91 -" << false << false << false << QStringList{"M+S"};
    QTest::newRow("run-flat ZR is ZR") << "225/40ZRF18 92Y"
                                       << "92 Y" << false << true << false << QStringList();
    QTest::newRow("C apart from the rim") << "195/70 R15 C 104/102R"
                                          << "104/102 R" << false << false << true << QStringList();
    QTest::newRow("C after the service") << "195/70 R15 104/102R C"
                                         << "104/102 R" << false << false << true << QStringList();
    QTest::newRow("the snowflake in a shop's words")
        << "Opona zimowa 205/55 R16 91H z symbolem płatka śniegu"
        << "91 H" << false << false << false << QStringList{"3PMSF"};
    QTest::newRow("the snowflake in capitals")
        << "205/55 R16 91H M+S ŚNIEŻYNKA"
        << "91 H" << false << false << false << QStringList{"M+S", "3PMSF"};
}

// What a size carries besides its figures, kept as it was read.
void TestDesignation::serviceAndMarks()
{
    QFETCH(QString, text);
    QFETCH(QString, service);
    QFETCH(bool, inBrackets);
    QFETCH(bool, zr);
    QFETCH(bool, commercial);
    QFETCH(QStringList, marks);
    const auto reading = ReadDesignation(text.toStdString());
    QVERIFY(reading.size);
    QString read;
    if (const auto& s = reading.size->service) {
        QStringList indices;
        for (int index : s->loadIndices)
            indices << QString::number(index);
        read = indices.join(u'/') + u' '
               + (s->speedSymbol ? QString(QChar::fromLatin1(s->speedSymbol)) : u"-"_qs);
        QCOMPARE(s->inBrackets, inBrackets);
    }
    QCOMPARE(read, service);
    QCOMPARE(reading.size->zr, zr);
    QCOMPARE(reading.size->commercial, commercial);
    QStringList readMarks;
    for (const std::string& mark : reading.size->marks)
        readMarks << QString::fromStdString(mark);
    QCOMPARE(readMarks, marks);
}

void TestDesignation::writtenOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "205/55r16 91v"
                           << "205/55 R16 91V";
    QTest::newRow("everything a size may carry") << "Opona 275/35 zr19 (100y) reinforced m&s 3pmsf"
                                                 << "275/35 ZR19 (100Y) XL M+S 3PMSF";
    QTest::newRow("a commercial tyre") << "LT265/75R16 123/120Q"
                                       << "265/75 R16C 123/120Q";
    QTest::newRow("a rim and a half, no service") << "235/85 R16,5"
                                                  << "235/85 R16.5";
    QTest::newRow("small figures keep their digits") << "095/05 R12 05"
                                                     << "095/05 R12 05";
    QTest::newRow("a mark written twice, once") << "205/55 R16 94V XL reinforced XL"
                                                << "205/55 R16 94V XL";
    QTest::newRow("a load index in brackets") << "205/55 R16 (91)"
                                              << "205/55 R16 (91)";
    QTest::newRow("a shop's week and year as the DOT code")
        << "205/55 R16 91V data produkcji 7/2024"
        << "205/55 R16 91V DOT 0724";
    QTest::newRow("a year alone") << "Rok produkcji: 2023 205/55 R16"
                                  << "205/55 R16 rok produkcji 2023";
    QTest::newRow("a three-digit code") << "205/55 R16 DOT 239"
                                        << "205/55 R16 DOT 239";
    QTest::newRow("a year of another century") << "205/55 R16 data produkcji 23/2119"
                                               << "205/55 R16 data produkcji 23/2119";
}

// A size written out reads back as the very same designation.
void TestDesignation::writtenOut()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const auto reading = ReadDesignation(text.toStdString());
    QVERIFY(reading.size);
    const std::string out = rolvant::WrittenDesignation(*reading.size);
    QCOMPARE(QString::fromStdString(out), written);
    const auto again = ReadDesignation(out);
    QVERIFY(again.size);
    QCOMPARE(rolvant::WrittenDesignation(*again.size), out);
}

void TestDesignation::productionDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date"); // form, week, year and code; empty where none is read
    QTest::addColumn<QString>("size"); // as written out, where the text holds one
    QTest::newRow("the DOT code's four digits") << "205/55 R16 91V DOT 2319"
                                                << "week 23 2019 2319"
                                                << "205/55 R16 91V DOT 2319";
    QTest::newRow("a full DOT code") << "DOT HW8U D4DR 2217 205/55 R16"
                                     << "week 22 2017 2217"
                                     << "205/55 R16 DOT 2217";
    QTest::newRow("a DOT code of three groups before its date") << "DOT HW 8U D4DR 2217"
                                                                << "week 22 2017 2217"
                                                                << "";
    QTest::newRow("a DOT code of four groups before its date") << "DOT HW 8U D4 DR 2217"
                                                               << "week 22 2017 2217"
                                                               << "";
    QTest::newRow("a colon, and week 7") << "205/55 R16 DOT: 0724"
                                         << "week 7 2024 0724"
                                         << "205/55 R16 DOT 0724";
    QTest::newRow("glued to DOT") << "DOT2319"
                                  << "week 23 2019 2319"
                                  << "";
    QTest::newRow("a shop's week and year") << "205/55 R16, data produkcji 23/2019"
                                            << "week 23 2019 2319"
                                            << "205/55 R16 DOT 2319";
    QTest::newRow("a shop's week and two-digit year") << "Data produkcji: 23/19 205/55 R16"
                                                      << "week 23 2019 2319"
                                                      << "205/55 R16 DOT 2319";
    QTest::newRow("a shop's DOT digits") << "data produkcji 2319"
                                         << "week 23 2019 2319"
                                         << "";
    // "2023" as a DOT code is week 20 of 2023: the year is 2023 whichever it means.
    QTest::newRow("a shop's year-like digits") << "data produkcji 2023"
                                               << "year 2023 2023"
                                               << "";
    QTest::newRow("a year alone") << "rok produkcji 2023"
                                  << "year 2023 2023"
                                  << "";
    QTest::newRow("a year before a full stop") << "205/55 R16 91V, rok produkcji 2023."
                                               << "year 2023 2023"
                                               << "205/55 R16 91V rok produkcji 2023";
    QTest::newRow("a year before a comma") << "205/55 R16 rok produkcji 2023, XL"
                                           << "year 2023 2023"
                                           << "205/55 R16 XL rok produkcji 2023";
    // A year below 1000 is no tyre's, and would not read back as written.
    QTest::newRow("a year with a leading zero is no year") << "205/55 R16 rok produkcji 0023"
                                                           << ""
                                                           << "205/55 R16";
    QTest::newRow("a week's year with a leading zero is no year")
        << "LT265/75R16 data produkcji 1/0993"
        << ""
        << "265/75 R16C";
    QTest::newRow("the fuzzer's: no year, then the size kept")
        << "Opona 205/55 R16 91V, data produkcji\"23/@019, rok produkcji 0023"
        << ""
        << "205/55 R16 91V";
    QTest::newRow("a three-digit code") << "DOT XB 239"
                                        << "before2000 239"
                                        << "";
    QTest::newRow("week 00, kept for its age to refuse") << "DOT 0019"
                                                         << "week 0 2019 0019"
                                                         << "";
    QTest::newRow("two dates that differ are neither") << "DOT 2319 DOT 2420"
                                                       << "two"
                                                       << "";
    QTest::newRow("a DOT code and a shop's date that differ") << "DOT 2319, data produkcji 24/2020"
                                                              << "two"
                                                              << "";
    QTest::newRow("the same date twice") << "DOT 2319 data produkcji 23/2019"
                                         << "week 23 2019 2319"
                                         << "";
    QTest::newRow("a year that agrees with the week") << "rok produkcji 2019 DOT 2319"
                                                      << "week 23 2019 2319"
                                                      << "";
    QTest::newRow("a year that does not") << "DOT 2319 rok produkcji 2020"
                                          << "two"
                                          << "";
    // The date's words and figures are no size's, nor marks.
    QTest::newRow("a C in the DOT code is no commercial tyre") << "205/55 R16 91V DOT 4C 2B 2319"
                                                               << "week 23 2019 2319"
                                                               << "205/55 R16 91V DOT 2319";
    QTest::newRow("a size right after DOT") << "DOT 205/55 R16 91V"
                                            << ""
                                            << "205/55 R16 91V";
    QTest::newRow("no date") << "205/55 R16 91V DOT"
                             << ""
                             << "205/55 R16 91V";
    QTest::newRow("no figure after the words") << "data produkcji nieznana 205/55 R16"
                                               << ""
                                               << "205/55 R16";
}

// The production date is read from the text's words, wherever they stand, and never taken for a
// size's figures.
void TestDesignation::productionDate()
{
    QFETCH(QString, text);
    QFETCH(QString, date);
    QFETCH(QString, size);
    // A date alone is read with any size: give it one where the row has none.
    const std::string pasted = text.toStdString() + (size.isEmpty() ? " 205/55 R16" : "");
    const auto reading = ReadDesignation(pasted);
    QVERIFY(reading.size);
    if (!size.isEmpty())
        QCOMPARE(QString::fromStdString(rolvant::WrittenDesignation(*reading.size)), size);
    QString read;
    QCOMPARE(reading.twoDates, date == u"two");
    if (reading.twoDates)
        read = QStringLiteral("two");
    if (const auto& made = reading.size->made) {
        using Form = rolvant::ProductionDate::Form;
        const QString code = QString::fromStdString(made->code);
        read = made->form == Form::WeekAndYear
                   ? QStringLiteral("week %1 %2 %3").arg(made->week).arg(made->year).arg(code)
               : made->form == Form::YearOnly
                   ? QStringLiteral("year %1 %2").arg(made->year).arg(code)
                   : QStringLiteral("before2000 %1").arg(code);
    }
    QCOMPARE(read, date);
}

QTEST_APPLESS_MAIN(TestDesignation)
#include "test_designation.moc"
