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
    void loadAtSpeed_data();
    void loadAtSpeed();
    void onCar_data();
    void onCar();
    void lowestIndex_data();
    void lowestIndex();
    void carFigures_data();
    void carFigures();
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
    // The car's top speed and axle, "@232/1150" after the candidate, can only add bad news.
    QTest::newRow("as strong as the reference, too weak for the axle at the top speed")
        << "205/55 R16 91V"
        << "205/55 R16 91V @232/1150" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("strong enough for the axle there")
        << "205/55 R16 91V"
        << "205/55 R16 91V @230/1150" << thumb << int(Replacement::Borderline);
    QTest::newRow("a car faster than both")
        << "205/55 R16 91H"
        << "205/55 R16 91H @232/0" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("weaker than the reference, though it carries the axle")
        << "205/55 R16 91V"
        << "205/55 R16 88V @200/1000" << band << int(Replacement::TooWeakOrSlow);
    QTest::newRow("a winter tyre the car's speed holds to its own")
        << "205/55 R16 94W"
        << "205/55 R16 94V 3PMSF @250/1100" << band << int(Replacement::FitsAsWinterTyre);
    QTest::newRow("a winter tyre of the reference's speed, held to it on a faster car")
        << "205/55 R16 91H"
        << "205/55 R16 91H M+S 3PMSF @230/0" << band << int(Replacement::FitsAsWinterTyre);
}

// The verdict's opening judges the whole replacement: the worse of its diameter and its load and
// speed.
void TestService::replacement()
{
    QFETCH(QString, reference);
    QFETCH(QString, candidate);
    QFETCH(int, fit);
    QFETCH(int, judged);
    std::optional<rolvant::CarLoad> onCar;
    if (const qsizetype at = candidate.indexOf(u'@'); at >= 0) {
        const QStringList car = candidate.mid(at + 1).split(u'/');
        candidate.truncate(at);
        const int kmh = car[0].toInt(), axle = car[1].toInt();
        onCar = rolvant::LoadForCar(
            ReadDesignation(candidate.toStdString()).size,
            {kmh ? std::optional(kmh) : std::nullopt, axle ? std::optional(axle) : std::nullopt});
    }
    const auto r = ReadDesignation(reference.toStdString());
    const auto c = ReadDesignation(candidate.toStdString());
    QVERIFY(r.size && c.size);
    QCOMPARE(int(rolvant::JudgeReplacement(rolvant::Fit(fit), JudgeLoadAndSpeed(*r.size, *c.size),
                                           onCar)),
             judged);
}

void TestService::loadAtSpeed_data()
{
    QTest::addColumn<QString>("symbol"); // "(Y)" for Y in brackets
    QTest::addColumn<int>("kmh");
    QTest::addColumn<int>("permille"); // -1 where the table does not give it
    // ETRTO's points, as the handbook's table gives them.
    const std::tuple<const char*, int, int> table[] = {
        {"V", 210, 1000}, {"V", 220, 970}, {"V", 230, 940}, {"V", 240, 910},
        {"W", 240, 1000}, {"W", 250, 950}, {"W", 260, 900}, {"W", 270, 850},
        {"Y", 270, 1000}, {"Y", 280, 950}, {"Y", 290, 900}, {"Y", 300, 850}};
    for (const auto& [symbol, kmh, permille] : table)
        QTest::addRow("%s at %d", symbol, kmh) << symbol << kmh << permille;
    // Between the points, in a straight line.
    QTest::newRow("V at 232, between the points") << "V" << 232 << 934;
    QTest::newRow("W at 255") << "W" << 255 << 925;
    // Below where it falls, all of it; above the symbol's top, nothing the table gives.
    QTest::newRow("V well below") << "V" << 120 << 1000;
    QTest::newRow("W at V's falling speeds") << "W" << 230 << 1000;
    QTest::newRow("H up to its own top") << "H" << 210 << 1000;
    QTest::newRow("H above it") << "H" << 211 << -1;
    QTest::newRow("T above it") << "T" << 200 << -1;
    QTest::newRow("V above it") << "V" << 241 << -1;
    QTest::newRow("Y above it") << "Y" << 301 << -1;
    QTest::newRow("(Y) as Y up to 300") << "(Y)" << 300 << 850;
    QTest::newRow("(Y) above 300: its maker's to rate") << "(Y)" << 310 << -1;
}

