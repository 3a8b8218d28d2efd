#include "files/pbn_save.h"

#include <array>

#include "files/pbn_text.h"
#include "model/auction_record.h"
#include "model/game.h"
#include "model/version.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

void TagIfAny(std::string& out, std::string_view name, const std::string& value) {
    if (!value.empty()) AppendPbnTag(out, name, value);
}

const char* VulnerableValue(const Game& g) {
    const bool n = !g.seatNotVulnerable[North], e = !g.seatNotVulnerable[East];
    if (!n && !e) return "None";
    if (n && e) return "All";
    return n ? "NS" : "EW";
}

bool NamesContract(const std::string& contract) { return !contract.empty() && contract != "Pass"; }

bool OneOf(const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

}  // namespace

std::string DefaultPlayerName() { return std::string("Qvnt") + kVersionText; }

void CopySavePlayers(const PbnSaveTags& t, Game& g) {
    g.tags.playerNames[North] = t.saveTagNorth;
    g.tags.playerNames[East] = t.saveTagEast;
    g.tags.playerNames[South] = t.saveTagSouth;
    g.tags.playerNames[West] = t.saveTagWest;
}

PbnSaveTags SaveDialogValues(Game& g, const PbnSaveTags& kept) {
    if (g.dealShortName.size() < 3) g.dealShortName = " R0";
    PbnSaveTags v = kept;
    v.saveTagRound = g.dealShortName.substr(1, 1);
    v.saveTagBoard = g.dealShortName.substr(2);
    // A game loaded from a file is saved under its own name and players.
    if (const auto& file = g.tags.fileGame) {
        auto take = [](std::string& to, const std::optional<std::string>& from) {
            if (from) to = *from;
        };
        take(v.saveTagEvent, file->event);
        take(v.saveTagSite, file->site);
        take(v.saveTagDate, file->date);
        take(v.saveTagRound, file->round);
        take(v.saveTagBoard, file->board);
        take(v.saveTagNorth, file->players[North]);
        take(v.saveTagEast, file->players[East]);
        take(v.saveTagSouth, file->players[South]);
        take(v.saveTagWest, file->players[West]);
    }
    v.saveTagScore = g.tags.pbnScore;
    v.saveTagScoreImp = g.tags.pbnScoreImp;
    // The seat the auction starts from: a loaded game's Dealer tag.
    v.saveTagDealer = SeatLetter(g.dealFromPbn ? g.firstCaller : g.dealer);
    v.saveTagVulnerable = VulnerableValue(g);
    g.contractText = AuctionContractString(g);
    v.saveTagContract = g.contractText;
    v.saveTagDeclarer.clear();
    v.saveTagResult.clear();
    if (NamesContract(g.contractText)) {
        v.saveTagDeclarer = SeatLetter(g.declarerSeat);
        if (g.tricksNS + g.tricksEW == 13 && g.declarerSeat >= 0) {
            v.saveTagResult = IsNorthSouth(g.declarerSeat) ? "NS " + std::to_string(g.tricksNS)
                                                           : "EW " + std::to_string(g.tricksEW);
        }
    }
    return v;
}

std::vector<std::string> StoreSaveTags(const PbnSaveTags& in, PbnSaveTags& kept) {
    std::vector<std::string> failed;
    auto checked = [&](std::string& to, const std::string& from,
                       std::initializer_list<const char*> allowed, const char* message) {
        if (OneOf(from, allowed))
            to = from;
        else
            failed.push_back(message);
    };
    kept.saveTagEvent = in.saveTagEvent;
    kept.saveTagSite = in.saveTagSite;
    kept.saveTagDate = in.saveTagDate;
    kept.saveTagCompetition = in.saveTagCompetition;
    kept.saveTagSection = in.saveTagSection;
    kept.saveTagStage = in.saveTagStage;
    kept.saveTagBoard = in.saveTagBoard;
    kept.saveTagRound = in.saveTagRound;
    kept.saveTagTable = in.saveTagTable;
    checked(kept.saveTagRoom, in.saveTagRoom, {"", "Open", "Closed"}, "error in Room");
    kept.saveTagWest = in.saveTagWest;
    kept.saveTagNorth = in.saveTagNorth;
    kept.saveTagEast = in.saveTagEast;
    kept.saveTagSouth = in.saveTagSouth;
    checked(kept.saveTagDealer, in.saveTagDealer, {"N", "E", "S", "W"}, "error in Dealer");
    checked(kept.saveTagVulnerable, in.saveTagVulnerable, {"None", "EW", "NS", "All"},
            "error in Vulnerable");
    kept.saveTagHomeTeam = in.saveTagHomeTeam;
    kept.saveTagVisitTeam = in.saveTagVisitTeam;
    checked(kept.saveTagDeclarer, in.saveTagDeclarer, {"", "#", "N", "E", "S", "W"},
            "error in Declarer");
    kept.saveTagContract = in.saveTagContract;
    kept.saveTagResult = in.saveTagResult;
    kept.saveTagScore = in.saveTagScore;
    kept.saveTagScoreImp = in.saveTagScoreImp;
    return failed;
}

