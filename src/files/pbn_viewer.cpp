/*
 * Gives the viewer's texts in Italian, French or English, and the caption of a loaded game's
 * stored result. StoredResultOf copies the contract, result tags, declarer and side vulnerability
 * into a StoredResult. StoredOver turns the Result tag, or failing it the Score tag, into over- or
 * undertricks, and ResultCaption joins that with the score tags.
 */
#include "files/pbn_viewer.h"

#include <algorithm>

#include "files/pbn_text.h"
#include "model/game.h"
#include "model/numbers.h"
#include "scoring/contract_score.h"

namespace quorv {

namespace {

// Any language other than Italian and French falls to English.
const char* Pick(Language lang, const char* it, const char* fr, const char* en) {
    return lang == Language::Italian ? it : lang == Language::French ? fr : en;
}

// "NS 620" counts for North-South: the points of the declaring side.
double DeclarerPoints(const std::string& score, Seat declarer) {
    // The sign flips once for an EW prefix and once more for an East-West declarer: "EW 620" gives
    // 620 with East declaring and -620 with South.
    const std::string side = score.substr(0, 2);
    if (side != "NS" && side != "EW") return Val(score);
    double v = Val(std::string_view(score).substr(2));
    if (side != "NS") v = -v;
    if (!IsNorthSouth(declarer)) v = -v;
    return v;
}

}  // namespace

std::string NoGameMessage(Language lang, bool play) {
    std::string lines[3];
    switch (lang) {
        case Language::Italian:
            lines[0] = "nessuna partita in memoria";
            lines[1] = "caricare una nuova partita da vedere";
            lines[2] = play ? "oppure porre Viewer Off e far giocare il computer"
                            : "oppure porre Viewer Off e far licitare il computer";
            break;
        case Language::French:
            lines[0] = "aucune partie dans la mémoire";
            lines[1] = "charger une nouvelle partie pour voir elle";
            lines[2] = play ? "ou bien imposer Viewer Off et commander Jeu"
                            : "ou bien imposer Viewer Off et commander Ench.";
            break;
        default:
            lines[0] = "no game in memory";
            lines[1] =
                play ? "load a new game to View the Play" : "load a new game to View the Bid";
            lines[2] = play ? "or Set Viewer Off to make the computer play"
                            : "or Set Viewer Off to make the computer bid";
            break;
    }
    return "\n\n" + lines[0] + "\n" + lines[1] + "\n" + lines[2];
}

double StoredOver(const StoredResult& r) {
    // Score is used only when there is no Result. Its points, turned to the declarer's side, go
    // through TricksFromScore with both sides' vulnerability.
    if (r.result.empty() && !r.score.empty()) {
        const double points = DeclarerPoints(r.score, r.declarer);
        return TricksFromScore(r.contractText, r.declarer, {r.nsVulnerable, r.ewVulnerable},
                               points);
    }
    if (!r.result.empty())
        return DeclarerTricks(r.result, r.declarer) - Val(r.contractText.substr(0, 1)) - 6;
    return 0;
}

std::string ResultCaption(const StoredResult& r, Language lang) {
    const double over = StoredOver(r);
    std::string made = r.contractText;
    // Zero leaves the bare contract, and a positive count gets an explicit "+".
    if (over != 0) made += (over > 0 ? "+" : "") + NumberText(over);
    // Only Italian has its own words here; French gets the English captions.
    const bool it = lang == Language::Italian;
    std::string caption = (it ? " risultato: " : " result: ") + made + " ";
    if (!r.score.empty()) caption += (it ? " punti: " : " score: ") + r.score + " ";
    if (!r.scoreImp.empty()) caption += (it ? " puntiIMP: " : " scoreIMP: ") + r.scoreImp + " ";
    if (!r.scoreRubber.empty()) caption += " rubber: " + r.scoreRubber;
    if (!r.scorePercentage.empty()) caption += (it ? " punti%: " : " score%: ") + r.scorePercentage;
    return caption;
}

StoredResult StoredResultOf(const Game& g) {
    StoredResult r;
    r.contractText = g.contractText;
    r.result = g.tags.pbnResult;
    r.score = g.tags.pbnScore;
    r.scoreImp = g.tags.pbnScoreImp;
    r.scoreRubber = g.tags.pbnScoreRubber;
    r.scorePercentage = g.tags.pbnScorePercentage;
    r.declarer = g.declarerSeat;
    r.nsVulnerable = !g.seatNotVulnerable[North];
    r.ewVulnerable = !g.seatNotVulnerable[East];
    return r;
}

std::optional<int> FirstTrickFromAnswer(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    const std::string head = answer->substr(0, 4);
    // An empty answer ends the command. Any other is read from its first four characters and held
    // to 1..13, so a number above 13 asks for trick 13.
    if (head.empty()) return std::nullopt;
    return static_cast<int>(std::clamp(Val(head), 1.0, 13.0));
}

const char* HandNumberQuestion(Language lang) {
    return Pick(lang, "Numero della mano ? ", "Numéro de donne ? ", "Hand number ? ");
}

const char* HandNumberPrompt(Language lang) {
    return Pick(lang, "Introdurre il numero della mano", "Introduire le numéro s'il vous plaît",
                "Input hand number");
}

}  // namespace quorv
