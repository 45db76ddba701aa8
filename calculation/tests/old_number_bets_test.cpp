#include "calculation/old_number_bets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace calculation {
namespace {

RunRequest OldNumbers(std::vector<std::wstring> entries)
{
    DataMap conditions;
    conditions[L"oldNum"].strs = std::move(entries);
    return RunRequest::Of(std::move(conditions));
}

struct BetCase {
    const wchar_t *game;
    std::vector<std::wstring> entries;
    std::size_t bets;
};

TEST(OldNumberBetsTest, ABetIsCountedAsTheGamesChainReadsIt)
{
    const BetCase cases[] = {
        {L"Magic3", {L"048", L"049", L""}, 2},
        {L"Magic3", {L"048,049,,089"}, 3},           // a comma separates bets of digits
        {L"Magic3", {L"0,4,8"}, 1},                  // one bet, its digits separated
        {L"Magic3", {L"0,4,8,9"}, 4},                // more pieces than a bet has digits
        {L"Magic3", {L",,,"}, 0},                    // nothing between the commas
        {L"Tc7Of10", {L"1,2,3,4,5,6,7"}, 1},         // a saved result of the seven-digit game
        {L"Fc6Of10", {L"1,2,3,4,5,6,12"}, 1},        // a label: commas within one bet
        {L"Fc6Of33", {L"1,2,3,4,5,6,7", L"8,9"}, 2}, // lotto: commas within one bet
        {L"Hd5Of15", {L"1,2,3,4,5"}, 1},
    };
    for (const BetCase &c : cases) {
        const GameInfo *game = FindGame(c.game);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(CountOldNumberBets(OldNumbers(c.entries), *game), c.bets)
            << testing::PrintToString(std::wstring(c.game)) << " " << testing::PrintToString(c.entries);
    }
}

TEST(OldNumberBetsTest, TheBetsOfAnEntryAreThoseItsCountCounts)
{
    EXPECT_EQ(OldNumberBets(L"048,,049", true, 3), (std::vector<std::wstring>{L"048", L"049"}));
    EXPECT_EQ(OldNumberBets(L"0,4,8", true, 3), (std::vector<std::wstring>{L"0,4,8"}));
    EXPECT_EQ(OldNumberBets(L"1,2,3,4,5,6,12", false, 7), (std::vector<std::wstring>{L"1,2,3,4,5,6,12"}));
    EXPECT_TRUE(OldNumberBets(L"", true, 3).empty());
}

} // namespace
} // namespace calculation
