#include "designation.h"

#include <string>
#include <utility>

namespace rolvant {

namespace {

// The text in plain ASCII lower case, with the look-alikes people paste
// (no-break and thin spaces, slashes and dashes of other kinds) made plain.
std::string Plain(std::string_view text)
{
    static constexpr std::pair<std::string_view, char> kLookAlikes[] = {
        {"\u00A0", ' '}, {"\u2009", ' '}, {"\u202F", ' '}, {"\u2044", '/'},
        {"\u2215", '/'}, {"\uFF0F", '/'}, {"\u2013", '-'}, {"\u2014", '-'},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kLookAlikes)
            if (text.substr(i).starts_with(from)) {
                out.push_back(to);
                i += from.size();
                replaced = true;
                break;
            }
        if (replaced)
            continue;
        char c = text[i++];
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        out.push_back(c);
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A cursor over the plain text.
struct Scan
{
    std::string_view s;
    std::size_t i = 0;

    char Peek(std::size_t ahead = 0) const { return i + ahead < s.size() ? s[i + ahead] : '\0'; }
    bool AtEnd() const { return i >= s.size(); }
    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++i;
        return true;
    }
    bool Take(std::string_view word)
    {
        if (!s.substr(i).starts_with(word))
            return false;
        i += word.size();
        return true;
    }
    bool Spaces()
    {
        const std::size_t start = i;
        while (Peek() == ' ')
            ++i;
        return i > start;
    }
    // Exactly n digits, not followed by another.
    std::optional<int> Digits(int n)
    {
        int value = 0;
        for (int k = 0; k < n; ++k) {
            if (!IsDigit(Peek(std::size_t(k))))
                return std::nullopt;
            value = value * 10 + (Peek(std::size_t(k)) - '0');
        }
        if (IsDigit(Peek(std::size_t(n))))
            return std::nullopt;
        i += std::size_t(n);
        return value;
    }
};

// The rim: two digits, or two digits and a half (".5" or ",5").
std::optional<double> Rim(Scan& scan)
{
    const std::size_t start = scan.i;
    const auto whole = scan.Digits(2);
    if (!whole)
        return std::nullopt;
    if ((scan.Peek() == '.' || scan.Peek() == ',') && scan.Peek(1) == '5'
        && !IsDigit(scan.Peek(2))) {
        scan.i += 2;
        return *whole + 0.5;
    }
    if (IsDigit(scan.Peek()) || scan.Peek() == '.' || scan.Peek() == ',') {
        scan.i = start;
        return std::nullopt;
    }
    return double(*whole);
}

// The service description: a load index of two or three digits, optionally a
// second after "/", and one speed symbol, optionally in parentheses.
std::optional<ServiceDescription> Service(Scan& scan)
{
    const std::size_t start = scan.i;
    ServiceDescription service{{}, 0, scan.Take('(')};
    const auto index = [&scan, &service] {
        auto figure = scan.Digits(3);
        if (!figure)
            figure = scan.Digits(2);
        if (figure)
            service.loadIndices.push_back(*figure);
        return figure.has_value();
    };
    if (index() && (!scan.Take('/') || index())) {
        const char symbol = scan.Peek();
        if (std::string_view("lmnpqrstuhvwy").find(symbol) != std::string_view::npos && symbol) {
            ++scan.i;
            service.speedSymbol = char(symbol - 'a' + 'A');
            if ((!service.inBrackets || scan.Take(')')) && (scan.AtEnd() || scan.Peek() == ' '))
                return service;
        }
    }
    scan.i = start;
    return std::nullopt;
}

// A word of the plain text as the tyre's sidewall writes it, in upper case.
std::string Upper(std::string_view word)
{
    std::string out(word);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// What a word after the size says against it: another size (a slash, or a
// rim after "r"), or a bare figure that is no part of one.
std::optional<DesignationProblem> AgainstTheSize(std::string_view word)
{
    if (word.find('/') != std::string_view::npos
        || (word.size() >= 3 && word[0] == 'r' && IsDigit(word[1])))
        return DesignationProblem::TwoSizes;
    if (word.find_first_not_of("0123456789.,") == std::string_view::npos)
        return DesignationProblem::Unreadable;
    return std::nullopt;
}

// Whether the plain text plainly tries to be a tyre size: a slash or a dash
// between figures, an "r" next to a figure, or an inch size's "x".
bool LooksLikeASize(std::string_view s)
{
    for (std::size_t i = 0; i + 2 < s.size() + 1; ++i) {
        const char a = s[i];
        const char b = i + 1 < s.size() ? s[i + 1] : '\0';
        const char c = i + 2 < s.size() ? s[i + 2] : '\0';
        if (IsDigit(a) && (b == '/' || b == 'x' || b == 'r') && (IsDigit(c) || c == ' '))
            return true;
        if (a == 'r' && IsDigit(b) && IsDigit(c))
            return true;
    }
    return false;
}

// Why the plain text, which looks like a size, is not one.
DesignationProblem Problem(std::string_view s)
{
    Scan scan{s};
    scan.Take("lt") || scan.Take("st") || scan.Take('p') || scan.Take('t');
    if (!scan.Digits(3))
        return s.find('x') != std::string_view::npos ? DesignationProblem::InchSize
                                                     : DesignationProblem::Unreadable;
    scan.Spaces();
    if (scan.Take('r') || scan.Take("zr"))
        return DesignationProblem::NoProfile;
    if (!scan.Take('/'))
        return DesignationProblem::Unreadable;
    scan.Spaces();
    if (scan.Take('r') || scan.Take("zr"))
        return DesignationProblem::NoProfile;
    if (!scan.Digits(2))
        return DesignationProblem::Unreadable;
    scan.Spaces();
    return scan.AtEnd() ? DesignationProblem::NoRim : DesignationProblem::Unreadable;
}

} // namespace

DesignationReading ReadDesignation(std::string_view text)
{
    const std::string plain = Plain(text);
    Scan scan{plain};
    const auto refused = [&plain]() -> DesignationReading {
        if (!LooksLikeASize(plain))
            return {};
        return {std::nullopt, Problem(plain)};
    };

    bool commercial = scan.Take("lt");
    commercial || scan.Take("st") || scan.Take('p') || scan.Take('t');
    const auto width = scan.Digits(3);
    if (!width)
        return refused();
    bool zr = false;
    std::optional<int> profile;
    std::optional<double> rim;
    scan.Spaces();
    if (scan.Take('-')) {
        // "205-55-16": dashes only.
        profile = scan.Digits(2);
        if (!profile || !scan.Take('-'))
            return refused();
        rim = Rim(scan);
    } else {
        if (!scan.Take('/'))
            return refused();
        scan.Spaces();
        profile = scan.Digits(2);
        if (!profile)
            return refused();
        // The construction: R (ZR, RF, ZRF), or a dash or a space in its place.
        const bool spaced = scan.Spaces();
        zr = scan.Take('z');
        if (scan.Take('r')) {
            scan.Take('f');
            scan.Spaces();
        } else if (zr || !(scan.Take('-') || spaced)) {
            return refused();
        }
        rim = Rim(scan);
    }
    if (!rim)
        return refused();
    // Commercial and light-truck tyres say so after the rim.
    if (scan.Take("lt") || scan.Take('c'))
        commercial = true;
    if (!scan.AtEnd() && !scan.Spaces())
        return refused();
    Designation size{*rim, *width, *profile, Service(scan), zr, commercial, {}};
    // Whatever follows (XL, REINF, M+S, 3PMSF and the like) is kept as marks,
    // unless it is another size.
    while (!scan.AtEnd()) {
        scan.Spaces();
        const std::size_t start = scan.i;
        while (!scan.AtEnd() && scan.Peek() != ' ')
            ++scan.i;
        const std::string_view word = std::string_view(plain).substr(start, scan.i - start);
        if (const auto problem = AgainstTheSize(word))
            return {std::nullopt, problem};
        if (!word.empty())
            size.marks.push_back(Upper(word));
    }
    return {std::move(size), std::nullopt};
}

} // namespace rolvant
