#include "recalculation.h"
#include "testsupport.h"

#include <QtTest>

using rolvant::InputValue;
using rolvant::OutputTexts;
using rolvant::OutputWrites;
using rolvant::RecalculationPass;
using rolvant::StoredInputs;

Q_DECLARE_METATYPE(std::string)

namespace {

// What the output boxes held before the pass; a box the pass leaves alone keeps it.
const OutputTexts kShownBefore = {"old7", "old8", "old9", "old10", "old11", "old12", "old13"};

// Stored inputs as the window keeps them after the user typed these texts.
StoredInputs Typed(const QStringList& tyres, const std::string& sep)
{
    const auto text = [&](int i) { return InputValue(Localize(tyres[i].toStdString(), sep)); };
    return {text(0), text(3), text(1),
            text(4), text(2), rolvant::TextToInteger16(Localize(tyres[5].toStdString(), sep), sep)};
}

// The seven box texts after applying the pass's writes to the boxes.
QStringList Applied(const OutputWrites& writes)
{
    QStringList boxes;
    for (std::size_t i = 0; i < writes.size(); ++i)
        boxes << QString::fromStdString(writes[i] ? *writes[i] : kShownBefore[i]);
    return boxes;
}

QStringList Localized(const QStringList& commaTexts, const std::string& sep)
{
    QStringList out;
    for (const QString& t : commaTexts)
        out << QString::fromStdString(Localize(t.toStdString(), sep));
    return out;
}

} // namespace

class TestRecalculation : public QObject
{
    Q_OBJECT

private slots:
    void pass_data();
    void pass();
    void startUpNumbers();
};

