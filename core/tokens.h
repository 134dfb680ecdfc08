// The one reader of a pasted text's tokens, which the designation's reader
// and the wheel's share: the text made plain, then cut into runs of digits,
// runs of letters and single signs, each knowing where it stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rolvant {

// The text in lower case (ASCII, and the Polish letters), with the look-alikes people paste made
// plain: no-break, thin and narrow spaces, tabs and line ends as spaces; slashes and dashes of
// other kinds, and the real minus sign (U+2212), as '/' and '-'; the multiplication sign, as in
// "5×112", as 'x'; the inch mark (″) as '"'; and a half (½, as in "6½J") as " 1/2".
std::string PlainText(std::string_view text);

// One token of a plain text: a run of digits, a run of letters (every byte of a character beyond
// ASCII a letter, so that a Polish word stays one word), or one other character; whether white
// space stood before it; and where it stands in the text, in bytes.
struct TextToken
{
    enum Kind { Digits, Word, Sign } kind;
    std::string_view text;
    bool spaced;
    std::size_t begin, end;

    bool Is(Kind k, std::string_view t) const { return kind == k && text == t; }
    bool IsSign(char c) const { return kind == Sign && text.size() == 1 && text[0] == c; }
    // A figure of exactly n digits.
    bool IsFigure(std::size_t n) const { return kind == Digits && text.size() == n; }
    // The digits' value; for runs of up to nine digits.
    int Value() const;
};

// The tokens of a plain text, which they point into; white space stands between them.
std::vector<TextToken> TextTokens(std::string_view plain);

} // namespace rolvant
