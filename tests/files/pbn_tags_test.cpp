// The tag grammar, line by line and over lines, and the plain-line fast path
// held against it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/pbn_reader.h"

using namespace quorv;

namespace {

// The tags a run of lines holds, each "name=value", as the game list and the
// loader read them: a tag may run on over lines.
std::vector<std::string> TagsOf(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    TagReader tags;
    for (const std::string& line : lines) {
        const std::string_view t = TrimBlanks(line);
        if (t.empty()) {
            tags.reset();
            continue;
        }
        for (size_t pos = 0; tags.next(t, pos);)
            out.push_back(std::string(tags.name()) + "=" + std::string(tags.value()));
    }
    return out;
}

using Lines = std::vector<std::string>;
using Tags = std::vector<std::string>;

}  // namespace

TEST(PbnTagGrammar, TagsRunOverLinesAndNeedNoBlanks) {
    const std::pair<Lines, Tags> cases[] = {
        {{" [", "Event", "\"use new lines\"", " ]"}, {"Event=use new lines"}},
        {{"[Event", "\"x\"]", "[Board \"3\"", "]"}, {"Event=x", "Board=3"}},
        {{"[Event\"x\"]", "[Deal\"N:A.K.Q.J\"][Board\"7\"]"},
         {"Event=x", "Deal=N:A.K.Q.J", "Board=7"}},
        {{"\t[ Board\t \"12\" ] {c} [Site \"s\"]"}, {"Board=12", "Site=s"}},
        // In a value "{", "}", ";", "%" and "]" are text; \" and \\ are escapes.
        {{"[West \"Ann {open\"]"}, {"West=Ann {open"}},
        {{"[West \"a;b%c}d]e\"]"}, {"West=a;b%c}d]e"}},
        {{"[West \"say \\\"hi\\\" \\\\ \\n\"]"}, {"West=say \"hi\" \\ \\n"}},
        // An empty line ends a tag begun.
        {{"[Event", "", "\"x\"]", "[Board \"1\"]"}, {"Board=1"}},
        // The value's line ends the tag, "]" or not.
        {{"[Event \"x\"", "[Board \"1\"]"}, {"Event=x", "Board=1"}},
        // A token out of place drops the tag begun; a "[" there starts the next.
        {{"[Event", "1S Pass", "[Board \"2\"]"}, {"Board=2"}},
        {{"[Event", "[Board \"2\"]"}, {"Board=2"}},
    };
    for (const auto& [lines, want] : cases) {
        std::string shown;
        for (const std::string& l : lines) shown += l + "|";
        EXPECT_EQ(TagsOf(lines), want) << shown;
    }
}

TEST(PbnTagGrammar, ALineThatStartsWithABracketButHoldsNoTagHoldsNone) {
    for (const char* line :
         {"[", "[]", "[ab", "[1S Pass 2H]", "[Board]", "[x\"y\"z]", "[-x \"y\"]", "[\"v\"]",
          "[\x93\xA1 \"\xFF\"]", "[Board \"1\" junk]", "[Board 12]"}) {
        EXPECT_TRUE(TagsOf({line}).empty()) << line;
        EXPECT_TRUE(ParseTagLine(line).empty()) << line;
    }
}

