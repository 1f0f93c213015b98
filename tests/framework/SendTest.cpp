/*
 * Checks the message bus: the order of handlers, changes made while a send is running, errors and
 * the conversion of arguments. Handlers append a letter to `heard`, so the string records who ran
 * and in what order. SendMsg stops at the first error and throws it, SendMsgToEach logs it and
 * carries on, and inside a WholeStep the error is held back until the outermost step ends.
 */
#include "framework/bus/Send.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/WholeStep.h"
#include "framework/Enums.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

struct Truck {
    int load = 0;
};

class SendTest : public testing::Test {
public:
    void TearDown() override
    {
        // The sink set by CollectErrors captures this fixture, so it has to go before the fixture
        // does.
        Log::SetSink({});
        Engine::Shutdown();
    }

    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void Throw() { Fail("broken handler"); }
    // Runs as a handler of LVUp and so changes the list of the very message being sent.
    void SwapBForA()
    {
        Send::UnregisterMsg(SendType::LVUp, this, &SendTest::B);
        Send::RegisterMsg(SendType::LVUp, this, &SendTest::A);
    }

    void CollectErrors()
    {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error)
                errors.emplace_back(text);
        });
    }

    std::string heard;
    std::vector<std::string> errors;
};

TEST_F(SendTest, AHandlerIsRegisteredOnceAndRunsInOrder)
{
    // The second registration of B is ignored, which gives "ba" and not "bab". DayGoby has no
    // handler and adds nothing.
    for (const auto method : {&SendTest::B, &SendTest::A, &SendTest::B})
        Send::RegisterMsg(SendType::LVUp, this, method);
    Send::SendMsg(SendType::LVUp);
    Send::SendMsg(SendType::DayGoby);
    EXPECT_EQ(heard, "ba");
}

TEST_F(SendTest, ChangesDuringASendCountFromTheNext)
{
    Send::RegisterMsg(SendType::LVUp, this, &SendTest::SwapBForA);
    Send::RegisterMsg(SendType::LVUp, this, &SendTest::B);
    // The first send still calls B although it was just removed, and leaves out the new A. The
    // second calls A alone, so the result is "ba".
    Send::SendMsg(SendType::LVUp);
    Send::SendMsg(SendType::LVUp);
    EXPECT_EQ(heard, "ba");
}

TEST_F(SendTest, AnOwnerThatLeavesIsNotCalledEvenByTheSendUnderWay)
{
    // The handler is registered under another owner, &heard, so that it does not remove itself.
    // Unlike the removal of a single handler, UnregisterAll takes effect within the running send.
    Send::RegisterMsg(SendType::LVUp, &heard, [this] { Send::UnregisterAll(this); });
    Send::RegisterMsg(SendType::LVUp, this, &SendTest::A);
    Send::SendMsg(SendType::LVUp);
    EXPECT_EQ(heard, "");
}

TEST_F(SendTest, AnErrorEndsOnlyTheSendThatItIsIn)
{
    Send::RegisterMsg(SendType::DayGoby, this, &SendTest::Throw);
    Send::RegisterMsg(SendType::DayGoby, this, &SendTest::B);
    // The inner send ends at Throw, so B is not heard. Its error is caught inside this handler,
    // and the outer send goes on to A.
    Send::RegisterMsg(SendType::LVUp, this, [] { EXPECT_THROW(Send::SendMsg(SendType::DayGoby), Error); });
    Send::RegisterMsg(SendType::LVUp, this, &SendTest::A);
    Send::SendMsg(SendType::LVUp);
    EXPECT_EQ(heard, "a");
}

TEST_F(SendTest, ASendToEachLogsAnErrorAndGoesOn)
{
    CollectErrors();
    Send::RegisterMsg(SendType::SaveGame, this, &SendTest::Throw);
    Send::RegisterMsg(SendType::SaveGame, this, &SendTest::A);
    Send::SendMsgToEach(SendType::SaveGame);
    Log::SetSink({});
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(errors, std::vector<std::string>{"broken handler"});
}

