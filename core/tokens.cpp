#include "tokens.h"

#include <utility>

namespace rolvant {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, and every byte of a character beyond ASCII, so that a Polish word stays one word.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::string PlainText(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kLookAlikes[] = {
        {"\u00A0", " "},  {"\u2009", " "},    {"\u202F", " "}, {"\u2044", "/"}, {"\u2215", "/"},
        {"\uFF0F", "/"},  {"\u2013", "-"},    {"\u2014", "-"}, {"\u2212", "-"}, {"\u00D7", "x"},
        {"\u2033", "\""}, {"\u00BD", " 1/2"}, {"Ą", "ą"},      {"Ć", "ć"},      {"Ę", "ę"},
        {"Ł", "ł"},       {"Ń", "ń"},         {"Ó", "ó"},      {"Ś", "ś"},      {"Ź", "ź"},
        {"Ż", "ż"},
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kLookAlikes)
            if (text.substr(i).starts_with(from)) {
                out += to;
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
    return out;
}

int TextToken::Value() const
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::vector<TextToken> TextTokens(std::string_view s)
{
    std::vector<TextToken> tokens;
    bool spaced = false;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            spaced = true;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        TextToken::Kind kind = TextToken::Sign;
        if (IsDigit(s[i])) {
            kind = TextToken::Digits;
            while (end < s.size() && IsDigit(s[end]))
                ++end;
        } else if (IsLetter(s[i])) {
            kind = TextToken::Word;
            while (end < s.size() && IsLetter(s[end]))
                ++end;
        }
        tokens.push_back({kind, s.substr(i, end - i), spaced, i, end});
        spaced = false;
        i = end;
    }
    return tokens;
}

} // namespace rolvant
