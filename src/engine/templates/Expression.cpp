/*
 * Puts values in place of `$name` and `{...}` in attribute text, and decides conditions.
 * Substitute copies plain characters and gives the inside of a pair of braces to an Evaluator,
 * while IsTrue gives it a whole condition. The Evaluator computes as it reads, with no tree in
 * between, so both sides of a choice are worked out and a rand or pick in either draws from the
 * shared RandomStream. Names go through Scope::Find, and a Value may view text of the template or
 * a scope, which must outlive it.
 */
#include "engine/templates/Expression.h"

#include "engine/core/Log.h"
#include "engine/templates/Palette.h"
#include "engine/templates/Words.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace tide {
namespace {

constexpr double Degree = std::numbers::pi / 180;

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view TakeName(std::string_view& text)
{
    const std::string_view name = text.substr(0, std::ranges::find_if_not(text, IsNameCharacter) - text.begin());
    text.remove_prefix(name.size());
    return name;
}

const std::string& LookUp(std::string_view name, const Scope& scope)
{
    const std::string* value = scope.Find(name);
    if (!value)
        Fail("nothing is called \"{}\" here", name);
    return *value;
}

/// A number, or a text that lives in the template or the scope.
struct Value {
    // Truth values land here too, as 1 or 0, and the default 0 fills the arguments that a call
    // leaves out.
    Value(double number = 0) : number(number) {}
    // A text that reads as a number keeps its spelling as well: '007' equals 7 but is written out
    // as 007.
    Value(std::string_view text) : number(Words::Number(text)), text(text) {}

    double Number() const
    {
        if (!number)
            Fail("\"{}\" is not a number", text);
        return *number;
    }
    bool IsTrue() const { return number ? *number != 0 : !text.empty() && text != "false"; }
    bool operator==(const Value& other) const { return number == other.number && (number || text == other.text); }

    void AppendTo(std::string& out) const
    {
        if (!number || !text.empty()) {
            out += text;
            return;
        }
        char digits[32];
        // Rounding to float hides the noise of double arithmetic: 0.1 + 0.2 gives 0.3 and not
        // 0.30000000000000004. Adding 0.f turns a negative zero into plain 0.
        out.append(digits, std::to_chars(digits, std::end(digits), static_cast<float>(*number) + 0.f).ptr);
    }

    std::optional<double> number;
    std::string_view text;
};

/// Recursive descent, one method for each level of precedence from the loosest down.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, RandomStream& chance)
        : rest(text), scope(scope), chance(chance)
    {
    }

    Value Whole()
    {
        const Value value = Choice();
        SkipBlanks();
        if (!rest.empty())
            Fail("cannot read \"{}\"", rest);
        return value;
    }

private:
    void SkipBlanks()
    {
        while (!rest.empty() && rest[0] <= ' ')
            rest.remove_prefix(1);
    }

    // On refusal only blanks are gone, so callers can try one token after another.
    bool Accept(std::string_view token)
    {
        SkipBlanks();
        if (!rest.starts_with(token))
            return false;
        // A token made of letters must end where the name ends, or "or" would match the front of
        // "orange".
        if (IsNameCharacter(token[0]) && rest.size() > token.size() && IsNameCharacter(rest[token.size()]))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token)
    {
        if (!Accept(token))
            Fail("\"{}\" is missing before \"{}\"", token, rest);
    }

    Value Choice()
    {
        const Value condition = Either();
        if (!Accept("?"))
            return condition;
        // Both branches have to be read to get past them, so an unknown name fails even in the one
        // not chosen. Using Choice for each makes a ? b : c ? d : e group to the right.
        const Value yes = Choice();
        Expect(":");
        const Value no = Choice();
        return condition.IsTrue() ? yes : no;
    }

    Value Either()
    {
        Value value = Both();
        // The new operand stands left of ||, since the other order would skip the call when the
        // value is already true and leave its text unread.
        while (Accept("or"))
            value = Both().IsTrue() || value.IsTrue();
        return value;
    }

    Value Both()
    {
        Value value = Comparison();
        while (Accept("and"))
            value = Comparison().IsTrue() && value.IsTrue();
        return value;
    }

    Value Comparison()
    {
        // This takes in a whole comparison, so not a == b means not (a == b).
        if (Accept("not"))
            return !Comparison().IsTrue();
        const Value left = Sum();
        if (Accept("=="))
            return left == Sum();
        if (Accept("!="))
            return left != Sum();
        // The longer sign is tried before `<`, which would match the front of `<=` and leave the
        // `=` behind. The words do without the escaping that `<` needs in XML.
        if (Accept("le") || Accept("<="))
            return left.Number() <= Sum().Number();
        if (Accept("lt") || Accept("<"))
            return left.Number() < Sum().Number();
        if (Accept("ge") || Accept(">="))
            return left.Number() >= Sum().Number();
        if (Accept("gt") || Accept(">"))
            return left.Number() > Sum().Number();
        return left;
    }

    Value Sum()
    {
        for (Value value = Product();;) {
            if (Accept("+"))
                value = value.Number() + Product().Number();
            else if (Accept("-"))
                value = value.Number() - Product().Number();
            else
                return value;
        }
    }

    Value Product()
    {
        // A division by zero gives infinity or NaN and no error, and % keeps the sign of its left
        // side: -7 % 3 is -1.
        for (Value value = Term();;) {
            if (Accept("*"))
                value = value.Number() * Term().Number();
            else if (Accept("/"))
                value = value.Number() / Term().Number();
            else if (Accept("%"))
                value = std::fmod(value.Number(), Term().Number());
            else
                return value;
        }
    }

