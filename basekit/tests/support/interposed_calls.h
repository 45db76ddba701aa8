// Test support: the file calls a test program defines itself (support/interposed_calls.cpp), so
// that the library's calls reach these definitions first. Each records what it was asked while
// watching, and fails where a test says so; otherwise it hands the call on to the C library's.
// Link the .cpp into a program of its own: every test in it goes through these definitions.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace basekit::test_support {

/// The calls made while watching, as "<function> <path>" ("rename <from> <to>"): fsync, rename,
/// write, fallocate, ftruncate, fsetxattr and link, on the paths the descriptors name.
std::vector<std::string> &WatchedCalls();

/// Starts or stops recording (and clears the record when it starts).
void WatchCalls(bool watching);

/// From now on, the calls of function ("fsync", "write", "fallocate", "fsetxattr", "link") on a
/// path for which which() holds fail with error, without reaching the system.
void FailCalls(const std::string &function, std::function<bool(const std::string &)> which, int error);

/// Every call reaches the system again.
void StopFailing();

/// Whether path is folder itself.
std::function<bool(const std::string &)> IsPath(const std::string &folder);

/// Whether path begins with prefix.
std::function<bool(const std::string &)> StartsWith(const std::string &prefix);

} // namespace basekit::test_support
