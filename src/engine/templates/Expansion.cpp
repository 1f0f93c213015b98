/*
 * Turns the parsed nodes of a template into plain elements, with conditions, loops, parts,
 * includes and slots worked out. Invoke binds arguments to parameters and passes the body to
 * ExpandAll, which settles conditions and lets and gives the remaining nodes to Expand. A part or
 * an include leads back to Invoke with a Call that remembers its caller, and a slot follows that
 * Call back to the caller's content. Calls point to scopes and calls on the stack, so none may be
 * kept.
 */
#include "engine/templates/Expansion.h"

#include "engine/core/Log.h"
#include "engine/templates/Expression.h"
#include "engine/templates/Palette.h"
#include "engine/templates/Source.h"
#include "engine/templates/Words.h"

#include <algorithm>
#include <span>

namespace tide {
namespace {

// A part may use itself if a condition ends it within this many nested calls; beyond that the use
// fails.
constexpr int DeepestCall = 64;
constexpr int MostRepeats = 100000;

using Attributes = std::vector<Element::Attribute>;

bool IsPlacement(std::string_view name)
{
    return name == "at" || name == "rot" || name == "scale" || name == "mirror";
}

/// One use of a part or an included template.
struct Call {
    const SourceNode* site = nullptr; // its children fill the slots
    // Slot content is expanded with the scope and the call of the place where it was written. The
    // pointers are null for the outermost template.
    const Scope* callerScope = nullptr;
    const Call* callerCall = nullptr;
    Attributes undeclared; // they go to the element marked "inherit"
    int depth = 0;
};

class Expander {
public:
    explicit Expander(std::string_view path)
    {
        // The seed depends on the path alone, so a template starts from the same one on every run.
        std::uint64_t seed = 0;
        for (const char c : path)
            seed = seed * 131 + static_cast<unsigned char>(c);
        chance = RandomStream(seed);
    }

    /// Expands `body`, a <define> or the root of a file, with the attributes of `use` as its arguments.
    void Invoke(const SourceNode& body, Element use, Call call, std::vector<Element>& out)
    {
        if (call.depth > DeepestCall)
            use.Fail("it includes itself without end");

        // This is a new scope, not an inner one of the caller's: the body sees the caller's values
        // only as arguments, but keeps its palette.
        Scope scope{.palette = use.palette};
        const bool declares = body.tag == "define" || body.tag == "template";
        if (declares)
            BindParameters(body, use, scope);

        // The declared arguments are bound by now. With an heir inside, all the rest go to it, at
        // and scale included, so that no group is made below and no name is refused.
        if (body.holdsHeir)
            call.undeclared = std::exchange(use.attributes, {});
        // This comes after the binding, so an empty argument still replaces a declared fallback.
        std::erase_if(use.attributes, [](const auto& attribute) { return attribute.value.empty(); });
        for (const Element::Attribute& attribute : use.attributes) {
            if (!IsPlacement(attribute.name))
                use.Fail(fmt::format("it has no parameter {}", attribute.name));
        }

        // A placement needs an element to carry it, so the content is then gathered under use,
        // which becomes a group; otherwise it goes straight to the caller's list.
        std::vector<Element>& target = use.attributes.empty() ? out : use.children;
        ExpandAll(declares ? std::span(body.children) : std::span(&body, 1), scope, call, target);
        if (!use.attributes.empty()) {
            use.tag = "group";
            out.push_back(std::move(use));
        }
    }

private:
    /// Moves the arguments that `body` declares from `use` into `scope`; the others stay.
    void BindParameters(const SourceNode& body, Element& use, Scope& scope)
    {
        // Parameters are bound in the order written, so a fallback may use those before it but
        // none after.
        for (const auto& [name, fallback] : body.attributes) {
            if (name == "tag")
                continue;
            const auto given = std::ranges::find(use.attributes, name, &Element::Attribute::name);
            if (given == use.attributes.end()) {
                scope.values.emplace_back(name, Evaluate(body, fallback, scope));
            } else {
                scope.values.emplace_back(name, std::move(given->value));
                use.attributes.erase(given);
            }
        }
    }

    std::string Evaluate(const SourceNode& node, std::string_view text, const Scope& scope)
    {
        try {
            return Substitute(text, scope, chance);
        } catch (const Error& error) {
            node.Fail(error.what());
        }
    }

    bool Test(const SourceNode& node, std::string_view condition, const Scope& scope)
    {
        try {
            return IsTrue(condition, scope, chance);
        } catch (const Error& error) {
            node.Fail(error.what());
        }
    }

