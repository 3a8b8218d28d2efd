// Small deals, auctions and plays for the PBN tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "files/pbn_log_note.h"
#include "files/pbn_reader.h"
#include "flow/session.h"
#include "model/auction_record.h"
#include "model/dealing.h"

namespace quorv::test {

// The header the program writes at the head of a new log.
inline const std::string kLogHeader = "% PBN 1.0\r\n% Quorvantile output\r\n%\r\n";

// The boards of the file's games as the game list shows them, its comments
// read (or not).
inline std::vector<std::string> BoardsInList(const std::filesystem::path& file,
                                             bool comments = true) {
    PbnLineStore store;
    EXPECT_TRUE(store.readFile(file, comments).ok());
    const GameList list = ScanGames(store);
    std::vector<std::string> boards;
    for (size_t i = 0; i < list.rows.size(); ++i)
        boards.emplace_back(TrimBlanks(list.rows[i][ColBoard]));
    return boards;
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text with each CR LF made `eol`.
inline std::string WithLineEnds(const std::string& crlf, const std::string& eol) {
    std::string out;
    for (size_t i = 0; i < crlf.size(); ++i) {
        if (crlf.compare(i, 2, "\r\n") == 0) {
            out += eol;
            ++i;
        } else {
            out += crlf[i];
        }
    }
    return out;
}

// An ASCII (and \xE9) text as UTF-16 (width 2) or UTF-32 (width 4) with its
// byte-order mark, big- or little-endian.
inline std::string Wide(const std::string& ascii, int width, bool big) {
    std::string out;
    auto put = [&](uint32_t cp) {
        for (int k = 0; k < width; ++k) {
            const int shift = big ? 8 * (width - 1 - k) : 8 * k;
            out += static_cast<char>((cp >> shift) & 0xFF);
        }
    };
    put(0xFEFF);
    for (unsigned char c : ascii) put(c == 0xE9 ? 0xE9u : c);
    return out;
}

// The games of a PBN text as a reader sees it that skips a "%" line whole, as
// the format's escape rule reads. Elsewhere a brace outside a tag's quoted
// value opens a comment, and a game is a run of lines, neither empty nor
// remarks, that holds a tag line.
inline int GamesSkippingRemarks(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int games = 0;
    bool inGame = false, tagged = false, inComment = false;
    auto end = [&] {
        games += inGame && tagged;
        inGame = tagged = false;
    };
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        const size_t first = line.find_first_not_of(" \t\r");
        if (!inComment && first != std::string_view::npos && line[first] == '%') continue;
        if (!inComment && first == std::string_view::npos) {
            end();
            continue;
        }
        if (!inComment && line[first] == '[' && line.find('"') != std::string_view::npos)
            tagged = true;
        inGame = true;
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (inComment) {
                inComment = c != '}';
            } else if (quoted) {
                if (c == '\\' && i + 1 < line.size())
                    ++i;
                else if (c == '"')
                    quoted = false;
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{') {
                inComment = true;
            }
        }
    }
    end();
    return games;
}

// The log as an append of the program killed after `cut` bytes of `append`
// leaves it: `before`, that part of the append, and the append's note.
inline void LeaveKilledAppend(const std::filesystem::path& log, const std::string& before,
                              const std::string& append, size_t cut, size_t kept = 0) {
    std::ofstream(log, std::ios::binary | std::ios::trunc) << before << append.substr(0, cut);
    std::ofstream(LogNotePath(log), std::ios::binary | std::ios::trunc)
        << LogNoteText(LogNote{LogNote::Kind::Append, before.size(), kept, append});
}

// True when a note of an append or of a set-aside stands beside the log.
inline bool LogNoteStands(const std::filesystem::path& log) {
    LogNote note;
    return ReadLogNote(ReadAll(LogNotePath(log)), note);
}

// A hand table's ranks, -1 for no card ("no card" equals nothing).
inline std::vector<int> RankCells(const HandTable& hands) {
    std::vector<int> out;
    for (const auto& seat : hands)
        for (const auto& suit : seat)
            for (MaybeRank r : suit) out.push_back(r.valueOr(-1));
    return out;
}

// A full deal: card code (i * 7) mod 52 in deck position i.
inline void MakeDeal(Game& g, Seat dealer, int stride = 7) {
    g.dealer = dealer;
    for (int i = 0; i < 52; ++i) g.deck[i] = static_cast<int8_t>((i * stride) % 52);
    FillHandTables(g);
}

// Records the calls from `first` on.
inline void MakeAuction(Session& s, Seat first, const std::vector<Call>& calls) {
    Game& g = s.game;
    g.clearAuctionRecord();
    g.firstCaller = first;
    for (size_t i = 0; i < calls.size(); ++i) {
        g.currentSeat = static_cast<Seat>((first + i) % 4);
        g.lastCallBySeat[g.currentSeat] = calls[i];
        RecordCall(s.game, s.language(), static_cast<int>(i) + 1);
    }
}

inline void SetContract(Game& g, int level, StrainCode strain, Seat declarer, int dbl = 0) {
    g.contract = Call::Bid(level, strain);
    g.contractStrain = strain;
    g.doubled = dbl >= 1;
    g.redoubled = dbl == 2;
    g.declarerSeat = declarer;
    g.dummySeat = PartnerOf(declarer);
    g.openingLeader = NextSeat(declarer);
}

// Plays `cards` cards legally from the opening leader: each seat follows with
// its lowest card of the suit led, else throws its lowest card. Fills the trick
// records and the trick counts.
inline void MakePlay(Game& g, int cards) {
    HandTable left = g.hands;
    g.clearTrickCards();
    g.tricksNS = g.tricksEW = 0;
    SuitIndex trump = g.contract.strain >= 1 && g.contract.strain <= 4 ? g.contract.strain - 1 : -1;
    Seat leader = g.openingLeader;
    auto lowest = [&](Seat seat, SuitIndex suit) {
        int r = -1;
        for (const MaybeRank& c : left[seat][suit])
            if (c.has()) r = c.value();
        return r;
    };
    for (int played = 0; played < cards;) {
        int t = played / 4;
        SuitIndex led = -1;
        Seat winner = leader;
        SuitIndex winSuit = -1;
        RankIndex winRank = 99;
        for (int k = 0; k < 4 && played < cards; ++k, ++played) {
            Seat seat = (leader + k) % 4;
            SuitIndex suit = led >= 0 && lowest(seat, led) >= 0 ? led : -1;
            if (suit < 0)
                for (SuitIndex x = 0; x < 4; ++x)
                    if (lowest(seat, x) >= 0) suit = x;
            RankIndex rank = lowest(seat, suit);
            for (auto& c : left[seat][suit])
                if (c.has() && c.value() == rank) c = MaybeRank::None();
            if (k == 0) led = suit;
            g.trickRecords[t].suitBySeat[seat] = suit;
            g.trickRecords[t].rankBySeat[seat] = rank;
            bool beats = winSuit < 0 || (suit == winSuit && rank < winRank) ||
                         (suit == trump && winSuit != trump);
            if (beats) {
                winner = seat;
                winSuit = suit;
                winRank = rank;
            }
            if (k == 3) {
                (IsNorthSouth(winner) ? g.tricksNS : g.tricksEW)++;
                leader = winner;
            }
        }
    }
}

}  // namespace quorv::test
