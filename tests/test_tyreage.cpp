#include "tyreage.h"

#include <QtTest>

using namespace std::chrono;

// A tyre's age from the date its pasted text gives, on a fixed day.
class TestTyreAge : public QObject
{
    Q_OBJECT

private slots:
    void age_data();
    void age();
};

void TestTyreAge::age_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("age"); // "7 not new", "3-4 open"; or the problem
    const QDate today(2027, 1, 2);
    QTest::newRow("week 23 of 2019") << "DOT 2319" << today << "7 not new";
    // The rows Polish tyre guides give.
    QTest::newRow("2524: week 25 of 2024") << "DOT 2524" << today << "2 new";
    QTest::newRow("3519: week 35 of 2019") << "DOT 3519" << today << "7 not new";
    QTest::newRow("0724: week 7 of 2024") << "DOT 0724" << today << "2 new";
    // ISO week 1 of 2020 began on Monday 30 December 2019.
    QTest::newRow("0120: week 1 of 2020") << "DOT 0120" << today << "7 not new";
    QTest::newRow("0120 a day before its seventh year")
        << "DOT 0120" << QDate(2026, 12, 29) << "6 not new";
    QTest::newRow("4218: week 42 of 2018") << "DOT 4218" << today << "8 not new";
    // Week 1 of 2024 began on Monday 1 January 2024: new for three years from that day.
    QTest::newRow("new on the day three years on") << "DOT 0124" << QDate(2027, 1, 1) << "3 new";
    QTest::newRow("not new the day after") << "DOT 0124" << QDate(2027, 1, 2) << "3 not new";
    QTest::newRow("week 53 of a year that has one") << "DOT 5320" << today << "6 not new";
    QTest::newRow("week 53 of 2015, which has one") << "DOT 5315" << today << "11 not new";
    QTest::newRow("week 53 of 2023, which has 52") << "DOT 5323" << today << "no such week";
    QTest::newRow("week 53 of 2024, a leap year of 52") << "DOT 5324" << today << "no such week";
    QTest::newRow("the week now running") << "DOT 5326" << today << "0 new";
    // A year alone: from its last day for the fewest years, from its first for the most.
    QTest::newRow("a year alone, surely not new") << "rok produkcji 2023" << today << "3-4 not new";
    QTest::newRow("a year alone, surely new") << "rok produkcji 2025" << today << "1-2 new";
    QTest::newRow("a year alone, either")
        << "rok produkcji 2024" << QDate(2027, 6, 1) << "2-3 open";
    QTest::newRow("a year alone, three years after its last day: still open")
        << "rok produkcji 2021" << QDate(2024, 12, 31) << "3 open";
    QTest::newRow("a year alone, the day after: not new")
        << "rok produkcji 2021" << QDate(2025, 1, 1) << "3-4 not new";
    QTest::newRow("this year") << "rok produkcji 2027" << today << "0 new";
    // Week 9 of 2016 began on Monday 29 February: three years on is 1 March.
    QTest::newRow("a leap day, new on 1 March three years on")
        << "DOT 0916" << QDate(2019, 3, 1) << "3 new";
    QTest::newRow("a leap day, not new on 2 March")
        << "DOT 0916" << QDate(2019, 3, 2) << "3 not new";
    QTest::newRow("a leap day, a day short of three years")
        << "DOT 0916" << QDate(2019, 2, 28) << "2 new";
    // Not dates.
    QTest::newRow("week 00") << "DOT 0019" << today << "no such week";
    QTest::newRow("week 54") << "DOT 5419" << today << "no such week";
    QTest::newRow("next week") << "DOT 0127" << today << "after today";
    QTest::newRow("next year") << "rok produkcji 2028" << today << "after today";
    QTest::newRow("a three-digit code") << "DOT 239" << today << "before 2000";
    QTest::newRow("a year before 2000") << "rok produkcji 1999" << today << "before 2000";
}

void TestTyreAge::age()
{
    QFETCH(QString, text);
    QFETCH(QDate, today);
    QFETCH(QString, age);
    const auto reading = rolvant::ReadDesignation(text.toStdString() + " 205/55 R16");
    QVERIFY(reading.size && reading.size->made);
    const year_month_day day{year{today.year()}, month{unsigned(today.month())},
                             std::chrono::day{unsigned(today.day())}};
    const rolvant::AgeReading found = rolvant::AgeOf(*reading.size->made, day);
    QCOMPARE(found.age.has_value(), !found.problem.has_value());
    QString shown;
    if (found.problem) {
        using enum rolvant::DateProblem;
        shown = *found.problem == NoSuchWeek   ? QStringLiteral("no such week")
                : *found.problem == AfterToday ? QStringLiteral("after today")
                                               : QStringLiteral("before 2000");
    } else {
        const rolvant::TyreAge& a = *found.age;
        shown = a.fewestYears == a.mostYears
                    ? QString::number(a.fewestYears)
                    : QStringLiteral("%1-%2").arg(a.fewestYears).arg(a.mostYears);
        shown += !a.isNew   ? QStringLiteral(" open")
                 : *a.isNew ? QStringLiteral(" new")
                            : QStringLiteral(" not new");
    }
    QCOMPARE(shown, age);
}

QTEST_APPLESS_MAIN(TestTyreAge)
#include "test_tyreage.moc"