    /// The node's tag and worked-out attributes, empty ones too, without its children.
    Element Resolve(const SourceNode& node, const Scope& scope, const Call& call)
    {
        Element element;
        element.tag = node.tag;
        element.file = node.file->name;
        element.line = node.line;
        element.palette = scope.palette;
        element.attributes.reserve(node.attributes.size());
        bool inherits = false;
        for (const auto& [name, text] : node.attributes) {
            if (name == "inherit")
                inherits = true;
            else if (name != "if" && name != "palette" && name != "slot")
                element.attributes.push_back({name, Evaluate(node, text, scope)});
        }
        // What the call gives wins: size 3 given to an element with size 1 leaves 3. An empty
        // value given takes the attribute off a plain element, as Expand then drops it.
        if (inherits) {
            for (const Element::Attribute& given : call.undeclared) {
                std::erase_if(element.attributes, [&](const auto& own) { return own.name == given.name; });
                element.attributes.push_back(given);
            }
        }
        return element;
    }

    void ExpandAll(std::span<const SourceNode> nodes, const Scope& outer, const Call& call, std::vector<Element>& out,
                   const std::string* slot = nullptr)
    {
        Scope scope = outer.Inner();
        // Starts as true, so an else with no test before it is skipped.
        bool lastTestHeld = true;
        for (const SourceNode& node : nodes) {
            // A let counts for every slot, as the content after it may use its value. A node
            // without a slot attribute belongs to the unnamed slot.
            if (slot && node.tag != "let" && *slot != (node.Find("slot") ? *node.Find("slot") : ""))
                continue;
            if (node.tag == "else" && lastTestHeld)
                continue;
            // An else with an if attribute is an else-if: it gets here only after a failed test,
            // and its own result decides the next else. Nodes without a test leave the flag alone.
            if (const std::string* condition = node.tag == "if" ? &node.Require("test") : node.Find("if")) {
                lastTestHeld = Test(node, *condition, scope);
                if (!lastTestHeld)
                    continue;
            }
            if (node.tag == "let") {
                for (const auto& [name, text] : node.attributes)
                    scope.values.emplace_back(name, Evaluate(node, text, scope));
            } else {
                Expand(node, WithPalette(node, scope), call, out);
            }
        }
    }

    Scope WithPalette(const SourceNode& node, const Scope& scope)
    {
        Scope inner = scope.Inner();
        if (const std::string* text = node.Find("palette")) {
            const std::string name = Evaluate(node, *text, scope);
            inner.palette = Palette::Find(name);
            if (!inner.palette)
                node.Fail(fmt::format("there is no palette \"{}\"", name));
        }
        return inner;
    }

    void Expand(const SourceNode& node, const Scope& scope, const Call& call, std::vector<Element>& out)
    {
        const std::string_view tag = node.tag;
        if (tag == "define" || tag == "import")
            return;
        if (tag == "if" || tag == "else")
            return ExpandAll(node.children, scope, call, out);
        if (tag == "repeat")
            return Repeat(node, scope, call, out);
        if (tag == "for")
            return ForEach(node, scope, call, out);
        if (tag == "slot")
            return FillSlot(node, call, out);

        Element element = Resolve(node, scope, call);
        if (const SourceNode* body = Callee(node, element))
            return Invoke(*body, std::move(element), {&node, &scope, &call, {}, call.depth + 1}, out);

        // Not done earlier, since a part has to see its empty arguments.
        std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
        ExpandAll(node.children, scope, call, element.children);
        out.push_back(std::move(element));
    }

    /// What an <include> or the tag of a part stands for; null for every other tag.
    static const SourceNode* Callee(const SourceNode& node, Element& use)
    {
        // Parts are looked up in the file where the tag is written, not in the one that called it.
        if (node.tag != "include") {
            const auto part = node.file->parts.find(node.tag);
            return part != node.file->parts.end() ? part->second : nullptr;
        }
        const std::string path = use.Text("template");
        // Removed, or Invoke would take the path for an argument.
        std::erase_if(use.attributes, [](const auto& attribute) { return attribute.name == "template"; });
        try {
            return &SourceFile::Load(path).root;
        } catch (const Error& error) {
            node.Fail(error.what());
        }
    }

    void FillSlot(const SourceNode& slot, const Call& call, std::vector<Element>& out)
    {
        const std::string name = slot.Find("name") ? *slot.Find("name") : "";
        // The caller's own call is passed on, so a slot inside the content means the caller's
        // slot, and a part can hand what it was given to another part.
        if (call.site)
            ExpandAll(call.site->children, *call.callerScope, *call.callerCall, out, &name);
    }

