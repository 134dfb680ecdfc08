/*
 * Checks how figures are read from text, classified, rounded and written back, over ordinary,
 * extreme and malformed input. Qt Test runs each test slot once for every row that its _data
 * partner builds, and the slot fetches the row's cells by column name. Most tables are built
 * through AddRows, which repeats a case for each entry of kSeparators; their texts are written
 * with a comma, and the test slot passes them through Localize with the row's separator.
 * diametersRoundTrip has no table and walks a grid of computed diameters instead, checking reader
 * and writer against each other and against strtod.
 */
#include "number.h"
#include "testsupport.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

using rolvant::MistakenSeparator;
using rolvant::NumberToText;
using rolvant::ShowHundredths;
using rolvant::TextToNumber;
using rolvant::ToInteger16;

// QTest stores cells by meta-type, so the types used as columns are declared to Qt here, at global
// scope and ahead of the first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<std::int16_t>)
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Adds one row per separator; the texts are written for a comma locale.
template <typename... Values> void AddRows(const char* name, Values... values)
{
    // The separator goes in as the first cell, so a table filled through here must declare "sep"
    // as its first column and the rest in the order of the arguments. Cell types must match the
    // columns exactly, which is why callers wrap texts in std::string and figures in
    // std::optional.
    for (std::string_view sep : kSeparators) {
        // addRow formats as printf does, so the string_view is copied to a std::string to get a
        // terminating zero. The separator in the name keeps the rows of one case apart in the
        // test's output.
        QTestData& row = QTest::addRow("%s [%s]", name, std::string(sep).c_str())
                         << std::string(sep);
        ((row << values), ...);
    }
}

} // namespace

// Qt Test pairs the slots by name: X_data fills the table for X. The class has no fields, so the
// tests share nothing and each can be run alone.
class TestNumber : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndHalves_data();
    void wholeAndHalves();
    void textToNumber_data();
    void textToNumber();
    void mistakenSeparator_data();
    void mistakenSeparator();
    void numberToText_data();
    void numberToText();
    void diametersRoundTrip();
    void toInteger16_data();
    void toInteger16();
    void showHundredths_data();
    void showHundredths();
};

// Whole numbers, as a car's figures are taken, and halves, as rim widths and offsets are written.
void TestNumber::wholeAndHalves_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("inHalves");
    // A whole number counts as a number of halves too, so both flags are true.
    QTest::newRow("whole") << 7.0 << true << true;
    QTest::newRow("a half") << 6.5 << false << true;
    QTest::newRow("negative half") << -52.5 << false << true;
    QTest::newRow("a quarter") << 6.25 << false << false;
    QTest::newRow("a tenth") << 6.1 << false << false;
    // The largest double under 240: neither check may allow a tolerance, however close the figure
    // is.
    QTest::newRow("just below a whole") << std::nextafter(240.0, 0.0) << false << false;
    QTest::newRow("not a number") << std::nan("") << false << false;
    // Infinity equals its own floor, so a plain comparison of the two would take it for whole.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << false;
}

void TestNumber::wholeAndHalves()
{
    QFETCH(double, x);
    QFETCH(bool, whole);
    QFETCH(bool, inHalves);
    QCOMPARE(rolvant::IsWhole(x), whole);
    QCOMPARE(rolvant::InHalves(x), inHalves);
}

