// A game killed while it plays starts again from its last periodic save: no countdown comes back whole, and nothing
// that play moved is lost beyond what that save left out.
#include "engine/core/WallClock.h"
#include "engine/services/Preferences.h"
#include "simulation/currency/ProductIncomeMgr.h"
#include "support/GameTest.h"
#include "support/KillAfter.h"

#include <cmath>

namespace tide {
namespace {

constexpr float LongFrame = 1.f / 3; // seconds

struct PlayedValue {
    const char* name;
    std::function<void()> start;
    std::function<double()> value;
    double played; // seconds
};

class KilledMidPlay : public GameTest {
protected:
    KilledMidPlay()
    {
        Preferences::SetInt("SignInDay", 7); // no sign-in window over the game after a restart
        StartPlaying();
    }
};

TEST_F(KilledMidPlay, EachValueStartsAgainWhereTheLastSaveLeftIt)
{
    const auto order = [] { return &Factory().orderInfo; };
    const auto acceptAnOrder = [&] {
        order()->RandomOrder();
        order()->AcceptOrder();
    };
    const PlayedValue values[] = {
        {"double income", [] { ProductIncomeMgr::Instance().StartDoubleIncome(); },
         [] { return ProductIncomeMgr::Instance().Timer(); }, 240},
        {"an order on offer", [&] { order()->RandomOrder(); }, [&] { return order()->RemainTime(); }, 100},
        {"an order under way", acceptAnOrder, [&] { return order()->RemainTime(); }, 100},
        {"the containers on the ship", acceptAnOrder, [&] { return Factory().orderLeftInfo.HasBox(); }, 300},
    };
    for (const PlayedValue& row : values) {
        SCOPED_TRACE(row.name);
        row.start();
        const double before = row.value();
        // The periodic save comes at the end of the run, and the kill right after it.
        const double held = KillAfter([&] {
            game.Run(row.played, LongFrame);
            return row.value();
        });
        ASSERT_NE(held, before) << "play did not move it";

        game.Reset();
        WallClock::Advance(row.played);
        game.Start();
        CloseWindows();
        EXPECT_LT(std::abs(row.value() - held), 1)
            << "held " << held << " of " << before; // a countdown saves each second
    }
}

} // namespace
} // namespace tide
