/*
 * Gathers the program's numeric conversions: flooring and rounding to int64, a lenient
 * leading-number scan, a strict 32-bit parse, clamping 1-based substrings, and the text forms of
 * numbers. FormatNumber builds on RoundHalfEven, PrintNumber on AppendPrintNumber, and Factorial
 * on Int. The functions hold no shared state, so they can be called in any order.
 */
#include "model/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quorv {

// Floors rather than truncates, so negative values move down: Int(-2.5) is -3 and Int(2.9) is 2.
int64_t Int(double x) { return static_cast<int64_t>(std::floor(x)); }

int64_t RoundHalfEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

int64_t DivTrunc(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

double Val(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool neg = false;
    // Only the first sign is taken; a second sign fails the loop's first character test, so "--5"
    // reads as zero.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
    double v = 0, scale = 0.1;
    bool frac = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            if (frac) {
                v += (c - '0') * scale;
                // Each later fractional digit weighs a tenth of the one before: in "1.25" the 2
                // adds 0.2 and the 5 adds 0.05.
                scale /= 10;
            } else if (v < 1e300) {
                // Integer digits past 1e300 are dropped, so a very long run of digits cannot grow
                // v to infinity.
                v = v * 10 + (c - '0');
            }
        } else if (c == '.' && !frac) {
            frac = true;
        } else {
            break;
        }
    }
    return neg ? -v : v;
}

bool ParseInt32(std::string_view t, int32_t& out) {
    size_t b = 0, e = t.size();
    while (b < e && (t[b] == ' ' || t[b] == '\t' || t[b] == '\r')) ++b;
    while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t' || t[e - 1] == '\r')) --e;
    if (b == e) return false;
    bool neg = false;
    if (t[b] == '-' || t[b] == '+') neg = t[b++] == '-';
    if (b == e) return false;
    int64_t v = 0;
    for (size_t i = b; i < e; ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        // The bound is one past INT32_MAX so that "-2147483648" survives the loop; the positive
        // case of that value is refused once the sign is applied.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (neg) v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

std::string Mid(std::string_view text, int64_t start, int64_t length) {
    if (start < 1) start = 1;
    // A start below 1 is read as 1, and a start past the end yields an empty string.
    if (start > static_cast<int64_t>(text.size())) return {};
    auto from = static_cast<size_t>(start - 1);
    // A negative length means "to the end"; a length running past the end is clamped by substr.
    if (length < 0) return std::string(text.substr(from));
    return std::string(text.substr(from, static_cast<size_t>(length)));
}

std::string Left(std::string_view text, int64_t length) {
    if (length <= 0) return {};
    return std::string(text.substr(0, static_cast<size_t>(length)));
}

std::string Right(std::string_view text, int64_t length) {
    if (length <= 0) return {};
    if (length >= static_cast<int64_t>(text.size())) return std::string(text);
    return std::string(text.substr(text.size() - static_cast<size_t>(length)));
}

std::string PrintNumber(int64_t n) {
    std::string out;
    AppendPrintNumber(out, n);
    return out;
}

void AppendPrintNumber(std::string& out, int64_t n) {
    char digits[24];
    // The first byte is the blank of a non-negative number; for a negative one to_chars writes the
    // minus at digits + 1 and the blank is skipped, so 5 gives " 5" and -5 gives "-5".
    digits[0] = ' ';
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, n).ptr;
    const char* start = n < 0 ? digits + 1 : digits;
    out.append(start, static_cast<size_t>(end - start));
}

std::string NumberText(double x) {
    // Whole values below 1e15 in magnitude print without a decimal point, 3.0 as "3"; others use
    // seven significant digits, 2.5 as "2.5" and 1e15 as "1e+15".
    if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<int64_t>(x));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", x);
    return buf;
}

std::string FormatNumber(double x, std::string_view picture) {
    // A percent picture scales x by 100 first: 0.05 with "00%" becomes 5, is padded to "05", and
    // ends as "05%".
    bool percent = !picture.empty() && picture.back() == '%';
    if (percent) {
        picture.remove_suffix(1);
        x *= 100;
    }
    auto dot = picture.find('.');
    std::string_view intPart = picture.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? "" : picture.substr(dot + 1);
    int decimals = static_cast<int>(fracPart.size());
    int minInt = 0;
    for (char c : intPart)
        if (c == '0') ++minInt;
    // Rounding the scaled value fixes the decimals: 3.14159 with "#0.0" scales to 31.4159, rounds
    // to 31, and splits into "3" and "1", giving "3.1".
    double scaled = x * std::pow(10.0, decimals);
    int64_t r = RoundHalfEven(scaled);
    bool neg = r < 0;
    if (neg) r = -r;
    std::string digits = std::to_string(r);
    // Too few digits are left-padded so that one integer digit remains: 0.4 with "#.0" gives "4",
    // padded to "04"; that "0" is then dropped because the picture has no '0' before the point,
    // giving ".4".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    std::string ip = digits.substr(0, digits.size() - decimals);
    std::string fp = digits.substr(digits.size() - decimals);
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(0, 1, '0');
    std::string out = ip;
    if (decimals > 0) out += "." + fp;
    // No minus sign appears when the value rounds to zero, so -0.01 with "0.0" prints "0.0".
    if (neg && r != 0) out.insert(0, 1, '-');
    if (percent) out += '%';
    return out;
}

float Factorial(double& n) {
    // The argument is floored in place, so the caller sees 4.7 become 4 even when the result is
    // -1.
    n = static_cast<double>(Int(n));
    if (n < 0 || n > 34) return -1;
    int k = static_cast<int>(n);
    if (k == 0) return 1;
    float result = static_cast<float>(k);
    // Multiplies k by each smaller factor in float: for 4 the result runs 4, 12, 24.
    for (int i = 1; i <= k - 1; ++i) result = static_cast<float>(k - i) * result;
    return result;
}

}  // namespace quorv
