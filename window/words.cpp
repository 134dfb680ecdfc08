#include "words.h"

#include "number.h"

#include <QStringList>

namespace Words {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Figure(double x, const std::string& sep)
{
    return FromUtf8(rolvant::NumberToText(x, sep));
}

QString Two(double x, const std::string& sep, bool withSign)
{
    return FromUtf8(rolvant::TwoDecimals(x, sep, withSign));
}

QString RangeEnd(double x, const std::string& sep)
{
    QString figure = Figure(x, sep);
    if (figure.startsWith(u'-'))
        figure.replace(0, 1, QChar(0x2212));
    return figure;
}

QString Size(const QString& rim, const QString& width, const QString& profile, bool commercial)
{
    return QStringLiteral("%1/%2 R%3").arg(width.trimmed(), profile.trimmed(), rim.trimmed())
           + (commercial ? QStringLiteral("C") : QString());
}

QString Pair(const QString& reference, const QString& candidate)
{
    return reference + QStringLiteral(" i ") + candidate;
}

QString Then(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    return first + (first.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ")) + second;
}

QString Designated(const NamedTyre& tyre)
{
    if (!tyre.pasted)
        return tyre.size;
    rolvant::Designation named = *tyre.pasted;
    named.made.reset();
    return FromUtf8(rolvant::WrittenDesignation(named));
}

QString FullDesignation()
{
    return QStringLiteral("„205/55 R16 91V”");
}

QString Rim(double width, const std::string& sep)
{
    return Figure(width, sep) + u'J';
}

QString RimRange(const rolvant::RimWidths& rims, const std::string& sep)
{
    return QStringLiteral("%1–%2").arg(Figure(rims.narrowest, sep), Rim(rims.widest, sep));
}

QString RimRangeWithout(const rolvant::RimWidths& rims, double width, const std::string& sep)
{
    return RimRange(rims, sep) + QStringLiteral(", nie ") + Rim(width, sep);
}

namespace {

// A top speed's figure, "240", or "ponad 300" where only a bound is known.
QString TopSpeed(const rolvant::SpeedRating& speed)
{
    return (speed.above ? QStringLiteral("ponad %1") : QStringLiteral("%1")).arg(speed.kmh);
}

} // namespace

QString Kmh(const rolvant::SpeedRating& speed)
{
    return TopSpeed(speed) + QStringLiteral(" km/h");
}

ServiceParts PartsOf(const std::optional<rolvant::Designation>& pasted)
{
    ServiceParts parts;
    if (!pasted)
        return parts;
    QStringList marks;
    for (const std::string& mark : pasted->marks)
        marks << FromUtf8(mark);
    parts.marks = marks.join(QStringLiteral(", "));
    const auto& service = pasted->service;
    if (service && !service->loadIndices.empty()) {
        QStringList indices;
        for (int index : service->loadIndices)
            indices << QString::number(index);
        parts.indices = indices.join(u'/');
        if (const auto kg = rolvant::LoadKg(*pasted))
            parts.kg = QString::number(*kg);
        if (service->loadIndices.size() > 1)
            if (const auto kg = rolvant::LoadCapacity(service->loadIndices[1]))
                parts.dualKg = QString::number(*kg);
    }
    const auto speed =
        service ? rolvant::SpeedRatingOf(service->speedSymbol, service->inBrackets) : std::nullopt;
    if (speed) {
        const QString letter(QChar::fromLatin1(service->speedSymbol));
        parts.symbol = speed->above ? u'(' + letter + u')' : letter;
        parts.kmh = TopSpeed(*speed);
    } else if (pasted->zr) {
        parts.symbol = QStringLiteral("ZR");
        parts.kmh = TopSpeed(rolvant::kZrSpeed);
    }
    return parts;
}

QString FitWord(rolvant::Fit fit)
{
    switch (fit) {
    case rolvant::Fit::WithinReplacementBand:
        return QStringLiteral("Pasuje");
    case rolvant::Fit::WithinRuleOfThumb:
        return QStringLiteral("Na granicy");
    case rolvant::Fit::Outside:
        break;
    }
    return QStringLiteral("Nie pasuje");
}

QString MakersRims(const QString& forWhat)
{
    return QStringLiteral("Felgi dla %1 podaje lista producenta opony; norma ISO 4000-1, z której "
                          "program liczy felgi, dotyczy opon osobowych.")
        .arg(forWhat);
}

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace Words
