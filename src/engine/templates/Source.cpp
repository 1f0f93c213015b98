/*
 * Parses template files into trees of SourceNode and keeps them by path. Load marks a file as
 * being loaded, Parser converts the XML and then collects the parts, and an import calls Load
 * again for another file. Nodes point to their SourceFile and parts point to nodes, in other files
 * too, so a loaded file must stay where it is, unchanged.
 */
#include "engine/templates/Source.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>

namespace tide {
namespace {

struct SourceFiles : Singleton<SourceFiles> {
    /// An entry is empty while its file is being loaded.
    std::map<std::string, std::unique_ptr<SourceFile>, std::less<>> byPath;
};

class Parser {
public:
    Parser(SourceFile& file, const std::string& text) : file(file), text(text) {}

    void Parse()
    {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result)
            Fail("{}:{}: {}", file.name, LineAt(result.offset), result.description());
        // The tree must be in its final place first, as CollectParts keeps the addresses of its
        // nodes.
        file.root = Convert(document.document_element());
        CollectParts(file.root);
    }

private:
    /// Offsets must not decrease from one call to the next.
    int LineAt(std::ptrdiff_t offset)
    {
        // The lower bound also takes a negative offset, for which the line stays as it was. Only
        // the newlines since the last call are counted.
        offset = std::clamp<std::ptrdiff_t>(offset, counted, std::ssize(text));
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
        counted = offset;
        return line;
    }

    SourceNode Convert(pugi::xml_node xml)
    {
        // Taking the line before the children keeps the offsets rising, as LineAt needs.
        SourceNode node{.tag = xml.name(), .file = &file, .line = LineAt(xml.offset_debug())};
        for (const pugi::xml_attribute attribute : xml.attributes()) {
            if (node.Find(attribute.name()))
                node.Fail(fmt::format("{} is given twice", attribute.name()));
            node.attributes.emplace_back(attribute.name(), attribute.value());
        }
        node.holdsHeir = node.Find("inherit") != nullptr;
        for (const pugi::xml_node child : xml.children()) {
            // pugixml drops comments and blank text by default, so what is refused here is real
            // text.
            if (child.type() != pugi::node_element)
                node.Fail("text belongs in an attribute");
            const SourceNode& converted = node.children.emplace_back(Convert(child));
            // An heir inside a define belongs to that part and does not mark the nodes around it.
            node.holdsHeir |= converted.holdsHeir && converted.tag != "define";
        }
        return node;
    }

    void CollectParts(const SourceNode& node)
    {
        if (node.tag == "define") {
            // Assignment here and insert below let the file's own part win over an imported one,
            // whichever comes first.
            file.parts[node.Require("tag")] = &node;
        } else if (node.tag == "import") {
            const std::string& path = node.Require("template");
            // Checked here so that the message gives the file and line of the import.
            if (!Assets::Locate(path + ".xml"))
                node.Fail(fmt::format("there is no template \"{}\"", path));
            const auto& imported = SourceFile::Load(path).parts;
            file.parts.insert(imported.begin(), imported.end());
        }
        for (const SourceNode& child : node.children)
            CollectParts(child);
    }

    SourceFile& file;
    const std::string& text;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

} // namespace

const std::string* SourceNode::Find(std::string_view name) const
{
    for (const auto& attribute : attributes) {
        if (attribute.first == name)
            return &attribute.second;
    }
    return nullptr;
}

const std::string& SourceNode::Require(std::string_view name) const
{
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("{} is missing", name));
    return *value;
}

void SourceNode::Fail(std::string_view problem) const
{
    tide::Fail("{}:{}: <{}>: {}", file->name, line, tag, problem);
}

const SourceFile& SourceFile::Load(std::string_view path)
{
    auto& byPath = SourceFiles::Instance().byPath;
    if (const auto known = byPath.find(path); known != byPath.end()) {
        // An empty entry means the file is still being parsed further up the call chain, as when a
        // imports b and b imports a.
        if (!known->second)
            Fail("{}.xml imports itself", path);
        return *known->second;
    }

    auto file = std::make_unique<SourceFile>();
    file->name = std::string(path) + ".xml";
    const auto text = Assets::Read(file->name);
    if (!text)
        Fail("there is no template \"{}\"", path);
    const auto entry = byPath.emplace(path, nullptr).first;
    try {
        Parser(*file, *text).Parse();
    } catch (...) {
        // Without this the empty entry would stay, and the next Load would report a circle.
        byPath.erase(entry);
        throw;
    }
    entry->second = std::move(file);
    return *entry->second;
}

} // namespace tide
