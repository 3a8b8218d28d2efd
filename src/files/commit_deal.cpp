#include "files/commit_deal.h"

#include <utility>

#include "flow/evaluation_labels.h"
#include "flow/last_deal_file.h"
#include "flow/session.h"
#include "model/evaluation.h"
#include "model/last_deal.h"
#include "model/version.h"

namespace quorv {

void CommitEditedDeal(Session& s) {
    Game& g = s.game;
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

    for (auto& b : s.table.seatButtons) b.enabled = false;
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
    if (s.view) s.view->tableChanged();
}

}  // namespace quorv