TEST_F(SendTest, InsideAStepAnErrorWaitsUntilTheOutermostStepHasDoneItsWrites)
{
    CollectErrors();
    Send::RegisterMsg(SendType::DayGoby, this, &SendTest::Throw);
    Send::RegisterMsg(SendType::DayGoby, this, &SendTest::A);
    // Each send runs both handlers, because the error of Throw is only held back. The end of
    // `inner` must not release it, or the 's' would be lost. That gives "asa", and the first error
    // is thrown when `outer` ends.
    const auto step = [this](bool failsItself) {
        const WholeStep outer;
        {
            const WholeStep inner;
            Send::SendMsg(SendType::DayGoby);
        }
        heard += 's'; // a write of the step after the faulty listener
        Send::SendMsg(SendType::DayGoby);
        if (failsItself)
            throw std::runtime_error("the step's own error");
    };

    try {
        step(false);
        ADD_FAILURE() << "the listener's error was lost";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "broken handler");
    }
    EXPECT_EQ(heard, "asa");
    EXPECT_EQ(errors, std::vector<std::string>{"broken handler"}) << "the second is logged, the first thrown";

    errors.clear();
    // When the step fails by itself, its own exception is already on its way and a second one
    // cannot leave a destructor during unwinding. Both listener errors are therefore logged.
    EXPECT_THROW(step(true), std::runtime_error);
    EXPECT_EQ(errors, (std::vector<std::string>{"broken handler", "broken handler"}));
    Log::SetSink({});
    EXPECT_FALSE(WholeStep::UnderWay());
    EXPECT_THROW(Send::SendMsg(SendType::DayGoby), Error) << "outside a step it reaches the sender at once";
}

TEST_F(SendTest, ArgumentsArriveAsTheHandlerDeclaresThem)
{
    // The amount arrives as int, float and double, and the truck as shared pointer, plain pointer
    // and reference. The amounts 1, 2 and 4 add up to 7 only if each send arrives once, and the
    // surplus argument does no harm.
    const auto truck = std::make_shared<Truck>();
    Send::RegisterMsg(SendType::AddCarInfo, this, [](double amount, Truck& car) { car.load += int(amount); });
    Send::SendMsg(SendType::AddCarInfo, 1, truck);
    Send::SendMsg(SendType::AddCarInfo, 2.f, truck.get(), "ignored");
    Send::SendMsg(SendType::AddCarInfo, 4.0, *truck);
    EXPECT_EQ(truck->load, 7);

    Send::RegisterMsg(SendType::OpenWindow, this, [this](MsgArgs args) { heard += args.Get<std::string_view>(0); });
    Send::SendMsg(SendType::OpenWindow, "Shop");
    Send::SendMsg(SendType::OpenWindow, std::string("Window"));
    EXPECT_EQ(heard, "ShopWindow");

    // Three sends that cannot be converted: the truck is absent, the shared pointer is null and
    // cannot become a reference, and an enumeration does not pass for a number.
    EXPECT_THROW(Send::SendMsg(SendType::AddCarInfo, 1), Error);
    EXPECT_THROW(Send::SendMsg(SendType::AddCarInfo, 1, std::shared_ptr<Truck>()), Error);
    EXPECT_THROW(Send::SendMsg(SendType::AddCarInfo, MissionType::PlayTime, truck), Error);
}

TEST_F(SendTest, AHandlerCanKeepASharedRecord)
{
    std::shared_ptr<Truck> kept;
    // The sender's pointer is a temporary and is gone after the send, so `kept` alone holds the
    // record when its load is read.
    Send::RegisterMsg(SendType::AddCarInfo, this, [&kept](const std::shared_ptr<Truck>& car) { kept = car; });
    Send::SendMsg(SendType::AddCarInfo, std::make_shared<Truck>(Truck{5}));
    EXPECT_EQ(kept->load, 5);
}

} // namespace
} // namespace tide
