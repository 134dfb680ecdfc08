#include "speedchart.h"

#include "speedometer.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// A mark's figure as the axis writes it: whole, with the real minus sign.
QString Mark(double x)
{
    QString figure = QString::number(std::lround(x));
    if (figure.startsWith(u'-'))
        figure.replace(0, 1, QChar(0x2212));
    return figure;
}

} // namespace

SpeedChart::SpeedChart(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void SpeedChart::SetLabels(const Labels& labels)
{
    labels_ = labels;
    update();
}

void SpeedChart::SetSlopes(const std::optional<Slopes>& slopes)
{
    slopes_ = slopes;
    update();
}

QSize SpeedChart::sizeHint() const
{
    return {fontMetrics().height() * 30, fontMetrics().height() * 15};
}

QSize SpeedChart::minimumSizeHint() const
{
    return {fontMetrics().height() * 16, fontMetrics().height() * 11};
}

void SpeedChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto colour = [this](QPalette::ColorRole role) {
        return palette().color(isActiveWindow() ? QPalette::Active : QPalette::Inactive, role);
    };
    const QColor ink = colour(QPalette::Text);
    const QColor mark = colour(QPalette::Highlight);
    painter.fillRect(rect(), colour(QPalette::Base));
    painter.setPen(ink);
    if (!slopes_) {
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         labels_.empty);
        return;
    }
    const Slopes& s = *slopes_;
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();

    // The differences the chart spans: the band's, from 0 to 10 % + 4 km/h at the top speed, and
    // every line's, a little room about them.
    const double top = std::max(10.0, s.top);
    double low = 0, high = 0.1 * top + 4;
    for (const double slope : {s.reference, s.candidateNew, s.candidateWorn}) {
        low = std::min(low, slope * top);
        high = std::max(high, slope * top);
    }
    const double pad = (high - low) * 0.06;
    low -= pad;
    high += pad;

    // The plot's frame: the axis's figures and its title to the left and below, the legend above.
    const double yStep = rolvant::AxisStep(high - low, 6);
    int figuresWidth = 0;
    for (double y = std::ceil(low / yStep) * yStep; y <= high; y += yStep)
        figuresWidth = std::max(figuresWidth, metrics.horizontalAdvance(Mark(y)));
    const QRectF plot(QPointF(line * 0.6 + figuresWidth + 6, line * 3.8),
                      QPointF(width() - line * 0.8, height() - line * 2.6));
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const auto at = [&](double speed, double difference) {
        return QPointF(plot.left() + speed / top * plot.width(),
                       plot.bottom() - (difference - low) / (high - low) * plot.height());
    };

    // The band R39 allows, shaded.
    QColor band = mark;
    band.setAlphaF(0.22f);
    QPainterPath allowed(at(0, 0));
    allowed.lineTo(at(top, 0));
    allowed.lineTo(at(top, 0.1 * top + 4));
    allowed.lineTo(at(0, 4));
    allowed.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawPath(allowed);

    // The axes' marks and figures, a faint line across at each.
    QColor faint = ink;
    faint.setAlphaF(0.18f);
    painter.setBrush(Qt::NoBrush);
    const double xStep = rolvant::AxisStep(top, std::max(2, int(plot.width() / (line * 4))));
    for (double x = 0; x <= top + 1e-9; x += xStep) {
        painter.setPen(faint);
        painter.drawLine(at(x, low), at(x, high));
        painter.setPen(ink);
        const QString figure = Mark(x);
        painter.drawText(QRectF(at(x, low).x() - line * 2, plot.bottom() + 2, line * 4, line),
                         Qt::AlignHCenter | Qt::AlignTop, figure);
    }
    for (double y = std::ceil(low / yStep) * yStep; y <= high; y += yStep) {
        painter.setPen(std::abs(y) < 1e-9 ? ink : faint);
        painter.drawLine(at(0, y), at(top, y));
        painter.setPen(ink);
        painter.drawText(
            QRectF(plot.left() - figuresWidth - 4, at(0, y).y() - line / 2.0, figuresWidth, line),
            Qt::AlignRight | Qt::AlignVCenter, Mark(y));
    }
    painter.setPen(ink);
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, labels_.speedAxis);
    // The vertical axis's title above it, level, so that it reads at any height.
    painter.drawText(QRectF(line * 0.3, plot.top() - line * 1.3, width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, labels_.differenceAxis);

    // The three lines, each with its own pen so that they part without colour too.
    struct Drawn
    {
        double slope;
        QPen pen;
        const QString& label;
    };
    const Drawn lines[] = {{s.reference, QPen(ink, 1.5, Qt::DashLine), labels_.reference},
                           {s.candidateNew, QPen(mark, 2.5, Qt::SolidLine), labels_.candidateNew},
                           {s.candidateWorn, QPen(mark, 2, Qt::DotLine), labels_.candidateWorn}};
    painter.save();
    painter.setClipRect(plot);
    for (const Drawn& d : lines) {
        painter.setPen(d.pen);
        painter.drawLine(at(0, 0), at(top, d.slope * top));
    }
    painter.restore();

    // The legend above the plot: the band's swatch, then each line's sample, on a line or two.
    double x = plot.left();
    double y = line * 0.3;
    const auto entry = [&](const QString& label, auto&& sample) {
        const double wide = line * 2 + 6 + metrics.horizontalAdvance(label) + line;
        if (x + wide > width() && x > plot.left()) {
            x = plot.left();
            y += line * 1.1;
        }
        sample(QRectF(x, y + line * 0.15, line * 2, line * 0.7));
        painter.setPen(ink);
        painter.drawText(QRectF(x + line * 2 + 6, y, wide, line), Qt::AlignLeft | Qt::AlignVCenter,
                         label);
        x += wide;
    };
    entry(labels_.band, [&](const QRectF& swatch) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(band);
        painter.drawRect(swatch);
        painter.setBrush(Qt::NoBrush);
    });
    for (const Drawn& d : lines)
        entry(d.label, [&](const QRectF& swatch) {
            painter.setPen(d.pen);
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                             QPointF(swatch.right(), swatch.center().y()));
        });
}
