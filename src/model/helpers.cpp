/*
 * Writes engine explanations into the game's commentText, filling empty translations first, and
 * records the bidding phase.
 */
#include "model/helpers.h"

#include "model/game.h"

namespace quorv {

void SetComment(Game& g, Language lang, std::string& it, std::string& fr, std::string& en) {
    if (en.empty()) en = it;
    // English was already filled from Italian above, so en is empty here only when it is empty
    // too, and then fr stays empty as well.
    if (fr.empty()) fr = en.empty() ? it : en;
    switch (lang) {
        case Language::Italian:
            g.commentText = it;
            break;
        case Language::French:
            g.commentText = fr;
            break;
        case Language::English:
            g.commentText = en;
            break;
    }
}

void SetCommentItEn(Game& g, Language lang, std::string& it, std::string& en) {
    if (en.empty()) en = it;
    g.commentText = lang == Language::Italian ? it : en;
}

void SetCommentTrace(Game& g, std::string_view a, std::string_view b, std::string_view c) {
    std::string& text = g.commentText;
    text.assign(a);
    text += b;
    text += c;
}

BiddingPhase SetBiddingPhase(Game& g, BiddingPhase phase) {
    g.bid.phase = phase;
    return phase;
}

}  // namespace quorv
