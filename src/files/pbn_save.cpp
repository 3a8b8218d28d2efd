/*
 * Builds the text of one PBN game for saving, along with the tag values around it.
 * SaveDialogValues fills the save dialog from the game and the values kept for the run,
 * StoreSaveTags checks the values confirmed with OK and copies them back, and PbnSavedGameText
 * writes the tags, deal, auction and play. A game loaded from a file carries a FileGameIdentity,
 * filled by TakeKeptFileTags and TakeLoadedPlay. StillTheFileGame compares the game's calls and
 * cards with that identity, so the file's auction, play, result and score tags are written only
 * while nothing new has been played.
 */
#include "files/pbn_save.h"

#include <array>

#include "files/pbn_reader.h"
#include "files/pbn_text.h"
#include "model/auction_record.h"
#include "model/game.h"
#include "model/version.h"

namespace quorv {

namespace {

// Appended once after the last tag, it leaves the empty line that ends the game's text.
constexpr const char* kCrLf = "\r\n";

// Optional tags are left out when empty, unlike Event, Site, Date, Round, Board, the players and
// the others that AppendPbnTag writes even when empty.
void TagIfAny(std::string& out, std::string_view name, const std::string& value) {
    if (!value.empty()) AppendPbnTag(out, name, value);
}

// An empty contract and "Pass" name no contract, so no declarer, result or play goes with them.
bool NamesContract(const std::string& contract) { return !contract.empty() && contract != "Pass"; }

// The match is exact and case-sensitive; an empty value passes only when "" is in the list.
bool OneOf(const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

// Every card of the trick records is the file's at its place.
bool HoldsOnlyTheFilesCards(const Game& g, const FileGameIdentity& file) {
    // The file's cards lie flat, four per trick in seat order as TakeLoadedPlay stores them, so
    // trick 2 seat 3 is at 2*4+3 = 11. With no trick records this returns true.
    for (size_t t = 0; t < g.trickRecords.size(); ++t)
        for (Seat seat = 0; seat < 4; ++seat) {
            const SuitIndex suit = g.trickRecords[t].suitBySeat[seat];
            const RankIndex rank = g.trickRecords[t].rankBySeat[seat];
            // A negative suit or rank is a slot not yet played; it is not compared, so a replay
            // that has reached fewer cards than the file still matches.
            if (suit < 0 || rank < 0) continue;
            const size_t k = t * 4 + static_cast<size_t>(seat);
            if (k >= file.cards.size() || file.cards[k] != std::pair<int, int>(suit, rank))
                return false;
        }
    return true;
}

}  // namespace

std::string DefaultPlayerName() { return std::string("Qvnt") + kVersionText; }

void CopySavePlayers(const PbnSaveTags& t, Game& g) {
    g.tags.playerNames[North] = t.saveTagNorth;
    g.tags.playerNames[East] = t.saveTagEast;
    g.tags.playerNames[South] = t.saveTagSouth;
    g.tags.playerNames[West] = t.saveTagWest;
}

// Round is the second character of the short name and Board is the rest; with the " R0" fallback,
// Round is "R" and Board is "0".
PbnSaveTags SaveDialogValues(const Game& g, const PbnSaveTags& kept) {
    const std::string shortName = g.dealShortName.size() < 3 ? " R0" : g.dealShortName;
    PbnSaveTags v = kept;
    v.saveTagRound = shortName.substr(1, 1);
    v.saveTagBoard = shortName.substr(2);
    // A game loaded from a file is saved under its own name and players.
    if (const auto& file = g.tags.fileGame) {
        // This overwrites only where the file has the tag; otherwise the kept value stays.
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
        // The tags written only when not empty: the game's own, or none.
        auto own = [](std::string& to, const std::optional<std::string>& from) {
            // A tag the file lacks becomes empty, so TagIfAny writes nothing for it rather than a
            // kept value from the program's own deals.
            to = from.value_or("");
        };
        own(v.saveTagCompetition, file->competition);
        own(v.saveTagSection, file->section);
        own(v.saveTagStage, file->stage);
        own(v.saveTagTable, file->table);
        own(v.saveTagRoom, file->room);
        own(v.saveTagHomeTeam, file->homeTeam);
        own(v.saveTagVisitTeam, file->visitTeam);
    }
    // Every new deal, auction, contract or play clears them: they are this
    // deal's own scoring, or the file's while the game is the file's.
    v.saveTagScore = g.tags.pbnScore;
    v.saveTagScoreImp = g.tags.pbnScoreImp;
    // The seat the auction starts from: a loaded game's Dealer tag.
    v.saveTagDealer = SeatLetter(g.dealFromPbn ? g.firstCaller : g.dealer);
    v.saveTagVulnerable = VulnerableValue(g);
    const bool fileGame = StillTheFileGame(g);
    const auto [contract, declarer] = ContractOfGameInHand(g);
    v.saveTagContract = contract;
    // Both are cleared first, so no earlier value survives a Pass or an empty contract.
    v.saveTagDeclarer.clear();
    v.saveTagResult.clear();
    if (NamesContract(contract) && declarer >= 0) {
        v.saveTagDeclarer = SeatLetter(declarer);
        // A result needs all 13 tricks counted. For example, declarer South with tricksNS 9 and
        // tricksEW 4 gives "NS 9".
        if (g.tricksNS + g.tricksEW == 13) {
            v.saveTagResult = IsNorthSouth(declarer) ? "NS " + std::to_string(g.tricksNS)
                                                     : "EW " + std::to_string(g.tricksEW);
        }
    }
    // A replay stopped part way, or none yet, leaves the file's result standing:
    // it goes with the file's score.
    if (fileGame && g.tags.fileGame->result) v.saveTagResult = *g.tags.fileGame->result;
    return v;
}

// The sources are tried in order: the file's game, a contract set without auction, then the
// recorded auction. If none applies, the result is an empty contract with NoSeat.
ContractInHand ContractOfGameInHand(const Game& g) {
    if (StillTheFileGame(g)) return {g.tags.fileGame->contract, g.tags.fileGame->declarer};
    if (g.contractWithoutAuction) return {PbnContractText(g), g.declarerSeat};
    if (std::string recorded = RecordedContract(g); !recorded.empty())
        return {std::move(recorded), RecordedDeclarer(g)};
    return {};
}

// All four conditions must hold: a file identity exists, it names no declarer, the contract text
// is still the file's, and neither a set contract nor the auction gives one.
bool FileGameWithoutDeclarer(const Game& g) {
    const auto& file = g.tags.fileGame;
    return file && file->declarer == NoSeat && g.contractText == file->contract &&
           !g.contractWithoutAuction && RecordedContract(g).empty();
}

// Only Room, Dealer, Vulnerable and Declarer are checked, and Declarer also accepts "#". For
// example, a Dealer of "X" leaves the kept Dealer unchanged and returns {"error in Dealer"}.
// Messages follow the order of the fields.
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
    // A card's index is rank*4+suit, so rank 12 of suit 3 is 51, the last slot.
    std::array<bool, 52> seen{};
    for (Seat seat = 0; seat < 4; ++seat) {
        int cards = 0;
        for (SuitIndex suit = 0; suit < 4; ++suit)
            for (const MaybeRank& r : g.hands[seat][suit]) {
                // A suit's ranks end at the first empty entry; entries after it are not read.
                if (!r.has()) break;
                const int card = r.value() * 4 + suit;
                // The range test comes before seen[card] in the ||, so an out-of-range rank never
                // indexes the array.
                if (r.value() < 0 || r.value() > 12 || seen[card]) return false;
                seen[card] = true;
                ++cards;
            }
        // Each seat must hold exactly 13 distinct cards; four such hands use all 52.
        if (cards != 13) return false;
    }
    return true;
}

}  // namespace

