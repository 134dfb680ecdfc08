#include "tooltips.h"

#include "marks.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace ToolTips {

namespace {

// A tooltip's frame and margins, either side, so that its text fits in the window's width.
constexpr int kTipMargins = 16;

// How long a tooltip shown for the keyboard stays: until the focus moves or a
// key is pressed, which hide it at once.
constexpr int kUntilDismissed = 3600 * 1000;

void Show(QWidget* widget, const QPoint& at, int msecs)
{
    const QString tip = widget->toolTip();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const int width = widget->window()->width() - kTipMargins;
    QToolTip::showText(at, Wrapped(tip, QFontMetrics(QToolTip::font()), width), widget, QRect(),
                       msecs);
    // Some styles give the tip its colours as they polish it, as it is shown
    // (windowsvista takes the theme's tooltip text, a light grey under Wine):
    // the tip now showing keeps its text readable whatever the style chose.
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->inherits("QTipLabel") && shown->isVisible()) {
            const QPalette readable = Readable(shown->palette());
            if (readable != shown->palette())
                shown->setPalette(readable);
        }
}

// Hands the tooltip events of the widgets it watches to Shown.
class Router : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && Shown(static_cast<QWidget*>(watched), event))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowOurWay(QWidget* widget)
{
    widget->installEventFilter(new Router(widget));
}

QString Wrapped(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QPalette Readable(const QPalette& palette)
{
    QPalette readable = palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ground = palette.color(group, QPalette::ToolTipBase);
        if (Marks::Contrast(palette.color(group, QPalette::ToolTipText), ground) >= 4.5)
            continue;
        const QColor black(Qt::black), white(Qt::white);
        readable.setColor(group, QPalette::ToolTipText,
                          Marks::Contrast(black, ground) >= Marks::Contrast(white, ground) ? black
                                                                                           : white);
    }
    return readable;
}

bool Shown(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    Show(widget, static_cast<QHelpEvent*>(event)->globalPos(), -1);
    return true;
}

void ShowBelow(QWidget* widget)
{
    Show(widget, widget->mapToGlobal(QPoint(0, widget->height())), kUntilDismissed);
}

} // namespace ToolTips
