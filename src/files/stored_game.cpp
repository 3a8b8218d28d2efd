/*
 * Finds the listed game of a loaded PBN store that holds the deal on the table, takes its tags,
 * play and auction into the Game, and builds the result line from those tags. StoredGameOfDeal
 * returns the parsed game only when its hands equal the hands dealt from the table's deck.
 * TakeStoredGame then overwrites the contract, result tags, declarer, play and auction record, and
 * StoredOverUnder and StoredResultLine read what it left.
 */
#include "files/stored_game.h"

#include "model/auction_record.h"
#include "model/dealing.h"
#include "model/numbers.h"
#include "model/words.h"
#include "scoring/contract_score.h"

namespace quorv {

namespace {

// All 4 × 4 × 13 card slots are compared, empty slots included.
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
    // "EW 9" with West declaring is negated for EW and negated back for West, giving 9.
    if (text.size() >= 2 && (text.compare(0, 2, "NS") == 0 || text.compare(0, 2, "EW") == 0)) {
        double v = Val(std::string_view(text).substr(2));
        if (text.compare(0, 2, "NS") != 0) v = -v;
        if (declarer == East || declarer == West) v = -v;
        return v;
    }
    return Val(text);
}

}  // namespace

const char* StoredContractCaption(Language lang) {
    return lang == Language::Italian  ? "Contratto: "
           : lang == Language::French ? "Contrat: "
                                      : "Contract: ";
}

const char* StoredDeclarerCaption(Language lang) {
    return lang == Language::Italian  ? " dichiarante: "
           : lang == Language::French ? " declarant: "
                                      : " declarer: ";
}

const char* NoGameInMemoryText(Language lang) {
    return lang == Language::Italian  ? "nessuna partita in memoria"
           : lang == Language::French ? "aucune partie dans la mémoire"
                                      : "no game in memory";
}

std::optional<ParsedGame> StoredGameOfDeal(const PbnFiles& pbn, int index, Language lang,
                                           const Game& onTable) {
    const auto& entries = pbn.list.entries;
    if (index < 0 || index >= static_cast<int>(entries.size())) return std::nullopt;
    // Read as the loader read it: the tags the game leaves out come from its row.
    ParsedGame p = ParseListedGame(pbn.store, entries[index], lang, onTable.dealer);
    if (p.fatal || !p.dealRead || !p.dealOk) return std::nullopt;
    // The table's deck is dealt afresh from its dealer into a scratch Game, so a stored game is
    // taken only when it holds exactly the cards on the table.
    Game dealt;
    dealt.dealer = onTable.dealer;
    dealt.deck = onTable.deck;
    if (!FillHandTables(dealt) || !SameHands(dealt.hands, p.hands)) return std::nullopt;
    return p;
}

void TakeStoredGame(Game& g, const ParsedGame& p, Language lang) {
    g.contractText = p.contract.value_or("");
    g.tags.pbnResult = p.result.value_or("");
    g.tags.pbnScore = p.score.value_or("");
    g.tags.pbnScoreImp = p.scoreImp.value_or("");
    g.tags.pbnScoreRubber = p.scoreRubber.value_or("");
    g.tags.pbnScorePercentage = p.scorePercentage.value_or("");
    // A stored declarer or leader replaces the table's only when it is non-negative. The dummy and
    // the declarer's name follow whichever declarer is left.
    if (p.declarer >= 0) g.declarerSeat = p.declarer;
    g.dummySeat = PartnerOf(g.declarerSeat);
    g.declarerName = WordsFor(lang).seatNames[g.declarerSeat];
    if (p.openingLeader >= 0) g.openingLeader = p.openingLeader;
    ContractFromText c;
    const bool bid = ParseContractText(g.contractText, c);
    // The play is checked against the contract's strain, or against -1 when the contract text does
    // not parse.
    CheckedPlay play = CheckPlay(p, bid ? c.strain : -1);
    // Trick records are cleared first, so a shorter stored play leaves none of the old cards
    // behind.
    for (TrickRecord& record : g.trickRecords) record = TrickRecord{};
    TakePlayLines(g, play.lines);

    FillHandTables(g);
    if (p.auctionSeat >= 0) g.firstCaller = p.auctionSeat;
    // The auction is replayed from a reset record. Each stored call moves the seat ring to its
    // caller, a pass goes through PassFor, and RecordCall gets the 1-based call number. At most
    // kMaxCalls calls are taken.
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
    // The ring then moves on from the current seat to the next.
    g.setSeatRing(NextSeat(g.currentSeat));
}

double StoredOverUnder(const Game& g) {
    const GameTags& t = g.tags;
    // Result is preferred to Score, and with neither the answer is 0. "4S" with 9 tricks gives 9 -
    // 6 - 4 = -1.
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

std::string StoredResultLine(const Game& g, Language lang) {
    const double r = StoredOverUnder(g);
    std::string result = g.contractText;
    // Zero prints the bare contract; only a positive count gets an explicit "+".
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
    return line;
}

}  // namespace quorv
