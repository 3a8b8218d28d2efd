// The program's number rules: its flooring, rounding and parsing, kept in one place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorv {

// Int: the largest whole number not above x.
int64_t Int(double x);
// Half-to-even rounding (never std::round where the program rounds).
int64_t RoundHalfEven(double x);
// Integer division truncating toward zero; a zero divisor gives 0.
int64_t DivTrunc(int64_t a, int64_t b);
// Val: the number at the start of a text (leading blanks skipped, an optional
// sign, digits and one decimal point); 0 when there is none. Never overflows.
double Val(std::string_view text);
// Whole-number parse of a complete text (blanks around allowed); false when it
// is not a whole number or does not fit in 32 bits.
bool ParseInt32(std::string_view text, int32_t& out);
// 1-based substring that tolerates any start and length.
std::string Mid(std::string_view text, int64_t start, int64_t length = -1);
std::string Left(std::string_view text, int64_t length);
std::string Right(std::string_view text, int64_t length);
// A whole number with a leading blank when not negative (the print form of numbers).
std::string PrintNumber(int64_t n);
// PrintNumber(n) appended to `out`.
void AppendPrintNumber(std::string& out, int64_t n);
// The text of a number as the program shows it: no trailing zeros, "." separator.
std::string NumberText(double x);
// Format a number with a picture such as "#####", "#0.0", "00%", "0.00".
std::string FormatNumber(double x, std::string_view picture);

// n! for whole n from 0 to 34, -1 outside; n is replaced by its integer part.
float Factorial(double& n);

}  // namespace quorv
