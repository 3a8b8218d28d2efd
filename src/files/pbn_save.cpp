#include "files/pbn_save.h"

#include "files/pbn_text.h"
#include "model/auction_record.h"
#include "model/game.h"
#include "model/version.h"

namespace quorv {

namespace {

constexpr const char* kCrLf = "\r\n";

void Line(std::string& out, std::string_view text) {
    out += text;
    out += kCrLf;
}

void Tag(std::string& out, std::string_view name, std::string_view value) {
    Line(out, PbnTagLine(name, value));
}

void TagIfAny(std::string& out, std::string_view name, const std::string& value) {
    if (!value.empty()) Tag(out, name, value);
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

SavedGameText PbnSavedGameText(const Game& g, const PbnSaveTags& t) {
    SavedGameText out;
    std::string& s = out.text;
    Tag(s, "Event", t.saveTagEvent);
    Tag(s, "Site", t.saveTagSite);
    Tag(s, "Date", t.saveTagDate);
    TagIfAny(s, "Competition", t.saveTagCompetition);
    TagIfAny(s, "Section", t.saveTagSection);
    TagIfAny(s, "Stage", t.saveTagStage);
    TagIfAny(s, "HomeTeam", t.saveTagHomeTeam);
    TagIfAny(s, "VisitTeam", t.saveTagVisitTeam);
    Tag(s, "Round", t.saveTagRound);
    TagIfAny(s, "Table", t.saveTagTable);
    Tag(s, "Board", t.saveTagBoard);
    Tag(s, "West", t.saveTagWest);
    Tag(s, "North", t.saveTagNorth);
    Tag(s, "East", t.saveTagEast);
    Tag(s, "South", t.saveTagSouth);
    Tag(s, "Dealer", t.saveTagDealer);
    Tag(s, "Vulnerable", t.saveTagVulnerable);
    const std::string deal = PbnDealString(g);
    out.noDeal = deal.compare(2, std::string::npos, "... ... ... ...") == 0;
    if (!out.noDeal) Tag(s, "Deal", deal);
    Tag(s, "Declarer", t.saveTagDeclarer);
    const std::vector<std::string> auction = PbnAuctionLines(g);
    if (!auction.empty()) {
        Tag(s, "Auction", SeatLetter(g.firstCaller));
        for (const std::string& l : auction) Line(s, l);
    }
    Tag(s, "Contract", t.saveTagContract);
    Tag(s, "Result", t.saveTagResult);
    if (NamesContract(t.saveTagContract)) {
        const std::vector<std::string> play = PbnPlayLines(g);
        if (!play.empty()) {
            Tag(s, "Play", SeatLetter(g.openingLeader));
            for (const std::string& l : play) Line(s, l);
        }
    }
    TagIfAny(s, "Room", t.saveTagRoom);
    TagIfAny(s, "Score", t.saveTagScore);
    TagIfAny(s, "ScoreIMP", t.saveTagScoreImp);
    s += kCrLf;
    return out;
}

}  // namespace quorv
