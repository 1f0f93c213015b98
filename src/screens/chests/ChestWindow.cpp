/*
 * Walks an opened chest through its reveal, one tap at a time. showCount says which step the next
 * tap takes, and canClose blocks taps while a step is running. Deal fills a single card and lifts
 * it out; when that tween ends, Pay settles the reward and lets taps in again, for a card once the
 * bar has counted up. Payment goes through OpenedChest, which skips a reward already paid, so
 * OnPreClose can settle the whole list whatever Pay has done.
 */
#include "screens/chests/ChestWindow.h"

#include "cards/ManagerCardMgr.h"
#include "cards/windows/ManagerShowWindow.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "framework/settings/SoundMgr.h"
#include "framework/tables/TextRows.h"
#include "framework/tools/Util.h"
#include "monetisation/JqAdMgr.h"
#include "screens/chests/ChestInfo.h"

namespace tide {
namespace {

// All in seconds.
constexpr float LidTime = 0.12f; // the card waits in the chest until the lid is off
constexpr float CellPopTime = 0.3f;
// Cell i starts i * 0.05 s after the grid appears: the last of six starts at 0.25 s and has its
// full size at 0.55 s.
constexpr float CellPopStagger = 0.05f;

// Tweens left on the object are killed first, or they would fight over its scale. It stays at
// scale 0, and so unseen, until the delay is over.
Tween PopUp(SceneObject& object, float delay, float seconds)
{
    Tweens::KillAll(object);
    object.SetLocalScale(0);
    return Tweens::Scale(object, 1, seconds).SetDelay(delay).SetEase(Ease::OutBack);
}

} // namespace

// The window closes before the pointer is replaced, because OnPreClose pays through chest. The
// other way round it would pay the new chest and leave the earlier one owed.
void ChestWindow::OpenWindow(std::shared_ptr<OpenedChest> opened)
{
    WindowMgr::CloseWindow<ChestWindow>(); // an earlier chest gives way, and pays what it still holds
    Instance().chest = std::move(opened);
    WindowMgr::OpenWindow<ChestWindow>();
}

void ChestWindow::InitCtrl()
{
    Bind(animStage, "");
    Bind(animChest, "imgIcon/Icon");
    Bind(tip, "imgIcon/tip");
    Bind(txtTip, "imgIcon/tip/Text");

    Bind(infoTr, "Info");
    Bind(imgAura, "Aura");
    Bind(txtName, "Info/item/txtName");
    Bind(txtKind, "Info/item/Kind/Text");
    Bind(txtNote, "Info/item/Note");
    Bind(trLv, "Info/item/Lv");
    Bind(slider, "Info/item/Slider");
    dealtCard.emplace(At("Info/item"), At<Image>("Info/item/Reward/imgIcon"), At<Label>("Info/item/Reward/txtCount"),
                      "x{0}");
    bar.emplace(slider->At<Image>("imgFill"), trLv->At<Label>("txtLv"), slider->At<Label>("txtExp"));

    Bind(grid, "panel");
    Bind(cellTemplate, "panel/item");
    OnClick("btnClose", &ChestWindow::OnTap);
}

void ChestWindow::OnPreOpen()
{
    if (!chest) {
        CloseWindow();
        return;
    }
    canClose = true;
    showCount = 0;
    grid->Object().SetActive(false);
    infoTr->SetActive(false);
    tip->SetActive(true);
    txtTip->SetText(ToText(chest->rewardList.size()));
    DressChest();
    FillGrid();
}

// The deal and the count are stopped first, so that neither goes on in a closed window.
void ChestWindow::OnPreClose()
{
    dealing.Kill();
    bar->Stop();
    if (chest)
        chest->ApplyAll(); // a switch of game state closes the window at any step
}

void ChestWindow::DressChest()
{
    const RefChest& row = chest->refChest;
    At<Label>("Title/Text").SetText(ChestTitle(row.ChestRarity));
    Util::SetSprite(&At<Image>("imgIcon/Icon"), row.IconStr);
    for (const std::string piece : {"base", "lid", "open"})
        Util::SetSprite(&At<Image>("imgIcon/Icon/" + piece), row.IconStr + "_" + piece);

    // The previous chest leaves both animators in its last state. The reset has to come before
    // Play, or it would undo the state chosen there.
    animChest->Rebind();
    animStage->Rebind();
    animStage->Play(EnumName(row.ChestRarity)); // the light of its rank
}

void ChestWindow::FillGrid()
{
    const std::vector<ChestRewardData>& rewards = chest->rewardList;
    grid->columns = rewards.size() == 4 ? 2 : 3; // four make a square
    // Cells are kept from chest to chest and only added: after a chest of five, one of three
    // reuses the first three and hides the other two.
    while (viewList.size() < rewards.size()) {
        SceneObject& cell = cellTemplate->Copy(&grid->Object());
        viewList.emplace_back(cell, cell.At<Image>("bg/Reward/imgIcon"), cell.At<Label>("bg/Reward/Text"), "{0}");
    }
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        viewList[i].Root().SetActive(i < rewards.size());
        if (i < rewards.size())
            viewList[i].SetData(rewards[i]);
    }
}