// This restores the fourteen identity fields only; Dealer, Vulnerable, contract, result and scores
// stay as the save left them.
void KeepProgramIdentity(PbnSaveTags& kept, const PbnSaveTags& before) {
    kept.saveTagCompetition = before.saveTagCompetition;
    kept.saveTagSection = before.saveTagSection;
    kept.saveTagStage = before.saveTagStage;
    kept.saveTagTable = before.saveTagTable;
    kept.saveTagRoom = before.saveTagRoom;
    kept.saveTagHomeTeam = before.saveTagHomeTeam;
    kept.saveTagVisitTeam = before.saveTagVisitTeam;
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
    // The deal string is compared from its third character on: four "..." hands mean every hand is
    // empty, so no Deal tag is written.
    out.noDeal = deal.compare(2, std::string::npos, "... ... ... ...") == 0;
    // Completeness is checked only when there is a deal to write.
    out.incompleteDeal = !out.noDeal && !IsWholeDeal(g);
    if (!out.noDeal) AppendPbnTag(s, "Deal", deal);
    AppendPbnTag(s, "Declarer", t.saveTagDeclarer);
    // A game still the file's is written with the file's auction and play,
    // whatever the table holds of them now.
    const auto& file = g.tags.fileGame;
    const bool fileGame = StillTheFileGame(g);
    const std::vector<std::string> auction =
        fileGame ? PbnAuctionLines(file->calls) : PbnAuctionLines(g);
    if (!auction.empty()) {
        // The Auction tag's value is the seat of the first call: the file's while it is the file's
        // game, otherwise the table's.
        AppendPbnTag(s, "Auction", SeatLetter(fileGame ? file->auctionSeat : g.firstCaller));
        for (const std::string& l : auction) AppendPbnLine(s, l);
    }
    AppendPbnTag(s, "Contract", t.saveTagContract);
    AppendPbnTag(s, "Result", t.saveTagResult);
    // The file's cards left for the viewer's replay after a new contract was
    // set are no play of that contract.
    const bool filesCardsUnderAnother = file && !fileGame && HoldsOnlyTheFilesCards(g, *file);
    // This flag is true when a file identity exists, the game is no longer the file's, and yet
    // every card played is the file's.
    if (NamesContract(t.saveTagContract) && !filesCardsUnderAnother) {
        const std::vector<std::string> play =
            fileGame ? PbnPlayLines(file->openingLeader, file->cards) : PbnPlayLines(g);
        if (!play.empty()) {
            AppendPbnTag(s, "Play", SeatLetter(fileGame ? file->openingLeader : g.openingLeader));
            for (const std::string& l : play) AppendPbnLine(s, l);
        }
    }
    TagIfAny(s, "Room", t.saveTagRoom);
    TagIfAny(s, "Score", t.saveTagScore);
    TagIfAny(s, "ScoreIMP", t.saveTagScoreImp);
    if (file) {
        for (const auto& [name, value] : file->otherTags)
            if (fileGame || name.compare(0, 5, "Score") != 0) AppendPbnTag(s, name, value);
    }
    s += kCrLf;
    return out;
}

