/*
 * Makes a uniquely named folder under the system's temporary directory and reads and writes whole
 * files in it by relative name.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace tide {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "tidebrick-XXXXXX")
{
    // mkdtemp replaces the X's inside the string itself, so path holds the real name afterwards.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure without a filesystem exception, which must not
    // escape a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Read(const std::string& name) const
{
    std::ifstream file(path + "/" + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

void TempFolder::Write(const std::string& name, const std::string& text) const
{
    const std::filesystem::path file = path + "/" + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace tide
