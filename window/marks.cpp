#include "marks.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace Marks {

namespace {

// A stale result's text: the desktop's disabled text colour, as desktops grey
// what does not apply, brought towards the active window's text colour only
// as far as it takes to stay readable, at 3:1 against the box's ground.
// A window that is not active, whose own text the style has already greyed
// (less than 4.5:1 against its ground, as in any disabled window, and in an
// inactive one under some styles), shows a stale result in that same grey.
QColor StaleText(const QPalette& palette, QPalette::ColorGroup group)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor ground = palette.color(group, QPalette::Base);
    if (group != QPalette::Active && Contrast(palette.color(group, QPalette::Text), ground) < 4.5)
        return palette.color(group, QPalette::Text);
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    QColor stale = grey;
    for (int step = 1; step <= 20 && Contrast(stale, ground) < 3.0; ++step) {
        const float t = step / 20.0f;
        stale = QColor::fromRgbF(grey.redF() + (text.redF() - grey.redF()) * t,
                                 grey.greenF() + (text.greenF() - grey.greenF()) * t,
                                 grey.blueF() + (text.blueF() - grey.blueF()) * t);
    }
    return stale;
}

// An unused figure's ground: the box's own, reddened, so that light and dark
// themes alike keep their text readable on it.
QColor Reddened(const QColor& ground)
{
    return QColor::fromRgbF(ground.redF() * 0.7f + 0.3f, ground.greenF() * 0.7f,
                            ground.blueF() * 0.7f);
}

} // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](float v) {
            return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette MarkedPalette(const QPalette& desktop, bool stale, bool unused)
{
    if (!stale && !unused)
        return QPalette();
    QPalette marked = desktop;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (stale)
            marked.setColor(group, QPalette::Text, StaleText(desktop, group));
        if (unused)
            marked.setColor(group, QPalette::Base, Reddened(marked.color(group, QPalette::Base)));
    }
    return marked;
}

void Show(QLineEdit* box, bool stale, bool unused)
{
    // The desktop's palette, as the window inherits it.
    box->setPalette(MarkedPalette(box->window()->palette(), stale, unused));
}

QColor Legible(const QColor& hue, const QColor& ground)
{
    const bool darkGround = ground.lightnessF() < 0.5;
    QColor colour = hue;
    for (int step = 0; step < 100 && Contrast(colour, ground) < 4.5; ++step) {
        float h, s, l, a;
        colour.getHslF(&h, &s, &l, &a);
        colour = QColor::fromHslF(h, s, std::clamp(l + (darkGround ? 0.01f : -0.01f), 0.0f, 1.0f));
    }
    return colour;
}

} // namespace Marks
