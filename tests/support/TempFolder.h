// An empty folder that is removed, with all that is in it, at the end of the test.
#pragma once

#include <string>

namespace tide {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }

    /// Empty if there is no such file.
    std::string Read(const std::string& name) const;
    /// Makes the folders on the way.
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string path;
};

} // namespace tide
