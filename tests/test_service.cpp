#include "service.h"

#include <QtTest>

using rolvant::Designation;
using rolvant::JudgeLoadAndSpeed;
using rolvant::ReadDesignation;

// The standard tables, typed here from the published ones, apart from the
// code's own, and the judgement of a candidate's service description.
class TestService : public QObject
{
    Q_OBJECT

private slots:
    void loadIndices();
    void speedSymbols_data();
    void speedSymbols();
    void judgement_data();
    void judgement();
    void replacement_data();
    void replacement();
};

// Every index from 60 to 140 with its kg, ten to a line, and the ends beyond.
void TestService::loadIndices()
{
    const char* published =
        "60 250 61 257 62 265 63 272 64 280 65 290 66 300 67 307 68 315 69 325 "
        "70 335 71 345 72 355 73 365 74 375 75 387 76 400 77 412 78 425 79 437 "
        "80 450 81 462 82 475 83 487 84 500 85 515 86 530 87 545 88 560 89 580 "
        "90 600 91 615 92 630 93 650 94 670 95 690 96 710 97 730 98 750 99 775 "
        "100 800 101 825 102 850 103 875 104 900 105 925 106 950 107 975 108 1000 109 1030 "
        "110 1060 111 1090 112 1120 113 1150 114 1180 115 1215 116 1250 117 1285 118 1320 "
        "119 1360 120 1400 121 1450 122 1500 123 1550 124 1600 125 1650 126 1700 127 1750 "
        "128 1800 129 1850 130 1900 131 1950 132 2000 133 2060 134 2120 135 2180 136 2240 "
        "137 2300 138 2360 139 2430 140 2500";
    const QStringList figures = QString::fromLatin1(published).split(u' ');
    QCOMPARE(figures.size(), 2 * 81);
    for (qsizetype i = 0; i < figures.size(); i += 2) {
        const int index = figures[i].toInt();
        const auto kg = rolvant::LoadCapacity(index);
        QVERIFY2(kg && *kg == figures[i + 1].toInt(), qPrintable(figures[i]));
    }
    QVERIFY(!rolvant::LoadCapacity(59));
    QVERIFY(!rolvant::LoadCapacity(141));
}

void TestService::speedSymbols_data()
{
    QTest::addColumn<QString>("symbol"); // "(Y)" for Y in brackets
    QTest::addColumn<int>("kmh");        // 0 where the symbol is unknown
    QTest::addColumn<bool>("above");
    const std::pair<const char*, int> published[] = {
        {"F", 80},  {"G", 90},  {"J", 100}, {"K", 110}, {"L", 120}, {"M", 130},
        {"N", 140}, {"P", 150}, {"Q", 160}, {"R", 170}, {"S", 180}, {"T", 190},
        {"U", 200}, {"H", 210}, {"V", 240}, {"W", 270}, {"Y", 300}};
    for (const auto& [symbol, kmh] : published)
        QTest::newRow(symbol) << symbol << kmh << false;
    QTest::newRow("(Y), above 300") << "(Y)" << 300 << true;
    QTest::newRow("(V) in brackets is V") << "(V)" << 240 << false;
    QTest::newRow("Z is no symbol") << "Z" << 0 << false;
    QTest::newRow("nothing") << "" << 0 << false;
}

void TestService::speedSymbols()
{
    QFETCH(QString, symbol);
    QFETCH(int, kmh);
    QFETCH(bool, above);
    const bool brackets = symbol.startsWith(u'(');
    const QString letter = brackets ? symbol.mid(1, 1) : symbol;
    const auto rating =
        rolvant::SpeedRatingOf(letter.isEmpty() ? '\0' : letter[0].toLatin1(), brackets);
    QCOMPARE(rating.has_value(), kmh != 0);
    if (rating) {
        QCOMPARE(rating->kmh, kmh);
        QCOMPARE(rating->above, above);
    }
}

