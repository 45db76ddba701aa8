// Copying a file's extended attributes onto a new file that takes its place.
#pragma once

#include <string>

namespace basekit {

/// Gives the file open as to every extended attribute of the file at from (not a link): its user
/// attributes, its access control list, its security label. False when one of them could not be
/// read or set, so that the caller can keep them another way; true when from has none, or lies on
/// a file system without any.
bool CopyExtendedAttributes(const std::string &from, int to);

} // namespace basekit
