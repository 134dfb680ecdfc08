#include "meaning.h"
#include "testsupport.h"

#include <QtTest>

using rolvant::Compare;
using rolvant::Fit;
using rolvant::GeometryOf;
using rolvant::TwoDecimals;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(rolvant::Fit)

class TestMeaning : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void fit_data();
    void fit();
    void twoDecimals_data();
    void twoDecimals();
    void tenths_data();
    void tenths();
    void hundredths();
};

// Each tyre's width, profile and diameter as shown, and every added figure
// as the window writes it, worked out by hand from the formulas and
// cross-checked with Python's own printf-style formatting.
void TestMeaning::figures_data()
{
    QTest::addColumn<QList<double>>("tyres"); // W1, P1, D1, W2, P2, D2
    // Sidewalls, circumferences and revolutions per km, reference first; the
    // diameter change and clearance change; the true speed at 100 shown, what
    // is shown at a true 100, the true speed at 50 shown, what is shown at a true 150.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("16-inch 205/55 against 17-inch 225/45")
        << QList<double>{205, 55, 631.9, 225, 45, 634.3}
        << QStringList{"112,75", "101,25", "1985,17", "1992,71", "503,73", "501,83",
                       "+0,38",  "+1,20",  "100,38",  "99,62",   "50,19",  "149,43"};
    QTest::newRow("a smaller candidate")
        << QList<double>{185, 65, 570.2, 175, 65, 557.2}
        << QStringList{"120,25", "113,75", "1791,34", "1750,50", "558,24", "571,27",
                       "-2,28",  "-6,50",  "97,72",   "102,33",  "48,86",  "153,50"};
    QTest::newRow("the same diameter")
        << QList<double>{195, 65, 634.5, 195, 65, 634.5}
        << QStringList{"126,75", "126,75", "1993,34", "1993,34", "501,67", "501,67",
                       "+0,00",  "+0,00",  "100,00",  "100,00",  "50,00",  "150,00"};
}

void TestMeaning::figures()
{
    QFETCH(QList<double>, tyres);
    QFETCH(QStringList, expected);
    for (std::string_view sep : kSeparators) {
        const auto t = [sep](double x) { return QString::fromStdString(TwoDecimals(x, sep)); };
        const auto s = [sep](double x) {
            return QString::fromStdString(TwoDecimals(x, sep, true));
        };
        const rolvant::TyreGeometry g1 = GeometryOf(tyres[0], tyres[1], tyres[2]);
        const rolvant::TyreGeometry g2 = GeometryOf(tyres[3], tyres[4], tyres[5]);
        const rolvant::Comparison c = Compare(tyres[2], tyres[5]);
        const QStringList shown = {t(g1.sidewall),
                                   t(g2.sidewall),
                                   t(g1.circumference),
                                   t(g2.circumference),
                                   t(g1.revolutionsPerKm),
                                   t(g2.revolutionsPerKm),
                                   s(c.diameterChangePercent),
                                   s(c.riseMm),
                                   t(rolvant::TrueSpeed(c, 100)),
                                   t(rolvant::SpeedometerReading(c, 100)),
                                   t(rolvant::TrueSpeed(c, 50)),
                                   t(rolvant::SpeedometerReading(c, 150))};
        QCOMPARE(shown, Localized(expected, sep));
    }
}

// The band ends against a 600 mm reference: exactly on each, and either side
// of it by a third of a hundredth of a per cent (shown as the end itself) and
// by two thirds (shown as the next hundredth out, or in).
void TestMeaning::fit_data()
{
    QTest::addColumn<double>("candidate");
    QTest::addColumn<Fit>("fit");
    QTest::newRow("the same diameter") << 600.0 << Fit::WithinReplacementBand;
    QTest::newRow("exactly -2 %") << 588.0 << Fit::WithinReplacementBand;
    QTest::newRow("-1,997 % is within") << 588.02 << Fit::WithinReplacementBand;
    QTest::newRow("-2,003 % is shown as -2,00, so within") << 587.98 << Fit::WithinReplacementBand;
    QTest::newRow("-2,007 % is shown as -2,01") << 587.96 << Fit::WithinRuleOfThumb;
    QTest::newRow("exactly +1,5 %") << 609.0 << Fit::WithinReplacementBand;
    QTest::newRow("+1,497 % is within") << 608.98 << Fit::WithinReplacementBand;
    QTest::newRow("+1,503 % is shown as +1,50, so within") << 609.02 << Fit::WithinReplacementBand;
    QTest::newRow("+1,507 % is shown as +1,51") << 609.04 << Fit::WithinRuleOfThumb;
    QTest::newRow("exactly +3 %") << 618.0 << Fit::WithinRuleOfThumb;
    QTest::newRow("+3,003 % is shown as +3,00") << 618.02 << Fit::WithinRuleOfThumb;
    QTest::newRow("+3,007 % is shown as +3,01") << 618.04 << Fit::Outside;
    QTest::newRow("exactly -3 %") << 582.0 << Fit::WithinRuleOfThumb;
    QTest::newRow("-3,003 % is shown as -3,00") << 581.98 << Fit::WithinRuleOfThumb;
    QTest::newRow("-3,007 % is shown as -3,01") << 581.96 << Fit::Outside;
    QTest::newRow("far larger") << 700.0 << Fit::Outside;
}