namespace {

// Thirteen cards in each hand, every card once.
bool IsWholeDeal(const Game& g) {
    std::array<bool, 52> seen{};
    for (Seat seat = 0; seat < 4; ++seat) {
        int cards = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& r : g.hands[seat][suit]) {
                if (!r.has()) break;
                const int card = r.value() * 4 + suit;
                if (r.value() < 0 || r.value() > 12 || seen[card]) return false;
                seen[card] = true;
                ++cards;
            }
        if (cards != 13) return false;
    }
    return true;
}

}  // namespace

void KeepProgramIdentity(PbnSaveTags& kept, const PbnSaveTags& before) {
    kept.saveTagEvent = before.saveTagEvent;
    kept.saveTagSite = before.saveTagSite;
    kept.saveTagDate = before.saveTagDate;
    kept.saveTagNorth = before.saveTagNorth;
    kept.saveTagEast = before.saveTagEast;
    kept.saveTagSouth = before.saveTagSouth;
    kept.saveTagWest = before.saveTagWest;
}

SavedGameText PbnSavedGameText(const Game& g, const PbnSaveTags& t) {
    SavedGameText out;
    std::string& s = out.text;
    AppendPbnTag(s, "Event", t.saveTagEvent);
    AppendPbnTag(s, "Site", t.saveTagSite);
    AppendPbnTag(s, "Date", t.saveTagDate);
    TagIfAny(s, "Competition", t.saveTagCompetition);
    TagIfAny(s, "Section", t.saveTagSection);
    TagIfAny(s, "Stage", t.saveTagStage);
    TagIfAny(s, "HomeTeam", t.saveTagHomeTeam);
    TagIfAny(s, "VisitTeam", t.saveTagVisitTeam);
    AppendPbnTag(s, "Round", t.saveTagRound);
    TagIfAny(s, "Table", t.saveTagTable);
    AppendPbnTag(s, "Board", t.saveTagBoard);
    AppendPbnTag(s, "West", t.saveTagWest);
    AppendPbnTag(s, "North", t.saveTagNorth);
    AppendPbnTag(s, "East", t.saveTagEast);
    AppendPbnTag(s, "South", t.saveTagSouth);
    AppendPbnTag(s, "Dealer", t.saveTagDealer);
    AppendPbnTag(s, "Vulnerable", t.saveTagVulnerable);
    const std::string deal = PbnDealString(g);
    out.noDeal = deal.compare(2, std::string::npos, "... ... ... ...") == 0;
    out.incompleteDeal = !out.noDeal && !IsWholeDeal(g);
    if (!out.noDeal) AppendPbnTag(s, "Deal", deal);
    AppendPbnTag(s, "Declarer", t.saveTagDeclarer);
    const std::vector<std::string> auction = PbnAuctionLines(g);
    if (!auction.empty()) {
        AppendPbnTag(s, "Auction", SeatLetter(g.firstCaller));
        for (const std::string& l : auction) AppendPbnLine(s, l);
    }
    AppendPbnTag(s, "Contract", t.saveTagContract);
    AppendPbnTag(s, "Result", t.saveTagResult);
    if (NamesContract(t.saveTagContract)) {
        const std::vector<std::string> play = PbnPlayLines(g);
        if (!play.empty()) {
            AppendPbnTag(s, "Play", SeatLetter(g.openingLeader));
            for (const std::string& l : play) AppendPbnLine(s, l);
        }
    }
    TagIfAny(s, "Room", t.saveTagRoom);
    TagIfAny(s, "Score", t.saveTagScore);
    TagIfAny(s, "ScoreIMP", t.saveTagScoreImp);
    s += kCrLf;
    return out;
}

}  // namespace quorv
