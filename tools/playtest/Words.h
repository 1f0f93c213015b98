// A command line, taken apart from the left.
#pragma once

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace tide::playtest {

class Words {
public:
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) { SkipBlanks(); }

    bool AtEnd() const { return rest.empty(); }

    /// `what` names the word for the Error of a missing one. Blanks between double quotes stay in the word.
    std::string Next(std::string_view what)
    {
        Expect(what);
        std::string word;
        for (bool quoted = false; !AtEnd() && (quoted || Blanks.find(rest[0]) == Blanks.npos); rest.remove_prefix(1)) {
            if (rest[0] == '"')
                quoted = !quoted;
            else
                word += rest[0];
        }
        SkipBlanks();
        return word;
    }

    template <class T = float>
    T Number(std::string_view what)
    {
        const std::string word = Next(what);
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (error != std::errc() || *end != '\0' || !std::isfinite(number))
            Fail("\"{}\" will not do for {}", word, what);
        return number;
    }

    template <class T>
    T NumberOr(T fallback, std::string_view what)
    {
        return AtEnd() ? fallback : Number<T>(what);
    }

    /// All that is left of the line, as it stands.
    std::string Rest(std::string_view what)
    {
        Expect(what);
        return std::string(std::exchange(rest, {}));
    }

private:
    static constexpr std::string_view Blanks = " \t\r";

    void Expect(std::string_view what) const
    {
        if (AtEnd())
            Fail("{} is missing", what);
    }

    void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size())); }

    std::string_view rest;
};

} // namespace tide::playtest
