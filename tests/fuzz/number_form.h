// What the fuzz targets hold the core to, written apart from the core so that
// a fault in one is not repeated in the other.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The separators the targets choose from: one-, two- and three-byte ones.
inline constexpr std::string_view kFuzzSeparators[] = {",", ".", "\u066B", "\u2396"};

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// Unicode's White_Space characters, as UTF-8.
inline constexpr std::string_view kFuzzWhiteSpace[] = {
    "\x09",         "\x0A",         "\x0B",         "\x0C",         "\x0D",
    "\x20",         "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80",
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// The length of the white space character `text` starts (or, with atEnd, ends) with; 0 if none.
inline std::size_t WhiteSpaceAt(std::string_view text, bool atEnd)
{
    for (std::string_view space : kFuzzWhiteSpace)
        if (text.size() >= space.size()
            && text.substr(atEnd ? text.size() - space.size() : 0, space.size()) == space)
            return space.size();
    return 0;
}

// The accepted reading form: white space, an optional sign, digits with at most
// one separator and at least one digit, white space. On a match, `ascii` receives the
// figure as "[-]digits[.digits]" and `intDigits` the digits before the separator.
inline bool MatchesReadingForm(std::string_view text, std::string_view sep, std::string& ascii,
                               std::size_t& intDigits)
{
    std::size_t i = 0, end = text.size();
    while (std::size_t n = WhiteSpaceAt(text.substr(i, end - i), false))
        i += n;
    while (std::size_t n = WhiteSpaceAt(text.substr(i, end - i), true))
        end -= n;
    ascii.clear();
    intDigits = 0;
    if (i < end && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            ascii += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool sepSeen = false;
    while (i < end) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ascii += c;
            ++digits;
            if (!sepSeen)
                ++intDigits;
            ++i;
        } else if (!sepSeen && text.compare(i, sep.size(), sep) == 0) {
            sepSeen = true;
            ascii += '.';
            i += sep.size();
        } else {
            return false;
        }
    }
    return digits > 0;
}

// The written form: an optional minus, digits, at most one separator followed
// by digits that do not end in zero, and no zero before other integer digits.
inline bool MatchesWrittenForm(std::string_view text, std::string_view sep)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t intLen = i - intStart;
    if (intLen == 0 || (intLen > 1 && text[intStart] == '0'))
        return false;
    if (i == text.size())
        return !(text[0] == '-' && text == "-0");
    if (text.compare(i, sep.size(), sep) != 0)
        return false;
    i += sep.size();
    const std::size_t fracStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i == text.size() && i > fracStart && text.back() != '0';
}

// Significant digits in a written number.
inline std::size_t SignificantDigits(std::string_view text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const std::size_t last = digits.find_last_not_of('0');
    return last - first + 1;
}
