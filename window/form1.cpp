#include "form1.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTranslator>

#include <cmath>

namespace {

enum class Kind { Shape, Label, Box, LockedBox, Picture, Button };

// One control of the window. Geometry is in twips, 15 to a pixel at 96 dpi.
struct Control
{
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* text; // UTF-8
    Qt::AlignmentFlag align;
    int tabIndex;           // -1: takes no focus
    const char* spokenName; // UTF-8; what a screen reader announces for a box
};

constexpr auto L = Qt::AlignLeft;
constexpr auto R = Qt::AlignRight;
constexpr auto C = Qt::AlignHCenter;

// The whole design: each panel's outline, then its rows top to bottom, then
// the picture and the button on the right.
constexpr Control kControls[] = {
    {"Shape1", Kind::Shape, 120, 120, 4935, 1815, "", L, -1, nullptr},
    {"Label1", Kind::Label, 960, 360, 1455, 255, "Wzorcowa opona", R, -1, nullptr},
    {"Label2", Kind::Label, 2640, 360, 1575, 255, "Tarkon", R, -1, nullptr},
    {"Label3", Kind::Label, 480, 720, 1455, 255, "Rozmiar felgi", R, -1, nullptr},
    {"Text1", Kind::Box, 2040, 720, 375, 285, "Text1", L, 0, "Rozmiar felgi, Wzorcowa opona, cale"},
    {"Text2", Kind::Box, 3840, 720, 375, 285, "Text2", L, 1, "Rozmiar felgi, Tarkon, cale"},
    {"Label4", Kind::Label, 480, 1080, 1455, 255, "Szerokość opony", R, -1, nullptr},
    {"Text3", Kind::Box, 2040, 1080, 615, 285, "Text3", L, 2,
     "Szerokość opony, Wzorcowa opona, mm"},
    {"Text4", Kind::Box, 3840, 1080, 615, 285, "Text4", L, 3, "Szerokość opony, Tarkon, mm"},
    {"Label5", Kind::Label, 480, 1440, 1455, 255, "Profil opony", R, -1, nullptr},
    {"Text5", Kind::Box, 2040, 1440, 375, 285, "Text5", L, 4, "Profil opony, Wzorcowa opona, %"},
    {"Text6", Kind::Box, 3840, 1440, 375, 285, "Text6", L, 5, "Profil opony, Tarkon, %"},
    {"Shape2", Kind::Shape, 120, 2040, 4935, 1095, "", L, -1, nullptr},
    {"Label6", Kind::Label, 480, 2280, 1455, 255, "Średnica koła", R, -1, nullptr},
    {"Text7", Kind::LockedBox, 2040, 2280, 615, 285, "Text7", L, 6,
     "Średnica koła, Wzorcowa opona, mm"},
    {"Label10", Kind::Label, 2760, 2280, 375, 255, "mm", L, -1, nullptr},
    {"Text8", Kind::LockedBox, 3840, 2280, 615, 285, "Text8", L, 7, "Średnica koła, Tarkon, mm"},
    {"Label11", Kind::Label, 4560, 2280, 375, 255, "mm", L, -1, nullptr},
    {"Label7", Kind::Label, 360, 2640, 1695, 255, "Różnica średnicy koła", L, -1, nullptr},
    {"Text9", Kind::LockedBox, 2880, 2640, 735, 285, "Text9", L, 8, "Różnica średnicy koła, mm"},
    {"Label12", Kind::Label, 3720, 2640, 375, 255, "mm", L, -1, nullptr},
    {"Shape3", Kind::Shape, 120, 3240, 4935, 1815, "", L, -1, nullptr},
    {"Label8", Kind::Label, 360, 3480, 1815, 255, "Różnica w prędkości (%)", R, -1, nullptr},
    {"Text10", Kind::LockedBox, 2280, 3480, 735, 285, "Text10", L, 9, "Różnica w prędkości, %"},
    {"Label13", Kind::Label, 3120, 3480, 375, 255, "%", L, -1, nullptr},
    {"Label9", Kind::Label, 360, 3840, 1815, 255, "50 km/h", C, -1, nullptr},
    {"Text11", Kind::LockedBox, 2280, 3840, 735, 285, "Text11", L, 10, "50 km/h, Tarkon, km/h"},
    {"Label16", Kind::Label, 3120, 3840, 495, 255, "km/h", L, -1, nullptr},
    {"Label14", Kind::Label, 360, 4200, 1815, 255, "100km/h", C, -1, nullptr},
    {"Text12", Kind::LockedBox, 2280, 4200, 735, 285, "Text12", L, 11, "100 km/h, Tarkon, km/h"},
    {"Label17", Kind::Label, 3120, 4200, 495, 255, "km/h", L, -1, nullptr},
    {"Label15", Kind::Label, 360, 4560, 1815, 255, "150km/h", C, -1, nullptr},
    {"Text13", Kind::LockedBox, 2280, 4560, 735, 285, "Text13", L, 12, "150 km/h, Tarkon, km/h"},
    {"Label18", Kind::Label, 3120, 4560, 495, 255, "km/h", L, -1, nullptr},
    {"Shape4", Kind::Shape, 5160, 120, 2580, 3885, "", L, -1, nullptr},
    {"Picture1", Kind::Picture, 5175, 135, 2535, 3855, "", L, -1, nullptr},
    {"Command1", Kind::Button, 5775, 4395, 1335, 375, "Zamknij", L, 31, nullptr},
};

constexpr int kInputMaxLength = 100;

constexpr int kTwipsPerPixel = 15;
constexpr int kClientWidth = 7830 / kTwipsPerPixel;
constexpr int kClientHeight = 5160 / kTwipsPerPixel;

constexpr bool OnPixelGrid()
{
    for (const Control& c : kControls)
        for (int v : {c.left, c.top, c.width, c.height})
            if (v % kTwipsPerPixel != 0)
                return false;
    return true;
}
static_assert(OnPixelGrid(), "every control must sit on whole pixels at 96 dpi");

QRect PixelRect(const Control& c)
{
    return {c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel,
            c.height / kTwipsPerPixel};
}

// The start-up figures: reference 13/165/70, candidate 13/185/60.
constexpr double kStartRim1 = 13, kStartRim2 = 13;
constexpr double kStartWidth1 = 165, kStartWidth2 = 185;
constexpr double kStartProfile1 = 70;
constexpr std::int16_t kStartProfile2 = 60;

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// Reads one of our own uncompressed 24-bit bitmaps straight from the compiled-in
// resource. Going through QImageReader would load and probe every image plugin
// on the machine first, which costs more than the picture itself; anything but
// the plain layout we ship still goes that way.
QPixmap PictureFromBitmap(const QString& path)
{
    const QResource resource(path);
    const auto* bytes = resource.data();
    const auto le32 = [bytes](int at) {
        return qint32(quint32(bytes[at]) | quint32(bytes[at + 1]) << 8
                      | quint32(bytes[at + 2]) << 16 | quint32(bytes[at + 3]) << 24);
    };
    constexpr int kHeaderSize = 54;
    if (bytes && resource.compressionAlgorithm() == QResource::NoCompression
        && resource.size() >= kHeaderSize && bytes[0] == 'B' && bytes[1] == 'M' && le32(14) == 40
        && bytes[28] == 24 && le32(30) == 0) {
        const int offset = le32(10), width = le32(18), height = le32(22);
        const int stride = (width * 3 + 3) / 4 * 4;
        if (width > 0 && height > 0 && offset >= kHeaderSize
            && resource.size() >= qint64(offset) + qint64(stride) * height) {
            // Rows are stored bottom up, each pixel as blue, green, red.
            const QImage upsideDown(bytes + offset, width, height, stride, QImage::Format_BGR888);
            return QPixmap::fromImage(upsideDown.mirrored(false, true));
        }
    }
    return QPixmap(path);
}

// The design's captions were sized for a compact 8-point interface font. Many
// desktops default to a wider one, which would cut captions off, so the
// window takes the default font and shrinks it, only as far as needed, until
// every caption fits its label.
QFont FontThatFitsCaptions(QFont font)
{
    // How far the widest caption overflows its label at this size (1: just fits).
    const auto overflow = [](const QFont& f) {
        const QFontMetrics metrics(f);
        qreal worst = 0;
        for (const Control& c : kControls)
            if (c.kind == Kind::Label)
                worst = qMax(worst, qreal(metrics.horizontalAdvance(QString::fromUtf8(c.text)))
                                        / PixelRect(c).width());
        return worst;
    };
    const qreal worst = overflow(font);
    if (worst <= 1)
        return font;
    // A desktop may give its font in points or in pixels; shrink whichever it uses.
    const bool inPixels = font.pointSizeF() <= 0;
    const qreal step = inPixels ? 1.0 : 0.25;
    const qreal smallest = inPixels ? 8.0 : 6.0;
    const auto setSize = [&font, inPixels](qreal size) {
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    };
    // Text widths follow the size closely, so one guess nearly always fits;
    // step down from it in case hinting made a caption a pixel wider.
    const qreal current = inPixels ? qreal(font.pixelSize()) : font.pointSizeF();
    for (qreal size = std::floor(current / worst / step) * step; size > smallest; size -= step) {
        setSize(size);
        if (overflow(font) <= 1)
            return font;
    }
    setSize(smallest);
    return font;
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , separator_(QLocale::system().decimalPoint().toStdString())
{
    setWindowTitle(QStringLiteral("Rolvant v1.0"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(FontThatFitsCaptions(font()));

    QList<QWidget*> tabChain;
    for (const Control& c : kControls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
        case Kind::Shape:
            continue; // painted by paintEvent
        case Kind::Label: {
            auto* label = new QLabel(QString::fromUtf8(c.text), this);
            label->setAlignment(c.align | Qt::AlignVCenter);
            widget = label;
            break;
        }
        case Kind::Box:
        case Kind::LockedBox: {
            auto* box = new QLineEdit(QString::fromUtf8(c.text), this);
            box->setReadOnly(c.kind == Kind::LockedBox);
            box->setAccessibleName(QString::fromUtf8(c.spokenName));
            // Far longer than any figure, yet short enough that pasted text
            // cannot pile up in the box's undo history without bound.
            if (c.kind == Kind::Box)
                box->setMaxLength(kInputMaxLength);
            widget = box;
            break;
        }
        case Kind::Picture: {
            auto* picture = new QLabel(this);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget = picture;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(QString::fromUtf8(c.text), this);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        }
        widget->setObjectName(QString::fromLatin1(c.name));
        widget->setGeometry(PixelRect(c));
        if (c.tabIndex >= 0) {
            if (tabChain.size() <= c.tabIndex)
                tabChain.resize(c.tabIndex + 1);
            tabChain[c.tabIndex] = widget;
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
    tabChain.removeAll(nullptr);
    for (qsizetype i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain[i - 1], tabChain[i]);

    const auto box = [this](const char* name) {
        return findChild<QLineEdit*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    Text4 = box("Text4");
    Text5 = box("Text5");
    Text6 = box("Text6");
    Text7 = box("Text7");
    Text8 = box("Text8");
    Text9 = box("Text9");
    Text10 = box("Text10");
    Text11 = box("Text11");
    Text12 = box("Text12");
    Text13 = box("Text13");
    Picture1 = findChild<QLabel*>(QStringLiteral("Picture1"), Qt::FindDirectChildrenOnly);
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"), Qt::FindDirectChildrenOnly);

    // The drawing is shipped at 1x and 2x; take the one that matches the screen.
    const bool dense = devicePixelRatioF() > 1.0;
    QPixmap tyre =
        PictureFromBitmap(dense ? QStringLiteral(":/tyre@2x.bmp") : QStringLiteral(":/tyre.bmp"));
    tyre.setDevicePixelRatio(dense ? 2.0 : 1.0);
    Picture1->setPixmap(tyre);

    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form1::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, &Form1::Text6_Change);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Load();

    Text1->setFocus();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

void InstallPolishTextsAndIcon(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/i18n/qtbase_pl.qm")))
        QCoreApplication::installTranslator(translator);

    // Every size shipped, so that dense screens get a sharp one.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/rolvant-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

namespace {

// Waits for the first frame to be painted, then installs Qt's Polish texts and
// the icon. Neither is needed to show the window (the texts appear only in
// menus the user opens later, the icon only in a task bar), so the window
// does not wait for them.
class AfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { InstallPolishTextsAndIcon(*qApp); });
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

void PrepareApplication(QApplication& app)
{
    // Ties the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rolvant.rolvant"));
    app.installEventFilter(new AfterFirstFrame(&app));
}

void Form1::paintEvent(QPaintEvent*)
{
    // The panel outlines: one pixel wide, beneath every child control.
    QPainter painter(this);
    const QColor ink = palette().color(QPalette::WindowText);
    for (const Control& c : kControls) {
        if (c.kind != Kind::Shape)
            continue;
        const QRect r = PixelRect(c);
        painter.fillRect(r.left(), r.top(), r.width(), 1, ink);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, ink);
        painter.fillRect(r.left(), r.top(), 1, r.height(), ink);
        painter.fillRect(r.right(), r.top(), 1, r.height(), ink);
    }
}

void Form1::Load()
{
    Felga1 = kStartRim1;
    Felga2 = kStartRim2;
    Szerokosc1 = kStartWidth1;
    Szerokosc2 = kStartWidth2;
    Profil1 = kStartProfile1;
    Profil2 = kStartProfile2;

    // Each write runs that box's Change handler before the next one.
    const auto text = [this](const rolvant::InputValue& value) {
        return ToQString(rolvant::NumberToText(*value.Number(separator_), separator_));
    };
    Text1->setText(text(Felga1));
    Text2->setText(text(Felga2));
    Text3->setText(text(Szerokosc1));
    Text4->setText(text(Szerokosc2));
    Text5->setText(text(Profil1));
    Text6->setText(ToQString(rolvant::NumberToText(kStartProfile2, separator_)));

    Oblicz();
}

void Form1::Text1_Change()
{
    Felga1 = rolvant::InputValue(Text1->text().toStdString());
    Oblicz();
}

void Form1::Text2_Change()
{
    Felga2 = rolvant::InputValue(Text2->text().toStdString());
    Oblicz();
}

void Form1::Text3_Change()
{
    Szerokosc1 = rolvant::InputValue(Text3->text().toStdString());
    Oblicz();
}

void Form1::Text4_Change()
{
    Szerokosc2 = rolvant::InputValue(Text4->text().toStdString());
    Oblicz();
}

void Form1::Text5_Change()
{
    Profil1 = rolvant::InputValue(Text5->text().toStdString());
    Oblicz();
}

void Form1::Text6_Change()
{
    // Only the candidate profile is rounded when typed; the box keeps its text.
    Profil2 = rolvant::TextToInteger16(Text6->text().toStdString(), separator_);
    Oblicz();
}

void Form1::Command1_Click()
{
    close();
}

void Form1::Oblicz()
{
    QLineEdit* const outputs[] = {Text7, Text8, Text9, Text10, Text11, Text12, Text13};
    const rolvant::OutputWrites writes = rolvant::RecalculationPass(
        {Felga1, Felga2, Szerokosc1, Szerokosc2, Profil1, Profil2}, separator_);
    for (std::size_t i = 0; i < writes.texts.size(); ++i)
        if (writes.texts[i])
            outputs[i]->setText(ToQString(*writes.texts[i]));
}
