#include "form1.h"
#include "png.h"

#include "designation.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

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

// The contrast ratio of two colours as WCAG defines it, from 1 to 21.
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
        } else {
            const auto* box = static_cast<const QLineEdit*>(control);
            const QRect area = TextArea(box, font);
            least = qMin(least, qreal(area.height()) / metrics.height());
            // One pixel more for the cursor, which QLineEdit keeps in view.
            least = qMin(least, qreal(area.width()) / (metrics.horizontalAdvance(box->text()) + 1));
        }
    }
    return least;
}

// What a box accepts, in the words of its tooltip, from the core's range
// (whose upper end is in every range the program has).
QString Accepted(const rolvant::Range& range, const QString& unit, const std::string& sep)
{
    const auto figure = [&sep](double x) { return ToQString(rolvant::NumberToText(x, sep)); };
    const QString span =
        range.lowIncluded ? QStringLiteral("%1–%2 %3") : QStringLiteral("powyżej %1 do %2 %3");
    return QStringLiteral("Dozwolone: ") + span.arg(figure(range.low), figure(range.high), unit);
}

// A figure to two decimals in the user's separator, signed where asked.
QString Two(double x, const std::string& sep, bool withSign = false)
{
    return ToQString(rolvant::TwoDecimals(x, sep, withSign));
}

// What a diameter box tells of its tyre.
QString GeometryWords(const rolvant::TyreGeometry& g, const std::string& sep)
{
    return QStringLiteral("Wysokość boku: %1 mm\nObwód: %2 mm\nObroty na kilometr: %3")
        .arg(Two(g.sidewall, sep), Two(g.circumference, sep), Two(g.revolutionsPerKm, sep));
}

// Whether the candidate fits, in one sentence: the verdict a user reads first.
QString Verdict(const rolvant::Comparison& c, const std::string& sep)
{
    const QString band =
        QStringLiteral("od %1 % do +%2 %")
            .arg(ToQString(rolvant::NumberToText(rolvant::kReplacementBandLow, sep)),
                 ToQString(rolvant::NumberToText(rolvant::kReplacementBandHigh, sep)));
    const QString rule =
        QStringLiteral("±%1 %").arg(ToQString(rolvant::NumberToText(rolvant::kRuleOfThumb, sep)));
    switch (c.fit) {
    case rolvant::Fit::WithinReplacementBand:
        return QStringLiteral("Pasuje: zmiana średnicy mieści się w zakresie %1 (tabele "
                              "zamienników, badania techniczne).")
            .arg(band);
    case rolvant::Fit::WithinRuleOfThumb:
        return QStringLiteral("Na granicy: zmiana średnicy mieści się w %1 (zwyczajowa "
                              "reguła), ale poza zakresem %2.")
            .arg(rule, band);
    case rolvant::Fit::Outside:
        break;
    }
    return QStringLiteral("Nie pasuje: zmiana średnicy przekracza %1.").arg(rule);
}

// What the diameter difference box tells: the verdict, the change, and where
// the sizes a car may use are written.
QString FitWords(const rolvant::Comparison& c, const std::string& sep)
{
    return Verdict(c, sep)
           + QStringLiteral("\nZmiana średnicy: %1 %, prześwitu: %2 mm.\nDozwolone rozmiary "
                            "podaje świadectwo homologacji samochodu.")
                 .arg(Two(c.diameterChange, sep, true), Two(c.clearanceChange, sep, true));
}

// What the speed difference box tells: which way the speedometer errs, and by how much.
QString SpeedometerWords(const rolvant::Comparison& c, const std::string& sep)
{
    const double shownAt100 = rolvant::SpeedometerReading(c, 100);
    if (c.candidateDiameter > c.referenceDiameter)
        return QStringLiteral("Tarkon jest większy: prędkościomierz pokaże o %1 % mniej, niż "
                              "wynosi prędkość rzeczywista.\nRegulamin EKG ONZ nr 39 wymaga, by "
                              "nigdy nie pokazywał mniej; większa opona zużywa zapas zostawiony "
                              "przez producenta.")
            .arg(Two(100 - shownAt100, sep));
    if (c.candidateDiameter < c.referenceDiameter)
        return QStringLiteral("Tarkon jest mniejszy: prędkościomierz pokaże o %1 % więcej, niż "
                              "wynosi prędkość rzeczywista.")
            .arg(Two(shownAt100 - 100, sep));
    return QStringLiteral("Ta sama średnica: prędkościomierz pokaże prędkość rzeczywistą.");
}