void TestRecalculation::pass_data()
{
    QTest::addColumn<std::string>("sep");
    // Reference rim, width, profile, then the candidate's, as typed.
    QTest::addColumn<QStringList>("tyres");
    // Text7 to Text13 after the pass.
    QTest::addColumn<QStringList>("expected");

    const QStringList startUp = {"561,2", "552,2", "-9", "-1,63", "49,19", "98,37", "147,56"};
    const QStringList referenceOut = {"old7", "552,2", "old9", "old10", "old11", "old12", "old13"};
    const QStringList candidateOut = {"561,2", "old8", "old9", "old10", "old11", "old12", "old13"};
    struct Row
    {
        const char* name;
        QStringList tyres;
        QStringList expected;
    };
    const Row rows[] = {
        {"start-up pair", {"13", "165", "70", "13", "185", "60"}, startUp},
        {"bigger candidate",
         {"14", "185", "70", "15", "195", "65"},
         {"614,6", "634,5", "19,9", "3,14", "51,57", "103,14", "154,7"}},
        {"slightly smaller candidate",
         {"15", "195", "65", "16", "205", "55"},
         {"634,5", "631,9", "-2,6", "-0,41", "49,79", "99,59", "149,38"}},
        {"fractional rim",
         {"12,5", "165", "70", "13", "185", "60"},
         {"548,5", "552,2", "3,7", "0,67", "50,34", "100,67", "151,01"}},
        {"identical tyres",
         {"15", "195", "65", "15", "195", "65"},
         {"634,5", "634,5", "0", "0", "50", "100", "150"}},
        {"difference beyond 327,67 mm",
         {"12", "0,1", "45", "17", "225", "80"},
         {"304,89", "791,8", "486,91", "61,49", "80,75", "161,49", "242,24"}},
        {"spaces around figures", {" 13 ", "165 ", " 70", "13", "185", " 60 "}, startUp},
        {"rim 12 passes",
         {"12", "165", "70", "13", "185", "60"},
         {"535,8", "552,2", "16,4", "2,97", "51,48", "102,97", "154,45"}},
        {"rim 17 passes",
         {"17", "165", "70", "13", "185", "60"},
         {"662,8", "552,2", "-110,6", "-20,03", "39,99", "79,97", "119,96"}},
        {"reference rim 11,9 fails", {"11,9", "165", "70", "13", "185", "60"}, referenceOut},
        {"reference rim 17,5 fails", {"17,5", "165", "70", "13", "185", "60"}, referenceOut},
        {"width 225 passes",
         {"13", "165", "70", "13", "225", "60"},
         {"561,2", "600,2", "39", "6,5", "53,25", "106,5", "159,75"}},
        {"width 0,1 passes",
         {"13", "0,1", "70", "13", "185", "60"},
         {"330,34", "552,2", "221,86", "40,18", "70,09", "140,18", "210,27"}},
        {"reference width 225,1 fails", {"13", "225,1", "70", "13", "185", "60"}, referenceOut},
        {"reference width 0 fails", {"13", "0", "70", "13", "185", "60"}, referenceOut},
        {"reference width negative fails", {"13", "-165", "70", "13", "185", "60"}, referenceOut},
        {"reference profile 45 passes",
         {"13", "165", "45", "13", "185", "60"},
         {"478,7", "552,2", "73,5", "13,31", "56,66", "113,31", "169,97"}},
        {"reference profile 80 passes",
         {"13", "165", "80", "13", "185", "60"},
         {"594,2", "552,2", "-42", "-7,61", "46,2", "92,39", "138,59"}},
        {"reference profile 44,9 fails", {"13", "165", "44,9", "13", "185", "60"}, referenceOut},
        {"reference profile 80,5 fails", {"13", "165", "80,5", "13", "185", "60"}, referenceOut},
        {"candidate profile 80,5 rounds to 80",
         {"13", "165", "70", "13", "185", "80,5"},
         {"561,2", "626,2", "65", "10,38", "55,19", "110,38", "165,57"}},
        {"candidate profile 55,5 rounds to 56",
         {"13", "165", "70", "13", "185", "55,5"},
         {"561,2", "537,4", "-23,8", "-4,43", "47,79", "95,57", "143,36"}},
        {"candidate profile 44,5 rounds to 44",
         {"13", "165", "70", "13", "185", "44,5"},
         candidateOut},
        {"candidate profile 81,4 rounds to 81",
         {"13", "165", "70", "13", "185", "81,4"},
         candidateOut},
        {"candidate profile beyond 16 bits",
         {"13", "165", "70", "13", "185", "70000"},
         candidateOut},
        {"candidate rim 11,9 fails", {"13", "165", "70", "11,9", "185", "60"}, candidateOut},
        {"candidate width 225,1 fails", {"13", "165", "70", "13", "225,1", "60"}, candidateOut},
        {"both tyres out",
         {"11", "165", "70", "13", "300", "60"},
         {"old7", "old8", "old9", "old10", "old11", "old12", "old13"}},
        {"empty reference rim", {"", "165", "70", "13", "185", "60"}, referenceOut},
        {"lone minus as width", {"13", "-", "70", "13", "185", "60"}, referenceOut},
        {"letters in profile", {"13", "165", "7o", "13", "185", "60"}, referenceOut},
        {"other separator", {"12.5", "165", "70", "13", "185", "60"}, referenceOut},
        {"exponent", {"13", "1e2", "70", "13", "185", "60"}, referenceOut},
        {"two separators", {"13", "16,5,", "70", "13", "185", "60"}, referenceOut},
        {"empty candidate profile", {"13", "165", "70", "13", "185", ""}, candidateOut},
        {"lone minus as candidate profile", {"13", "165", "70", "13", "185", "-"}, candidateOut},
    };
    for (std::string_view sep : kSeparators)
        for (const Row& row : rows)
            QTest::addRow("%s [%s]", row.name, std::string(sep).c_str())
                << std::string(sep) << row.tyres << row.expected;
}

void TestRecalculation::pass()
{
    QFETCH(std::string, sep);
    QFETCH(QStringList, tyres);
    QFETCH(QStringList, expected);
    const OutputWrites writes = RecalculationPass(Typed(tyres, sep), kShownBefore, sep);
    QCOMPARE(Applied(writes), Localized(expected, sep));
}

void TestRecalculation::startUpNumbers()
{
    // Before the boxes are written, the stored inputs hold plain numbers.
    const StoredInputs numbers = {13.0, 13.0, 165.0, 185.0, 70.0, std::int16_t(60)};
    QCOMPARE(Applied(RecalculationPass(numbers, kShownBefore, ",")),
             QStringList({"561,2", "552,2", "-9", "-1,63", "49,19", "98,37", "147,56"}));
}

QTEST_APPLESS_MAIN(TestRecalculation)
#include "test_recalculation.moc"
