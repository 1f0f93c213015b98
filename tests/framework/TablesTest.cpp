/*
 * Loads tables from short texts and from the shipped data, and checks both the parsing and the
 * lookups built on it. In a table text the first line is free, the next line with content names
 * the columns, and each further line is a row with cells parted by tabs. A faulty row is reported
 * and left out without stopping the load.
 */
#include "framework/tables/RefDataMgr.h"

#include "framework/Hooks.h"
#include "framework/tables/FactoryRows.h"
#include "framework/tables/RewardRows.h"
#include "framework/tables/TextRows.h"
#include "support/FrameworkTest.h"

#include <algorithm>
#include <cctype>

namespace tide {
namespace {

using namespace testing;
using TableText = EngineTest;
using ShippedTables = FrameworkTest;

TEST_F(TableText, ForgivesLineEndsBlanksAndShortRows)
{
    // Columns are found by name, in any order and with blanks around them. The enumeration accepts
    // boost_X4 in another case and 3 as a number. The comma in 1,5 counts as a grouping mark and
    // gives 15, and 2.5 does not fit the whole-number Time, which becomes 0. Row c ends early and
    // keeps defaults, and rows stay in the order of the text.
    RefDataMgr::LoadByText<RefBoost>("free\r\n\n"
                                     "IconStr\t Index \tBoostType\tMultiple\tTime\r\n"
                                     "a\t7\tboost_X4\t1,5\t2.5\t\tspare\r\n"
                                     " \r\n"
                                     " b \t2\t3\t1e1\t60\r\n"
                                     "c\t5\r\n");
    const auto row = [](int key, const char* icon, BoostType type, float multiple, int time) {
        return Pair(key, AllOf(Field(&RefBoost::IconStr, icon), Field(&RefBoost::BoostType, type),
                               Field(&RefBoost::Multiple, multiple), Field(&RefBoost::Time, time)));
    };
    EXPECT_THAT(RefBoost::Rows(),
                ElementsAre(row(7, "a", BoostType::Boost_x4, 15, 0), row(2, "b", BoostType::Boost_x10, 10, 60),
                            row(5, "c", BoostType::Boost_x2, 0, 0)));
}

TEST_F(TableText, BadRowsAreReportedAndTheRestLoads)
{
    RefDataMgr::LoadByText<RefSign>("free\nDay\tRewardType\tRewardNum\n"
                                    "1\tCoin\t10\n"
                                    "2\tJewel\t20\n"
                                    "3\n"
                                    "1\tCoin\t40\n"
                                    "4\tChest\t50\n"
                                    " 4\tChest\t60\n");
    EXPECT_THAT(RefSign::Rows(),
                ElementsAre(Pair(1, Field(&RefSign::RewardNum, 10)), Pair(4, Field(&RefSign::RewardNum, 60))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("sign, line 4, column RewardType: \"Jewel\""), HasSubstr("line 5"),
                                          HasSubstr("line 6")));
}

TEST_F(TableText, AMissingColumnCostsTheRowOnlyIfItIsAnEnumeration)
{
    RefDataMgr::LoadByText<RefSign>("free\nDay\tRewardNum\n1\t10\n");
    RefDataMgr::LoadByText<RefSign>("free\nDay\tRewardType\n2\tCoin\n");
    // Row 1 is lost because no RewardType can be read for it. Row 2 lacks only a number and is
    // kept, though the missing column is reported too.
    EXPECT_THAT(RefSign::Rows(), ElementsAre(Key(2)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RewardType: is missing"), HasSubstr("RewardNum: is missing")));
}

TEST_F(TableText, AMissingRowIsNamed)
{
    EXPECT_EQ(RefJXB::GetRef(7), nullptr);
    // The message names key 2 for the 7 that was asked for, and in the shipped table 10 finds
    // floor 5: both are five less than the argument.
    EXPECT_THAT(TakeErrors(), ElementsAre("error RefJXB key:2"));
    EXPECT_THROW(RefWorld::Require(1), Error);
    EXPECT_THROW(RefLv::GetRef(LVProfitType::LiftCap), Error);
}

TEST_F(TableText, TranslatesOnlyIntoChinese)
{
    // The doubled backslash puts the two characters \n into the cell, and the lookup turns them
    // into a real line break. The empty cell of Lv{0} falls back to the key, whose placeholder is
    // then filled with 3.
    RefDataMgr::LoadByText<RefLanguage>("free\nKey\tCN\nHire\t雇\\n用\nLv{0}\t\n");
    EXPECT_EQ(RefLanguage::GetValue("Hire"), "Hire");
    RefLanguage::SetCurLang(Language::ChineseSimplified);
    EXPECT_EQ(RefLanguage::GetValue("Hire"), "雇\n用");
    EXPECT_EQ(RefLanguage::GetValueParam("Lv{0}", std::array{FormatArg(3)}), "Lv3");
}

TEST_F(ShippedTables, RowsAreFoundByFloorAndFactory)
{
    EXPECT_EQ(RefJXB::Require(10).FloorIndex, 5);
    EXPECT_EQ(RefWorld::GetWorldIDByFactoryID(2), 2);
    // An unknown factory gives world 100 instead of an error.
    EXPECT_EQ(RefWorld::GetWorldIDByFactoryID(999), 100);
}

TEST_F(ShippedTables, ALevelDescribesItsCardsShareButItsCopyHasNone)
{
    FrameworkHooks::Instance().skillEffect = [](int world, auto...) { return world == 1 ? 0.1f : 0; };
    RefLv level;
    level.Index = 3;
    level.FactoryID = 1;
    level.Desc = "Speed +{0}%";
    level.DescBassValue = 10;
    level.DescPlusValue = 2;
    level.managerCardType = ManagerCardType::Port;
    // The value at level 3 is 10 + 2 * 3 = 16, and the cards' share is a tenth of that, 1.6. The
    // copy below keeps the 16 but shows no share.
    EXPECT_EQ(level.GetDescribe(3), "Speed +16%<color=green>(+1.6)</color>");

    const RefLv copy = RefLv::CpyRefLv(level, 2);
    EXPECT_EQ(copy.Index, 39);
    EXPECT_EQ(copy.GetDescribe(3), "Speed +16%");
}

// A row names what its value counts ("Forklift load: 8 bricks"), so that no text ends in a bare level, and the lagoon's
// trucks are barges.
TEST_F(ShippedTables, EveryLevelSaysWhatItGivesInItsWorldsWords)
{
    constexpr int LagoonVariant = 2, VariantCount = 3;
    FrameworkHooks::Instance().skillEffect = [](auto...) { return 0.f; };
    // The text is taken by value because it is put into lower case in place. The cast to unsigned
    // char is needed, as tolower is undefined for negative values, which bytes of UTF-8 text can
    // have.
    const auto names = [](std::string text, std::string_view word) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text.find(word) != text.npos;
    };
    // With no rows the loop would check nothing and the test would pass.
    ASSERT_FALSE(RefLv::Rows().empty());
    for (const auto& [index, row] : RefLv::Rows()) {
        for (const int level : {row.InitLV, row.Max}) {
            std::string text = row.GetDescribe(level);
            // Without a share, find gives npos, and erase would throw for a position past the end.
            // The min turns it into the text's size, where erasing removes nothing.
            text.erase(std::min(text.find("<color"), text.size())); // the cards' share
            SCOPED_TRACE(fmt::format("row {} at level {}: {}", index, level, text));
            // This has to stop the test, since back() on an empty text is undefined.
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(text.back())));

            // Every third factory belongs to the lagoon: 2, 5, 8 and so on.
            const bool isLagoon = row.FactoryID % VariantCount == LagoonVariant;
            const bool namesTrucks =
                row.ProfitType == LVProfitType::TranslatorNum || row.ProfitType == LVProfitType::TranslatorSpeed;
            // Equality checks both directions: a truck row must use its world's word and not the
            // other one, and a row about anything else must use neither.
            EXPECT_EQ(names(text, "truck"), namesTrucks && !isLagoon);
            EXPECT_EQ(names(text, "barge"), namesTrucks && isLagoon);
        }
    }
}

} // namespace
} // namespace tide