// What a speed box tells: the exact true speed at its speedometer reading,
// and what the speedometer shows at that true speed.
QString SpeedWords(const rolvant::Comparison& c, double v, const std::string& sep)
{
    const QString speed = ToQString(rolvant::NumberToText(v, sep));
    return QStringLiteral("Przy wskazaniu %1 km/h prędkość rzeczywista: %2 km/h.\nPrzy "
                          "rzeczywistych %1 km/h prędkościomierz pokaże %3 km/h.")
        .arg(speed, Two(rolvant::TrueSpeed(c, v), sep),
             Two(rolvant::SpeedometerReading(c, v), sep));
}

// Copies what a result box shows: the selection, or the whole figure where
// nothing is selected, as a spreadsheet copies a cell.
void CopyFigure(QLineEdit* box)
{
    if (box->hasSelectedText())
        box->copy();
    else
        QGuiApplication::clipboard()->setText(box->text());
}

// Writes a figure into a box and shows it from its first character, however
// wide it is.
void Write(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace

Form1::Form1(QWidget* parent)
    // On Windows the fixed-size hint gives the thin, single border of a
    // window that cannot be resized; elsewhere it is ignored.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , separator_(QLocale::system().decimalPoint().toStdString())
{
    setupUi(this);

    // The drawing is shipped at 1x and 2x; take the one that matches the screen.
    const bool dense = devicePixelRatioF() > 1.0;
    QPixmap tyre = ReadPng(dense ? QStringLiteral(":/tyre@2x.png") : QStringLiteral(":/tyre.png"));
    tyre.setDevicePixelRatio(dense ? 2.0 : 1.0);
    Picture1->setPixmap(tyre);

    // Each input box's tooltip gives the figures it accepts, from the core.
    const QString rims = Accepted(rolvant::kRimRange, QStringLiteral("cali"), separator_);
    const QString widths = Accepted(rolvant::kWidthRange, QStringLiteral("mm"), separator_);
    const QString profiles = Accepted(rolvant::kProfileRange, QStringLiteral("%"), separator_);
    designToolTips_ = {rims,     rims,
                       widths,   widths,
                       profiles, profiles + QStringLiteral(" (po zaokrągleniu do całości)")};
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6}) {
        box->installEventFilter(this);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { ShowInputMenu(box, at); });
    }
    for (QLineEdit* box : {Text7, Text8, Text9, Text10, Text11, Text12, Text13}) {
        box->installEventFilter(this);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this,
                [this, box](const QPoint& at) { ShowResultMenu(box, at); });
    }
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form1::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, &Form1::Text6_Change);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Load();
    FitFontToDesign();

    // The first figure selected, as Tab selects every box's, so that typing
    // at once replaces it.
    Text1->setFocus();
    Text1->selectAll();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

// The design was sized for a compact 8-point interface font, and styles pad
// their boxes differently. So the window takes the desktop's font and shrinks
// it, only as far as needed, until every caption fits its label and every box
// shows its start-up figure whole, in width and in height.
void Form1::FitFontToDesign()
{
    ensurePolished(); // the style's own margins are set as it polishes the boxes
    QList<const QWidget*> controls;
    for (const QWidget* control : findChildren<const QWidget*>())
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QLineEdit*>(control))
            controls.append(control);
    QFont font = this->font();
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
    if (font != this->font())
        setFont(font);
}

void Form1::Load()
{
    const rolvant::StoredInputs& start = rolvant::kStartUpInputs;
    Felga1 = start.reference.rim;
    Felga2 = start.candidate.rim;
    Szerokosc1 = start.reference.width;
    Szerokosc2 = start.candidate.width;
    Profil1 = start.reference.profile;
    Profil2 = start.candidate.profile;

    // Each write runs that box's Change handler before the next one.
    const auto text = [this](const rolvant::InputValue& value) {
        return ToQString(rolvant::NumberToText(*value.Number(separator_), separator_));
    };
    Write(Text1, text(Felga1));
    Write(Text2, text(Felga2));
    Write(Text3, text(Szerokosc1));
    Write(Text4, text(Szerokosc2));
    Write(Text5, text(Profil1));
    Write(Text6, text(Profil2));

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
    Profil2 = rolvant::InputValue(Text6->text().toStdString());
    Oblicz();
}

void Form1::Command1_Click()
{
    close();
}