void TestMeaning::fit()
{
    QFETCH(double, candidate);
    QFETCH(Fit, fit);
    QCOMPARE(Compare(600, candidate).fit, fit);
}

void TestMeaning::twoDecimals_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<std::string>("expected"); // comma locale
    // Halves that are exact in binary go to even, as printf does; 2.675 is
    // stored a little below itself.
    QTest::newRow("exact half to even, down") << 0.125 << false << std::string("0,12");
    QTest::newRow("exact half to even, up") << 0.375 << false << std::string("0,38");
    QTest::newRow("stored below the half") << 2.675 << false << std::string("2,67");
    QTest::newRow("no thousands grouping") << 1234.5 << false << std::string("1234,50");
    QTest::newRow("zero signed") << 0.0 << true << std::string("+0,00");
    QTest::newRow("positive signed") << 0.38 << true << std::string("+0,38");
    QTest::newRow("negative rounding to zero keeps its sign")
        << -0.001 << true << std::string("-0,00");
    QTest::newRow("negative without a sign asked for") << -6.5 << false << std::string("-6,50");
    QTest::newRow("huge") << 1e20 << false << std::string("100000000000000000000,00");
}

void TestMeaning::twoDecimals()
{
    QFETCH(double, x);
    QFETCH(bool, withSign);
    QFETCH(std::string, expected);
    for (std::string_view sep : kSeparators)
        QCOMPARE(TwoDecimals(x, sep, withSign), Localize(expected, sep));
}

void TestMeaning::tenths_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("withSign");
    QTest::addColumn<std::string>("expected"); // comma locale
    // Each half up on its decimal figure, whether binary stores it a little above or below.
    QTest::newRow("11,35, stored above") << 11.35 << false << std::string("11,4");
    QTest::newRow("1,35, stored below") << 1.35 << false << std::string("1,4");
    QTest::newRow("4,75") << 4.75 << false << std::string("4,8");
    QTest::newRow("1,95 to a whole 2") << 1.95 << false << std::string("2");
    QTest::newRow("negative halves away from zero") << -1.35 << false << std::string("-1,4");
    QTest::newRow("below a half") << 7.749 << false << std::string("7,7");
    QTest::newRow("a whole figure") << 10.0 << true << std::string("+10");
    QTest::newRow("signed") << 7.7 << true << std::string("+7,7");
    QTest::newRow("a hair below zero is no -0") << -0.04 << true << std::string("0");
    QTest::newRow("noise below the 15th digit") << 0.1 + 0.2 << false << std::string("0,3");
    QTest::newRow("the sum of tenths") << 17.7 - 7.7 << false << std::string("10");
}

void TestMeaning::hundredths()
{
    // Two decimals likewise: 2,275 half up however it is stored, trailing zeros dropped.
    const std::pair<double, std::string> rows[] = {
        {2.27526981, "2,28"}, {2.275, "2,28"}, {2.3, "2,3"}, {2.005, "2,01"}, {0.004, "0"}};
    for (const auto& [x, expected] : rows)
        QCOMPARE(rolvant::Rounded(x, 2, ","), expected);
}

// Lengths to a tenth, rounded as they are written, not as binary stores them.
void TestMeaning::tenths()
{
    QFETCH(double, x);
    QFETCH(bool, withSign);
    QFETCH(std::string, expected);
    for (std::string_view sep : kSeparators)
        QCOMPARE(rolvant::Tenths(x, sep, withSign), Localize(expected, sep));
}

QTEST_APPLESS_MAIN(TestMeaning)
#include "test_meaning.moc"