void TestNumber::textToNumber_data()
{
    QTest::addColumn<std::string>("sep");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::optional<double>>("expected");
    // A typed empty optional, since a bare std::nullopt would not match the column's type.
    const std::optional<double> none;

    AddRows("fraction", std::string("12,5"), std::optional(12.5));
    AddRows("whole", std::string("13"), std::optional(13.0));
    AddRows("diameter", std::string("561,2"), std::optional(561.2));
    // Digits may be absent on one side of the separator, but not on both: the lone separator below
    // gives no figure.
    AddRows("nothing before separator", std::string(",5"), std::optional(0.5));
    AddRows("nothing after separator", std::string("12,"), std::optional(12.0));
    AddRows("surrounding spaces", std::string("  561,2 "), std::optional(561.2));
    AddRows("tab before, as pasted", std::string("\t195"), std::optional(195.0));
    AddRows("line end after, as pasted", std::string("15\r\n"), std::optional(15.0));
    AddRows("no-break space after", std::string("65\u00A0"), std::optional(65.0));
    AddRows("hair spaces around", std::string("\u200A165\u200A"), std::optional(165.0));
    AddRows("Unicode spaces around", std::string("\u2009\u3000-1,63\u202F\u2028"),
            std::optional(-1.63));
    // Every white space Unicode counts, typed here apart from the reader's own table: each alone
    // around a figure, as a page or a word processor pastes it (U+2007, the figure space, among
    // them).
    for (const char* space : {"\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                              "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
                              "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"}) {
        const std::string spaced = std::string(space) + "12,5" + space;
        // Each of these characters is a single UTF-16 unit, so at(0) is its whole code point: the
        // no-break space gives "white space U+A0 around".
        const QByteArray name =
            "white space U+"
            + QByteArray::number(QString::fromUtf8(space).at(0).unicode(), 16).toUpper()
            + " around";
        AddRows(name.constData(), spaced, std::optional(12.5));
    }
    AddRows("plus sign", std::string("+7"), std::optional(7.0));
    AddRows("minus sign", std::string("-1,63"), std::optional(-1.63));
    AddRows("leading zeros", std::string("007,50"), std::optional(7.5));
    // This is 1e-401, below the smallest double, and it reads as zero. Overflow is treated
    // differently: the thousand nines at the end of the table give no figure at all.
    AddRows("long fraction underflows to zero", std::string("0,") + std::string(400, '0') + "1",
            std::optional(0.0));
    // From here on nothing is read: an empty or malformed text must give no value, not zero.
    AddRows("empty", std::string(""), none);
    AddRows("only spaces", std::string("   "), none);
    AddRows("lone minus", std::string("-"), none);
    AddRows("lone separator", std::string(","), none);
    AddRows("sign and separator", std::string("-,"), none);
    AddRows("letters", std::string("abc"), none);
    AddRows("trailing letter", std::string("15x"), none);
    AddRows("two separators", std::string("1,2,5"), none);
    AddRows("other separator", std::string("12.5"), none);
    AddRows("digit grouping", std::string("1 000"), none);
    AddRows("two signs", std::string("--5"), none);
    AddRows("sign after space inside", std::string("- 5"), none);
    // strtod would accept this form and the three after it; the reader must take plain decimal
    // digits only.
    AddRows("exponent", std::string("1e5"), none);
    AddRows("infinity", std::string("inf"), none);
    AddRows("not a number", std::string("nan"), none);
    AddRows("hexadecimal", std::string("0x10"), none);
    // White space is dropped at the ends only; inside a figure it spoils the reading, whichever
    // kind it is.
    AddRows("no-break space grouping", std::string("1\u00A0000"), none);
    AddRows("tab inside", std::string("1\t5"), none);
    AddRows("space after sign", std::string("+ 5"), none);
    AddRows("thousand digits overflow", std::string(1000, '9'), none);
}

void TestNumber::textToNumber()
{
    QFETCH(std::string, sep);
    QFETCH(std::string, text);
    QFETCH(std::optional<double>, expected);
    const auto actual = TextToNumber(Localize(text, sep), sep);
    // Comparing presence first ends the test on a mismatch, so below, where a figure is expected,
    // actual is known to hold one.
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected)
        QVERIFY_EXACT(*actual, *expected);
}

void TestNumber::mistakenSeparator_data()
{
    QTest::addColumn<std::string>("sep");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("mistaken"); // empty where none is to blame

    // Each row fixes its own separator here, since the case lies in how the typed mark and the
    // expected one differ; the texts are used as they stand, without Localize.
    QTest::newRow("dot under a comma locale")
        << std::string(",") << std::string("55.5") << std::string(".");
    QTest::newRow("comma under a dot locale")
        << std::string(".") << std::string("55,5") << std::string(",");
    QTest::newRow("dot under the Arabic separator")
        << std::string("\u066B") << std::string("55.5") << std::string(".");
    QTest::newRow("comma under the Arabic separator")
        << std::string("\u066B") << std::string("-,5") << std::string(",");
    QTest::newRow("reads as typed") << std::string(",") << std::string("55,5") << std::string();
    QTest::newRow("whole figure") << std::string(".") << std::string("55") << std::string();
    // Blame falls on the mark only if exchanging it would leave a readable figure; here the letter
    // would still spoil it, and in the next row the second dot.
    QTest::newRow("letters") << std::string(",") << std::string("5a.5") << std::string();
    QTest::newRow("two of the other") << std::string(",") << std::string("1.2.5") << std::string();
    QTest::newRow("empty") << std::string(",") << std::string() << std::string();
}

