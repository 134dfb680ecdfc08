#include "designation.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace rolvant {

namespace {

using Token = TextToken;

// A cursor over the tokens, for one attempt at reading a size.
struct Cursor
{
    const std::vector<Token>& tokens;
    std::size_t i;

    const Token* Peek(std::size_t ahead = 0) const
    {
        return i + ahead < tokens.size() ? &tokens[i + ahead] : nullptr;
    }
    bool TakeSign(char c)
    {
        if (const Token* t = Peek(); t && t->IsSign(c)) {
            ++i;
            return true;
        }
        return false;
    }
    std::optional<int> TakeFigure(std::size_t digits)
    {
        if (const Token* t = Peek(); t && t->IsFigure(digits)) {
            ++i;
            return t->Value();
        }
        return std::nullopt;
    }
    // A word of these, unspaced where `glued` asks it to be.
    std::optional<std::string_view> TakeWord(std::initializer_list<std::string_view> words,
                                             bool glued = false)
    {
        const Token* t = Peek();
        if (!t || t->kind != Token::Word || (glued && t->spaced))
            return std::nullopt;
        for (std::string_view w : words)
            if (t->text == w) {
                ++i;
                return w;
            }
        return std::nullopt;
    }
};

// The rim: two digits, or two digits and a half (".5" or ",5"); a point and
// any other figure after the rim is no rim at all.
std::optional<double> Rim(Cursor& c)
{
    const auto whole = c.TakeFigure(2);
    if (!whole)
        return std::nullopt;
    const Token* point = c.Peek();
    const Token* fraction = c.Peek(1);
    if (point && !point->spaced && (point->IsSign('.') || point->IsSign(',')) && fraction
        && fraction->kind == Token::Digits && !fraction->spaced) {
        if (fraction->text != "5")
            return std::nullopt;
        c.i += 2;
        return *whole + 0.5;
    }
    return double(*whole);
}

// The service description: a load index of two or three digits, a second
// after "/" for a tyre that may run in pairs, and a speed symbol, all
// optionally in brackets, each part spaced or not.
std::optional<ServiceDescription> Service(Cursor& c)
{
    const std::size_t start = c.i;
    ServiceDescription service{{}, 0, c.TakeSign('(')};
    const auto index = [&c] {
        auto figure = c.TakeFigure(3);
        return figure ? figure : c.TakeFigure(2);
    };
    if (const auto first = index()) {
        service.loadIndices.push_back(*first);
        if (const Token* slash = c.Peek(); slash && slash->IsSign('/')) {
            ++c.i;
            const auto second = index();
            if (!second) {
                c.i = start;
                return std::nullopt;
            }
            service.loadIndices.push_back(*second);
        }
    }
    // A letter with a figure glued to it ("R17") is another size's construction, and one with a
    // sign glued to it ("M+S", "M&S") a mark, not a speed.
    const Token* glued = c.Peek(1);
    if (!(glued && !glued->spaced
          && (glued->kind == Token::Digits || glued->IsSign('+') || glued->IsSign('&'))))
        if (const auto symbol = c.TakeWord({"f", "g", "j", "k", "l", "m", "n", "p", "q", "r", "s",
                                            "t", "u", "h", "v", "w", "y"}))
            service.speedSymbol = char((*symbol)[0] - 'a' + 'A');
    if (service.inBrackets && !c.TakeSign(')')) {
        c.i = start;
        return std::nullopt;
    }
    // Without a speed symbol, only a lone load index: two figures with a slash
    // and nothing after them are more likely the next size's width and profile.
    if ((service.loadIndices.empty() && !service.speedSymbol)
        || (!service.speedSymbol && service.loadIndices.size() > 1)) {
        c.i = start;
        return std::nullopt;
    }
    return service;
}

// A whole size starting at the cursor, with its service description, or
// nothing; the cursor ends after it.
std::optional<Designation> Size(Cursor& c)
{
    const std::size_t start = c.i;
    const auto fail = [&c, start] {
        c.i = start;
        return std::nullopt;
    };
    bool commercial = false;
    if (const Token* next = c.Peek(1); next && next->IsFigure(3) && !next->spaced)
        if (const auto prefix = c.TakeWord({"p", "lt", "st", "t"}))
            commercial = *prefix == "lt";
    // A word glued to the width is a prefix the reader knows, or no size at all.
    if (c.i == start && c.i > 0 && c.Peek() && !c.Peek()->spaced
        && c.tokens[c.i - 1].kind == Token::Word)
        return fail();
    const auto width = c.TakeFigure(3);
    if (!width)
        return fail();
    std::optional<int> profile;
    std::optional<double> rim;
    bool zr = false;
    if (c.TakeSign('/')) {
        profile = c.TakeFigure(2);
        if (!profile)
            return fail();
        // The construction: R (ZR, RF, ZRF), or a slash, a dash or a space in its place.
        if (const auto construction = c.TakeWord({"r", "zr", "rf", "zrf"}))
            zr = construction->starts_with("zr");
        else if (!c.TakeSign('/') && !c.TakeSign('-') && !(c.Peek() && c.Peek()->spaced))
            return fail();
    } else if (c.TakeSign('-')) {
        // "205-55-16": dashes only.
        profile = c.TakeFigure(2);
        if (!profile || !c.TakeSign('-'))
            return fail();
    } else {
        // "205 55 16", or three cells of a spreadsheet's row: figures apart.
        const Token* next = c.Peek();
        if (!next || !next->spaced)
            return fail();
        profile = c.TakeFigure(2);
        if (!profile || !c.Peek() || !c.Peek()->spaced)
            return fail();
    }
    rim = Rim(c);
    if (!rim)
        return fail();
    // Commercial and light-truck tyres say so right after the rim, glued to it or not.
    if (c.TakeWord({"c", "lt"}))
        commercial = true;
    // Nothing glued to the rim but a mark: another figure would make it no rim.
    if (const Token* next = c.Peek(); next && !next->spaced && next->kind == Token::Digits)
        return fail();
    return Designation{.rim = *rim,
                       .width = *width,
                       .profile = *profile,
                       .service = Service(c),
                       .zr = zr,
                       .commercial = commercial};
}

// The marks a size may carry after it, as shops write them, each with the one
// name it is kept under; a "C" among them says what one after the rim does.
void ReadMarks(Cursor c, Designation& size)
{
    std::vector<std::string>& marks = size.marks;
    struct Mark
    {
        std::initializer_list<std::string_view> tokens;
        std::string_view name;
    };
    static const Mark kMarks[] = {
        {{"xl"}, "XL"},
        {{"reinforced"}, "XL"},
        {{"reinf"}, "XL"},
        {{"rf"}, "XL"},
        {{"extra", "load"}, "XL"},
        {{"m", "+", "s"}, "M+S"},
        {{"m", "&", "s"}, "M+S"},
        {{"ms"}, "M+S"},
        {{"3", "pmsf"}, "3PMSF"},
        {{"snowflake"}, "3PMSF"},
        {{"śnieżynka"}, "3PMSF"},
        {{"płatek", "śniegu"}, "3PMSF"},
        {{"płatka", "śniegu"}, "3PMSF"},
        {{"płatkiem", "śniegu"}, "3PMSF"},
    };
    while (c.i < c.tokens.size()) {
        if (c.Peek()->Is(Token::Word, "c")) {
            size.commercial = true;
            ++c.i;
            continue;
        }
        bool found = false;
        for (const Mark& mark : kMarks) {
            std::size_t k = 0;
            for (std::string_view part : mark.tokens) {
                const Token* t = c.Peek(k);
                if (!t || t->text != part || (k > 0 && t->spaced && part.size() == 1))
                    break;
                ++k;
            }
            if (k == mark.tokens.size()) {
                if (std::find(marks.cbegin(), marks.cend(), mark.name) == marks.cend())
                    marks.emplace_back(mark.name);
                c.i += k;
                found = true;
                break;
            }
        }
        if (!found)
            ++c.i;
    }
}

// What the tokens from i on show of a tyre size that is not whole, if anything.
std::optional<DesignationProblem> Attempt(const std::vector<Token>& tokens, std::size_t i)
{
    const Token& t = tokens[i];
    const Token* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
    const Token* after = i + 2 < tokens.size() ? &tokens[i + 2] : nullptr;
    if (t.kind == Token::Digits && next && next->Is(Token::Word, "x") && !next->spaced && after
        && after->kind == Token::Digits)
        return DesignationProblem::InchSize;
    if (t.IsFigure(3) && next && (next->Is(Token::Word, "r") || next->Is(Token::Word, "zr")))
        return DesignationProblem::NoProfile;
    if (t.IsFigure(3) && next && next->IsSign('/') && after
        && (after->Is(Token::Word, "r") || after->Is(Token::Word, "zr")))
        return DesignationProblem::NoProfile;
    if (t.IsFigure(3) && next && next->IsSign('/') && after && after->IsFigure(2)) {
        // Something where the rim would stand is a rim that does not read.
        const Token* fourth = i + 3 < tokens.size() ? &tokens[i + 3] : nullptr;
        const bool rimLike =
            fourth
            && (fourth->Is(Token::Word, "r") || fourth->Is(Token::Word, "zr")
                || fourth->Is(Token::Word, "rf") || fourth->Is(Token::Word, "zrf")
                || fourth->IsSign('-') || fourth->IsSign('/') || fourth->kind == Token::Digits);
        return rimLike ? DesignationProblem::Unreadable : DesignationProblem::NoRim;
    }
    if (t.kind == Token::Digits && next && next->IsSign('/') && after
        && after->kind == Token::Digits)
        return DesignationProblem::Unreadable;
    if (t.Is(Token::Word, "r") && next && next->kind == Token::Digits && !next->spaced
        && next->text.size() >= 2)
        return DesignationProblem::Unreadable;
    return std::nullopt;
}

// A production date found among the tokens, and the tokens it and its words span, [first, end).
struct DateFound
{
    std::optional<ProductionDate> date; // none where its words' figures give no date
    std::size_t first, end;
};

std::string TwoDigits(int x)
{
    return {char('0' + x / 10 % 10), char('0' + x % 10)};
}

ProductionDate WeekAndYear(int week, int year)
{
    return {ProductionDate::Form::WeekAndYear, week, year, TwoDigits(week) + TwoDigits(year)};
}

// The DOT code after "DOT" at `i`: its groups of letters and digits, each apart from the next, up
// to the first of four digits alone, its date; one of three digits alone is a code from before
// 2000.
std::optional<DateFound> DotDate(const std::vector<Token>& tokens, std::size_t i)
{
    std::size_t j = i + 1;
    if (j < tokens.size() && tokens[j].IsSign(':'))
        ++j;
    for (int group = 0; group < 5 && j < tokens.size(); ++group) {
        std::size_t end = j;
        while (end < tokens.size() && tokens[end].kind != Token::Sign
               && (end == j || !tokens[end].spaced))
            ++end;
        if (end == j)
            return std::nullopt;
        const Token& t = tokens[j];
        // A figure glued to a slash after it is a size's width, no DOT code's.
        const bool width = end < tokens.size() && tokens[end].IsSign('/') && !tokens[end].spaced;
        if (end == j + 1 && t.IsFigure(4))
            return DateFound{WeekAndYear(t.Value() / 100, 2000 + t.Value() % 100), i, end};
        if (end == j + 1 && t.IsFigure(3) && !width)
            return DateFound{
                ProductionDate{ProductionDate::Form::BeforeYear2000, 0, 0, std::string(t.text)}, i,
                end};
        std::size_t length = 0;
        for (std::size_t k = j; k < end; ++k)
            length += tokens[k].text.size();
        if (length > 4 || width)
            return std::nullopt;
        j = end;
    }
    return std::nullopt;
}

// A shop's words for the date at `i`: "data produkcji" with "23/2019", "23/19" or the DOT code's
// four digits (a year alone where they read as one, "2023"), or "rok produkcji" with a year.
std::optional<DateFound> ShopDate(const std::vector<Token>& tokens, std::size_t i)
{
    const auto at = [&tokens](std::size_t k) { return k < tokens.size() ? &tokens[k] : nullptr; };
    const bool date = tokens[i].Is(Token::Word, "data");
    if (!(date || tokens[i].Is(Token::Word, "rok")) || !at(i + 1)
        || !at(i + 1)->Is(Token::Word, "produkcji"))
        return std::nullopt;
    std::size_t j = i + 2;
    if (at(j) && at(j)->IsSign(':'))
        ++j;
    const Token* first = at(j);
    if (!first || first->kind != Token::Digits)
        return std::nullopt;
    const Token* slash = at(j + 1);
    const Token* second = at(j + 2);
    const bool alone = !slash || slash->spaced || slash->kind == Token::Sign;
    if (date && first->text.size() <= 2 && slash && slash->IsSign('/') && second
        && (second->IsFigure(2) || second->IsFigure(4))) {
        // A year in four digits is no less than 1000: "23/0993" is the date's words, but no date,
        // rather than one written back as "23/993" that would not read again.
        if (second->IsFigure(4) && second->text.starts_with('0'))
            return DateFound{std::nullopt, i, j + 3};
        const int year = second->IsFigure(2) ? 2000 + second->Value() : second->Value();
        return DateFound{WeekAndYear(first->Value(), year), i, j + 3};
    }
    if (!first->IsFigure(4) || !alone || (slash && slash->IsSign('/')))
        return std::nullopt;
    // A year is no less than 1000: "rok produkcji 0023" is the date's words, but no date.
    if (!date && first->text.starts_with('0'))
        return DateFound{std::nullopt, i, j + 1};
    // Four digits that read as a year of this century say the year whichever they mean: a DOT
    // code's "2019" is week 20 of 2019.
    if (!date || first->text.starts_with("20"))
        return DateFound{ProductionDate{ProductionDate::Form::YearOnly, 0, first->Value(),
                                        std::string(first->text)},
                         i, j + 1};
    return DateFound{WeekAndYear(first->Value() / 100, 2000 + first->Value() % 100), i, j + 1};
}

// Every production date the text gives, in the order written.
std::vector<DateFound> ProductionDatesIn(const std::vector<Token>& tokens)
{
    std::vector<DateFound> dates;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::optional<DateFound> found;
        if (tokens[i].Is(Token::Word, "dot"))
            found = DotDate(tokens, i);
        if (!found)
            found = ShopDate(tokens, i);
        if (found) {
            dates.push_back(*found);
            i = found->end - 1;
        }
    }
    return dates;
}

} // namespace

