// The vocabulary of the message bus. A comment lists the message's arguments; the others have none.
#pragma once

namespace tide {

enum class SendType {
    OpenWindow = 0,  ///< window class name
    CloseWindow = 1, ///< window class name
    GetFreeManagerChest = 2,
    LoadingProgress = 3, ///< float progress
    SignChane = 4,
    GradeChange = 5, ///< int change, int grade
    ExpChange = 6,   ///< int change, int experience, int needed for the next grade
    GoldChange = 7,  ///< double change, double total; none from a level upgrade
    ScoreChange = 8, ///< int change, int score
    RoleChange = 9,
    SignDayChange = 10,     ///< int day
    TryUnLockItem = 11,     ///< int item id
    UnLockItemSuccess = 12, ///< ShopItemState
    UseItemChange = 13,     ///< int item id
    TaskComplete = 14,      ///< int task id
    TaskValueChange = 15,   ///< TaskType
    FactoryChange = 16,
    DiamondChange = 17,
    LVUp = 18,
    MissionValueAdd = 19, ///< MissionType, double value, int world (0: the one on screen)
    FloorUnlock = 20,     ///< int level, int factory id, int global floor id
    CheckUnlockTimeChange = 21,
    FactoryCoinChange = 22, ///< int factory id
    ProductInfoChange = 23,
    CEOUpgrade = 24,
    TotalBoostMulChange = 25,
    BoostBackpackChange = 26,
    BoostTime = 27,       ///< BoostType, int64 seconds left, float multiple
    ShowFlyCoin = 28,     ///< CurrencyType, Vec3 start, int icons, optionally double amount to pay
    MissionComplete = 29, ///< int slot
    MissionValueChange = 30,
    MissionTip = 31,
    OpenAutoCollect = 32,
    OpenBoost = 33,
    AutoCollectOpen = 34, ///< bool open
    SpeedBoostOpen = 35,  ///< bool open
    OfflineTimeGain = 36,
    SaveGame = 37,
    ShowFlyReward = 38,
    HideFlyReward = 39,
    HidePortal = 40,
    WorldChange = 41, ///< int first factory id of the new world
    CameraClosetChange = 42,
    ShowNewFloor = 43,
    RefreshFloorView = 44,
    UnlockFloorSuccess = 45,
    UnlockAllView = 46,
    FloorPrestigeUpgrade = 47,
    ResearchRefresh = 48,
    AchievementProfitChange = 49,
    AchievementCanComplete = 50,
    AddAchievement = 51,
    ShowTip = 52,
    LangChange = 53,
    TryResetTipNew = 54,
    TryResetTipGuide = 55,
    RefreshAllFloorGain = 56,
    PlayerClick = 57,         ///< Vec3 release, Vec3 press (screen pixels)
    CollectUnlock = 58,       ///< int factory id
    AddGarbageAtSeaInfo = 59, ///< int factory id, int collector index, GarbageAtSeaInfo
    GarbageAtSeaNumRefresh = 60,
    AddCarInfo = 61,        ///< int factory id, CarInfo
    AddProductCarInfo = 62, ///< int factory id, ProductCarInfo
    AutoLiftUnlock = 63,    ///< int factory id, LiftMachineInfo
    CollectorFillCar = 64,  ///< int factory id, int collector index, bool starts, bool right side
    UPload = 65,
    GetWasteInfo = 66,            ///< int factory id, WasterInfo
    GetWasteMaterialInfo = 67,    ///< int factory id, WasterMaterial
    RemoveWasteMaterialInfo = 68, ///< int factory id, WasterMaterial
    CatchWasteInfo = 69,          ///< int factory id, WasterInfo
    AddProductInfo = 70,          ///< int global floor id, ProductInfo
    FloorStoreChange = 71,        ///< int global floor id
    BigCarFull = 72,              ///< int factory id, bool the right side left too
    BigCarAddStore = 73,          ///< int factory id, int product type index, bool left store
    OnLiftSpeedUp = 74,
    OnLiftCapUp = 75,        ///< int factory id
    GetGarbageFormlift = 76, ///< int factory id, GarbageFormLiftInfo
    CarEarnCoin = 77,        ///< int factory id, ProductCarInfo, double coins
    RefreshNewOrder = 78,
    OrderOutTime = 79,
    AcceptOrder = 80,
    GetOrderReward = 81, ///< int target reward
    OrderGiveUp = 82,
    OrderSucess = 83,
    OrderProcessChange = 84,
    OnOrderLeftGrab = 85,
    OnOrderLeftDisGrab = 86,
    OrderSystemUnlock = 87,
    OnDealSpeedLvUP = 88,
    CameraViewChange = 89,
    MissionChange = 90,
    HideMissionGuide = 91,
    WorldChangeOver = 92,
    OnBannerShow = 101, ///< bool shown
    DayGoby = 102,
    ADTimeChange = 103,
    SummitProdoct = 104,
    WorldUnlock = 105, ///< int factory id
    FreeChestChange = 107,
    RewadPlusCountChange = 109,
    MgrCardUpgrade = 110,
    MgrCardAssignChange = 111, ///< ManagerCardType
    MgrCardCountChange = 112,
    ManagerProfitRefresh = 113,
};

/// One more than the highest value; the gaps below it are reserved.
inline constexpr int SendTypeCount = 114;

} // namespace tide