namespace {

// The tags the save writes from its dialog or from the game itself.
bool WrittenBySave(std::string_view name) {
    static constexpr std::string_view kNames[] = {
        "Event",  "Site",       "Date",     "Competition", "Section",  "Stage",    "Round",
        "Board",  "Table",      "Room",     "West",        "North",    "East",     "South",
        "Dealer", "Vulnerable", "HomeTeam", "VisitTeam",   "Declarer", "Contract", "Result",
        "Score",  "ScoreIMP",   "Deal",     "Auction",     "Play",     "Note"};
    for (std::string_view n : kNames)
        if (n == name) return true;
    // A table's lines follow its tag: the tag alone would be no table.
    return name.size() >= 5 && name.substr(name.size() - 5) == "Table";
}

}  // namespace

// The text is scanned line by line. Brace comments spanning lines are skipped, as are lines
// starting with ';' or '%', and only lines starting with '[' are parsed. The first value of each
// mapped tag wins, and other unknown tags are kept once each in the order they appear.
void TakeKeptFileTags(FileGameIdentity& id, std::string_view text) {
    auto take = [&](const std::string& name, const std::string& value) {
        if (!value.empty() && value[0] == '#') return;
        std::optional<std::string>* to = name == "Competition" ? &id.competition
                                         : name == "Section"   ? &id.section
                                         : name == "Stage"     ? &id.stage
                                         : name == "Table"     ? &id.table
                                         : name == "Room"      ? &id.room
                                         : name == "HomeTeam"  ? &id.homeTeam
                                         : name == "VisitTeam" ? &id.visitTeam
                                         : name == "Result"    ? &id.result
                                                               : nullptr;
        if (to) {
            // A repeated tag does not replace the first value taken.
            if (!*to) *to = value;
            return;
        }
        if (WrittenBySave(name)) return;
        for (const auto& kept : id.otherTags)
            if (kept.first == name) return;
        id.otherTags.emplace_back(name, value);
    };
    bool inComment = false;
    size_t at = 0;
    while (at < text.size()) {
        // CR and LF each end a line, so a CR LF pair yields an empty line, which is skipped.
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (inComment) {
            const size_t close = line.find('}');
            if (close == std::string_view::npos) continue;
            inComment = false;
            line.remove_prefix(close + 1);
        }
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        if (line.empty() || line[0] == ';' || line[0] == '%') continue;
        if (line[0] == '{') {
            // A '{' line closed on the same line is skipped whole, text after '}' included. If it
            // is not closed there, the following lines are skipped up to the one holding '}', and
            // that line is read from after it.
            inComment = line.find('}') == std::string_view::npos;
            continue;
        }
        if (line[0] != '[') continue;
        for (const PbnTag& tag : ParseTagLine(line)) take(tag.name, tag.value);
    }
}