DesignationReading ReadDesignation(std::string_view text)
{
    const std::string plain = PlainText(text);
    return ReadDesignation(TextTokens(plain));
}

DesignationReading ReadDesignation(std::vector<TextToken> tokens)
{
    // The dates' tokens are set aside, so that no size or mark is read from them; of two that
    // differ, neither is the tyre's.
    const std::vector<DateFound> dates = ProductionDatesIn(tokens);
    // A year alone agrees with a week of that year ("DOT 2319, rok produkcji 2019"), which says
    // more.
    std::optional<ProductionDate> made = dates.empty() ? std::nullopt : dates.front().date;
    bool twoDates = false;
    for (const DateFound& d : dates) {
        using Form = ProductionDate::Form;
        const auto yearOf = [](const ProductionDate& p) {
            return p.form == Form::BeforeYear2000 ? -1 : p.year;
        };
        if (d.date == made)
            continue;
        if (d.date && made && d.date->form == Form::YearOnly && yearOf(*made) == d.date->year)
            continue;
        if (d.date && made && made->form == Form::YearOnly && yearOf(*d.date) == made->year) {
            made = d.date;
            continue;
        }
        twoDates = true;
    }
    for (auto d = dates.crbegin(); d != dates.crend(); ++d) {
        if (d->end < tokens.size())
            tokens[d->end].spaced = true;
        tokens.erase(tokens.begin() + std::ptrdiff_t(d->first),
                     tokens.begin() + std::ptrdiff_t(d->end));
    }
    std::optional<Designation> found;
    std::optional<DesignationProblem> problem;
    for (Cursor c{tokens, 0}; c.i < tokens.size();) {
        const std::size_t start = c.i;
        if (auto size = Size(c)) {
            if (found)
                return {std::nullopt, DesignationProblem::TwoSizes};
            ReadMarks(c, *size);
            found = std::move(size);
            continue;
        }
        c.i = start;
        if (const auto attempt = Attempt(tokens, c.i)) {
            // A second size that is not whole is still a second size.
            if (found)
                return {std::nullopt, DesignationProblem::TwoSizes};
            problem = problem ? problem : attempt;
        }
        ++c.i;
    }
    if (found && problem)
        return {std::nullopt, DesignationProblem::TwoSizes};
    if (found) {
        if (!twoDates)
            found->made = made;
        return {std::move(found), std::nullopt, twoDates};
    }
    return {std::nullopt, problem};
}