void TestService::judgement_data()
{
    QTest::addColumn<QString>("reference"); // as pasted
    QTest::addColumn<QString>("candidate");
    // Load enough, speed enough, a winter tyre's lower speed allowed, a winter tyre below Q, XL
    // load at XL pressure, a slower tyre with no snowflake, each as + or -; "" when unknown.
    QTest::addColumn<QString>("judged");
    QTest::newRow("the same service") << "205/55 R16 91V"
                                      << "205/55 R16 91V"
                                      << "++----";
    QTest::newRow("a garage's 87 for 91") << "205/55 R16 91V"
                                          << "205/55 R16 87V"
                                          << "-+----";
    // H is 210 km/h: above T's 190 though before it in the alphabet, below V's 240.
    QTest::newRow("H for T is faster") << "185/65 R15 88T"
                                       << "185/65 R15 88H"
                                       << "++----";
    QTest::newRow("T for H is slower") << "185/65 R15 88H"
                                       << "185/65 R15 88T"
                                       << "+----+";
    QTest::newRow("H for V is slower") << "205/55 R16 91V"
                                       << "205/55 R16 91H"
                                       << "+----+";
    QTest::newRow("a C tyre by its single-mounting index") << "195/65 R15C 100/98T"
                                                           << "195/65 R15C 102/100T"
                                                           << "++----";
    QTest::newRow("a C tyre's dual index is no single one") << "195/65 R15 101T"
                                                            << "195/65 R15C 102/100T"
                                                            << "++----";
    QTest::newRow("a C tyre whose single index falls short") << "195/65 R15C 104/102T"
                                                             << "195/65 R15C 102/100T"
                                                             << "-+----";
    QTest::newRow("a winter tyre one symbol lower") << "205/55 R16 91V"
                                                    << "205/55 R16 91H 3PMSF"
                                                    << "+-+---";
    QTest::newRow("a winter tyre two symbols lower") << "205/55 R16 91V"
                                                     << "205/55 R16 91T 3PMSF"
                                                     << "+-+---";
    QTest::newRow("a winter tyre at Q") << "205/55 R16 91V"
                                        << "205/55 R16 91Q 3PMSF"
                                        << "+-+---";
    QTest::newRow("a winter tyre below Q") << "205/55 R16 91V"
                                           << "205/55 R16 91P 3PMSF"
                                           << "+--+--";
    QTest::newRow("a 3PMSF tyre fast enough needs no exception") << "205/55 R16 91H"
                                                                 << "205/55 R16 91V 3PMSF"
                                                                 << "++----";
    QTest::newRow("M+S alone is no snowflake") << "205/55 R16 91V"
                                               << "205/55 R16 91H M+S"
                                               << "+----+";
    QTest::newRow("XL for a standard tyre") << "205/55 R16 91V"
                                            << "205/55 R16 94V XL"
                                            << "++--+-";
    QTest::newRow("XL for XL") << "205/55 R16 94V XL"
                               << "205/55 R16 94V XL"
                               << "++----";
    QTest::newRow("Y for (Y) is slower") << "275/35 ZR19 (100Y)"
                                         << "275/35 ZR19 100Y"
                                         << "+----+";
    QTest::newRow("(Y) for Y is faster") << "275/35 ZR19 100Y"
                                         << "275/35 ZR19 (100Y)"
                                         << "++----";
    QTest::newRow("no service description") << "205/55 R16 91V"
                                            << "205/55 R16"
                                            << "";
    QTest::newRow("a load index without its symbol") << "205/55 R16 91V"
                                                     << "205/55 R16 91"
                                                     << "";
    QTest::newRow("a load index beyond the table") << "205/55 R16 91V"
                                                   << "205/55 R16 59V"
                                                   << "";
}

void TestService::judgement()
{
    QFETCH(QString, reference);
    QFETCH(QString, candidate);
    QFETCH(QString, judged);
    const auto r = ReadDesignation(reference.toStdString());
    const auto c = ReadDesignation(candidate.toStdString());
    QVERIFY(r.size && c.size);
    const auto j = JudgeLoadAndSpeed(*r.size, *c.size);
    QCOMPARE(j.has_value(), !judged.isEmpty());
    if (!j)
        return;
    const auto sign = [](bool b) { return b ? QStringLiteral("+") : QStringLiteral("-"); };
    const QString shown = sign(j->loadEnough) + sign(j->speedEnough) + sign(j->winterLowerSpeed)
                          + sign(j->winterBelowLowest) + sign(j->extraLoadAtXlPressure)
                          + sign(j->slowWithoutSnowflake);
    QCOMPARE(shown, judged);
}

void TestService::replacement_data()
{
    QTest::addColumn<QString>("reference"); // as pasted
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("fit"); // the diameter's, as rolvant::Fit
    QTest::addColumn<int>("judged");
    using rolvant::Fit;
    using rolvant::Replacement;
    const int band = int(Fit::WithinReplacementBand), thumb = int(Fit::WithinRuleOfThumb),
              outside = int(Fit::Outside);
    // A van's tyre for a car's: the diameter fits, the load does not.
    QTest::newRow("a C reference against a passenger candidate")
        << "215/65 R16C 109/107T"
        << "215/65 R16 98H" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("a slow M+S tyre")
        << "205/55 R16 91V"
        << "205/55 R16 91T M+S" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("too slow though the diameter is borderline")
        << "205/55 R16 91V"
        << "205/55 R16 91T" << thumb << int(Replacement::TooWeakOrSlow);
    QTest::newRow("too weak though the diameter does not fit either")
        << "205/55 R16 91V"
        << "205/55 R16 87V" << outside << int(Replacement::TooWeakOrSlow);
    QTest::newRow("the winter exception")
        << "205/55 R16 91V"
        << "205/55 R16 91H M+S 3PMSF" << band << int(Replacement::FitsAsWinterTyre);
    QTest::newRow("the winter exception at a borderline diameter")
        << "205/55 R16 91V"
        << "205/55 R16 91H 3PMSF" << thumb << int(Replacement::Borderline);
    QTest::newRow("a winter tyre below Q")
        << "205/55 R16 91V"
        << "205/55 R16 91P 3PMSF" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("a 3PMSF tyre fast enough needs no exception")
        << "205/55 R16 91H"
        << "205/55 R16 91V 3PMSF" << band << int(Replacement::Fits);
    QTest::newRow("enough: by the diameter")
        << "205/55 R16 91V"
        << "205/55 R16 94W" << thumb << int(Replacement::Borderline);
    QTest::newRow("enough, and beyond the rule of thumb")
        << "205/55 R16 91V"
        << "205/55 R16 94W" << outside << int(Replacement::DoesNotFit);
    QTest::newRow("unknown: by the diameter") << "205/55 R16"
                                              << "205/55 R16 87V" << band << int(Replacement::Fits);
}

// The verdict's opening judges the whole replacement: the worse of its diameter and its load and
// speed.
void TestService::replacement()
{
    QFETCH(QString, reference);
    QFETCH(QString, candidate);
    QFETCH(int, fit);
    QFETCH(int, judged);
    const auto r = ReadDesignation(reference.toStdString());
    const auto c = ReadDesignation(candidate.toStdString());
    QVERIFY(r.size && c.size);
    QCOMPARE(int(rolvant::JudgeReplacement(rolvant::Fit(fit), JudgeLoadAndSpeed(*r.size, *c.size))),
             judged);
}

QTEST_APPLESS_MAIN(TestService)
#include "test_service.moc"