// A value left open on its line: the tag ends with the line, with the rest of
// the line for a value whose closing quote is missing. A later line, with a
// "]" or a quote or anything else, neither completes it nor adds to it.
TEST(PbnTagGrammar, AValueLeftOpenEndsWithItsLine) {
    const std::pair<Lines, Tags> cases[] = {
        {{"[Contract \"3NT\""}, {"Contract=3NT"}},
        {{"[Contract \"3NT\"  "}, {"Contract=3NT"}},
        {{"[Contract \"3NT"}, {"Contract=3NT"}},
        {{"[Contract \"3NT", "]"}, {"Contract=3NT"}},
        {{"[Contract \"3NT", "\"]"}, {"Contract=3NT"}},
        {{"[Contract \"3NT", "X\"]"}, {"Contract=3NT"}},
        {{"[Contract \"3NT", "[Result \"9\"]"}, {"Contract=3NT", "Result=9"}},
        {{"[Contract \"3NT\"", "]", "[Result \"9\""}, {"Contract=3NT", "Result=9"}},
        {{"[Contract", "\"3NT"}, {"Contract=3NT"}},
        {{"[Contract", "\"3NT\"", "]"}, {"Contract=3NT"}},
        {{"[Event \""}, {"Event="}},
        {{"[Event \"\""}, {"Event="}},
        {{"[West \"a ] b"}, {"West=a ] b"}},
        {{"[West \"a\\\"b"}, {"West=a\"b"}},
        {{"[West \"a\\"}, {"West=a\\"}},
        {{"[Board \"1\"][Contract \"4S"}, {"Board=1", "Contract=4S"}},
        // Something else after the value is no tag, on its line or the next.
        {{"[Contract \"3NT\" X]"}, {}},
        {{"[Contract \"3NT\" X"}, {}},
    };
    for (const auto& [lines, want] : cases) {
        std::string shown;
        for (const std::string& l : lines) shown += l + "|";
        EXPECT_EQ(TagsOf(lines), want) << shown;
    }
}

// Asked for, a tag that has its name and goes no further is given as broken,
// with no value; the tags around it are read as they stand.
TEST(PbnTagGrammar, ATagWithANameAndNoValueIsGivenAsBrokenWhenAskedFor) {
    const std::pair<Lines, Tags> cases[] = {
        {{"[Board]"}, {"Board!"}},
        {{"[Board 12]"}, {"Board!"}},
        {{"[Board \"1\" junk]"}, {"Board!"}},
        {{"[Board]", "[Deal \"#\"]"}, {"Board!", "Deal=#"}},
        {{"[Board] [West \"Ann\"]"}, {"Board!"}},
        {{"[Board", "12]"}, {"Board!"}},
        {{"[Board", "[West \"Ann\"]"}, {"Board!", "West=Ann"}},
        {{"[1S Pass]"}, {"1S!"}},
        {{"[]", "[ \"v\"]"}, {}},
        {{"[Board \"1\"]"}, {"Board=1"}},
    };
    for (const auto& [lines, want] : cases) {
        std::string shown;
        for (const std::string& l : lines) shown += l + "|";
        Tags got;
        TagReader tags(true);
        for (const std::string& line : lines) {
            const std::string_view t = TrimBlanks(line);
            for (size_t pos = 0; tags.next(t, pos);)
                got.push_back(std::string(tags.name()) +
                              (tags.broken() ? "!" : "=" + std::string(tags.value())));
        }
        EXPECT_EQ(got, want) << shown;
        // Not asked for, the broken tags are left out and nothing else changes.
        Tags whole;
        for (const std::string& tag : want)
            if (tag.back() != '!') whole.push_back(tag);
        EXPECT_EQ(TagsOf(lines), whole) << shown;
    }
}