void Form1::Oblicz()
{
    const rolvant::StoredInputs stored{{Felga1, Szerokosc1, Profil1},
                                       {Felga2, Szerokosc2, Profil2}};
    const rolvant::Results results = rolvant::RecalculationPass(stored, separator_);
    // The boxes in the order of the core's results.
    QLineEdit* const outputs[] = {Text7, Text8, Text9, Text10, Text11, Text12, Text13};
    for (std::size_t i = 0; i < results.texts.size(); ++i) {
        if (results.texts[i])
            Write(outputs[i], ToQString(*results.texts[i]));
        SetState(outputs[i], kStale, !results.texts[i].has_value());
    }
    if (results.referenceGeometry)
        shownReference_ = results.referenceGeometry;
    if (results.candidateGeometry)
        shownCandidate_ = results.candidateGeometry;
    if (results.comparison)
        shownComparison_ = results.comparison;
    ExplainResults();

    // The input boxes across each row, reference first, with whether the pass used each.
    const rolvant::TyreUse& used1 = results.reference;
    const rolvant::TyreUse& used2 = results.candidate;
    const std::pair<QLineEdit*, bool> inputs[] = {{Text1, used1.rim},     {Text2, used2.rim},
                                                  {Text3, used1.width},   {Text4, used2.width},
                                                  {Text5, used1.profile}, {Text6, used2.profile}};
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        const auto [box, used] = inputs[i];
        const bool unused = !used;
        SetState(box, kUnused, unused);
        // A figure typed with the other everyday separator says which one is
        // expected, in the tooltip and so to a screen reader too.
        QString tip = designToolTips_[qsizetype(i)];
        if (unused)
            if (const auto mistaken =
                    rolvant::MistakenSeparator(box->text().toStdString(), separator_))
                tip += QStringLiteral(". Separatorem dziesiętnym jest „%1”, nie „%2”")
                           .arg(ToQString(separator_), ToQString(std::string(*mistaken)));
        // A paste that was not split says why, while the box shows what it left.
        if (pasteNote_.box == box) {
            if (pasteNote_.text.isNull())
                pasteNote_.text = box->text();
            if (box->text() == pasteNote_.text)
                tip += QStringLiteral("\n") + pasteNote_.note;
            else
                pasteNote_ = {};
        }
        if (box->toolTip() != tip)
            box->setToolTip(tip);
    }
}

namespace {

// Why a pasted text that looks like a tyre size was not split, in a sentence.
QString WhyNotSplit(rolvant::DesignationProblem problem)
{
    using enum rolvant::DesignationProblem;
    const QString form = QStringLiteral("w postaci „205/55 R16”.");
    switch (problem) {
    case NoRim:
        return QStringLiteral("Nie rozdzielono rozmiaru, bo brak w nim średnicy felgi; wklej go ")
               + form;
    case NoProfile:
        return QStringLiteral("Nie rozdzielono rozmiaru, bo brak w nim profilu; wklej go ") + form;
    case InchSize:
        return QStringLiteral("Nie rozdzielono rozmiaru, bo rozmiary calowe nie są obsługiwane; "
                              "wklej go ")
               + form;
    case TwoSizes:
        return QStringLiteral("Nie rozdzielono rozmiaru, bo wklejono więcej niż jeden; wklej "
                              "jeden, ")
               + form;
    case Unreadable:
        break;
    }
    return QStringLiteral("Nie rozdzielono rozmiaru, bo nie ma znanej postaci; wklej go ") + form;
}

} // namespace

// Fills the tyre's three boxes from a text that is one whole designation, each
// as if its figure were typed over the box's text (so each box can undo its
// own), and says so; otherwise notes why a text that looks like a size was
// not split, and leaves the paste to the box.
bool Form1::PasteDesignation(QLineEdit* box, const QString& text)
{
    const rolvant::DesignationReading reading = rolvant::ReadDesignation(text.toStdString());
    if (!reading.size) {
        if (reading.problem)
            pasteNote_ = {box, WhyNotSplit(*reading.problem), QString()};
        return false;
    }
    const bool reference = box == Text1 || box == Text3 || box == Text5;
    const std::pair<QLineEdit*, double> column[] = {
        {reference ? Text1 : Text2, reading.size->rim},
        {reference ? Text3 : Text4, double(reading.size->width)},
        {reference ? Text5 : Text6, double(reading.size->profile)},
    };
    for (const auto& [target, figure] : column) {
        target->selectAll();
        target->insert(ToQString(rolvant::NumberToText(figure, separator_)));
    }
    return true;
}