void ChestWindow::OnTap()
{
    if (!canClose)
        return;
    canClose = false;

    const std::size_t count = chest->rewardList.size();
    // With three rewards, the taps at counts 0, 1 and 2 deal, the tap at 3 shows the grid and the
    // tap at 4 closes. A lone reward takes the count from 0 to 2, so the second tap closes.
    if (showCount > count) {
        CloseWindow();
        // Closing pays the chest but does not release it, so its row can still be read here.
        if (chest->refChest.ChestRarity == ChestRarity::FreeMgr)
            JqAdMgr::Instance().ShowInterstitialAD();
        return;
    }

    SoundMgr::PlaySound(SoundType::coinGet);
    if (showCount < count)
        Deal(showCount);
    else
        ShowGrid();
    showCount += count == 1 ? 2 : 1; // a lone reward needs no grid
}

void ChestWindow::Deal(std::size_t index)
{
    const ChestRewardData& reward = chest->rewardList[index];
    dealtCard->SetData(reward);
    imgAura->colour = dealtCard->face.plate.colour;
    for (SceneObject* part : {trLv, slider, txtKind->Object().Parent()})
        part->SetActive(reward.IsCard());
    txtNote->Object().SetActive(!reward.IsCard());
    if (reward.IsCard()) {
        const RefManagerCard& row = RefManagerCard::Require(reward.rewardID);
        txtName->SetText(row.Name);
        txtKind->SetText(RefLanguage::GetValue(EnumName(row.Rarity)));
        bar->Show(reward.cardBefore, PieceBar::SpacedLevel);
    } else {
        txtName->SetText("Cash");
        Util::SetText(txtNote, "{0} min of your income", chest->refChest.CashRewardTime);
    }
    txtTip->SetText(ToText(chest->rewardList.size() - index - 1));

    infoTr->SetActive(true);
    Trigger("Click");
    // The wait of 0.12 s and the growth of 0.38 s add up to DealTime, and the reward is paid at
    // that moment.
    dealing = PopUp(*infoTr, LidTime, DealTime - LidTime).OnComplete([this, index] { Pay(index); });
}

void ChestWindow::Pay(std::size_t index)
{
    // Paid before the card is read below, so that the bar counts up to a progress that includes
    // the new pieces.
    chest->Apply(index);
    const ChestRewardData& reward = chest->rewardList[index];
    if (!reward.IsCard()) {
        canClose = true;
        return;
    }
    const ManagerCardInfo& card = *ManagerCardMgr::Instance().GetCardInfo(reward.rewardID);
    bar->CountTo(card.Progress(), [this] { canClose = true; });
    // This looks at the card as it was at opening, so the payment above does not hide that it is
    // new.
    if (reward.IsNewCard())
        ManagerShowWindow::OpenWindow(card, 0);
}

void ChestWindow::ShowGrid()
{
    infoTr->SetActive(false);
    tip->SetActive(false);
    grid->Object().SetActive(true);
    for (std::size_t i = 0; i < chest->rewardList.size(); ++i)
        PopUp(viewList[i].Root(), static_cast<float>(i) * CellPopStagger, CellPopTime);
    Trigger("Stop");
    canClose = true;
}

void ChestWindow::Trigger(std::string_view trigger)
{
    animChest->SetTrigger(trigger);
    animStage->SetTrigger(trigger);
}

} // namespace tide
