#include "fontfit.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

// Where a line edit draws its text in this font under the current style, as
// QLineEdit itself works it out: the style's contents rectangle less the text
// margins and the box's own two-pixel margin on either side.
QRect TextArea(const QLineEdit* box, const QFont& font)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.fontMetrics = QFontMetrics(font);
    option.rect = box->contentsRect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
}

// How far the tightest of these captions and boxes could grow in this font:
// 1 or more when every caption fits its label and every box its figure, in
// width and in height.
qreal TightestRatio(const QList<const QWidget*>& controls, const QFont& font)
{
    const QFontMetrics metrics(font);
    qreal least = 1;
    for (const QWidget* control : controls) {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const int needed = metrics.horizontalAdvance(label->text());
            if (needed > 0)
                least = qMin(least, qreal(label->width()) / needed);
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            const QRect area = TextArea(box, font);
            least = qMin(least, qreal(area.height()) / metrics.height());
            // One pixel more for the cursor, which QLineEdit keeps in view.
            least = qMin(least, qreal(area.width()) / (metrics.horizontalAdvance(box->text()) + 1));
        }
    }
    return least;
}

} // namespace

QFont FittedFont(QFont font, const QList<const QWidget*>& controls)
{
    // A desktop may give its font in points or in pixels; shrink whichever it uses.
    const bool inPixels = font.pointSizeF() <= 0;
    const qreal step = inPixels ? 1.0 : 0.5;
    const qreal smallest = inPixels ? 8.0 : 6.0;
    qreal size = inPixels ? font.pixelSize() : font.pointSizeF();
    // Text sizes follow the font size closely, so the first guess nearly always
    // fits; step down from it in case hinting made something a pixel wider.
    for (qreal r = TightestRatio(controls, font); r < 1 && size > smallest;
         r = TightestRatio(controls, font)) {
        size = qMax(smallest, qMin(size - step, std::floor(size * r / step) * step));
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    }
    return font;
}