// Qt's own menu for an input box, whose "Wklej" splits a designation.
void Form1::ShowInputMenu(QLineEdit* box, const QPoint& at)
{
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste entry is the one that shows the paste shortcut.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> entries = menu->actions();
    const auto paste = std::find_if(entries.cbegin(), entries.cend(), [&shortcut](QAction* a) {
        return a->text().endsWith(u'\t' + shortcut);
    });
    if (paste != entries.cend()) {
        (*paste)->disconnect(box);
        connect(*paste, &QAction::triggered, this, [this, box] {
            if (!PasteDesignation(box, QGuiApplication::clipboard()->text()))
                box->paste();
        });
    }
    menu->popup(box->mapToGlobal(at));
}

// Gives each result box what its figure means, for its tooltip and its
// accessible description; a stale box says first that it is not current.
void Form1::ExplainResults()
{
    const std::string& sep = separator_;
    QString meanings[rolvant::kResultCount];
    if (shownReference_)
        meanings[0] = GeometryWords(*shownReference_, sep);
    if (shownCandidate_)
        meanings[1] = GeometryWords(*shownCandidate_, sep);
    if (shownComparison_) {
        meanings[2] = FitWords(*shownComparison_, sep);
        meanings[3] = SpeedometerWords(*shownComparison_, sep);
        for (std::size_t i = 0; i < std::size(rolvant::kComparedSpeeds); ++i)
            meanings[4 + i] = SpeedWords(*shownComparison_, rolvant::kComparedSpeeds[i], sep);
    }
    QLineEdit* const outputs[] = {Text7, Text8, Text9, Text10, Text11, Text12, Text13};
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
        QLineEdit* box = outputs[i];
        const QString& meaning = meanings[i];
        box->setProperty(kMeaning, meaning);
        QString tip = meaning;
        if (box->property(kStale).toBool())
            tip.prepend(QStringLiteral("Nieaktualne: liczby dla poprzednio obliczonych opon.\n"));
        if (box->toolTip() != tip)
            box->setToolTip(tip);
    }
}

