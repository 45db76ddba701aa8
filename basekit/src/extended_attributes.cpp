#include "extended_attributes.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/xattr.h>

namespace basekit {
namespace {

// A call of the listxattr/getxattr family into a buffer sized by asking first; the list may
// grow between the two calls, so ERANGE asks again. False on any other failure.
template <typename Call> bool ReadSized(Call call, std::vector<char> &buffer)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return false;
        }
        buffer.resize(static_cast<std::size_t>(size));
        const ssize_t got = call(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {
            return false;
        }
    }
    return false;
}

} // namespace

bool CopyExtendedAttributes(const std::string &from, int to)
{
    std::vector<char> names;
    if (!ReadSized([&](char *list, std::size_t size) { return ::llistxattr(from.c_str(), list, size); },
                   names)) {
        return errno == ENOTSUP; // a file system without extended attributes: nothing to keep
    }
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char *name = names.data() + at;
        const bool read = ReadSized(
            [&](char *data, std::size_t size) { return ::lgetxattr(from.c_str(), name, data, size); }, value);
        if (!read || ::fsetxattr(to, name, value.data(), value.size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace basekit
