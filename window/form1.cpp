#include "form1.h"

#include "boxwords.h"
#include "copiedtable.h"
#include "fontfit.h"
#include "form1words.h"
#include "png.h"
#include "wheel.h"
#include "wheelwords.h"
#include "words.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

using Words::FromUtf8;

} // namespace

Form1::Form1(QWidget* parent)
    // On Windows the fixed-size hint gives the thin, single border of a
    // window that cannot be resized; elsewhere it is ignored.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , separator_(QLocale::system().decimalPoint().toStdString())
    , companions_(new Companions(this, separator_, &fill_))
{
    setupUi(this);

    // The drawing is shipped at 1x and 2x; take the one that matches the screen.
    const bool dense = devicePixelRatioF() > 1.0;
    QPixmap tyre = ReadPng(dense ? QStringLiteral(":/tyre@2x.png") : QStringLiteral(":/tyre.png"));
    tyre.setDevicePixelRatio(dense ? 2.0 : 1.0);
    Picture1->setPixmap(tyre);

    // Each input box's tooltip gives the figures it accepts, from the core.
    using BoxWords::Measure;
    const Measure measures[] = {Measure::Rim, Measure::Width, Measure::Profile};
    const auto inputs = InputBoxes();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Across each row, the reference's box comes first. A text pasted into any of a tyre's
        // boxes that is one whole tyre size fills that tyre's three.
        const Side side = i % 2 == 0 ? Side::Reference : Side::Candidate;
        const Measure what = measures[i / 2];
        const bool rounded = inputs[i] == Text6;
        inputs[i]->Configure(BoxWords::Accepted(what, separator_)
                                 + (rounded ? BoxWords::RoundedToWhole() : QString()),
                             BoxWords::ProgramLimit(what, separator_), separator_, &fill_,
                             [this, side](const QString& text) { return PasteSize(side, text); });
        inputs[i]->SetMenuActions(companions_->Actions());
    }
    for (ResultBox* box : ResultBoxes()) {
        connect(box, &ResultBox::copyAllRequested, this, &Form1::CopyAllResults);
        box->SetMenuActions(companions_->Actions());
    }
    // A row taken from the alternatives fills the candidate as a pasted size does, one fill of
    // the one stack; a complete wheel pasted into the wheel's tab fills its tyre here.
    connect(companions_, &Companions::sizeChosen, this,
            [this](const rolvant::Designation& size) { FillTyre(Side::Candidate, size); });
    companions_->SetTyreFiller(
        [this](Side side, const rolvant::CompleteWheel& complete, const BoxTexts& wheel) {
            return FillCompleteWheel(side, complete, wheel);
        });
    // A fill, or its undo or redo, is recalculated once it has written all its boxes.
    connect(&fill_, &Fills::stepped, this, &Form1::Oblicz);
    // The candidate's box the companion was opened from takes the focus back as it closes.
    connect(companions_, &Companions::opening, this, [this] {
        const auto candidateBoxes = TyreBoxes(Side::Candidate);
        QWidget* focused = focusWidget();
        returnTo_ = std::find(candidateBoxes.cbegin(), candidateBoxes.cend(), focused)
                            != candidateBoxes.cend()
                        ? static_cast<QLineEdit*>(focused)
                        : Text2;
    });
    connect(companions_, &Companions::closed, this, &Form1::ReturnFromCompanion);
    // What the wheel's pass finds does not fit opens the verdict, and the car's figures judge the
    // tyres' load on it.
    connect(companions_, &Companions::wheelWorked, this,
            [this](const rolvant::WheelResult& result) {
                wheel_ = result;
                if (!calculating_)
                    ExplainResults();
            });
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

Form1::~Form1() = default;

void Form1::SetToday(const QDate& day)
{
    today_ = day;
    ExplainResults();
}

QDate Form1::Today() const
{
    return today_.value_or(QDate::currentDate());
}

std::optional<Form1Words::Made>
Form1::MadeOf(const std::optional<rolvant::Designation>& pasted) const
{
    if (!pasted || !pasted->made)
        return std::nullopt;
    const QDate today = Today();
    const std::chrono::year_month_day day{std::chrono::year{today.year()},
                                          std::chrono::month{unsigned(today.month())},
                                          std::chrono::day{unsigned(today.day())}};
    return Form1Words::Made{*pasted->made, rolvant::AgeOf(*pasted->made, day)};
}

