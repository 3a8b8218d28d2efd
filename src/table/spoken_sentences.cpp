/*
 * Turns calls, the dealer, the dummy, the contract and the result into lists of recorded word
 * names, with word order and singular strain words chosen by language, and lists every word a
 * language can speak. Seat names come from the language's Words table.
 */
#include "table/spoken_sentences.h"

#include "model/helpers.h"
#include "model/words.h"

namespace quorv {

namespace {

// Wraps any seat into 0..3 first, so -1 gives seat 3 rather than an index out of range.
const std::string& SeatName(Seat s, Language lang) {
    return WordsFor(lang).seatNames[(s % 4 + 4) % 4];
}

}  // namespace

std::string StrainWord(Call bid, Language lang) {
    // The level is compared as a code through LevelCodeOf, so a one-level suit bid in English
    // gives, for example, "SS2", and anything else "S2".
    const bool singular =
        lang == Language::English && bid.level == LevelCodeOf(1) && bid.strain > 0;
    return (singular ? "SS" : "S") + std::to_string(bid.strain);
}

Sentence CallSentence(Call c, Language lang) {
    // Checked in this order; an absent call, or any non-bid call other than pass, double and
    // redouble, gives an empty sentence, and a bid gives its level digit and strain word.
    if (c.isNone()) return {};
    if (c.isPass()) return {"passo"};
    if (c.isDouble()) return {"double"};
    if (c.isRedouble()) return {"redouble"};
    if (!c.isBid()) return {};
    return {std::to_string(c.bidLevel()), StrainWord(c, lang)};
}

Sentence DealerSentence(Seat dealer, Language lang) {
    if (lang == Language::French) return {SeatName(dealer, lang), "dealer"};
    return {"dealer", SeatName(dealer, lang)};
}

Sentence DummySentence(Seat dummy, Language lang) { return {"morto", SeatName(dummy, lang)}; }

Sentence ContractSentence(Call contract, bool doubled, bool redoubled, Seat declarer,
                          Language lang) {
    // A strain outside 0..4 is spoken as "S0".
    const int strain = contract.strain >= 0 && contract.strain <= 4 ? contract.strain : 0;
    const bool oneLevelSuit = contract.level == LevelCodeOf(1) && strain >= 1;
    const char* strainPrefix = lang == Language::English && oneLevelSuit ? "SS" : "S";
    Sentence w = {"sigioca", "ilcontr", std::to_string(LevelOfCode(contract.level)),
                  strainPrefix + std::to_string(strain)};
    if (doubled) w.push_back("doubled");
    if (redoubled) w.push_back("redoubld");
    // The opening leader is the seat after the declarer.
    const std::string& leader = SeatName(NextSeat(declarer), lang);
    if (lang == Language::French)
        w.insert(w.end(), {"declared", SeatName(declarer, lang), "", leader, "leader"});
    else
        w.insert(w.end(), {"declarer", SeatName(declarer, lang), "leader", leader});
    return w;
}

Sentence ResultSentence(Call contract, bool doubled, bool redoubled, Seat declarer, int overUnder,
                        Language lang) {
    Sentence w = {"giocava", std::to_string(contract.bidLevel()), StrainWord(contract, lang)};
    if (doubled) w.push_back("doubled");
    if (redoubled) w.push_back("redoubld");
    const int n = overUnder;
    const std::string name = SeatName(declarer, lang);
    // Italian says only "reached" or "sotto", with no trick count; French and English give the
    // count, and a result below -7 adds nothing after the contract.
    switch (lang) {
        case Language::Italian:
            w.push_back(n >= 0 ? "reached" : "sotto");
            break;
        case Language::French:
            if (n == 0) {
                w.push_back("reached");
            } else if (n > 0) {
                w.insert(w.end(), {std::to_string(n), "otricks"});
            } else if (n >= -7) {
                w.insert(w.end(), {std::to_string(-n), "down"});
            }
            break;
        case Language::English:
            if (n == 0) {
                w.insert(w.end(), {name, "made"});
            } else if (n > 0) {
                w.insert(w.end(),
                         {name, "made", "with", std::to_string(n), n == 1 ? "otrick" : "otricks"});
            } else if (n >= -7) {
                // The leading empty word puts a pause before the declarer's name when the contract
                // goes down.
                w.insert(w.end(), {"", name, "down", std::to_string(-n)});
            }
            break;
    }
    return w;
}

std::vector<std::string> SpokenWords(Language lang) {
    std::vector<std::string> words = {
        "welcome", "dealer",   "passo",    "double", "redouble", "passed", "sigioca",  "ilcontr",
        "doubled", "redoubld", "declarer", "leader", "declared", "morto",  "devirisp", "giocava",
        "reached", "made",     "with",     "otrick", "otricks",  "down",   "sotto",    "topscore",
        "grazie",  "1",        "2",        "3",      "4",        "5",      "6",        "7",
        "S0",      "S1",       "S2",       "S3",     "S4"};
    if (lang == Language::English) {
        // The singular strain words are added only for English, matching StrainWord.
        for (const char* w : {"SS1", "SS2", "SS3", "SS4"}) words.push_back(w);
    }
    // Seat names come last, in the Words table's order.
    for (const auto& name : WordsFor(lang).seatNames) words.push_back(name);
    return words;
}

std::vector<std::string> EffectNames() { return {"suono1", "suono2", "suono3", "suono4"}; }

}  // namespace quorv
