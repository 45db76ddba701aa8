/// \file
/// \brief How many past draws a window's rule-out tests against: the count a load asked for, and
/// the refusal of a run whose rule-out names another count, so that a run never rules out the
/// draws of a count the page no longer shows.
#pragma once

#include <optional>
#include <string>

#include <json/value.h>

namespace qel {

/// The count of draws a load ("InstallOldDataForRuleOut") asks for: its "rowNumber"; nullopt when
/// that is missing or unreadable.
std::optional<int> RuleOutDrawsOfLoad(const Json::Value &request);

/// Why a run ("items" of a "Filter") may not go ahead: its rule-out condition is in effect (the
/// first item named "ruleOutOldData" that is not disabled, with values chosen) and names a count
/// of draws ("rowNumber") other than the loaded one; nullopt otherwise. A rule-out item that names
/// no count is not checked, so callers that never named one run as before.
std::optional<std::wstring> RuleOutCountRefusal(const Json::Value &items, std::optional<int> loaded);

} // namespace qel