Form1Words::OnCar Form1::OnCar() const
{
    if (!wheel_ || !(wheel_->car.Any() || wheel_->TopSpeedUnread() || wheel_->AxleUnread()))
        return std::nullopt;
    return CarWords::OnCar{wheel_->car, wheel_->referenceOnCar, wheel_->candidateOnCar,
                           wheel_->TopSpeedUnread(), wheel_->AxleUnread()};
}

std::pair<rolvant::Replacement, QStringList> Form1::ShownVerdict() const
{
    const ShownPair& shown = *shownComparison_;
    const Form1Words::OnCar onCar = OnCar();
    const Form1Words::WheelObjections objections =
        wheel_ ? wheel_->objections : Form1Words::WheelObjections();
    const rolvant::Replacement replacement = rolvant::JudgeReplacement(
        shown.comparison.fit, shown.judged, onCar ? std::optional(onCar->candidate) : std::nullopt,
        objections);
    const QString notJudged = wheel_ ? WheelWords::NotJudged(wheel_->WheelUnjudged()) : QString();
    return {replacement,
            Form1Words::Verdict(replacement, shown.comparison, separator_, shown.candidate,
                                shown.judged, onCar, objections, notJudged)};
}

std::array<ResultBox*, rolvant::kResultCount> Form1::ResultBoxes() const
{
    return {Text7, Text8, Text9, Text10, Text11, Text12, Text13};
}

std::array<InputBox*, 6> Form1::InputBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6};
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
    const QFont fitted = FittedFont(font(), controls);
    if (fitted != font())
        setFont(fitted);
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
    const auto write = [this](QLineEdit* box, const rolvant::InputValue& value) {
        box->setText(FromUtf8(rolvant::NumberToText(*value.Number(separator_), separator_)));
        box->setCursorPosition(0);
    };
    write(Text1, Felga1);
    write(Text2, Felga2);
    write(Text3, Szerokosc1);
    write(Text4, Szerokosc2);
    write(Text5, Profil1);
    write(Text6, Profil2);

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
    // A fill of ours writes its boxes one after another: what they show is whole once it has
    // written them all, when it runs this once.
    if (fill_.Stepping())
        return;
    const rolvant::StoredInputs stored{{Felga1, Szerokosc1, Profil1},
                                       {Felga2, Szerokosc2, Profil2}};
    const rolvant::Results results = rolvant::RecalculationPass(stored, separator_);
    const auto outputs = ResultBoxes();
    for (std::size_t i = 0; i < results.texts.size(); ++i) {
        if (results.texts[i])
            outputs[i]->Write(FromUtf8(*results.texts[i]));
        outputs[i]->SetStale(!results.texts[i].has_value());
    }
    for (const Side side : {Side::Reference, Side::Candidate}) {
        const auto boxes = TyreBoxes(side);
        auto pasted = fill_.Kept(side);
        const bool commercial = pasted && pasted->commercial;
        // The candidate's profile as its figures use it, rounded to a whole number.
        const auto& used =
            side == Side::Reference ? results.referenceFigures : results.candidateFigures;
        const QString profile = side == Side::Candidate && used
                                    ? FromUtf8(rolvant::NumberToText(used->profile, separator_))
                                    : boxes[2]->text();
        current_[std::size_t(side)] = {
            Words::Size(boxes[0]->text(), boxes[1]->text(), profile, commercial),
            std::move(pasted)};
    }
    const auto& [reference, candidate] = current_;
    if (results.referenceGeometry)
        shownReference_ = ShownTyre{*results.referenceGeometry, reference};
    if (results.candidateGeometry)
        shownCandidate_ = ShownTyre{*results.candidateGeometry, candidate};
    if (results.comparison)
        shownComparison_ =
            ShownPair{*results.comparison, reference, candidate,
                      reference.pasted && candidate.pasted
                          ? rolvant::JudgeLoadAndSpeed(*reference.pasted, *candidate.pasted)
                          : std::nullopt};

    const rolvant::TyreUse& used1 = results.reference;
    const rolvant::TyreUse& used2 = results.candidate;
    const bool used[] = {used1.rim,   used2.rim,     used1.width,
                         used2.width, used1.profile, used2.profile};
    const auto inputs = InputBoxes();
    for (std::size_t i = 0; i < inputs.size(); ++i)
        inputs[i]->SetUsed(used[i]);
    // The windows of ours follow whether they show or not, each working on it as it needs; the
    // wheel's pass they run comes back before the results are explained, once.
    {
        const QScopedValueRollback calculating(calculating_, true);
        companions_->SetTyres({reference, candidate, stored.reference, results.referenceFigures,
                               results.candidateFigures, results.comparison});
    }
    ExplainResults();
}