// The plain-line fast path never reads a line otherwise than the grammar: on
// every line it takes it gives the one tag that the grammar reads, and the
// grammar reads nothing more there.
TEST(PbnTagGrammar, ThePlainTagFastPathReadsAsTheGrammar) {
    std::vector<std::string> lines = {
        "[Board \"1\"]",
        "[Deal \"N:AKQJ.T98.765.432 - - -\"]",
        "[Event\"x\"]",
        "[Event \"\"]",
        "[West \"a\\\"b\"]",
        "[West \"a\\\\\"]",
        "[West \"{x}\"]",
        "[West \"a\"b\"]",
        "[Board  \"1\"]",
        "[Board\t\"1\"]",
        "[Board \"1\" ]",
        "[Board \"1\"] ",
        "[_a1 \"v\"]",
        "[a-b \"v\"]",
        "[Board \"1\"][Deal \"#\"]",
        "[Board \"]\"]",
        "[ Board \"1\"]",
    };
    // And many lines made near a plain tag line from the characters that matter.
    const std::string alphabet = "[]\"\\{} \tAz9_#;%-";
    std::mt19937 rng(50);
    const auto some = [&](size_t most) {
        std::string out;
        for (size_t i = rng() % (most + 1); i > 0; --i)
            out += rng() % 2 ? alphabet[rng() % alphabet.size()] : "Bo_rd9"[rng() % 6];
        return out;
    };
    const char* const gaps[] = {" ", "", "  ", "\t", " \"", "\""};
    // And their corners: the closing quote, the "]" or both left out, the
    // line ending right after the value.
    const char* const closings[] = {"\"]", "\"]", "\"]", "\"", "]", ""};
    for (int k = 0; k < 200000; ++k) {
        const std::string closing = closings[rng() % 6];
        lines.push_back(some(1) + "[" + some(4) + gaps[rng() % 6] + "\"" + some(6) + closing +
                        (closing.empty() || rng() % 2 ? "" : some(1)));
    }
    for (const char* corner : {"[Board \"1\"", "[Board \"1", "[Board \"1\" ", "[Board \"\"",
                               "[Board \"", "[Board \"1]", "[Board \"1\\\"]"})
        lines.emplace_back(corner);
    int taken = 0, open = 0;
    for (const std::string& line : lines) {
        const std::vector<PbnTag> tags = ParseTagLine(line);
        std::string_view name, value;
        if (!ReadPlainTag(line, name, value)) {
            // A line the fast path leaves is the grammar's: one that opens a
            // value it does not close is read to its end.
            const std::string_view t = TrimBlanks(line);
            if (tags.size() == 1 && t.back() != ']' && !tags[0].value.empty() &&
                t.substr(t.size() - tags[0].value.size()) == tags[0].value)
                ++open;
            continue;
        }
        ++taken;
        ASSERT_EQ(tags.size(), 1u) << line;
        EXPECT_EQ(tags[0].name, name) << line;
        EXPECT_EQ(tags[0].value, value) << line;
    }
    EXPECT_GT(taken, 1000);
    EXPECT_GT(open, 1000);
    // The corners, read by the grammar as the line store's readers read them.
    EXPECT_EQ(PbnTagValue("[Board \"1\""), "1");
    EXPECT_EQ(PbnTagValue("[Board \"1"), "1");
    EXPECT_EQ(PbnTagValue("[Board \"1]"), "1]");
}

TEST(PbnTags, TagValueRule) {
    struct Row {
        const char* line;
        const char* name;
        const char* value;
    };
    for (Row r : {Row{"[Board \"12\"]", "Board", "12"}, Row{"   [Board  \"12\" ]", "Board", "12"},
                  Row{"\t[Board\t\"12\"]", "Board", "12"}, Row{"[Board \"\"]", "Board", ""},
                  Row{"[West \"a \\\"b\\\" \\\\ c\"]", "West", "a \"b\" \\ c"},
                  Row{"[Event \"x]y\"]", "Event", "x]y"}}) {
        auto tags = ParseTagLine(r.line);
        ASSERT_EQ(tags.size(), 1u) << r.line;
        EXPECT_EQ(tags[0].name, r.name) << r.line;
        EXPECT_EQ(tags[0].value, r.value) << r.line;
    }
    // A tag needs its name and its value: a name alone is no tag. A value
    // whose closing quote or "]" is missing ends with its line.
    EXPECT_TRUE(ParseTagLine("[Board]").empty());
    EXPECT_EQ(PbnTagValue("[Site \"no end"), "no end");
    EXPECT_EQ(PbnTagValue("[Contract \"3NT\""), "3NT");
    auto two = ParseTagLine("[Board \"1\"] {c} [Deal \"N:...\"]");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].name, "Deal");
    EXPECT_TRUE(ParseTagLine("1S Pass").empty());
    EXPECT_EQ(PbnTagValue("[Board \"7\"]"), "7");
}

TEST(PbnTags, OnlyQuoteAndBackslashAreEscapes) {
    EXPECT_EQ(PbnTagValue("[Event \"a\\a\"]"), "a\\a");
    EXPECT_EQ(PbnTagValue("[Event \"C:\\\\bridge\\\\x \\n\"]"), "C:\\bridge\\x \\n");
    EXPECT_EQ(PbnTagValue("[Event \"say \\\"hi\\\"\"]"), "say \"hi\"");
    // An escaped quote does not close the value: it ends with its line.
    EXPECT_EQ(PbnTagValue("[Event \"end\\\"]"), "end\"]");
    EXPECT_EQ(PbnTagValue("[Event \"end\\\"\"]"), "end\"");
}
