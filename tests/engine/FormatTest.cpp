/*
 * Checks number formatting, parsing, casts, named enums and the ordered map, mainly with tables of
 * input and expected result. Bad input ends in one of two ways: the parsers return nullopt, while
 * Format logs an error and gives its pattern back.
 */
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/OrderedMap.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Plum follows Pear as 11, and the numbers from 1 to 9 belong to no member.
NAMED_ENUM(Fruit, Apple, Pear = 10, Plum);

TEST(FormatNumber, RoundsTheDecimalHalfAwayFromZero)
{
    // Rounding goes by the decimal digits: 1.005 is stored slightly below that value and still
    // gives 1.01. A result of zero loses its minus sign, and digits after the fifteenth become
    // zeros.
    const struct {
        double value;
        const char *pattern, *text;
    } cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "#0", "1"},
        {-0.04, "#0.0", "0.0"},
        {1.005, "##.##", "1.01"},
        {1.5, "##.##", "1.5"},
        {12, "##.##", "12"},
        {0.25, "##.##", ".25"},
        {0.05, "#0.0", "0.1"},
        {99.96, "#0.0", "100.0"},
        {7, "00", "07"},
        {0, "#", ""},
        {1e-30, "0", "0"},
        {0.007, "0.00", "0.01"},
        {HUGE_VAL, "0", "Infinity"},
        {1234567890123456789.0, "0", "1234567890123460000"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text) << value << " as " << pattern;
    EXPECT_EQ(FormatNumber(0.35f, "0.0"), "0.4"); // as a double this float is 0.349999994
}

TEST(Format, WritesEachKindOfArgument)
{
    EXPECT_EQ(Format("{1}_{0}_{1}", 3, Fruit::Plum), "Plum_3_Plum");
    EXPECT_EQ(Format("{0}% {1} {2}", 0.1f * 3, 16.f, 1e15), "0.3% 16 1E+15");
    // Doubled braces stand for single ones, and braces inside an argument are not expanded again.
    EXPECT_EQ(Format("{{{0:00}}} {1}", 5, std::string("{0}")), "{05} {0}");
}

using BadFormat = EngineTest;

TEST_F(BadFormat, IsLoggedAndComesBackUnchanged)
{
    for (const char* format : {"{1}", "{-1}", "{x}", "{}", "open {0", "close }"}) {
        EXPECT_EQ(Format(format, 1), format);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST(Numbers, ParseOnlyWholeTextsInRange)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1,234.5E+2"), -123450);
    for (const char* text : {"", "2.5", "12x", "+-1", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"", ".", "NaN", "Infinity", "1e999", "1.2,3"})
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(Numbers, CommasStandOnlyBetweenGroupsOfThreeDigits)
{
    for (const char* text : {"1,234", " +1,234 ", "1,234.0", "1.234e3", "1,234E0"})
        EXPECT_EQ(ParseDouble(text), 1234) << text;
    EXPECT_EQ(ParseInt64("-123,456,789,012"), -123'456'789'012);
    // A decimal comma, or a comma that has slipped, would multiply the value.
    for (const char* text : {"12,34", "1,2,3", "1,2345", ",123", "123,", "1,,234", "+,123", "1, 234", "1,234,56.5"}) {
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
        EXPECT_EQ(ParseInt64(text), std::nullopt) << text;
    }
}

TEST(Numbers, AnInt64IsReadOnlyWithinItsRange)
{
    // A double would round this to 2^63, out of range, so plain digits have to be read as an
    // integer.
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ParseInt64("-9.223372036854775808e18"), std::numeric_limits<std::int64_t>::min());
    // 2^63 itself, which a double holds exactly and a cast would turn into the smallest int64
    for (const char* text : {"9223372036854775808", "9.223372036854775808e18", "9,223,372,036,854,775,808"})
        EXPECT_EQ(ParseInt64(text), std::nullopt) << text;
}

TEST(Numbers, CastsSaturate)
{
    // Fractions are cut off towards zero, values out of range stop at the nearest limit and NaN
    // becomes 0. RoundToInt takes 2.5 to 2, where FormatNumber writes 3.
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(NamedEnum, ReadsMembersByNameOrNumber)
{
    EXPECT_EQ(ParseEnum<Fruit>("pEAR"), Fruit::Pear);
    EXPECT_EQ(ParseEnum<Fruit>("11"), Fruit::Plum);
    EXPECT_EQ(ParseEnum<Fruit>("1"), std::nullopt);
    EXPECT_EQ(EnumName(Fruit{4}), "4");
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesApart)
{
    OrderedMap<int, char> map{{9, 'a'}, {2, 'b'}, {5, 'c'}};
    OrderedMap copy = map;
    // Writing to a key that exists keeps its place, but one that was erased and added again goes
    // to the end.
    copy[9] = 'x';
    copy.erase(2);
    copy[2] = 'y';
    EXPECT_THAT(map, ElementsAre(Pair(9, 'a'), Pair(2, 'b'), Pair(5, 'c')));
    EXPECT_THAT(copy, ElementsAre(Pair(9, 'x'), Pair(5, 'c'), Pair(2, 'y')));
}

} // namespace
} // namespace tide
