// The files of tests/fixtures/pbn_corpus, each made for some of the format's
// features, listed and loaded through both readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/pbn_loader.h"
#include "files/pbn_reader.h"

using namespace quorv;

namespace {

// The corpus folder under the fixtures root given at build time; each NAME.pbn in it has a
// NAME.rows beside it with the rows that file should list.
const std::filesystem::path kCorpus = std::filesystem::path(QUORV_FIXTURES) / "pbn_corpus";

// The rows of NAME.rows: a row a line, its sixteen cells apart by tabs; "#"
// starts a remark.
std::vector<GameListRow> ExpectedRows(const std::filesystem::path& file) {
    std::vector<GameListRow> rows;
    std::ifstream in(file, std::ios::binary);
    // The file is read in binary mode and split on LF alone, so a CR before the LF stays at the
    // end of the line's last cell.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        GameListRow row;
        std::stringstream cells(line);
        // Each cell takes the text up to the next tab; on a line with fewer tabs, the cells past
        // the last one stay as the default row holds them.
        for (std::string& cell : row) std::getline(cells, cell, '\t');
        rows.push_back(row);
    }
    return rows;
}

// Copies the list's rows into a vector, so they compare with ExpectedRows in one EXPECT_EQ that
// prints both sides when it fails.
std::vector<GameListRow> RowsOf(const GameList& l) {
    std::vector<GameListRow> out;
    for (size_t r = 0; r < l.rows.size(); ++r) out.push_back(l.rows[r]);
    return out;
}

// Flattens the hands to one rank per cell, with -1 for no card, so two tables compare by value and
// print on failure.
std::vector<int> Cells(const HandTable& hands) {
    std::vector<int> out;
    for (const auto& seat : hands)
        for (const auto& suit : seat)
            for (MaybeRank r : suit) out.push_back(r.valueOr(-1));
    return out;
}

// Compares the fields of two game list entries one by one, each tagged with `at`, so a failure
// names the file, the comment mode, the piece size and the game.
void ExpectSameEntry(const GameListEntry& a, const GameListEntry& b, const std::string& at) {
    EXPECT_EQ(a.deal, b.deal) << at;
    EXPECT_EQ(a.dealBefore, b.dealBefore) << at;
    EXPECT_EQ(a.dealer, b.dealer) << at;
    EXPECT_EQ(a.declarer, b.declarer) << at;
    EXPECT_EQ(a.score, b.score) << at;
    EXPECT_EQ(a.result, b.result) << at;
    EXPECT_EQ(a.vulnerableKnown, b.vulnerableKnown) << at;
    EXPECT_EQ(a.vulnerableNS, b.vulnerableNS) << at;
    EXPECT_EQ(a.vulnerableEW, b.vulnerableEW) << at;
    EXPECT_EQ(a.scoreTableHead, b.scoreTableHead) << at;
    EXPECT_EQ(a.scoreTableRows, b.scoreTableRows) << at;
}

void ExpectSameGame(const ParsedGame& p, const ParsedGame& q, const std::string& at) {
    EXPECT_EQ(p.text, q.text) << at;
    EXPECT_EQ(p.annotation, q.annotation) << at;
    EXPECT_EQ(p.messages, q.messages) << at;
    EXPECT_EQ(p.fatal, q.fatal) << at;
    EXPECT_EQ(p.playerNames, q.playerNames) << at;
    EXPECT_EQ(p.event, q.event) << at;
    EXPECT_EQ(p.site, q.site) << at;
    EXPECT_EQ(p.board, q.board) << at;
    EXPECT_EQ(p.contract, q.contract) << at;
    EXPECT_EQ(p.result, q.result) << at;
    EXPECT_EQ(p.score, q.score) << at;
    EXPECT_EQ(p.firstCallerTag, q.firstCallerTag) << at;
    EXPECT_EQ(p.vulnerable, q.vulnerable) << at;
    EXPECT_EQ(p.dealRead, q.dealRead) << at;
    EXPECT_EQ(p.dealOk, q.dealOk) << at;
    EXPECT_EQ(p.dealSeat, q.dealSeat) << at;
    // The hands compare through Cells, as flat rank lists.
    EXPECT_EQ(Cells(p.hands), Cells(q.hands)) << at;
    EXPECT_EQ(p.declarer, q.declarer) << at;
    EXPECT_EQ(p.auctionSeat, q.auctionSeat) << at;
    EXPECT_EQ(p.calls, q.calls) << at;
    EXPECT_EQ(p.openingLeader, q.openingLeader) << at;
    EXPECT_EQ(p.playLines, q.playLines) << at;
}

}  // namespace

// Every game of every file is listed and loaded the same through the whole
// text and a piece at a time, pieces of any size; with comments kept, the
// rows are those of NAME.rows, which the reader of commit 9222ec3 gave, less
// the blocks that hold no tag (notes alone), which make no row now.
TEST(PbnCorpus, EveryGameIsListedAndLoadedAlikeThroughBothReaders) {
    // Counted so that, at the end, an empty or wrongly placed corpus folder fails the test instead
    // of passing with nothing checked.
    int files = 0;
    for (const auto& item : std::filesystem::directory_iterator(kCorpus)) {
        const std::filesystem::path file = item.path();
        // The .rows files, and anything else in the folder, are skipped.
        if (file.extension() != ".pbn") continue;
        ++files;
        const std::string name = file.filename().string();
        for (bool keep : {true, false}) {
            PbnLineStore whole;
            // The whole text read at once, then scanned, is the reference that every piecewise
            // read must match.
            ASSERT_TRUE(whole.readFile(file, keep).ok()) << name;
            const GameList want = ScanGames(whole);
            // Only the scan with comments kept is held to the .rows file; with comments dropped,
            // the rows need only agree between the two readers.
            if (keep) {
                std::filesystem::path rows = file;
                // replace_extension changes its object in place, so it works on a copy and `file`
                // keeps its .pbn name for the reads below.
                EXPECT_EQ(RowsOf(want), ExpectedRows(rows.replace_extension(".rows"))) << name;
            }
            std::vector<ParsedGame> loaded;
            for (const GameListEntry& e : want.entries) {
                // Each reference game is parsed once here and must give a valid deal; each
                // piecewise read below must then parse to the same games.
                loaded.push_back(ParseListedGame(whole, e, Language::English));
                EXPECT_TRUE(loaded.back().dealOk) << name << " " << e.startLine;
            }
            for (size_t piece :
                 {size_t{1}, size_t{2}, size_t{5}, size_t{16}, size_t{64}, size_t{256} << 10}) {
                const std::string where =
                    name + (keep ? ", comments kept" : "") + ", piece " + std::to_string(piece);
                PbnLineStore store;
                GameList got;
                // Each piece size gets a new store and list, so nothing from an earlier read
                // carries over.
                ASSERT_TRUE(ReadGameList(file, keep, store, got, nullptr, piece).ok()) << where;
                EXPECT_EQ(got.rows, want.rows) << where;
                ASSERT_EQ(got.entries.size(), want.entries.size()) << where;
                for (size_t k = 0; k < got.entries.size(); ++k) {
                    const std::string at = where + ", game " + std::to_string(k + 1);
                    ExpectSameEntry(got.entries[k], want.entries[k], at);
                    // The game is parsed from the store filled piece by piece and compared with
                    // the same game parsed from the whole text.
                    ExpectSameGame(ParseListedGame(store, got.entries[k], Language::English),
                                   loaded[k], at);
                }
            }
        }
    }
    // Guards against a corpus that has lost its files.
    EXPECT_GE(files, 5);
}
