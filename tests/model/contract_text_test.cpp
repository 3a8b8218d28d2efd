/*
 * Checks ParseContractText on a table of strings. It yields strain codes N 0, S 1, H 2, D 3 and C
 * 4, a level code of 7 minus the level, and a doubling count taken from the X's.
 */
#include "model/contract_text.h"

#include <gtest/gtest.h>

namespace quorv {
namespace {

TEST(ContractText, Table) {
    struct Case {
        const char* text;
        bool ok;
        int strain, levelCode, doubling;
    };
    const Case cases[] = {
        {"4s", true, 1, 3, 0},   {"4S", true, 1, 3, 0},      {"3N", true, 0, 4, 0},
        {"3NT", true, 0, 4, 0},  {"3nt", true, 0, 4, 0},     {"6HX", true, 2, 1, 1},
        {"7CXX", true, 4, 0, 2}, {"1DX", true, 3, 6, 1},     {"4B", false, 0, 0, 0},
        {"?", false, 0, 0, 0},   {"", false, 0, 0, 0},       {"Pass", false, 0, 0, 0},
        {"8S", false, 0, 0, 0},  {"3NTXXX", false, 0, 0, 0}, {"0H", false, 0, 0, 0},
    };
    // Text is refused when the level falls outside 1 to 7, the strain is unknown or there are
    // three X's. Pass and empty text are refused too.
    for (const Case& c : cases) {
        ContractFromText out;
        EXPECT_EQ(ParseContractText(c.text, out), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(out.strain, c.strain) << c.text;
        EXPECT_EQ(out.levelCode, c.levelCode) << c.text;
        EXPECT_EQ(out.doubling, c.doubling) << c.text;
    }
}

}  // namespace
}  // namespace quorv
