#include "engine/services/SetAside.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tide {
namespace {

/// Appends `text` at `end` if it fits before the last byte, which is kept for the terminating zero.
char* Append(char* end, char* last, const char* text) noexcept
{
    const std::size_t length = std::strlen(text);
    if (end == nullptr || length > static_cast<std::size_t>(last - end))
        return nullptr;
    std::memcpy(end, text, length);
    return end + length;
}

} // namespace

int SetAside(int folder, const char* name, const char* stem, const char* extension,
             std::span<char, SetAsideNameSize> aside) noexcept
{
    char* const last = aside.data() + aside.size() - 1;
    for (unsigned number = 1; number != 0; ++number) {
        char* end = Append(aside.data(), last, stem);
        if (end) {
            const std::to_chars_result digits = std::to_chars(end, last, number);
            end = digits.ec == std::errc() ? Append(digits.ptr, last, extension) : nullptr;
        }
        if (!end)
            return ENAMETOOLONG;
        *end = '\0';

        // A link there, even one that leads nowhere, is something set aside before and is kept.
        struct stat status {};
        if (fstatat(folder, aside.data(), &status, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (errno != ENOENT)
            return errno;
        return renameat(folder, name, folder, aside.data()) == 0 ? 0 : errno;
    }
    return EEXIST;
}

} // namespace tide