// Never to a reference box, so that a following Ctrl+Z cannot undo the reference's typing.
void Form1::ReturnFromCompanion()
{
    if (!isVisible())
        return;
    activateWindow();
    returnTo_->setFocus(Qt::OtherFocusReason);
}

std::array<InputBox*, 3> Form1::TyreBoxes(Side side) const
{
    if (side == Side::Reference)
        return {Text1, Text3, Text5};
    return {Text2, Text4, Text6};
}

InputBox::PasteTaken Form1::PasteSize(Side side, const QString& text)
{
    // A tyre with its wheel fills the tyre and the wheel tab's boxes in one step.
    if (const auto complete = rolvant::ReadCompleteWheel(text.toStdString()))
        return {true,
                FillCompleteWheel(side, *complete, companions_->WheelBoxes(side, complete->wheel))};
    const auto reading = rolvant::ReadDesignation(text.toStdString());
    if (reading.size) {
        FillTyre(side, *reading.size);
        return {true, DateNote(*reading.size, reading.twoDates)};
    }
    // A wheel is no tyre size: say where it goes, rather than why it is no size.
    if (!reading.size && rolvant::ReadWheel(text.toStdString()).wheel)
        return {false, Form1Words::WheelPastedHere(companions_->WheelAction()->shortcut().toString(
                           QKeySequence::NativeText))};
    return {reading.size.has_value(),
            reading.problem ? BoxWords::WhyNotSplit(*reading.problem) : QString()};
}

// A date that is not one, or two that differ: the size is taken, and the paste says why its date
// is not.
QString Form1::DateNote(const rolvant::Designation& size, bool twoDates) const
{
    if (twoDates)
        return Form1Words::TwoDates();
    if (const auto made = MadeOf(size); made && made->age.problem)
        return Form1Words::DateNotRead(*made);
    return {};
}

QString Form1::FillCompleteWheel(Side side, const rolvant::CompleteWheel& complete,
                                 const BoxTexts& wheel)
{
    FillTyre(side, complete.size, wheel);
    QStringList notes = {DateNote(complete.size, complete.twoDates),
                         WheelWords::LeftOut(complete.problems)};
    notes.removeAll(QString());
    return notes.join(u' ');
}

// The three figures as if typed, with a complete wheel's, in one step that one
// undo takes back, recalculated once (Oblicz on the fill's step), the
// designation kept with it.
void Form1::FillTyre(Side side, const rolvant::Designation& size, const BoxTexts& wheel)
{
    const auto figure = [this](double x) { return FromUtf8(rolvant::NumberToText(x, separator_)); };
    const auto boxes = TyreBoxes(side);
    BoxTexts fill = {{boxes[0], figure(size.rim)},
                     {boxes[1], figure(size.width)},
                     {boxes[2], figure(size.profile)}};
    fill.insert(fill.end(), wheel.cbegin(), wheel.cend());
    fill_.Fill(Words::Size(fill[0].second, fill[1].second, fill[2].second, size.commercial), fill,
               Fills::TyreFilled{side, size, {boxes[0], boxes[1], boxes[2]}});
}

