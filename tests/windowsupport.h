// Shared by the window tests: whether a box shows its whole figure, told from
// the pixels it draws rather than from a copy of how QLineEdit lays out.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <cmath>

// The colour groups a window is drawn in: active, inactive and disabled.
inline constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                   QPalette::Disabled};

// WCAG's contrast ratio of two colours, from 1 to 21.
inline double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        const double channels[] = {c.redF(), c.greenF(), c.blueF()};
        for (int i = 0; i < 3; ++i) {
            const double v = channels[i];
            sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether a colour group's text stands out enough from its ground (4.5:1)
// to leave room for a readable grey between them; styles that grey every
// text of a disabled or an inactive window leave none.
inline bool RoomForGrey(const QPalette& palette, QPalette::ColorGroup group)
{
    return Contrast(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base))
           >= 4.5;
}

// How much of a figure drawn in pure magenta a widget shows: the sum, over
// its pixels, of how strongly each shows that ink. Greys, the theme's own
// colours and the reddened ground of an unused box add (next to) nothing.
inline double MagentaInk(QWidget* widget)
{
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            ink += std::max(0, std::min(qRed(p), qBlue(p)) - qGreen(p));
        }
    return ink;
}

// Empty when the box shows its whole figure, otherwise how much of it shows.
// The figure is drawn in magenta, once in the box as it is and once in the
// same box made four times as large, where nothing can be cut off or scrolled
// out of view; text drawn whole draws the same ink both times.
inline QString FigureCut(QLineEdit* box)
{
    const QPalette saved = box->palette();
    const QRect geometry = box->geometry();
    QPalette magenta = saved;
    for (QPalette::ColorGroup group : kGroups)
        magenta.setColor(group, QPalette::Text, QColor(255, 0, 255));
    box->setPalette(magenta);
    box->setCursorPosition(0);
    const double shown = MagentaInk(box);
    box->resize(geometry.size() * 4);
    const double whole = MagentaInk(box);
    box->setGeometry(geometry);
    box->setPalette(saved);
    if (whole > 0 && shown >= whole * 0.999)
        return {};
    return QStringLiteral("%1 shows %2 % of \"%3\"")
        .arg(box->objectName())
        .arg(whole > 0 ? 100 * shown / whole : 0, 0, 'f', 1)
        .arg(box->text());
}

// Empty when every caption of the window shows whole in its label and every
// box its whole figure; otherwise the first text that does not.
inline QString TextCut(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->width())
            return QStringLiteral("%1 cuts its caption \"%2\"")
                .arg(label->objectName(), label->text());
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (const QString cut = FigureCut(box); !cut.isEmpty())
            return cut;
    return {};
}