void TestService::loadAtSpeed()
{
    QFETCH(QString, symbol);
    QFETCH(int, kmh);
    QFETCH(int, permille);
    const bool brackets = symbol.startsWith(u'(');
    const auto rating = rolvant::SpeedRatingOf(symbol.at(brackets ? 1 : 0).toLatin1(), brackets);
    QVERIFY(rating);
    const auto found = rolvant::LoadPermilleAt(*rating, kmh);
    QCOMPARE(found.value_or(-1), permille);
}

void TestService::onCar_data()
{
    QTest::addColumn<QString>("tyre"); // as pasted; empty for none
    QTest::addColumn<int>("kmh");      // the car's top speed, 0 where not given
    QTest::addColumn<int>("axle");     // its heavier axle's load, 0 where not given
    QTest::addColumn<QString>("judged");
    // The worked example: 205/55 R16 91V, 615 kg, on an axle of 1150 kg, 575 kg a wheel.
    QTest::newRow("up to 210 km/h, all 615 kg")
        << "205/55 R16 91V" << 210 << 1150 << "615 kg (1000) at 210 carries";
    QTest::newRow("at 230 km/h, 578 kg")
        << "205/55 R16 91V" << 230 << 1150 << "578 kg (940) at 230 carries";
    QTest::newRow("at 232 km/h, 574 kg: short")
        << "205/55 R16 91V" << 232 << 1150 << "574 kg (934) at 232 short";
    // Exactly half is enough; an odd axle's half is not rounded away.
    QTest::newRow("exactly half the axle")
        << "205/55 R16 91V" << 200 << 1230 << "615 kg (1000) at 200 carries";
    QTest::newRow("half a kilogram short")
        << "205/55 R16 91V" << 200 << 1231 << "615 kg (1000) at 200 short";
    QTest::newRow("no top speed: the load index's")
        << "205/55 R16 91V" << 0 << 1150 << "615 kg (1000) carries";
    QTest::newRow("no axle: only the load")
        << "205/55 R16 91V" << 232 << 0 << "574 kg (934) at 232";
    QTest::newRow("a car faster than the tyre")
        << "205/55 R16 91H" << 232 << 1150 << "too slow at 232";
    // A snowflake winter tyre of Q or above is held to its own top speed by its sticker.
    QTest::newRow("a winter tyre held to its speed")
        << "205/55 R16 91V 3PMSF" << 250 << 1150 << "559 kg (910) at 240 short, winter";
    QTest::newRow("a winter tyre below Q")
        << "205/55 R16 91P 3PMSF" << 232 << 1150 << "too slow at 232";
    QTest::newRow("a C tyre by its single index")
        << "215/65 R16C 109/107T" << 160 << 2000 << "1030 kg (1000) at 160 carries";
    QTest::newRow("ZR with its own symbol")
        << "225/40 ZR18 92Y" << 290 << 1100 << "567 kg (900) at 290 carries";
    QTest::newRow("ZR without a service description")
        << "225/40 ZR18" << 250 << 1100 << "maker at 250";
    QTest::newRow("(Y) above 300") << "275/35 ZR19 (100Y)" << 320 << 1500 << "maker at 320";
    QTest::newRow("(Y) winter above 300: its maker's, not held to a sticker")
        << "275/35 ZR19 (100Y) 3PMSF" << 320 << 1500 << "maker at 320";
    QTest::newRow("(Y) up to 300, as Y")
        << "275/35 ZR19 (100Y)" << 280 << 1500 << "760 kg (950) at 280 carries";
    QTest::newRow("no service description") << "205/55 R16" << 232 << 1150 << "not known at 232";
    QTest::newRow("no designation") << "" << 232 << 1150 << "not known at 232";
}

// What one tyre carries on a car at its top speed, against half its heavier axle.
void TestService::onCar()
{
    QFETCH(QString, tyre);
    QFETCH(int, kmh);
    QFETCH(int, axle);
    QFETCH(QString, judged);
    std::optional<Designation> d;
    if (!tyre.isEmpty()) {
        d = ReadDesignation(tyre.toStdString()).size;
        QVERIFY(d);
    }
    const rolvant::Car car{kmh ? std::optional(kmh) : std::nullopt,
                           axle ? std::optional(axle) : std::nullopt};
    const rolvant::CarLoad load = rolvant::LoadForCar(d, car);
    using Kind = rolvant::CarLoad::Kind;
    QString shown = load.kind == Kind::Carried
                        ? QStringLiteral("%1 kg (%2)").arg(load.kg).arg(load.permille)
                    : load.kind == Kind::TooSlow    ? QStringLiteral("too slow")
                    : load.kind == Kind::MakerRates ? QStringLiteral("maker")
                                                    : QStringLiteral("not known");
    if (load.kmh)
        shown += QStringLiteral(" at %1").arg(*load.kmh);
    if (load.carriesHalfAxle)
        shown += *load.carriesHalfAxle ? QStringLiteral(" carries") : QStringLiteral(" short");
    if (load.winterHeld)
        shown += QStringLiteral(", winter");
    QCOMPARE(shown, judged);
    QCOMPARE(load.Fails(),
             judged.startsWith(QStringLiteral("too slow")) || judged.contains(u"short"));
}

