/*
 * Follows manager cards from their first piece to the effect they have on a world. The tests give
 * pieces or hire cards, then compare the total from ManagerCardReader with what single cards
 * promise, mostly for the BrickPrice skill. Restart stands between a change and its check where
 * the saved state matters. Two tests write save keys directly and then restart, to see how loading
 * settles data in another layout or data that disagrees.
 */
#include "cards/ManagerCardMgr.h"
#include "cards/ManagerCardReader.h"
#include "framework/save/LocalSave.h"
#include "support/RewardsTest.h"

namespace tide {
namespace {

constexpr int Deckhand = 1001; // Port, Common
constexpr int Diver = 1003;    // Port, Rare
constexpr int Seller = 3005;   // Office, Common: BrickPrice
constexpr int Tycoon = 3009;   // Office, Epic: BrickPrice

class Cards : public RewardsTest {
protected:
    static ManagerCardWorldGroup& World(int id = 1) { return *ManagerCardMgr::Instance().GetWorldGroup(id); }
    static float PriceEffect(int worldID = 1)
    {
        return ManagerCardReader::Instance().GetProfit(worldID, ManagerCardType::Office, ManagerCardSkill::BrickPrice);
    }
    static float PriceSkill(int card) { return Card(card).GetSkillEffect(ManagerCardSkill::BrickPrice); }
    // Pieces that take a Common card from level lv - 1 to lv; it suits Seller and Deckhand, while
    // other rarities look up their own row.
    static int Exp(int lv) { return ManagerCardMgr::GetRefLv(ManagerCardRarity::Common, lv)->Exp; }
};

TEST_F(Cards, TheFirstPieceUnlocksAndTheRestRaiseTheLevel)
{
    // Both names are references to running counts, so they are taken before the pieces are added
    // and read afterwards.
    const int& upgrades = CountMessages(SendType::MgrCardUpgrade);
    const int& reports = CountMessages(SendType::MissionValueAdd);
    // One piece unlocks level 1, Exp(2) and Exp(3) pay for two upgrades, and the last piece stays
    // as progress towards level 4.
    Card(Seller).AddPiece(1 + Exp(2) + Exp(3) + 1);
    EXPECT_EQ(upgrades, 2);
    EXPECT_EQ(reports, 4); // a new manager, and three levels

    Restart();
    EXPECT_EQ(ManagerCardMgr::Instance().CurMgrCardCount(), 1);
    EXPECT_EQ(Card(Seller).Lv(), 3);
    EXPECT_EQ(Card(Seller).Progress().PieceText(), "1/" + std::to_string(Exp(4)));

    // Adding INT_MAX twice would overflow a plain int sum. The card has to stop at level 30 and
    // keep no progress.
    Card(Seller).AddPiece(INT_MAX);
    Card(Seller).AddPiece(INT_MAX);
    EXPECT_EQ(Card(Seller).Lv(), 30);
    EXPECT_EQ(Card(Seller).Progress().PieceText(), "Max");
    EXPECT_EQ(Card(Seller).GetPieceProgress(), 0);
}

TEST_F(Cards, AnEffectGrowsWithRarityAndFromTheSecondLevelOn)
{
    const RefManagerCardSkill& skill = *Card(Tycoon).skillList.front();
    const float unowned = PriceSkill(Tycoon);
    // Epic adds RarityMul twice. Level 1 adds no LvMul, so unlocking changes nothing and level 2
    // brings the first one.
    EXPECT_FLOAT_EQ(unowned, skill.Value + 2 * skill.RarityMul);
    Card(Tycoon).AddPiece(1);
    EXPECT_EQ(PriceSkill(Tycoon), unowned);
    Card(Tycoon).AddPiece(Card(Tycoon).Progress().nextExp);
    EXPECT_FLOAT_EQ(PriceSkill(Tycoon), unowned + skill.LvMul);
}

TEST_F(Cards, ThePickerListsOwnedCardsFirstAndThenByRarity)
{
    Card(Deckhand).AddPiece(1);
    Card(Diver).AddPiece(1);
    const auto list = ManagerCardMgr::Instance().GetTypeList(ManagerCardType::All, 1);
    ASSERT_EQ(list.size(), RefManagerCard::Rows().size());
    // Diver is Rare and comes before the Common Deckhand, though it was unlocked later. From index
    // 2 on the cards are not owned, and start again from Epic.
    EXPECT_EQ(list[0], &Card(Diver));
    EXPECT_EQ(list[1], &Card(Deckhand));
    EXPECT_EQ(list[2]->refCard.Rarity, ManagerCardRarity::Epic);
    EXPECT_EQ(list.back()->refCard.Rarity, ManagerCardRarity::Common);
}

TEST_F(Cards, PositionsCostMoreAndMoreUpToOneForEachCard)
{
    EXPECT_EQ(World().PosCount(), 4);
    SetDiamonds(49);
    World().AddPos();
    EXPECT_EQ(World().PosCount(), 4);

    // Exactly the price of the fifth and sixth positions, so nothing is left over; the next one
    // costs 90.
    SetDiamonds(50 + 70);
    World().AddPos();
    World().AddPos();
    Restart();
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(World().PosCount(), 6);
    EXPECT_EQ(World().GetPosCost(), 90);
    EXPECT_EQ(World(2).PosCount(), 4);

    SetDiamonds(1e6);
    for (int i = 0; i < 100; ++i)
        World().AddPos();
    EXPECT_EQ(World().PosCount(), std::ssize(RefManagerCard::Rows()));
}

TEST_F(Cards, OnlyCardsAtWorkInAWorldCountThere)
{
    Hire(Seller, 1);
    Hire(Tycoon, 2);
    Hire(Seller, 3, 2);
    Restart();
    EXPECT_FLOAT_EQ(PriceEffect(1), PriceSkill(Seller) + PriceSkill(Tycoon));
    EXPECT_EQ(PriceEffect(2), PriceSkill(Seller));
    EXPECT_EQ(PriceEffect(3), 0);
    EXPECT_EQ(PriceEffect(100), 0);

    // Hiring into a taken position sends its card away in that world only: Seller keeps position 3
    // in world 2.
    Hire(Deckhand, 1); // in the seller's place
    EXPECT_EQ(Card(Seller).GetAssignID(1), 0);
    EXPECT_EQ(Card(Seller).GetAssignID(2), 3);
    EXPECT_EQ(PriceEffect(1), PriceSkill(Tycoon));
    World().GetPos(2).AssignMgr(ManagerPosInfo::NoCard);
    EXPECT_EQ(PriceEffect(1), 0);
}

TEST_F(Cards, ALevelUpActsAtOnceInEveryWorldWhereTheCardWorks)
{
    Hire(Seller, 1, 1);
    Hire(Seller, 1, 2);
    const float before = PriceEffect();
    Card(Seller).AddPiece(Exp(2));
    // `before` comes from world 1 but serves for world 2 too, because Seller works alone in both.
    EXPECT_GT(PriceEffect(1), before);
    EXPECT_GT(PriceEffect(2), before);
}

TEST_F(Cards, PositionsByDepartmentMoveIntoOneRow)
{
    for (const int card : {Deckhand, Diver, Seller})
        Card(card).AddPiece(1);
    // With a count of 0 for the common row, loading turns to the keys by department. Port's
    // position 2 is left empty, and the gap closes: Diver, Deckhand and Seller end up at 1, 2 and
    // 3.
    LocalSave::SetInt("1_All_MgrCardPosCount", 0);
    LocalSave::SetInt("1_Port_MgrCardPosCount", 3);
    LocalSave::SetInt("1_Port_1_AssignMgrCardID", Diver);
    LocalSave::SetInt("1_Port_3_AssignMgrCardID", Deckhand);
    LocalSave::SetInt("1_Office_1_AssignMgrCardID", Seller);
    Restart();
    // The second restart shows that the move was saved and is not carried out again on top of
    // itself.
    Restart();

    EXPECT_EQ(World().PosCount(), 6);
    int position = 0;
    for (const int card : {Diver, Deckhand, Seller}) {
        EXPECT_EQ(World().GetPos(++position).Card(), &Card(card));
        EXPECT_EQ(Card(card).GetAssignID(), position);
    }
    EXPECT_EQ(LocalSave::GetInt("1_Port_3_AssignMgrCardID"), 0);
}

TEST_F(Cards, ASaveThatContradictsItselfIsSettledByThePositions)
{
    Hire(Seller, 2);
    Card(Seller).AddPiece(Exp(2));
    Card(Diver).AddPiece(1);
    LocalSave::SetInt("3005_MgrCardIsUnlock", 7);
    // The card claims position 99 while position 2 names the card; the position's word counts.
    LocalSave::SetInt("1_3005_AssignPosID", 99);
    LocalSave::SetInt("1_1003_AssignPosID", 1);           // a position that is empty
    LocalSave::SetInt("1_All_3_AssignMgrCardID", Seller); // a second position
    LocalSave::SetInt("1_All_4_AssignMgrCardID", Tycoon); // not owned
    Restart();

    EXPECT_EQ(Card(Seller).Lv(), 2);
    EXPECT_EQ(Card(Seller).GetAssignID(), 2);
    EXPECT_EQ(Card(Diver).GetAssignID(), 0);
    EXPECT_EQ(World().GetPos(3).Card(), nullptr);
    // Equal to one Seller: neither the second position nor the Tycoon that is not owned adds
    // anything.
    EXPECT_EQ(PriceEffect(), PriceSkill(Seller));
}

} // namespace
} // namespace tide
