#include "framework/save/LocalSave.h"

#include "framework/Enums.h"
#include "framework/save/Serialization.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

using namespace testing;
using LocalSaveTest = EngineTest;

TEST_F(LocalSaveTest, TextFormsComeBackExactly)
{
    LocalSave::SetDouble("cash", 1.2345678901234567e40);
    EXPECT_EQ(LocalSave::GetDouble("cash"), 1.2345678901234567e40);

    LocalSave::SetList("list", {});
    EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[]})");
    LocalSave::SetList("list", {3, 5});
    EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[3,5]})");
    EXPECT_THAT(LocalSave::GetList("list"), ElementsAre(3, 5));

    EXPECT_EQ(Serialization::ToJson(Serialization::MapFromJson(R"({"keys":[9,2,4],"values":[1,7]})").value()),
              R"({"keys":[9,2],"values":[1,7]})");
}

TEST_F(LocalSaveTest, AbsentKeysGiveTheDefaultAndANumberReadsAsTextInSilence)
{
    LocalSave::SetInt("two", 2);
    EXPECT_FALSE(LocalSave::GetBool("two", true));
    EXPECT_EQ(LocalSave::GetDouble("two", 7), 2);
    EXPECT_TRUE(LocalSave::GetBool("absent", true));
    EXPECT_EQ(LocalSave::GetInt("absent", -1, {0}), -1);
    EXPECT_THAT(LocalSave::GetList("absent"), IsEmpty());
}

TEST_F(LocalSaveTest, RubbishIsReportedAndLeftAlone)
{
    for (const char* text :
         {"rubbish", "NaN", "-99999999999", "1e999", "[1]", R"({"target":[1,"x"]})", R"({"target":[3000000000]})"}) {
        SCOPED_TRACE(text);
        LocalSave::SetString("key", text);
        EXPECT_EQ(LocalSave::GetDouble("key", 7, {0}), 7);
        EXPECT_EQ(LocalSave::GetTimeStamp("key", 7), 7);
        EXPECT_EQ(LocalSave::GetDate("key", DateTime()), DateTime());
        EXPECT_THAT(LocalSave::GetList("key"), IsEmpty());
        EXPECT_THAT(TakeErrors(), AllOf(SizeIs(4), Each(AllOf(HasSubstr(text), HasSubstr("\"key\"")))));
        EXPECT_EQ(LocalSave::GetString("key"), text);
    }

    LocalSave::SetInt("key", 31);
    EXPECT_EQ(LocalSave::GetInt("key", 1, {1, 30}), 1);
    EXPECT_EQ(LocalSave::GetEnum("key", MissionType::Null), MissionType::Null);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

} // namespace
} // namespace tide