    void Repeat(const SourceNode& node, const Scope& scope, const Call& call, std::vector<Element>& out)
    {
        const Element loop = Resolve(node, scope, call);
        const bool isGrid = loop.Has("grid");
        const Vec3 extent = isGrid ? loop.Vector3("grid") : Vec3(loop.Int("count"), 1, 1);
        const Vec3 step = loop.Vector3("step", Vec3(0));
        const float turn = loop.Float("turn", 0);
        const int first = loop.Int("from", 0);
        const std::string counter = loop.Text("as", "i");
        // The loop itself is not among the elements returned, so misspellings are caught here,
        // after its last read. A count beside a grid fails too, as it was never read.
        loop.CheckAllRead();
        // The sides are tested besides the product, which a zero would hide: 200000 by 0 by 1
        // makes 0 but still fails.
        if (std::max({extent.x * extent.y * extent.z, extent.x, extent.y, extent.z}) > MostRepeats)
            loop.Fail("that is too many");

        const glm::ivec3 size(glm::max(extent, 0.f));
        // In a grid of 3 2 2, i = 7 is the cell 1 1 0, from 7 % 3, 7 / 6 and 7 / 3 % 2. A side of
        // zero means no pass, so nothing is divided by it.
        for (int i = 0; i < size.x * size.y * size.z; ++i) {
            // A grid fills each layer, along x and then z, before the one above it.
            const glm::ivec3 cell(i % size.x, i / (size.x * size.z), i / size.x % size.z);
            Scope inner = scope.Inner();
            // The attribute from shifts only the number that the content sees; places and turns
            // still count from 0.
            inner.values.emplace_back(counter, std::to_string(first + i));
            if (isGrid) {
                inner.values.emplace_back("ix", std::to_string(cell.x));
                inner.values.emplace_back("iy", std::to_string(cell.y));
                inner.values.emplace_back("iz", std::to_string(cell.z));
            }
            if (step == Vec3(0) && turn == 0) {
                ExpandAll(node.children, inner, call, out);
                continue;
            }
            const Vec3 at = step * (isGrid ? Vec3(cell) : Vec3(float(i)));
            // The copy supplies the file, line and palette. The single rot is a yaw that grows
            // with i, even in a grid: turn 30 gives 60 at i = 2.
            Element group = loop;
            group.tag = "group";
            group.attributes = {{"at", fmt::format("{} {} {}", at.x, at.y, at.z)},
                                {"rot", fmt::format("{}", turn * float(i))}};
            ExpandAll(node.children, inner, call, group.children);
            out.push_back(std::move(group));
        }
    }

    void ForEach(const SourceNode& node, const Scope& scope, const Call& call, std::vector<Element>& out)
    {
        const Element loop = Resolve(node, scope, call);
        const std::vector<std::string_view> names = Words::Split(loop.Text("as"));
        const std::string& list = loop.Text("in");
        const std::string counter = loop.Text("index", "i");
        loop.CheckAllRead();
        if (names.empty())
            loop.Fail("as names nothing");

        // Several names or a semicolon make rows: "a 1;b 2" is two passes for two names, and "a b"
        // two passes for one. A row with too few words leaves its last names empty.
        const bool hasRows = names.size() > 1 || list.find(';') != list.npos;
        int index = 0;
        for (std::string_view row : Words::Split(list, hasRows ? ";" : Words::Blanks)) {
            Scope inner = scope.Inner();
            inner.values.emplace_back(counter, std::to_string(index++));
            for (const std::string_view& name : names) // the last name takes the rest of the row
                inner.values.emplace_back(name, Words::Take(row, &name == &names.back() ? ";" : Words::Blanks));
            ExpandAll(node.children, inner, call, out);
        }
    }

    RandomStream chance;
};

} // namespace

std::vector<Element> ExpandTemplate(std::string_view path, const TemplateArguments& arguments)
{
    const SourceNode& root = SourceFile::Load(path).root;
    Element use;
    use.tag = root.tag;
    use.file = root.file->name;
    use.line = root.line;
    use.palette = &Palette::Default();
    // The names are kept as views, so the text of the arguments must outlive the returned
    // elements. The palette is set apart, as it is no parameter of the template.
    for (const auto& [name, value] : arguments) {
        if (name != "palette")
            use.attributes.push_back({name, value});
        else if (use.palette = Palette::Find(value); !use.palette)
            use.Fail(fmt::format("there is no palette \"{}\"", value));
    }

    std::vector<Element> elements;
    Expander(path).Invoke(root, std::move(use), {}, elements);
    return elements;
}

} // namespace tide
