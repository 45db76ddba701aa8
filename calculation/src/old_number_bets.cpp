#include "calculation/old_number_bets.h"

#include <algorithm>

#include "basekit/string_split.h"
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

std::size_t CountBets(const std::wstring &entry, bool commaSeparatesBets, std::size_t betLength)
{
    if (entry.empty()) {
        return 0;
    }
    if (IsSingleBet(entry, commaSeparatesBets, betLength)) {
        return 1;
    }
    std::size_t bets = 0;
    ForEachPiece(entry, [&](std::size_t begin, std::size_t end) { bets += end > begin ? 1 : 0; });
    return bets;
}

} // namespace

std::vector<std::wstring> OldNumberBets(const std::wstring &entry, bool commaSeparatesBets,
                                        std::size_t betLength)
{
    if (entry.empty()) {
        return {};
    }
    if (IsSingleBet(entry, commaSeparatesBets, betLength)) {
        return {entry};
    }
    std::vector<std::wstring> bets = basekit::StrSplit(entry, L",");
    std::erase_if(bets, [](const std::wstring &bet) { return bet.empty(); });
    return bets;
}

std::size_t CountOldNumberBets(const RunRequest &run, const GameInfo &game)
{
    const bool commaSeparatesBets = game.kind == GameKind::Digit && game.backCount == 0;
    const std::size_t betLength =
        static_cast<std::size_t>(game.frontCount) + static_cast<std::size_t>(game.backCount);
    std::size_t bets = 0;
    for (const std::wstring &entry : LookupCondition(run.conditions, L"oldNum").strs) {
        bets += CountBets(entry, commaSeparatesBets, betLength);
    }
    return bets;
}

} // namespace calculation
