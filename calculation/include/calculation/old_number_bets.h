/// \file
/// \brief How the entries of an old-number list read as bets.
///
/// A digit game of one area writes a bet as its digits ("048"), so a comma in an entry separates
/// bets ("048,049") — unless the entry is one bet written with its digits separated ("0,4,8"). A
/// lotto bet and a digit bet with a label write their numbers with commas: each entry is one bet.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calculation/calculation_export.h"
#include "calculation/game_table.h"
#include "calculation/run_request.h"

namespace calculation {

/// The bets of one entry: none for an empty entry; where a comma separates bets, the pieces that
/// are not empty, or the entry itself when it is betLength pieces of one character each;
/// otherwise the entry itself.
CALCULATION_EXPORT std::vector<std::wstring> OldNumberBets(const std::wstring &entry, bool commaSeparatesBets,
                                                           std::size_t betLength);

/// How many bets the run's old-number list holds in the game, as the game's chain reads them,
/// counted without making them, so that an oversized list costs nothing before it is refused.
CALCULATION_EXPORT std::size_t CountOldNumberBets(const RunRequest &run, const GameInfo &game);

} // namespace calculation
