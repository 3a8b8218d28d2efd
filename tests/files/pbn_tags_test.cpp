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
        // A token out of place drops the tag begun; a "[" there starts the next.
        {{"[Event \"x\"", "[Board \"1\"]"}, {"Board=1"}},
        {{"[Event", "1S Pass", "[Board \"2\"]"}, {"Board=2"}},
    };
    for (const auto& [lines, want] : cases) {
        std::string shown;
        for (const std::string& l : lines) shown += l + "|";
        EXPECT_EQ(TagsOf(lines), want) << shown;
    }
}

TEST(PbnTagGrammar, ALineThatStartsWithABracketButHoldsNoTagHoldsNone) {
    for (const char* line :
         {"[", "[]", "[ab", "[1S Pass 2H]", "[Board]", "[Site \"no end", "[x\"y\"z]", "[-x \"y\"]",
          "[\"v\"]", "[\x93\xA1 \"\xFF\"]", "[Board \"1\" junk]", "[Board 12]"}) {
        EXPECT_TRUE(TagsOf({line}).empty()) << line;
        EXPECT_TRUE(ParseTagLine(line).empty()) << line;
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
    for (int k = 0; k < 200000; ++k)
        lines.push_back(some(1) + "[" + some(4) + gaps[rng() % 6] + "\"" + some(6) + "\"" +
                        some(1) + "]" + some(1));
    int taken = 0;
    for (const std::string& line : lines) {
        std::string_view name, value;
        if (!ReadPlainTag(line, name, value)) continue;
        ++taken;
        const std::vector<PbnTag> tags = ParseTagLine(line);
        ASSERT_EQ(tags.size(), 1u) << line;
        EXPECT_EQ(tags[0].name, name) << line;
        EXPECT_EQ(tags[0].value, value) << line;
    }
    EXPECT_GT(taken, 1000);
}