void TestNumber::mistakenSeparator()
{
    QFETCH(std::string, sep);
    QFETCH(std::string, text);
    QFETCH(std::string, mistaken);
    const auto actual = MistakenSeparator(text, sep);
    QCOMPARE(std::string(actual.value_or("")), mistaken);
}

void TestNumber::numberToText_data()
{
    QTest::addColumn<std::string>("sep");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::string>("expected");

    AddRows("diameter", 561.2, std::string("561,2"));
    AddRows("negative whole", -9.0, std::string("-9"));
    AddRows("negative fraction", -1.63, std::string("-1,63"));
    AddRows("below one", 0.5, std::string("0,5"));
    AddRows("whole", 147.0, std::string("147"));
    AddRows("small integer", 60.0, std::string("60"));
    AddRows("zero", 0.0, std::string("0"));
    AddRows("negative zero", -0.0, std::string("0"));
    // The sum is stored as 0.30000000000000004; at fifteen significant digits the tail rounds away
    // and the trailing zeros are dropped.
    AddRows("sum with binary noise", 0.1 + 0.2, std::string("0,3"));
    AddRows("fifteen digits", 1.0 / 3.0, std::string("0,333333333333333"));
    AddRows("fifteen digits rounded up", 2.0 / 3.0, std::string("0,666666666666667"));
    AddRows("large, no exponent", 1e20, std::string("100000000000000000000"));
    // Fifteen digits are kept, 123456789012345 rounding up to ...346 for the 678 after it, and
    // zeros fill the remaining places.
    AddRows("large, rounded to fifteen", 123456789012345678.0, std::string("123456789012346000"));
    AddRows("small, no exponent", 1.5e-7, std::string("0,00000015"));
    // The largest double is about 1.7976931348623157e308. Rounded to nearest, its fifteen digits
    // would end in 232 and lie beyond the range of a double, so the text must end in 231 to be
    // readable again.
    AddRows("largest double still reads back", -std::numeric_limits<double>::max(),
            "-179769313486231" + std::string(294, '0'));
    AddRows("computed diameter", 13 * 25.4 + ((70.0 * 165) * 2) / 100, std::string("561,2"));
}

// The second comparison is between texts, not doubles: a third written to fifteen digits reads
// back as a slightly different double, yet that one must write the same text.
void TestNumber::numberToText()
{
    QFETCH(std::string, sep);
    QFETCH(double, value);
    QFETCH(std::string, expected);
    const std::string text = NumberToText(value, sep);
    QCOMPARE(text, Localize(expected, sep));
    // Whatever is written reads back as the figure it shows.
    QCOMPARE(NumberToText(*TextToNumber(text, sep), sep), text);
}

void TestNumber::diametersRoundTrip()
{
    // Every diameter of a grid over the accepted ranges reads back as the
    // nearest double to its text (the C library's reading of the same digits),
    // and that double writes the same text again.
    for (std::string_view sep : kSeparators)
        for (double rim = 12; rim <= 17; rim += 0.5)
            for (double width = 5; width <= 225; width += 5)
                for (double profile = 45; profile <= 80; profile += 1) {
                    // Rim 13, width 165 and profile 70 give 330.2 + 231 = 561.2. The loops yield
                    // 17820 such diameters per separator, and their steps are exact in binary, so
                    // the upper ends are reached.
                    const double d = rim * 25.4 + ((profile * width) * 2) / 100;
                    const std::string text = NumberToText(d, sep);
                    const auto back = TextToNumber(text, sep);
                    QVERIFY2(back, text.c_str());
                    std::string dotted = text;
                    // strtod expects a dot in the C locale. The separator is skipped by its size
                    // because it may take several bytes in UTF-8, as U+066B does; a whole figure
                    // has none and is left as it is.
                    if (const auto at = text.find(sep); at != std::string::npos)
                        dotted = text.substr(0, at) + '.' + text.substr(at + sep.size());
                    QVERIFY_EXACT(*back, std::strtod(dotted.c_str(), nullptr));
                    QCOMPARE(NumberToText(*back, sep), text);
                }
}