// Gives each result box what its figure means; a stale box keeps the meaning
// of the pair it still shows.
void Form1::ExplainResults()
{
    const std::string& sep = separator_;
    QString meanings[rolvant::kResultCount];
    // A tyre's lines: its geometry, its load and speed, and its age where its date is known.
    const auto tyreLines = [&](const ShownTyre& shown) {
        QString lines = Form1Words::Geometry(shown.geometry, sep) + u'\n'
                        + Form1Words::Service(shown.tyre.pasted);
        if (const QString age = Form1Words::Age(MadeOf(shown.tyre.pasted)); !age.isEmpty())
            lines += u'\n' + age;
        return lines;
    };
    if (shownReference_)
        meanings[0] = tyreLines(*shownReference_);
    if (shownCandidate_)
        meanings[1] = tyreLines(*shownCandidate_);
    if (const auto& shown = shownComparison_) {
        const rolvant::Comparison& c = shown->comparison;
        const auto [replacement, verdict] = ShownVerdict();
        const auto key = [](const QAction* action) {
            return action->shortcut().toString(QKeySequence::NativeText);
        };
        meanings[2] = Form1Words::Fit(c, sep, shown->reference, shown->candidate, shown->judged,
                                      OnCar(), verdict, key(companions_->WheelAction()),
                                      key(companions_->AlternativesAction()));
        companions_->SetVerdict(replacement, verdict);
        meanings[3] = Form1Words::Speedometer(c, sep, shown->candidate.size);
        for (std::size_t i = 0; i < std::size(rolvant::kComparedSpeeds); ++i)
            meanings[4 + i] = Form1Words::Speed(c, rolvant::kComparedSpeeds[i], sep);
    }
    const QString none;
    const auto outputs = ResultBoxes();
    for (std::size_t i = 0; i < outputs.size(); ++i)
        outputs[i]->SetMeaning(meanings[i],
                               i == 0   ? (shownReference_ ? shownReference_->tyre.size : none)
                               : i == 1 ? (shownCandidate_ ? shownCandidate_->tyre.size : none)
                               : shownComparison_ ? Words::Pair(shownComparison_->reference.size,
                                                                shownComparison_->candidate.size)
                                                  : none);
}

// Every result as the window shows it, one row per line as the rows read
// from left to right, caption, figure and unit in cells of their own: each
// tyre's figures under its heading, which names its size as its boxes give
// it, and what compares the candidate with the reference under a heading of
// its own; below them, what the figures mean. A row whose figures are not
// current says so in a last cell of its own, so that the figure cells stay
// numbers.
void Form1::CopyAllResults() const
{
    using namespace CopiedTable;
    const auto& [reference, candidate] = current_;
    const bool stale1 = Text7->IsStale();
    const bool stale2 = Text8->IsStale();
    const QString staleTyres = stale1 && stale2 ? Form1Words::StaleCell()
                               : stale1         ? Form1Words::StaleCell(Label1->text())
                               : stale2         ? Form1Words::StaleCell(Label2->text())
                                                : QString();
    // Every comparison box goes stale together, with either tyre's.
    const QString staleComparison = Text9->IsStale() ? Form1Words::StaleCell() : QString();
    const auto marked = [](Row row, const QString& stale) {
        row[StaleMark] = stale;
        return row;
    };
    const auto compared = [&](const QString& caption, const QLineEdit* figure, const QLabel* unit) {
        return marked(ComparedRow(caption, figure->text(), unit->text()), staleComparison);
    };

    Row heading = TyresRow({}, Label1->text() + u' ' + reference.size, {},
                           Label2->text() + u' ' + candidate.size, {});
    heading[ComparedFigure] = Form1Words::ComparedHeading();
    QList<Row> rows = {
        heading,
        marked(TyresRow(Label6->text(), Text7->text(), Label10->text(), Text8->text(),
                        Label11->text()),
               staleTyres),
        compared(Label7->text(), Text9, Label12),
        compared(Label8->text(), Text10, Label13),
        compared(Label9->text(), Text11, Label16),
        compared(Label14->text(), Text12, Label17),
        compared(Label15->text(), Text13, Label18),
    };
    if (shownReference_ && shownCandidate_) {
        QList<Row> tyreRows = Form1Words::GeometryRows(shownReference_->geometry,
                                                       shownCandidate_->geometry, separator_);
        tyreRows << Form1Words::ServiceRows(
            shownReference_->tyre.pasted, shownCandidate_->tyre.pasted,
            MadeOf(shownReference_->tyre.pasted), MadeOf(shownCandidate_->tyre.pasted));
        for (const Row& row : tyreRows)
            rows << marked(row, staleTyres);
    }
    if (const auto& shown = shownComparison_)
        for (const Row& row : Form1Words::ComparisonRows(
                 shown->comparison, separator_, shown->reference, shown->candidate, shown->judged,
                 OnCar(), ShownVerdict().second))
            rows << marked(row, staleComparison);
    rows << companions_->Rows();
    Copy(rows);
}

// The windows of ours go with the main one.
void Form1::closeEvent(QCloseEvent* event)
{
    companions_->CloseAll();
    QWidget::closeEvent(event);
}

void Form1::changeEvent(QEvent* event)
{
    // The marks are made from the desktop's colours: follow a change of theme.
    if (event->type() == QEvent::PaletteChange) {
        for (InputBox* box : InputBoxes())
            box->ShowMarks();
        for (ResultBox* box : ResultBoxes())
            box->ShowMarks();
    }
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
