#include "screens/chests/ChestRoll.h"

#include "cards/ManagerCardMgr.h"
#include "engine/core/Random.h"
#include "framework/tools/ToolMgr.h"

#include <algorithm>

namespace tide {
namespace {

using enum ManagerCardRarity;

struct ChestRecipe {
    ChestRarity chest;
    RarityCount finer, plainer; ///< a coin toss moves one card from the plainer rarity to the finer
    int spread;                 ///< how far a card's pieces may lie from the even share
};

constexpr ChestRecipe Recipes[] = {
    {ChestRarity::Free, {Rare, 0}, {Common, 2}, 2},
    {ChestRarity::Rare, {Rare, 1}, {Common, 1}, 3},
    {ChestRarity::Epic, {Epic, 1}, {Rare, 2}, 5},
    {ChestRarity::Legendary, {Epic, 5}, {Rare, 2}, 10},
};

bool OneInTen()
{
    return ToolMgr::RangeWithMax(1, 100) <= 10;
}

/// Null when there is none to pick.
const ManagerCardInfo* PickOne(const std::vector<ManagerCardInfo*>& cards)
{
    return cards.empty() ? nullptr : cards[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cards.size())))];
}

const ManagerCardInfo* PickLocked(ManagerCardRarity rarity)
{
    std::vector<ManagerCardInfo*> locked = ManagerCardMgr::Instance().GetUnlockList(false);
    std::erase_if(locked, [rarity](const ManagerCardInfo* card) { return card->refCard.Rarity != rarity; });
    return PickOne(locked);
}

/// Mostly a card that the player has. New ones are Common until all of those are owned, and much scarcer after that.
int DrawFreeManager()
{
    const ManagerCardInfo* card = nullptr;
    if (OneInTen()) {
        card = PickLocked(Common);
        if (!card && OneInTen())
            card = PickLocked(OneInTen() ? Epic : Rare);
    }
    if (!card)
        card = PickOne(ManagerCardMgr::Instance().GetUnlockList(true));
    return card ? card->refCard.Index : FirstManagerIndex;
}

std::vector<int> DrawCards(const ChestRecipe& recipe)
{
    const int coin = ToolMgr::RangeWithMax(0, 1);
    const RarityCount counts[] = {{recipe.finer.rarity, recipe.finer.count + coin},
                                  {recipe.plainer.rarity, recipe.plainer.count - coin}};
    return ManagerCardMgr::Instance().GetChestManagerCardList(counts);
}

std::vector<CardPieces> SharePieces(const std::vector<int>& cards, const RefChest& chest, int spread)
{
    const int evenShare = chest.CardCount / std::max(chest.MgrCount, 1);
    int rest = chest.CardCount;
    int cardsLeft = std::min(static_cast<int>(cards.size()), rest); // no more cards than pieces

    std::vector<CardPieces> shares;
    while (cardsLeft-- > 0) {
        // One piece stays back for each card still to come.
        const int pieces =
            cardsLeft == 0 ? rest : std::clamp(evenShare + ToolMgr::RangeWithMax(-spread, spread), 1, rest - cardsLeft);
        shares.push_back({cards[shares.size()], pieces});
        rest -= pieces;
    }
    return shares;
}

} // namespace

std::vector<CardPieces> RollChestCards(const RefChest& chest)
{
    const auto* recipe = std::ranges::find(Recipes, chest.ChestRarity, &ChestRecipe::chest);
    if (recipe == std::end(Recipes))
        return SharePieces({DrawFreeManager()}, chest, 0);
    return SharePieces(DrawCards(*recipe), chest, recipe->spread);
}

} // namespace tide