void TestNumber::toInteger16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<std::int16_t>>("expected");
    const std::optional<std::int16_t> none;

    // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    QTest::newRow("tie to even below") << 2.5 << std::optional<std::int16_t>(2);
    QTest::newRow("tie to even above") << 3.5 << std::optional<std::int16_t>(4);
    QTest::newRow("negative tie") << -2.5 << std::optional<std::int16_t>(-2);
    QTest::newRow("profile tie 80,5") << 80.5 << std::optional<std::int16_t>(80);
    QTest::newRow("profile tie 44,5") << 44.5 << std::optional<std::int16_t>(44);
    QTest::newRow("profile tie 45,5") << 45.5 << std::optional<std::int16_t>(46);
    QTest::newRow("nearest below") << 81.4 << std::optional<std::int16_t>(81);
    QTest::newRow("negative nearest") << -162.98 << std::optional<std::int16_t>(-163);
    QTest::newRow("top") << 32767.4 << std::optional<std::int16_t>(32767);
    // The range applies to the rounded value: -32768.5 goes to the even -32768, which still fits,
    // whereas 32767.5 goes to 32768, one past the top.
    QTest::newRow("bottom tie stays in") << -32768.5 << std::optional<std::int16_t>(-32768);
    QTest::newRow("top tie leaves") << 32767.5 << none;
    QTest::newRow("below bottom") << -32769.0 << none;
    // Converting such a value to an integer type is undefined in C++, so it has to be turned away
    // before any cast.
    QTest::newRow("huge") << 1e300 << none;
    QTest::newRow("infinity") << kInf << none;
    QTest::newRow("not a number") << kNaN << none;
}

void TestNumber::toInteger16()
{
    QFETCH(double, value);
    QFETCH(std::optional<std::int16_t>, expected);
    QCOMPARE(ToInteger16(value), expected);
}

void TestNumber::showHundredths_data()
{
    QTest::addColumn<std::string>("sep");
    // The figure times one hundred: 1250 is shown as 12,5.
    QTest::addColumn<double>("scaled");
    QTest::addColumn<std::string>("expected");

    AddRows("negative whole", -900.0, std::string("-9"));
    AddRows("rounded", 4918.507, std::string("49,19"));
    AddRows("no trailing zero", 1250.0, std::string("12,5"));
    AddRows("whole", 700.0, std::string("7"));
    // Rounding is done on whole hundredths, ties to even: 12.5 becomes 12, shown as 0,12, and 13.5
    // becomes 14.
    AddRows("tie to even down", 12.5, std::string("0,12"));
    AddRows("tie to even up", 13.5, std::string("0,14"));
    AddRows("negative tie", -2.5, std::string("-0,02"));
    AddRows("negative rounded", -162.98, std::string("-1,63"));
    // Once rounded to nothing, the figure loses its minus sign.
    AddRows("rounds to zero", -0.4, std::string("0"));
    // 48691 hundredths exceed a 16-bit integer's 32767, and must still be shown in full.
    AddRows("beyond 16 bits", 48691.2, std::string("486,91"));
    AddRows("far beyond 16 bits", -1e7, std::string("-100000"));
    AddRows("fifteen digits of hundredths", 999999999999999.0, std::string("9999999999999,99"));
    // The fifteen-digit limit applies here too: 12345678901234,56 has sixteen digits, so its last
    // decimal is rounded away.
    AddRows("sixteen digits of hundredths", -1234567890123456.0, std::string("-12345678901234,6"));
    AddRows("hundredths below a tenth", -5.0, std::string("-0,05"));
}

void TestNumber::showHundredths()
{
    QFETCH(std::string, sep);
    QFETCH(double, scaled);
    QFETCH(std::string, expected);
    QCOMPARE(ShowHundredths(scaled, sep), Localize(expected, sep));
}

// Runs the tests without creating an application object, which number handling does not need.
QTEST_APPLESS_MAIN(TestNumber)
#include "test_number.moc"
