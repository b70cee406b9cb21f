/*
 * Makes a uniquely named folder for a test and deletes it again, giving folder permissions back
 * first.
 */
#include "tests/support/TempDir.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace wx_test {

namespace fs = std::filesystem;

TempDir::TempDir(const std::string& label) {
    std::string pattern = (fs::temp_directory_path() / (label + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place, so afterwards the pattern is the real
    // path.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // A test may have taken the write permission away to make a save fail.
    std::error_code ignored;
    // Deleting an entry needs write permission on its folder, so only folders are changed. Errors
    // go into a code because a destructor must not throw.
    for (auto it =
             fs::recursive_directory_iterator(path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

}  // namespace wx_test