// Qt's own menu for a read-only box, whose first entry, Copy, copies the
// whole figure when nothing is selected, and one more entry for all results.
void Form1::ShowResultMenu(QLineEdit* box, const QPoint& at)
{
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->actions().constFirst();
    copy->disconnect(box);
    copy->setEnabled(!box->text().isEmpty());
    connect(copy, &QAction::triggered, box, [box] { CopyFigure(box); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Kopiuj wszystkie wyniki"), this, &Form1::CopyAllResults);
    menu->popup(box->mapToGlobal(at));
}

// Every result as the window shows it, one row per line as the rows read
// from left to right, caption, figure and unit in cells of their own, under
// the two tyres' column headings.
void Form1::CopyAllResults() const
{
    const QList<QStringList> rows = {
        {QString(), Label1->text(), QString(), Label2->text()},
        {Label6->text(), Text7->text(), Label10->text(), Text8->text(), Label11->text()},
        {Label7->text(), Text9->text(), Label12->text()},
        {Label8->text(), Text10->text(), Label13->text()},
        {Label9->text(), Text11->text(), Label16->text()},
        {Label14->text(), Text12->text(), Label17->text()},
        {Label15->text(), Text13->text(), Label18->text()},
    };
    // Below them, what the figures mean, each figure in a cell of its own,
    // and the verdict in a row of its own.
    const std::string& sep = separator_;
    QList<QStringList> meanings;
    if (shownReference_ && shownCandidate_) {
        const rolvant::TyreGeometry& g1 = *shownReference_;
        const rolvant::TyreGeometry& g2 = *shownCandidate_;
        const QString mm = QStringLiteral("mm");
        meanings << QStringList{QStringLiteral("Wysokość boku"), Two(g1.sidewall, sep), mm,
                                Two(g2.sidewall, sep), mm}
                 << QStringList{QStringLiteral("Obwód"), Two(g1.circumference, sep), mm,
                                Two(g2.circumference, sep), mm}
                 << QStringList{QStringLiteral("Obroty na kilometr"), Two(g1.revolutionsPerKm, sep),
                                QString(), Two(g2.revolutionsPerKm, sep)};
    }
    if (shownComparison_) {
        const rolvant::Comparison& c = *shownComparison_;
        meanings << QStringList{QStringLiteral("Zmiana średnicy"), Two(c.diameterChange, sep, true),
                                QStringLiteral("%")}
                 << QStringList{QStringLiteral("Zmiana prześwitu"),
                                Two(c.clearanceChange, sep, true), QStringLiteral("mm")}
                 << QStringList{QStringLiteral("Ocena"), Verdict(c, sep)};
        for (double v : rolvant::kComparedSpeeds) {
            const QString speed = ToQString(rolvant::NumberToText(v, sep));
            meanings << QStringList{
                QStringLiteral("Prędkość rzeczywista przy wskazaniu %1 km/h").arg(speed),
                Two(rolvant::TrueSpeed(c, v), sep), QStringLiteral("km/h")};
        }
        for (double v : rolvant::kComparedSpeeds) {
            const QString speed = ToQString(rolvant::NumberToText(v, sep));
            meanings << QStringList{
                QStringLiteral("Wskazanie przy rzeczywistych %1 km/h").arg(speed),
                Two(rolvant::SpeedometerReading(c, v), sep), QStringLiteral("km/h")};
        }
    }
    QString table;
    for (const QStringList& row : rows + meanings)
        table += row.join(u'\t') + u'\n';
    QGuiApplication::clipboard()->setText(table);
}

void Form1::SetState(QLineEdit* box, const char* state, bool on)
{
    if (box->property(state).toBool() == on)
        return;
    box->setProperty(state, on);
    ShowState(box);
}

// Draws a box as its state says, in the desktop's own colours: a stale
// result in grey, and an unused figure on a reddened ground that keeps its
// text readable in light and dark themes alike.
void Form1::ShowState(QLineEdit* box)
{
    const QPalette desktop = palette(); // the desktop's, as the window inherits it
    QPalette marked = desktop;
    const bool stale = box->property(kStale).toBool();
    const bool unused = box->property(kUnused).toBool();
    // In every colour group, so that the marks stay in an inactive window too.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (stale)
            marked.setColor(group, QPalette::Text, StaleText(desktop, group));
        if (unused) {
            const QColor ground = marked.color(group, QPalette::Base);
            marked.setColor(group, QPalette::Base,
                            QColor::fromRgbF(ground.redF() * 0.7f + 0.3f, ground.greenF() * 0.7f,
                                             ground.blueF() * 0.7f));
        }
    }
    box->setPalette(stale || unused ? marked : QPalette());
}

void Form1::changeEvent(QEvent* event)
{
    // The marks are made from the desktop's colours: follow a change of theme.
    if (event->type() == QEvent::PaletteChange)
        for (QLineEdit* box : findChildren<QLineEdit*>())
            ShowState(box);
    QWidget::changeEvent(event);
}

bool Form1::event(QEvent* event)
{
    // The design's boxes are far smaller than some styles' padding assumes
    // (Adwaita keeps 8 pixels clear on either side, which leaves a rim box room
    // for one digit), so the boxes keep only their frame and Qt's own margin.
    if (event->type() == QEvent::ChildPolished)
        if (auto* box = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child()))
            box->setTextMargins(QMargins());

    // A new desktop font: take it, and shrink it to the design again.
    if (event->type() == QEvent::ApplicationFontChange) {
        setFont(QFont());
        FitFontToDesign();
    }

    // The frame's size is known only once the window manager has framed the
    // window; then centre the whole frame, title bar included, on the screen.
    if (event->type() == QEvent::WindowActivate && !frameCentred_) {
        frameCentred_ = true;
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(),
                                 screen()->availableGeometry())
                 .topLeft());
    }
    return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Every way of pasting into an input box: the keys (Ctrl+V, Shift+Insert),
    // X11's middle-button selection, and a text dropped on it.
    auto* input = static_cast<QLineEdit*>(watched);
    if (!input->isReadOnly()) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return PasteDesignation(input, clipboard->text());
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
            && clipboard->supportsSelection())
            return PasteDesignation(input, clipboard->text(QClipboard::Selection));
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasText() && PasteDesignation(input, drop->mimeData()->text())) {
                drop->acceptProposedAction();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* box = static_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+C in a result box with nothing selected copies the whole figure.
        if (box->isReadOnly() && key->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
            CopyFigure(box);
            return true;
        }
        // In an input box the keypad's decimal key types the user's separator,
        // whatever the keyboard layout puts on it, as spreadsheets do.
        if (!box->isReadOnly() && (key->modifiers() & Qt::KeypadModifier)
            && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)
            && key->text().toStdString() != separator_) {
            box->insert(ToQString(separator_));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
