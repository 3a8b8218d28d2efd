#include "flow/stored_game.h"

#include "flow/call_step.h"
#include "flow/play_flow.h"
#include "flow/session.h"
#include "model/auction_record.h"
#include "model/dealing.h"
#include "model/numbers.h"
#include "model/version.h"
#include "play/apply_card.h"
#include "scoring/contract_score.h"
#include "table/side_windows.h"

namespace quorv {

namespace {

const char* ContractCaption(Language lang) {
    return lang == Language::Italian  ? "Contratto: "
           : lang == Language::French ? "Contrat: "
                                      : "Contract: ";
}

const char* DeclarerCaption(Language lang) {
    return lang == Language::Italian  ? " dichiarante: "
           : lang == Language::French ? " declarant: "
                                      : " declarer: ";
}

void NoGameInMemory(Session& s) {
    const Language lang = s.language();
    const char* text = lang == Language::Italian  ? "nessuna partita in memoria"
                       : lang == Language::French ? "aucune partie dans la mémoire"
                                                  : "no game in memory";
    s.view->message(std::string("\n\n") + text, ProductTitle());
}

void ShowCaption(Session& s, const std::string& caption) {
    s.table.caption = caption;
    s.table.status[PanelAnnouncement] = caption;
}

bool SameHands(const HandTable& a, const HandTable& b) {
    for (Seat seat = 0; seat < 4; ++seat)
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (int p = 0; p < 13; ++p)
                if (!a[seat][suit][p].same(b[seat][suit][p])) return false;
    return true;
}

// The number of a Score or Result tag, turned to the declarer's side: a text
// led by "NS" or "EW" is read after those two letters, negative unless "NS",
// and negated again for an East-West declarer.
double DeclarerSideNumber(const std::string& text, Seat declarer) {
    if (text.size() >= 2 && (text.compare(0, 2, "NS") == 0 || text.compare(0, 2, "EW") == 0)) {
        double v = Val(std::string_view(text).substr(2));
        if (text.compare(0, 2, "NS") != 0) v = -v;
        if (declarer == East || declarer == West) v = -v;
        return v;
    }
    return Val(text);
}

}  // namespace

std::optional<ParsedGame> SelectedGameOnTable(const Session& s) {
    const auto& entries = s.pbn.list.entries;
    const int i = s.pbn.selectedGameIndex;
    if (i < 0 || i >= static_cast<int>(entries.size())) return std::nullopt;
    // Read as the loader read it: the tags the game leaves out come from its row.
    ParsedGame p =
        ParseGame(s.pbn.store, entries[i].startLine, s.language(), s.game.dealer, &entries[i]);
    if (p.fatal || !p.dealRead || !p.dealOk) return std::nullopt;
    Game onTable;
    onTable.dealer = s.game.dealer;
    onTable.deck = s.game.deck;
    if (!FillHandTables(onTable) || !SameHands(onTable.hands, p.hands)) return std::nullopt;
    return p;
}

bool RestoreGame(Session& s) {
    std::optional<ParsedGame> parsed = SelectedGameOnTable(s);
    if (!parsed) return false;
    const ParsedGame& p = *parsed;
    Game& g = s.game;
    const Language lang = s.language();

    g.contractText = p.contract.value_or("");
    g.tags.pbnResult = p.result.value_or("");
    g.tags.pbnScore = p.score.value_or("");
    g.tags.pbnScoreImp = p.scoreImp.value_or("");
    g.tags.pbnScoreRubber = p.scoreRubber.value_or("");
    g.tags.pbnScorePercentage = p.scorePercentage.value_or("");
    if (p.declarer >= 0) g.declarerSeat = p.declarer;
    g.dummySeat = PartnerOf(g.declarerSeat);
    g.declarerName = s.words().seatNames[g.declarerSeat];
    if (p.openingLeader >= 0) g.openingLeader = p.openingLeader;
    ContractFromText c;
    const bool bid = ParseContractText(g.contractText, c);
    CheckedPlay play = CheckPlay(p, bid ? c.strain : -1);
    for (TrickRecord& record : g.trickRecords) record = TrickRecord{};
    TakePlayLines(g, play.lines);

    FillHandTables(g);
    if (p.auctionSeat >= 0) g.firstCaller = p.auctionSeat;
    g.clearAuctionRecord();
    g.lastCallBySeat.fill(Call::None());
    g.contractStrain = -1;
    g.callCount = 0;
    g.setSeatRing(g.firstCaller);
    for (const auto& [seat, call] : p.calls) {
        if (g.callCount >= kMaxCalls) break;
        g.setSeatRing(seat);
        g.lastCallBySeat[seat] = call.isPass() ? PassFor(g, seat) : call;
        ++g.callCount;
        RecordCall(g, lang, g.callCount);
    }
    g.setSeatRing(NextSeat(g.currentSeat));
    if (p.calls.empty()) NoGameInMemory(s);

    if (!g.contractText.empty()) ShowCaption(s, ContractCaption(lang) + g.contractText);
    if (s.settings.showAuctionWindow) ShowAuction(s, kWholeAuction);
    if (g.contractText != "Pass")
        ShowCaption(s, s.table.caption + DeclarerCaption(lang) + g.declarerName);
    s.view->tableChanged();
    return true;
}

double StoredOverUnder(const Game& g) {
    const GameTags& t = g.tags;
    if (!t.pbnResult.empty()) {
        const double tricks = DeclarerSideNumber(t.pbnResult, g.declarerSeat);
        return tricks - 6 - Val(g.contractText.substr(0, 1));
    }
    if (!t.pbnScore.empty()) {
        const double points = DeclarerSideNumber(t.pbnScore, g.declarerSeat);
        const SideVulnerability vul{!g.seatNotVulnerable[North], !g.seatNotVulnerable[East]};
        return TricksFromScore(g.contractText, g.declarerSeat, vul, points);
    }
    return 0;
}

void ShowGameResult(Session& s) {
    Game& g = s.game;
    const Language lang = s.language();
    const std::string& ct = g.contractText;
    if (!ct.empty())
        ShowCaption(s, ContractCaption(lang) + ct + DeclarerCaption(lang) +
                           s.words().seatNames[g.declarerSeat]);
    ContractFromText c;
    if (ct == "Pass" || ct.empty() || !ParseContractText(ct, c)) {
        if (s.settings.showPlaySummary) ShowPlayedCards(s, 13);
        s.view->tableChanged();
        return;
    }
    g.contractStrain = c.strain;
    g.contract = {c.strain, c.levelCode};
    if (c.doubling >= 1) g.doubled = true;
    if (c.doubling == 2) g.redoubled = true;

    g.declarerSeat = PartnerOf(g.dummySeat);
    g.tricksNS = g.tricksEW = 0;
    g.handsInPlay = g.hands;
    g.lengthInPlayBySlot = g.lengthBySlot;
    Seat leader = g.openingLeader;
    g.dummySeat = NextSeat(g.openingLeader);
    g.dummyVisible = false;
    const std::array<TrickRecord, 13> stored = g.trickRecords;
    for (TrickRecord& t : g.trickRecords) t = TrickRecord{};
    bool stop = false;
    for (g.trickNumber = 1; g.trickNumber <= 13 && !stop; ++g.trickNumber) {
        const TrickRecord& from = stored[g.trickNumber - 1];
        TrickRecord& t = g.trickRecords[g.trickNumber - 1];
        g.trickRuffed = false;
        t.leader = leader;
        for (int k = 0; k < 4; ++k) {
            const Seat seat = (leader + k) % 4;
            g.setSeatRing(seat);
            t.position = k;
            const SuitIndex suit = from.suitBySeat[seat];
            const RankIndex rank = from.rankBySeat[seat];
            if (g.trickNumber == 1 && rank < 0) {
                NoGameInMemory(s);
                s.view->tableChanged();
                return;
            }
            // The stored play ends here, or a card it cannot have: the trick
            // in progress is not counted.
            if (suit < 0 || !ApplyPlayedCard(g, seat, suit, rank)) {
                stop = true;
                break;
            }
            if (s.layoutHandInPlay) s.layoutHandInPlay(s, seat, suit);
        }
        if (stop) break;
        leader = t.winningSeat;
        if (IsNorthSouth(leader))
            ++g.tricksNS;
        else
            ++g.tricksEW;
    }
    if (s.settings.showPlaySummary) ShowPlayedCards(s, 13);

    const double r = StoredOverUnder(g);
    std::string result = ct;
    if (r > 0)
        result += "+" + NumberText(r);
    else if (r < 0)
        result += NumberText(r);
    const bool it = lang == Language::Italian;
    std::string line = (it ? " risultato: " : " result: ") + result + " ";
    const GameTags& tags = g.tags;
    if (!tags.pbnScore.empty()) line += (it ? " punti: " : " score: ") + tags.pbnScore + " ";
    if (!tags.pbnScoreImp.empty())
        line += (it ? " puntiIMP: " : " scoreIMP: ") + tags.pbnScoreImp + " ";
    if (!tags.pbnScoreRubber.empty()) line += " rubber: " + tags.pbnScoreRubber;
    if (!tags.pbnScorePercentage.empty())
        line += (it ? " punti%: " : " score%: ") + tags.pbnScorePercentage;
    s.table.status[PanelAnnouncement] = line;
    s.view->tableChanged();
}

}  // namespace quorv
