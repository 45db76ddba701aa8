#include "calculation/old_number_bets.h"

#include "calculation/condition.h"

namespace calculation {
namespace {

// Calls piece(begin, end) for every comma-separated piece of the entry; its count of pieces.
template <typename PieceFunction> std::size_t ForEachPiece(const std::wstring &entry, PieceFunction piece)
{
    std::size_t count = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = entry.find(L',', begin);
        const std::size_t end = comma == std::wstring::npos ? entry.size() : comma;
        piece(begin, end);
        ++count;
        if (comma == std::wstring::npos) {
            return count;
        }
        begin = comma + 1;
    }
}

// "0,4,8" in a game of three digits: one bet, its digits separated.
bool IsOneBetWithCommas(const std::wstring &entry, std::size_t betLength)
{
    bool singleCharacters = true;
    const std::size_t pieces = ForEachPiece(entry, [&](std::size_t begin, std::size_t end) {
        singleCharacters = singleCharacters && end - begin == 1;
    });
    return singleCharacters && pieces == betLength;
}

// Whether the entry (not empty) is one bet as it stands.
bool IsSingleBet(const std::wstring &entry, bool commaSeparatesBets, std::size_t betLength)
{
    return !commaSeparatesBets || entry.find(L',') == std::wstring::npos ||
           IsOneBetWithCommas(entry, betLength);
}

// Calls bet(begin, end) for every bet of the entry, as the range of its characters: the one
// reading that both the chain's bets and their count follow.
template <typename BetFunction>
void ForEachBet(const std::wstring &entry, bool commaSeparatesBets, std::size_t betLength, BetFunction bet)
{
    if (entry.empty()) {
        return;
    }
    if (IsSingleBet(entry, commaSeparatesBets, betLength)) {
        bet(std::size_t{0}, entry.size());
        return;
    }
    ForEachPiece(entry, [&](std::size_t begin, std::size_t end) {
        if (end > begin) {
            bet(begin, end);
        }
    });
}

} // namespace

std::vector<std::wstring> OldNumberBets(const std::wstring &entry, bool commaSeparatesBets,
                                        std::size_t betLength)
{
    std::vector<std::wstring> bets;
    ForEachBet(entry, commaSeparatesBets, betLength,
               [&](std::size_t begin, std::size_t end) { bets.push_back(entry.substr(begin, end - begin)); });
    return bets;
}

std::size_t CountOldNumberBets(const RunRequest &run, const GameInfo &game)
{
    const bool commaSeparatesBets = game.kind == GameKind::Digit && game.backCount == 0;
    const std::size_t betLength =
        static_cast<std::size_t>(game.frontCount) + static_cast<std::size_t>(game.backCount);
    std::size_t bets = 0;
    for (const std::wstring &entry : LookupCondition(run.conditions, L"oldNum").strs) {
        ForEachBet(entry, commaSeparatesBets, betLength, [&](std::size_t, std::size_t) { ++bets; });
    }
    return bets;
}

} // namespace calculation