void TestService::lowestIndex_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("kmh");
    QTest::addColumn<int>("axle");
    QTest::addColumn<int>("index"); // 0 where none
    // 575 kg at 232 km/h is 93,4 % of the load index's: 615,6 kg, so 92 (630 kg) and not 91.
    QTest::newRow("V at 232 km/h") << "V" << 232 << 1150 << 92;
    QTest::newRow("W at 232 km/h, all of its load") << "W" << 232 << 1150 << 89;
    QTest::newRow("no top speed") << "V" << 0 << 1150 << 89;
    QTest::newRow("exactly 580 kg a wheel") << "V" << 0 << 1160 << 89;
    QTest::newRow("too fast for the symbol") << "H" << 232 << 1150 << 0;
    QTest::newRow("heavier than the table") << "V" << 100 << 5002 << 0;
    QTest::newRow("no axle") << "V" << 232 << 0 << 0;
}

// What the list asks of a replacement for the car.
void TestService::lowestIndex()
{
    QFETCH(QString, symbol);
    QFETCH(int, kmh);
    QFETCH(int, axle);
    QFETCH(int, index);
    const auto rating = rolvant::SpeedRatingOf(symbol.at(0).toLatin1(), false);
    QVERIFY(rating);
    const rolvant::Car car{kmh ? std::optional(kmh) : std::nullopt,
                           axle ? std::optional(axle) : std::nullopt};
    QCOMPARE(rolvant::LowestIndexForCar(*rating, car).value_or(0), index);
}

void TestService::carFigures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<bool>("axle");     // read as an axle's load, in kg; else as a top speed
    QTest::addColumn<double>("figure"); // 0 for none
    QTest::newRow("a plain speed") << "240"
                                   << "," << false << 240.0;
    QTest::newRow("with its unit") << "240 km/h"
                                   << "," << false << 240.0;
    QTest::newRow("with its unit glued, in capitals") << "240KM/H"
                                                      << "," << false << 240.0;
    QTest::newRow("a decimal, for the reader to refuse") << "250,5"
                                                         << "," << false << 250.5;
    QTest::newRow("a speed with kg") << "240 kg"
                                     << "," << false << 0.0;
    QTest::newRow("no figure") << "abc"
                               << "," << false << 0.0;
    QTest::newRow("a plain axle") << "1200"
                                  << "," << true << 1200.0;
    QTest::newRow("its thousands after a space, its unit") << "1 200 kg"
                                                           << "," << true << 1200.0;
    QTest::newRow("after a no-break space") << "1\u00A0200 kg"
                                            << "," << true << 1200.0;
    QTest::newRow("glued unit") << "1200kg"
                                << "," << true << 1200.0;
    QTest::newRow("its thousands after a dot, the comma the separator") << "1.200 kg"
                                                                        << "," << true << 1200.0;
    QTest::newRow("a dot that is the separator is a decimal") << "1.200"
                                                              << "." << true << 1.2;
    QTest::newRow("a group of two is no thousands") << "1 20 kg"
                                                    << "," << true << 0.0;
    QTest::newRow("a group of four is none either") << "1 2000"
                                                    << "," << true << 0.0;
    QTest::newRow("an axle in tonnes") << "1,2 t"
                                       << "," << true << 0.0;
}

// A car's figures as their boxes take them: with or without their units, their thousands set
// apart by a space or a dot that is not the separator.
void TestService::carFigures()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(bool, axle);
    QFETCH(double, figure);
    const std::string t = text.toStdString(), s = sep.toStdString();
    const auto read = axle ? rolvant::ReadAxleLoad(t, s) : rolvant::ReadTopSpeed(t, s);
    QCOMPARE(read.has_value(), figure != 0);
    if (read)
        QVERIFY2(*read == figure, QByteArray::number(*read, 'g', 17));
}

QTEST_APPLESS_MAIN(TestService)
#include "test_service.moc"
