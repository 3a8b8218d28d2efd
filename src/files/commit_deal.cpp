#include "files/commit_deal.h"

#include <utility>

#include "flow/evaluation_labels.h"
#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "model/evaluation.h"
#include "model/hand_editor.h"
#include "model/last_deal.h"
#include "model/version.h"

namespace quorv {

std::string NotWholeDeckText(Language lang) {
    switch (lang) {
        case Language::Italian:
            return "la mano non contiene 52 carte diverse";
        case Language::French:
            return "la donne ne contient pas 52 cartes différentes";
        default:
            return "the deal does not hold 52 different cards";
    }
}

bool CommitEditedDeal(Session& s) {
    Game& g = s.game;
    if (!HoldsWholeDeck(g)) {
        if (s.view) s.view->message(NotWholeDeckText(s.language()), ProductTitle());
        return false;
    }
    ++g.editedDealNumber;
    g.recomputeDealNumberSum();
    g.dealName = "edit hand n." + std::to_string(g.editedDealNumber);
    g.dealKindTag = " E";
    g.dealShortName = " E" + std::to_string(g.editedDealNumber);

    int pos = 0;
    for (int k = 1; k <= 4 && pos < 52; ++k) {
        Seat seat = (g.dealer + k) % 4;
        for (SuitIndex suit = 0; suit < 4 && pos < 52; ++suit)
            for (const MaybeRank& r : g.hands[seat][suit]) {
                if (!r.has() || pos >= 52) continue;
                g.deck[pos++] = static_cast<int8_t>(CardCodeOf(r.value(), suit));
            }
    }

    Status written = WriteLastDeal(s);
    if (!written.ok() && s.view) s.view->message(written.error, ProductTitle());

    for (Seat seat = 0; seat < 4; ++seat) {
        auto& len = g.lengthBySlot[seat];
        auto& order = g.suitOrder[seat];
        for (int pass = 0; pass < 3; ++pass)
            for (int j = 0; j < 3; ++j) {
                bool shorter = len[j] < len[j + 1];
                bool sameButLater = len[j] == len[j + 1] && order[j] > order[j + 1];
                if (shorter || sameButLater) {
                    std::swap(len[j], len[j + 1]);
                    std::swap(order[j], order[j + 1]);
                }
            }
        for (int k = 0; k < 4; ++k) g.slotOfSuit[seat][order[k]] = k;
    }
    EvaluateHands(s, false);

    TableModel& t = s.table;
    for (auto& b : t.seatButtons) b.enabled = false;
    t.setHandAreas(false, false);
    CommandStates& c = s.commands;
    EnableReDealCommand(c);
    EnableBidCommand(c);
    if (g.humanSeatPlusOne == 0) EnableModifyCommand(c);
    EnableLoadPbnCommand(c);
    EnableSavePbnCommand(c);
    EnableHumanCommand(c);
    EnableEditCommand(c);
    EnableCardLayoutCommands(c);
    EnableCardSizeCommands(c);
    t.buttonPicture["Modify"] = 8;

    // A game loaded while cards were being moved ends the mode too.
    s.editor.modifyMode = false;
    s.cardInput.modifyMode = false;
    if (s.editor.open) {
        s.editor.open = false;
        for (LabelModel& l : t.seatLabels) l.backColor = t.tableColor;
    }
    if (s.view) s.view->tableChanged();
    return true;
}

}  // namespace quorv
