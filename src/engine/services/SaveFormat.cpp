#include "engine/services/SaveFormat.h"

#include "engine/core/Log.h"
#include "engine/services/PreferenceTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace tide {
namespace {

/// JSON has no words for infinity and not-a-number, so they are written as {"float": "inf"}.
constexpr const char* NonFiniteMember = "float";

/// The length of the well-formed UTF-8 character at the start of the text, or 0 if there is none.
size_t CharacterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length)
        return 0;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000}; // by length
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= Smallest[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

/// Writes JSON values through a fixed buffer; the JSON library would allocate.
class JsonWriter {
public:
    explicit JsonWriter(int file) : file(file) {}

    void Raw(std::string_view text)
    {
        for (const char c : text) {
            if (used == sizeof buffer)
                Drain();
            buffer[used++] = c;
        }
    }

    void Write(int number)
    {
        Digits digits;
        Raw(Print(number, digits));
    }

    void Write(float number)
    {
        Digits digits;
        const std::string_view text = Print(number, digits);
        if (std::isfinite(number)) {
            Raw(text);
            if (text.find_first_of(".e") == text.npos)
                Raw(".0"); // or it would be read back as an int
        } else {
            Raw("{");
            Write(NonFiniteMember);
            Raw(": ");
            Write(text);
            Raw("}");
        }
    }

    void Write(std::string_view text)
    {
        Raw("\"");
        while (!text.empty()) {
            const size_t length = CharacterLength(text);
            const char c = text[0];
            if (length == 0) {
                Raw("\\ufffd"); // one stray byte must not make the whole save unreadable
            } else if (length == 1 && c < ' ') {
                const char code[] = {'\\', 'u', '0', '0', char('0' + c / 16), "0123456789abcdef"[c % 16]};
                Raw({code, sizeof code});
            } else {
                Raw(c == '"' || c == '\\' ? "\\" : "");
                Raw(text.substr(0, length));
            }
            text.remove_prefix(std::max<size_t>(length, 1));
        }
        Raw("\"");
    }

    /// Empties the buffer into the file. Returns whether every write so far has succeeded.
    bool Drain()
    {
        for (size_t done = 0; done < used && !failed;) {
            const ssize_t written = write(file, buffer + done, used - done);
            if (written >= 0)
                done += written;
            else
                failed = errno != EINTR;
        }
        used = 0;
        return !failed;
    }

private:
    using Digits = char[32];

    static std::string_view Print(auto number, Digits& digits)
    {
        return {digits, std::to_chars(digits, std::end(digits), number).ptr};
    }

    int file;
    char buffer[16 * 1024];
    size_t used = 0;
    bool failed = false;
};

/// Whether the float nearest the number is written as that very number, as every float that the game saves is.
bool IsFloatText(double number)
{
    const auto nearest = static_cast<float>(number);
    if (!std::isfinite(nearest))
        return false;
    char digits[32];
    const char* end = std::to_chars(digits, std::end(digits), nearest).ptr;
    double written = 0;
    std::from_chars(digits, end, written);
    return written == number;
}

/// Returns false if the value is of no type that the store has. A number that an int or a float would change is kept
/// as its text, which reads back as the same number whatever type its reader asks for.
bool ReadValue(const std::string& key, const nlohmann::json& value, PreferenceTable& table)
{
    if (value.is_string())
        return table.Set<std::string>(key, value.get<std::string_view>());
    if (value.is_boolean())
        return table.Set<int>(key, value.get<bool>() ? 1 : 0);
    if (value.is_number_integer() && std::abs(value.get<double>() + 0.5) < std::numeric_limits<int>::max() + 1.0)
        return table.Set<int>(key, value.get<int>());
    if (value.is_number_integer())
        return table.Set<std::string>(key, value.dump());
    if (value.is_number_float() && IsFloatText(value.get<double>()))
        return table.Set<float>(key, value.get<float>());
    if (value.is_number_float() && std::isfinite(value.get<double>()))
        return table.Set<std::string>(key, fmt::to_string(value.get<double>()));
    if (value.contains(NonFiniteMember) && value[NonFiniteMember].is_string())
        return table.Set<float>(key, std::strtof(value[NonFiniteMember].get<std::string>().c_str(), nullptr));
    return false;
}

/// The end of the JSON number that starts the text.
size_t NumberEnd(std::string_view text)
{
    return std::min(text.find_first_not_of("+-.0123456789eE"), text.size());
}

} // namespace

std::optional<std::string> QuoteHugeNumbers(std::string_view text)
{
    std::optional<std::string> quoted;
    size_t copied = 0;
    bool inText = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            at += c == '\\';
            inText = c != '"';
            continue;
        }
        inText = c == '"';
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c)))
            continue;
        const size_t end = at + NumberEnd(text.substr(at));
        const std::string number(text.substr(at, end - at));
        if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            if (!quoted)
                quoted.emplace();
            quoted->append(text.substr(copied, at - copied)).append("\"").append(number).append("\"");
            copied = end;
        }
        at = end - 1;
    }
    if (quoted)
        quoted->append(text.substr(copied));
    return quoted;
}

bool WriteSave(const PreferenceTable& table, int file) noexcept
{
    JsonWriter writer(file);
    std::string_view separator = "\n  ";
    writer.Raw("{");
    table.ForEach([&](const std::string& key, const Preferences::Value& value) {
        writer.Raw(std::exchange(separator, ",\n  "));
        writer.Write(key);
        writer.Raw(": ");
        std::visit([&](const auto& held) { writer.Write(held); }, value);
    });
    writer.Raw("\n}\n");
    return writer.Drain();
}

bool ReadSave(std::string_view text, PreferenceTable& table)
{
    const std::optional<std::string> quoted = QuoteHugeNumbers(text);
    const auto save = nlohmann::json::parse(quoted ? *quoted : text, nullptr, /*allow_exceptions=*/false);
    if (!save.is_object())
        return false;
    for (const auto& [key, value] : save.items())
        if (!ReadValue(key, value, table))
            Log::Warning("The saved value of \"{}\" is not a number or a text; it is ignored", key);
    return true;
}

} // namespace tide
