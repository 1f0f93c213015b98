// Template files as they were written, each parsed once.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tide {

struct SourceFile;

struct SourceNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<SourceNode> children;
    const SourceFile* file = nullptr;
    int line = 0;
    bool holdsHeir = false; // this node or one below it is marked "inherit"

    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct SourceFile {
    /// `path` is below the assets folder, without ".xml". A missing or malformed file is an Error.
    static const SourceFile& Load(std::string_view path);

    std::string name;
    SourceNode root;
    std::map<std::string, const SourceNode*, std::less<>> parts; // its own and the imported <define>s, by tag
};

} // namespace tide
