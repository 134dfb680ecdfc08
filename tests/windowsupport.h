// Shared by the window tests: whether a box shows its whole figure, told from
// the pixels it draws rather than from a copy of how QLineEdit lays out.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

// The colour groups a window is drawn in: active, inactive and disabled.
inline constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive,
                                                   QPalette::Disabled};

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
