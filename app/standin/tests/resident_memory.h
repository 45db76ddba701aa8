/// \file
/// \brief The resident size of this process and its peak, from /proc/self/status, in kB.
#pragma once

#include <fstream>
#include <string>

namespace qel::testing {

/// The value of a line "Key: <n> kB" of /proc/self/status; -1 without one.
inline long ProcessStatusKilobytes(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == key + ":") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

/// The resident size now (VmRSS).
inline long ResidentKilobytes()
{
    return ProcessStatusKilobytes("VmRSS");
}

/// The largest resident size since the last ResetPeak (VmHWM).
inline long PeakKilobytes()
{
    return ProcessStatusKilobytes("VmHWM");
}

/// Makes the peak the present resident size.
inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace qel::testing