// Calls are taken up to the first vacant entry. Cards are taken from every slot of every trick,
// unplayed ones included, so indexes stay at trick*4+seat.
void TakeLoadedPlay(FileGameIdentity& id, const Game& g) {
    id.calls.clear();
    for (const AuctionEntry& e : g.auction) {
        if (e.vacant()) break;
        id.calls.emplace_back(e.strain, e.levelCode);
    }
    // With no call made, the auction seat is NoSeat.
    id.auctionSeat = g.auction[0].vacant() ? NoSeat : g.auction[0].seat;
    id.cards.clear();
    for (const TrickRecord& t : g.trickRecords)
        for (Seat seat = 0; seat < 4; ++seat)
            id.cards.emplace_back(t.suitBySeat[seat], t.rankBySeat[seat]);
    id.openingLeader = g.openingLeader;
}

bool StillTheFileGame(const Game& g) {
    const auto& file = g.tags.fileGame;
    // A file identity marked anew never counts as the file's game.
    if (!file || file->anew) return false;
    for (size_t i = 0; i < g.auction.size() && !g.auction[i].vacant(); ++i) {
        const AuctionEntry& e = g.auction[i];
        // Each call is compared with the file's at the same index. Fewer calls than the file still
        // match; one more than the file fails.
        if (i >= file->calls.size() || file->calls[i] != std::pair<int, int>(e.strain, e.levelCode))
            return false;
    }
    return HoldsOnlyTheFilesCards(g, *file);
}

const SaveTexts& SaveTextsFor(Language lang) {
    static const SaveTexts kItalian{
        "Salva PBN", "mano incompleta: ogni mano deve avere 13 carte, non viene salvato nulla"};
    static const SaveTexts kFrench{
        "Sauvegarder la donne",
        "donne incomplète: chaque main doit avoir 13 cartes, rien n'est sauvegardé"};
    static const SaveTexts kEnglish{"Save PBN",
                                    "incomplete deal: each hand needs 13 cards, nothing is saved"};
    // Any language other than Italian or French gets the English texts.
    return lang == Language::Italian ? kItalian : lang == Language::French ? kFrench : kEnglish;
}

}  // namespace quorv
