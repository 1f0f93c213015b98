// The small scanning steps that the readers of template text share.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace tide::Words {

constexpr std::string_view Blanks = " \t\r\n";

/// Takes the next word off the front of `text`; empty when none is left. Brackets keep a word together.
inline std::string_view Take(std::string_view& text, std::string_view separators = Blanks)
{
    std::size_t begin = 0;
    while (begin < text.size() && (text[begin] <= ' ' || separators.find(text[begin]) != separators.npos))
        ++begin;
    std::size_t end = begin;
    for (int depth = 0; end < text.size() && (depth > 0 || separators.find(text[end]) == separators.npos); ++end)
        depth += (text[end] == '(') - (text[end] == ')');
    std::string_view word = text.substr(begin, end - begin);
    text.remove_prefix(end);
    while (!word.empty() && word.back() <= ' ')
        word.remove_suffix(1);
    return word;
}

inline std::vector<std::string_view> Split(std::string_view text, std::string_view separators = Blanks)
{
    std::vector<std::string_view> words;
    for (std::string_view word = Take(text, separators); !word.empty(); word = Take(text, separators))
        words.push_back(word);
    return words;
}

/// The finite number that is the whole of `word`.
inline std::optional<double> Number(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tide::Words