    Value Term()
    {
        if (Accept("-"))
            return -Term().Number();
        if (Accept("(")) {
            const Value value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Without a closing quote this takes all the rest, and Expect then fails.
            const std::string_view text = rest.substr(0, rest.find('\''));
            rest.remove_prefix(text.size());
            Expect("'");
            return text;
        }
        if (!rest.empty() && ((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.')) {
            double number = 0;
            rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
            return number;
        }
        // The $ is optional within braces, except for a name that starts with a digit, which would
        // be read as a number above.
        Accept("$");
        const std::string_view name = TakeName(rest);
        if (name.empty())
            Fail("a value is missing before \"{}\"", rest);
        return Accept("(") ? Call(name) : Value(std::string_view(LookUp(name, scope)));
    }

    Value Call(std::string_view function)
    {
        std::array<Value, 3> arguments;
        std::size_t count = 0;
        while (!Accept(")")) {
            if (count == arguments.size())
                Fail("{} has too many arguments", function);
            if (count > 0)
                Expect(",");
            arguments[count++] = Choice();
        }
        // These come before the conversion to numbers, which would fail on a list such as 'red
        // blue'.
        if (function == "pick" || function == "item" || function == "count")
            return CallOnList(function, arguments[0], arguments[1]);

        const double a = arguments[0].Number(), b = arguments[1].Number(), c = arguments[2].Number();
        const auto is = [&](std::string_view name, std::size_t arity) { return function == name && count == arity; };
        // clang-format off
        if (is("rand", 0)) return double{chance.Value()};
        if (is("rand", 1)) return a * chance.Value();
        if (is("rand", 2)) return a + (b - a) * chance.Value();
        // Angles are in degrees both ways: sin(30) is 0.5 and atan2(1, 0) is 90.
        if (is("sin", 1)) return std::sin(a * Degree);
        if (is("cos", 1)) return std::cos(a * Degree);
        if (is("tan", 1)) return std::tan(a * Degree);
        if (is("atan2", 2)) return std::atan2(a, b) / Degree;
        if (is("sqrt", 1)) return std::sqrt(a);
        if (is("hypot", 2)) return std::hypot(a, b);
        if (is("abs", 1)) return std::abs(a);
        if (is("floor", 1)) return std::floor(a);
        if (is("round", 1)) return std::round(a);
        if (is("min", 2)) return std::min(a, b);
        if (is("max", 2)) return std::max(a, b);
        if (is("lerp", 3)) return a + (b - a) * c;
        // clang-format on
        Fail("there is no function {} of {} argument(s)", function, count);
    }

    Value CallOnList(std::string_view function, const Value& list, const Value& index)
    {
        const std::vector<std::string_view> words = Words::Split(list.text);
        const int count = static_cast<int>(words.size());
        if (function == "count")
            return double(count);
        if (count == 0)
            Fail("{} of an empty list", function);
        if (function == "pick")
            return words[chance.Range(0, count)];
        // Places wrap round in both directions. With three words, -1 stays -1 in fmod and (-1 + 3)
        // % 3 is 2, the last; 4 gives 1, the second. An infinite index becomes NaN, which must be
        // caught before the cast to int.
        const double place = std::fmod(std::floor(index.Number()), count);
        if (!std::isfinite(place))
            Fail("item has no place {}", index.Number());
        return words[static_cast<int>(place + count) % count];
    }

    std::string_view rest;
    const Scope& scope;
    RandomStream& chance;
};

} // namespace

const std::string* Scope::Find(std::string_view name) const
{
    // Inner scopes win over outer ones, and within a scope the latest entry wins.
    for (const Scope* scope = this; scope; scope = scope->outer) {
        for (auto value = scope->values.rbegin(); value != scope->values.rend(); ++value) {
            if (value->first == name)
                return &value->second;
        }
    }
    // The palette is that of the scope asked first. It must be set, as a name that no scope holds
    // is looked up in it.
    return palette->Value(name);
}

std::string Substitute(std::string_view text, const Scope& scope, RandomStream& chance)
{
    std::string out;
    while (!text.empty()) {
        const char next = text[0];
        text.remove_prefix(1);
        if (next != '$' && next != '{') {
            out += next;
        } else if (text.starts_with(next)) { // "$$" and "{{" stand for the character itself
            out += next;
            text.remove_prefix(1);
        } else if (next == '$') {
            // The name runs as far as it can, so $size2 looks for size2, while {size}2 ends it
            // earlier. The value goes in as it is and is not scanned again.
            out += LookUp(TakeName(text), scope);
        } else {
            const std::size_t close = text.find('}');
            if (close == text.npos)
                Fail("\"}}\" is missing after \"{}\"", text);
            Evaluator(text.substr(0, close), scope, chance).Whole().AppendTo(out);
            text.remove_prefix(close + 1);
        }
    }
    return out;
}

bool IsTrue(std::string_view expression, const Scope& scope, RandomStream& chance)
{
    // The braces are optional: {n gt 3} and n gt 3 are the same condition.
    if (expression.starts_with('{') && expression.ends_with('}'))
        expression = expression.substr(1, expression.size() - 2);
    return Evaluator(expression, scope, chance).Whole().IsTrue();
}

} // namespace tide
