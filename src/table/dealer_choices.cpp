/*
 * Supplies the constrained-deal dialog's captions and list entries for each language, and turns
 * the words the dialog returns into DealConstraints. The word readers accept all three languages,
 * so a choice keeps its meaning whatever language listed it. Entries that match nothing are
 * skipped rather than rejected. noConstraints stays true unless some entry set a target, and the
 * only random step is the "3-" losers draw.
 */
#include "table/dealer_choices.h"

#include <algorithm>
#include <cmath>

#include "model/numbers.h"
#include "model/words.h"

namespace quorv {

namespace {

// Splits on every dash and keeps empty pieces: "" gives one empty piece, "4-4-3-2" gives four, and
// "x--1" gives three with an empty middle one.
std::vector<std::string> SplitDashes(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '-')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// "4-4-3-2", "8-x-x-x", "10-x-x-x": a number sets its place, "x" leaves it free.
bool ReadLengths(const std::string& text, std::array<int, 4>& targets) {
    const auto parts = SplitDashes(text);
    // Anything but exactly four pieces is refused before targets is touched, so a failed read
    // leaves the caller's targets unchanged.
    if (parts.size() != 4) return false;
    std::array<int, 4> t{kFree, kFree, kFree, kFree};
    for (int i = 0; i < 4; ++i) {
        if (parts[i] == "x") continue;
        // A piece must be one or two digits, so "10" and "13" pass while "", "100" and "4a" fail.
        // This check also keeps std::stoi from throwing.
        if (parts[i].empty() || parts[i].size() > 2 ||
            !std::all_of(parts[i].begin(), parts[i].end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        t[i] = std::stoi(parts[i]);
    }
    // Written only after all four pieces pass: "10-x-x-x" gives {10, kFree, kFree, kFree}.
    targets = t;
    return true;
}

ShapeClassTarget ClassWord(const std::string& w) {
    // The class words of every language are accepted, and "bicolore" and "tricolore" serve both
    // Italian and French. Any other word returns Free, and the caller then tries that word as
    // lengths.
    if (w == "balanced" || w == "bilanciata" || w == "r\u00e9guliere")
        return ShapeClassTarget::Balanced;
    if (w == "1-suited" || w == "monocol." || w == "unicolore") return ShapeClassTarget::OneSuited;
    if (w == "2-suited" || w == "bicolore") return ShapeClassTarget::TwoSuited;
    if (w == "3-suited" || w == "tricolore") return ShapeClassTarget::ThreeSuited;
    return ShapeClassTarget::Free;
}

FitTarget FitWord(const std::string& w) {
    // The fit words exist only in English, as in LineEntries, and must match exactly. "random" or
    // a pattern such as "8-7-6-5" returns Free.
    static const std::pair<const char*, FitTarget> kWords[] = {
        {"misfit", FitTarget::Misfit},        {"fit", FitTarget::Fit},
        {"major fit", FitTarget::MajorFit},   {"minor fit", FitTarget::MinorFit},
        {"double fit", FitTarget::DoubleFit}, {"triple fit", FitTarget::TripleFit}};
    for (const auto& [word, target] : kWords)
        if (w == word) return target;
    return FitTarget::Free;
}

bool PointsRange(const std::string& w, int& min, int& max) {
    struct Range {
        std::array<const char*, 3> words;
        int min, max;
    };
    // Each row lists its word in English, Italian and French order, and all three are searched.
    // The plus rows raise the ceiling to 100: "game+" gives 25..100, against 25..30 for "game".
    static const Range kRanges[] = {
        {{"part score", "parziale", "part score"}, 21, 24},
        {{"game", "manche", "manche"}, 25, 30},
        {{"slam", "slam", "chelem"}, 31, 35},
        {{"grand slam", "grande slam", "grand chelem"}, 36, 100},
        {{"part score+", "parziale+", "part score+"}, 21, 100},
        {{"game+", "manche+", "manche+"}, 25, 100},
        {{"slam+", "slam+", "chelem+"}, 31, 100},
    };
    for (const Range& r : kRanges)
        if (std::find(r.words.begin(), r.words.end(), w) != r.words.end()) {
            min = r.min;
            max = r.max;
            return true;
        }
    // When no word matches, min and max are left untouched.
    return false;
}

// "3-": 0, 1, 2 or 3 losers with odds 1, 2, 3 and 6 in 12.
float DrawThreeMinus(Rng& rng) {
    // n is read in bands: 0 gives 0, 1..2 give 1, 3..5 give 2, and anything from 6 up gives 3. For
    // example, a draw of 0.3 gives n = 3, so two losers.
    const int n = static_cast<int>(std::floor(12.0 * static_cast<double>(rng.next())));
    if (n == 0) return 0;
    if (n <= 2) return 1;
    if (n <= 5) return 2;
    return 3;
}

}  // namespace

// The three tables are built once, on the first call, and InLanguage picks one of them by lang.
// The returned reference stays valid for the life of the program.
const DealerDialogTexts& DealerDialogTextsFor(Language lang) {
    static const DealerDialogTexts en{"Dealer",
                                      "Max loops (1-1000)",
                                      "Moves (1-99)",
                                      "Shapes",
                                      "Line distributions",
                                      "Strength",
                                      "Losers",
                                      {"North", "East", "South", "West"},
                                      {"N-S", "E-W"},
                                      "Best line",
                                      "Points",
                                      "Cancel",
                                      "Help",
                                      "OK"};
    static const DealerDialogTexts it{"Generatore di mani",
                                      "Num.Max loop(1-1000)",
                                      "Mosse (1-99)",
                                      "Distribuzioni",
                                      "Fit, misfit",
                                      "Forza",
                                      "Perdenti",
                                      {"Nord", "Est", "Sud", "Ovest"},
                                      {"N-S", "E-O"},
                                      "Linea migliore",
                                      "Punti",
                                      "Annulla",
                                      "Aiuto",
                                      "OK"};
    static const DealerDialogTexts fr{"G\u00e9n\u00e9rateur de donne",
                                      "Maximum des it\u00e9rations(1-1000)",
                                      "Mouvements (1-99)",
                                      "Distributions",
                                      "Fit, misfit",
                                      "Force",
                                      "Perdantes",
                                      {"Nord", "Est", "Sud", "Ouest"},
                                      {"N-S", "E-O"},
                                      "L. meilleure",
                                      "Points",
                                      "Annuler",
                                      "Aide",
                                      "OK"};
    return InLanguage(lang, it, fr, en);
}

std::vector<std::string> ShapeEntries(Language lang) {
    // The four class words come from lang and are exactly the ones ClassWord reads back. The 19
    // shared patterns after them go through ReadLengths, and with "random" the list has 24
    // entries.
    std::vector<std::string> out{"random"};
    switch (lang) {
        case Language::Italian:
            out.insert(out.end(), {"bilanciata", "monocol.", "bicolore", "tricolore"});
            break;
        case Language::French:
            out.insert(out.end(), {"r\u00e9guliere", "unicolore", "bicolore", "tricolore"});
            break;
        default:
            out.insert(out.end(), {"balanced", "1-suited", "2-suited", "3-suited"});
            break;
    }
    out.insert(out.end(),
               {"4-4-3-2", "5-3-3-2", "5-4-3-1", "5-4-2-2", "4-3-3-3", "6-3-2-2", "6-4-2-1",
                "6-3-3-1", "5-5-2-1", "4-4-4-1", "6-4-3-0", "5-4-4-0", "8-x-x-x", "7-x-x-x",
                "x-x-x-0", "x-x-0-0", "x-x-x-1", "x-x-1-1", "x-x-1-0"});
    return out;
}

std::vector<std::string> LineEntries() {
    return {"random",     "misfit",   "fit",      "major fit", "minor fit", "double fit",
            "triple fit", "7-7-6-6",  "7-7-7-5",  "8-6-6-6",   "8-7-6-5",   "9-7-6-4",
            "8-7-7-4",    "9-6-6-5",  "9-7-5-5",  "8-8-6-4",   "8-8-5-5",   "9-9-4-4",
            "9-8-5-4",    "10-x-x-x", "11-x-x-x", "12-x-x-x",  "13-x-x-x"};
}

std::vector<std::string> BestLineEntries() { return {"random", "alternate", "N-S", "E-W"}; }

// Each list's words appear in PointsRange's table for that language. French shares "part score"
// and "part score+" with English.
std::vector<std::string> PointsEntries(Language lang) {
    switch (lang) {
        case Language::Italian:
            return {"random",      "parziale",  "manche",  "slam",
                    "grande slam", "parziale+", "manche+", "slam+"};
        case Language::French:
            return {"random",       "part score",  "manche",  "chelem",
                    "grand chelem", "part score+", "manche+", "chelem+"};
        default:
            return {"random",     "part score",  "game",  "slam",
                    "grand slam", "part score+", "game+", "slam+"};
    }
}

std::vector<std::string> LosersEntries() {
    // ConvertDealerChoices handles "3-" on its own. The other entries are read as numbers with
    // Val, so "6.5" keeps its half.
    return {"random", "7", "6.5", "6", "5.5", "5", "4.5", "4", "3.5", "3-"};
}

int ReadMaxLoops(std::string_view text) {
    // Only the first four characters count: "12345" is read as 1234 and clamped to 1000, "0"
    // becomes 1, and "12.7" is floored to 12.
    const double v = std::clamp(Val(Left(text, 4)), 1.0, 1000.0);
    return static_cast<int>(Int(v));
}

int ReadMovesPerLoop(std::string_view text) {
    const double v = std::clamp(Val(Left(text, 4)), 1.0, 99.0);
    // Rounds half to even: "2.5" gives 2, "3.5" gives 4, and "150" is clamped to 99.
    return static_cast<int>(RoundHalfEven(v));
}

ConvertedChoices ConvertDealerChoices(const DealerChoices& c, Rng& rng) {
    ConvertedChoices out;
    DealConstraints& k = out.constraints;
    k.maxLoops = ReadMaxLoops(c.maxLoopsText);
    k.movesPerLoop = ReadMovesPerLoop(c.movesText);
    for (Seat seat = 0; seat < 4; ++seat) {
        const std::string& w = c.shapes[seat];
        if (w == "random") continue;
        // A class word wins. Otherwise the entry must read as four lengths, and an entry that is
        // neither is skipped without clearing noConstraints.
        const ShapeClassTarget cls = ClassWord(w);
        if (cls != ShapeClassTarget::Free)
            k.shapeClassTargets[seat] = cls;
        else if (!ReadLengths(w, k.shapeTargets[seat]))
            continue;
        out.noConstraints = false;
    }
    for (int side = 0; side < 2; ++side) {
        const std::string& w = c.lines[side];
        if (w == "random") continue;
        const FitTarget fit = FitWord(w);
        if (fit != FitTarget::Free)
            k.fitClassTargets[side] = fit;
        else if (!ReadLengths(w, k.lineTargets[side]))
            continue;
        out.noConstraints = false;
    }
    // The strong side alone constrains nothing.
    if (c.bestLine == "alternate")
        k.bestLineChoice = BestLine::Alternate;
    else if (c.bestLine == "N-S")
        k.bestLineChoice = BestLine::NorthSouth;
    else if (c.bestLine == "E-W")
        k.bestLineChoice = BestLine::EastWest;
    // noConstraints is cleared only when a word matched. An unknown word leaves both bounds as
    // they were.
    if (c.points != "random" && PointsRange(c.points, k.bestLinePointsMin, k.bestLinePointsMax))
        out.noConstraints = false;
    for (Seat seat = 0; seat < 4; ++seat) {
        const std::string& w = c.losers[seat];
        if (w == "random") continue;
        // Each seat that asks for "3-" draws separately, in seat order 0..3, so one rng state
        // always yields the same draws. A value that Val reads as zero or less is skipped.
        if (w == "3-")
            k.losersTargets[seat] = DrawThreeMinus(rng);
        else if (Val(w) > 0)
            k.losersTargets[seat] = static_cast<float>(Val(w));
        else
            continue;
        out.noConstraints = false;
    }
    return out;
}

std::string DealerHelpKey(Language lang) {
    // French gets the English topic; only Italian has its own.
    return lang == Language::Italian ? "MANO CONDIZIONATA" : "CONDITIONED HAND";
}

}  // namespace quorv
