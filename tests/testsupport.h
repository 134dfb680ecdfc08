// Shared by the tests: tables are written as a comma locale shows them, and
// Localize turns such a text into what another separator shows. The toString
// specialisations let QCOMPARE print both sides of a failed comparison.
#pragma once

#include <QtTest>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the seven results show at start-up, Text7 to Text13, as a comma locale writes them.
inline const QStringList kStartUpResults = {"561,2", "552,2", "-9",    "-1,63",
                                            "49,19", "98,37", "147,56"};

// The separators every number table runs under: comma, dot and a multi-byte one.
// How long a window test waits for a window to show or be activated: far beyond a busy machine's
// delay, as each wait ends as soon as the window does.
inline constexpr int kWindowWaitMs = 60000;

inline constexpr std::string_view kSeparators[] = {",", ".", "\u066B"};

// Writes `sep` for each ',' and the other everyday separator for each '.'.
inline std::string Localize(std::string_view commaText, std::string_view sep)
{
    const std::string_view other = sep == "." ? "," : ".";
    std::string out;
    for (char c : commaText) {
        if (c == ',')
            out.append(sep);
        else if (c == '.')
            out.append(other);
        else
            out.push_back(c);
    }
    return out;
}

// Localize for each text of a list.
inline QStringList Localized(const QStringList& commaTexts, std::string_view sep)
{
    QStringList out;
    for (const QString& t : commaTexts)
        out << QString::fromStdString(Localize(t.toStdString(), sep));
    return out;
}

// Compares two doubles bit for bit (QCOMPARE on doubles forgives a few units in the
// last place) and prints both to seventeen digits when they differ.
#define QVERIFY_EXACT(actual, expected)                                                            \
    do {                                                                                           \
        const double actual_ = (actual), expected_ = (expected);                                   \
        QVERIFY2(actual_ == expected_, qPrintable(QStringLiteral("%1 instead of %2")               \
                                                      .arg(actual_, 0, 'g', 17)                    \
                                                      .arg(expected_, 0, 'g', 17)));               \
    } while (false)

template <> inline char* QTest::toString(const std::string& text)
{
    return QTest::toString(QString::fromStdString(text));
}

template <> inline char* QTest::toString(const std::optional<double>& value)
{
    return value ? QTest::toString(*value) : qstrdup("(no number)");
}

template <> inline char* QTest::toString(const std::optional<std::int16_t>& value)
{
    return value ? QTest::toString(int(*value)) : qstrdup("(no number)");
}
