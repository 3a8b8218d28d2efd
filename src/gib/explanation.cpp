/*
 * Reads GIB's explanation of a call into a SeatInference and a status line. ReadGibBidExplanation
 * cuts out the text after "That bid shows:" up to and including the first "points", else "HCP",
 * else "--". It then peels clauses off the front of that text at "--", at "HCP" before CR or ";",
 * at ";" or at "points", and hands each one to ReadClause. ReadClause sets a suit's length limits
 * when the clause ends in a suit marker or names a biddable suit, and sets the point limits when
 * it ends in "points" or "HCP".
 */
#include "gib/explanation.h"

#include <algorithm>
#include <cctype>

#include "model/numbers.h"

namespace quorv {

namespace {

using std::string;
constexpr auto npos = string::npos;

// Bounded substring: never past either end.
string Sub(const string& s, size_t from, size_t count = npos) {
    // substr throws when the start lies past the end; this returns an empty string there instead.
    if (from >= s.size()) return {};
    return s.substr(from, count);
}

string Left(const string& s, size_t count) { return s.substr(0, std::min(count, s.size())); }

string Right(const string& s, size_t count) {
    return count >= s.size() ? s : s.substr(s.size() - count);
}

string TrimBlanks(const string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

bool EndsWith(const string& s, const string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The decimal number at the start of the text, blanks ignored wherever they
// stand, 0 when there is none; rounded to a whole number.
int Number(const string& text) {
    // Blanks are dropped everywhere first, so "1 2" reads as 12 and "- 3" as -3.
    string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    double v = 0;
    int digits = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
        if (++digits <= 6) v = v * 10 + (t[i] - '0');
    if (i < t.size() && t[i] == '.') {
        double scale = 0.1;
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
            v += (t[i] - '0') * scale;
            scale /= 10;
        }
    }
    if (negative) v = -v;
    return static_cast<int>(RoundHalfEven(v));
}

int Points(int v) { return std::clamp(v, 0, 40); }
int Length(int v) { return std::clamp(v, 0, 13); }

void ReadClause(const string& clause, SeatInference& shown) {
    const string m = Right(clause, 2);
    const SuitIndex suit = SuitIndexFromLetter(m);
    // "rebiddable" is tested first because it contains "biddable"; the other order would record a
    // six-card suit as five.
    if (clause.find("rebiddable") != npos) {
        shown.shownMinLength[suit] = 6;
    } else if (clause.find("biddable") != npos) {
        shown.shownMinLength[suit] = 5;
    } else if (m == " C" || m == " D" || m == " H" || m == " S") {
        // "5+ S" sets the minimum to 5 and "4- H", with a blank after the minus, sets the maximum
        // to 4. "2-4 D" sets the minimum to 2 and the maximum from the two characters after the
        // minus. "3 C" sets both to 3. A plus is tested before a minus.
        const size_t plus = clause.find('+');
        const size_t minus = clause.find('-');
        if (plus != npos) {
            shown.shownMinLength[suit] = Length(Number(Left(clause, plus)));
        } else if (minus != npos && Sub(clause, minus + 1, 1) == " ") {
            shown.shownMaxLength[suit] = Length(Number(Left(clause, minus)));
        } else if (minus != npos) {
            shown.shownMinLength[suit] = Length(Number(Left(clause, minus)));
            shown.shownMaxLength[suit] = Length(Number(Sub(clause, minus + 1, 2)));
        } else {
            shown.shownMinLength[suit] = shown.shownMaxLength[suit] =
                Length(Number(Left(clause, 3)));
        }
    } else if (EndsWith(clause, "points") || EndsWith(clause, "HCP")) {
        string h = clause;
        // Up to two leading parts ending in ";" are dropped, so "a; b; 11-15 points" leaves "
        // 11-15 points" for the range.
        for (int i = 0; i < 2; ++i) {
            const size_t semi = h.find(';');
            if (semi != npos) h = Sub(h, semi + 1);
        }
        const size_t plus = h.find('+');
        const size_t minus = h.find('-');
        if (plus != npos) {
            shown.shownMinPoints = Points(Number(Left(h, plus)));
        } else if (minus != npos && Sub(h, minus + 1, 1) == " ") {
            shown.shownMaxPoints = Points(Number(Left(h, minus)));
        } else if (minus != npos) {
            shown.shownMinPoints = Points(Number(Left(h, minus)));
            shown.shownMaxPoints = Points(Number(Sub(h, minus + 1, 2)));
        } else {
            shown.shownMinPoints = shown.shownMaxPoints = Points(Number(Left(h, 3)));
        }
    }
}

}  // namespace

SuitIndex SuitIndexFromLetter(const std::string& marker) {
    if (marker == " C") return Clubs;
    if (marker == " D") return Diamonds;
    if (marker == " H") return Hearts;
    return Spades;
}

// For "That bid shows: 5+ S; 11-15 points" the slice is "5+ S; 11-15 points". The ";" peels off
// "5+ S", giving a minimum of five spades. Then "points" takes "11-15 points", giving 11 to 15
// points.
GibExplanationReading ReadGibBidExplanation(const std::string& e, SeatInference& shown) {
    static const string kShows = "That bid shows:";
    const size_t s = e.find(kShows);
    size_t end = e.find("points");
    size_t k = 6;
    if (end == npos) {
        end = e.find("HCP");
        k = 4;
    }
    if (end == npos) {
        end = e.find("--");
        k = 2;
    }
    string t;
    const size_t from = s == npos ? npos : s + kShows.size() + 1;
    if (s != npos && end != npos && end + k > from) t = TrimBlanks(Sub(e, from, end + k - from));

    GibExplanationReading r;
    r.status = "GIB bid   " + t;
    for (;;) {
        string h;
        size_t at;
        if ((at = t.find("--")) != npos) {
            // The character before "--" is dropped too. The at == 0 test keeps at - 1 from
            // wrapping to npos, which would take the whole text.
            h = at == 0 ? string() : Left(t, at - 1);
            t = Sub(t, at + 2);
            if (h != "No suitable call") r.comment = h;
        } else if ((at = t.find("HCP\r")) != npos || (at = t.find("HCP;")) != npos) {
            h = Left(t, at + 3);
            t.clear();
        } else if ((at = t.find(';')) != npos) {
            h = Left(t, at);
            t = Sub(t, at + 2);
        } else if ((at = t.find("points")) != npos) {
            h = Left(t, at + 7);
            t.clear();
        } else {
            break;
        }
        ReadClause(h, shown);
    }
    return r;
}

}  // namespace quorv
