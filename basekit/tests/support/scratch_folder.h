// Test support: a folder of the test's own below the temporary folder, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace basekit::test_support {

class ScratchFolder {
public:
    /// A new empty folder named "<prefix>-XXXXXX" in parent (the temporary folder unless given);
    /// its path is canonical, as the file system reports it back (no link of the temporary
    /// folder's in it). Empty when none could be made.
    explicit ScratchFolder(const std::string &prefix,
                           const std::filesystem::path &parent = std::filesystem::temp_directory_path())
    {
        std::string pattern = (parent / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder_ = std::filesystem::canonical(pattern);
        }
    }
    /// Removed with everything below it, also when a test took its owner's permissions away.
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::filesystem::path &path() const { return folder_; }
    /// The path of a name below the folder.
    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

} // namespace basekit::test_support