std::string WrittenDesignation(const Designation& d)
{
    char size[40];
    std::snprintf(size, sizeof size, "%03d/%02d %sR%02d%s%s", d.width, d.profile, d.zr ? "Z" : "",
                  int(d.rim), d.rim == int(d.rim) ? "" : ".5", d.commercial ? "C" : "");
    std::string written = size;
    if (d.service) {
        written += d.service->inBrackets ? " (" : " ";
        for (std::size_t i = 0; i < d.service->loadIndices.size(); ++i) {
            char index[8];
            std::snprintf(index, sizeof index, "%s%02d", i > 0 ? "/" : "",
                          d.service->loadIndices[i]);
            written += index;
        }
        if (d.service->speedSymbol)
            written += d.service->speedSymbol;
        if (d.service->inBrackets)
            written += ')';
    }
    for (const std::string& mark : d.marks)
        written += ' ' + mark;
    if (d.made) {
        using Form = ProductionDate::Form;
        const ProductionDate& made = *d.made;
        if (made.form == Form::BeforeYear2000)
            written += " DOT " + made.code;
        else if (made.form == Form::YearOnly)
            written += " rok produkcji " + std::to_string(made.year);
        else if (made.year >= 2000 && made.year <= 2099)
            written += " DOT " + made.code;
        else
            written += " data produkcji " + TwoDigits(made.week) + "/" + std::to_string(made.year);
    }
    return written;
}

bool HasMark(const Designation& d, std::string_view mark)
{
    return std::find(d.marks.cbegin(), d.marks.cend(), mark) != d.marks.cend();
}

} // namespace rolvant
