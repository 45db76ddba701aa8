/// \file
/// \brief The text files the user saves and opens: results, lucky numbers, scenarios, old numbers.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "window/window_system.h"

namespace qel {

/// The chosen path with its kind's extension: ".txt" unless it already ends in ".txt" or ".TXT";
/// ".sc" unless it ends in ".sc".
std::string WithExtension(const std::string &path, FileKind kind);

/// Writes the text as UTF-8 without byte-order mark, replacing the file as
/// basekit::ReplaceFileContent does (a new file renamed over it where that keeps all the old one
/// had, else the file written in place); the system's reason when the text could not be put in
/// place, none once it is there. No file or link that happens to exist beside the target is
/// touched.
std::error_code WriteUserFile(const std::string &path, const std::wstring &text);

/// What reading a user file gave.
struct UserFileText {
    enum class Status {
        Ok,
        Unreadable, ///< missing, not permitted, or a read error
        NotAFile,   ///< a folder, a pipe, a device: never opened for reading
        TooLarge,   ///< larger than the caller's limit; nothing was read
    };
    Status status = Status::Unreadable;
    std::wstring text; ///< the decoded text when status is Ok
    bool ok() const { return status == Status::Ok; }
};

/// The text of a regular file (UTF-8, or GB18030 as the Windows build wrote it). Anything else
/// is refused without blocking, and a file larger than maxBytes before it is read.
UserFileText ReadUserFile(const std::string &path, std::size_t maxBytes);

} // namespace qel
