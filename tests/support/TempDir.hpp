#pragma once

#include <string>

namespace wx_test {

// A fresh folder under the system's temporary directory, removed with everything in it (read-only
// entries included) when the object goes.
class TempDir final {
public:
    explicit TempDir(const std::string& label = "wx");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

}  // namespace wx_test
