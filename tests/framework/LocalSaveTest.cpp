/*
 * Checks how LocalSave writes values as text and reads them back. An absent key gives the default
 * in silence, whereas a text that cannot be read is logged and overwritten with the default, so
 * that the next read is quiet. Most tests plant a raw text with SetString and read it through a
 * typed getter.
 */
#include "framework/save/LocalSave.h"

#include "framework/Enums.h"
#include "framework/save/Serialization.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

namespace tide {
namespace {

using namespace testing;
using LocalSaveTest = EngineTest;

TEST_F(LocalSaveTest, TextFormsComeBackExactly)
{
    // The number has 17 significant digits, as many as a double may need to survive the trip
    // through text. The comparison is exact, so a shorter form would fail.
    LocalSave::SetDouble("cash", 1.2345678901234567e40);
    EXPECT_EQ(LocalSave::GetDouble("cash"), 1.2345678901234567e40);

    LocalSave::SetList("list", {});
    EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[]})");
    LocalSave::SetList("list", {3, 5});
    EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[3,5]})");
    EXPECT_THAT(LocalSave::GetList("list"), ElementsAre(3, 5));

    // Keys and values pair up by position. The key 4 has no value and is dropped, and 9 stays
    // ahead of 2, so the pairs are not sorted.
    EXPECT_EQ(Serialization::ToJson(Serialization::MapFromJson(R"({"keys":[9,2,4],"values":[1,7]})").value()),
              R"({"keys":[9,2],"values":[1,7]})");
}

TEST_F(LocalSaveTest, AbsentKeysGiveTheDefaultAndANumberReadsAsTextInSilence)
{
    LocalSave::SetInt("two", 2);
    // The default is true, so the false comes from the stored 2: being other than zero does not
    // make a number true.
    EXPECT_FALSE(LocalSave::GetBool("two", true));
    EXPECT_EQ(LocalSave::GetDouble("two", 7), 2);
    EXPECT_TRUE(LocalSave::GetBool("absent", true));
    // The default -1 lies below the allowed range and is still returned, so the range binds stored
    // values and not the default.
    EXPECT_EQ(LocalSave::GetInt("absent", -1, {0}), -1);
    EXPECT_THAT(LocalSave::GetList("absent"), IsEmpty());
}

TEST_F(LocalSaveTest, WholeNumbersReadByTheRuleOfEveryType)
{
    // Signs, outer blanks, exponents and grouping commas are all accepted. The two extremes must
    // come back exactly, which rules out a detour through double: it cannot hold
    // 9223372036854775807 and would round it up by one.
    const std::pair<const char*, std::int64_t> numbers[] = {
        {"1767000000", 1'767'000'000},
        {"1.767e9", 1'767'000'000},
        {"1,767,000,000", 1'767'000'000},
        {" +1767000000 ", 1'767'000'000},
        {"-1.5E3", -1500},
        {"9,223,372,036,854,775,807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [text, number] : numbers) {
        SCOPED_TRACE(text);
        LocalSave::SetString("key", text);
        EXPECT_EQ(LocalSave::GetInt64("key", 7), number);
        // Time stamps have a narrower range than int64, so the extremes are left out here.
        if (number >= DateTime::MinUnixSeconds && number <= DateTime::MaxUnixSeconds) {
            EXPECT_EQ(LocalSave::GetTimeStamp("key", 7), number);
        }
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// One way of reading "key", with texts it must refuse. `reset` is compared with both the returned
// value and the saved text, so `read` has to format a value just as the save does.
struct Getter {
    const char* name;
    std::function<std::string()> read; ///< reads "key", and gives the value as the save writes it
    std::string reset;                 ///< what it gives, and saves, when the value cannot be read
    std::vector<const char*> unreadable;
};

TEST_F(LocalSaveTest, RubbishIsReportedOnceAndReplacedByTheDefault)
{
    const std::vector<const char*> rubbish = {
        "rubbish", "NaN", "-99999999999", "1e999", "[1]", R"({"target":[1,"x"]})", R"({"target":[3000000000]})"};
    // The first four getters refuse all of `rubbish`: -99999999999 is below both the double's
    // range and that of a time stamp, and 3000000000 does not fit a 32-bit list entry. For int64,
    // 2.5 has a fraction, while 1e19 and 9223372036854775808 exceed the maximum.
    const Getter getters[] = {
        {"a double from 0", [] { return fmt::to_string(LocalSave::GetDouble("key", 7, {0})); }, "7", rubbish},
        {"a time stamp", [] { return fmt::to_string(LocalSave::GetTimeStamp("key", 7)); }, "7", rubbish},
        {"a date", [] { return LocalSave::GetDate("key", DateTime()).ToText(); }, DateTime().ToText(), rubbish},
        {"a list", [] { return Serialization::ToJson(LocalSave::GetList("key")); }, R"({"target":[]})", rubbish},
        {"an int64",
         [] { return fmt::to_string(LocalSave::GetInt64("key", -7)); },
         "-7",
         {"rubbish", "2.5", "1e19", "9223372036854775808", "1,2,3"}},
    };
    for (const Getter& getter : getters) {
        for (const char* text : getter.unreadable) {
            SCOPED_TRACE(fmt::format("{} read as {}", text, getter.name));
            LocalSave::SetString("key", text);
            // The first read logs the text and the key and repairs the save. The second finds the
            // repaired value and must log nothing.
            EXPECT_EQ(getter.read(), getter.reset);
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(text), HasSubstr("\"key\""))));
            EXPECT_EQ(LocalSave::GetString("key"), getter.reset) << "so that the next start tells nothing";
            getter.read();
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
    }

    // 31 is above the range 1 to 30 and is no MissionType. In each pass the first read of each key
    // reports and the second is silent, which makes two errors. The second pass plants 31 again
    // and must report again, so the silence comes from the repaired save and not from remembering
    // the key.
    for (int read = 0; read < 2; ++read) {
        LocalSave::SetInt("level", 31);
        LocalSave::SetInt("type", 31);
        EXPECT_EQ(LocalSave::GetInt("level", 1, {1, 30}), 1);
        EXPECT_EQ(LocalSave::GetEnum("type", MissionType::Null), MissionType::Null);
        EXPECT_EQ(LocalSave::GetInt("level", 1, {1, 30}), 1);
        EXPECT_EQ(LocalSave::GetEnum("type", MissionType::Null), MissionType::Null);
        EXPECT_THAT(TakeErrors(), SizeIs(2));
    }
}

} // namespace
} // namespace tide
