/// \file
/// \brief The names mkstemp and its kin make: a chosen prefix and six letters or digits.
#pragma once

#include <algorithm>
#include <string_view>

namespace basekit {

/// The end of the template mkstemp is given: it puts a letter or a digit for each X.
inline constexpr std::string_view kUniqueNameSuffix = "XXXXXX";

/// Whether name is prefix followed by exactly what mkstemp puts for kUniqueNameSuffix: six ASCII
/// letters or digits.
inline bool IsUniqueName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kUniqueNameSuffix.size() || name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    return std::ranges::all_of(name.substr(prefix.size()), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace basekit
