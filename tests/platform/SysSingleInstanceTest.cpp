/*
 * Checks that a name has one holder at a time and that an activation request sent under it is
 * answered by that holder's handler. Each test builds a name with GuardName, acquires it with a
 * null handler or one from FakeWindows, and then tries a second guard or calls RequestActivate.
 * The fake keeps the titles it was asked for, so a test can check both the answer returned and
 * what reached the holder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/sys/SingleInstance.h"

namespace plat {
namespace {

// Names are per process and test, so parallel test runs do not meet.
AnsiString GuardName() {
    // Call this only while a test is running: current_test_info() is null outside one.
    return "Gadulinki Kwadro MUTEX test " + std::to_string(::getpid()) + " " +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Answers for the window titles it knows, and remembers every title asked for.
class FakeWindows {
public:
    explicit FakeWindows(std::vector<AnsiString> titles) : titles_(std::move(titles)) {}
    // The handler keeps a pointer to this object, so declare the fake before the guard that uses
    // it; the guard is then destroyed first.
    SingleInstance::ActivateHandler Handler() {
        return [this](const AnsiString& title) {
            std::lock_guard lock(mutex_);
            // Recorded before the throw and the lookup, so refused and failing titles show up in
            // Asked() too.
            asked_.push_back(title);
            if (title == "throw") throw std::runtime_error("broken");
            return std::find(titles_.begin(), titles_.end(), title) != titles_.end();
        };
    }
    std::vector<AnsiString> Asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }

private:
    std::vector<AnsiString> titles_;
    std::mutex mutex_;
    std::vector<AnsiString> asked_;
};

TEST(SingleInstance, OnlyOneHolderUntilReleased) {
    const AnsiString name = GuardName();
    SingleInstance first(name);
    SingleInstance second(name);
    ASSERT_TRUE(first.Acquire(nullptr));
    EXPECT_TRUE(first.Held());
    EXPECT_FALSE(second.Acquire(nullptr));
    EXPECT_FALSE(second.Held());
    // The name only has to differ, even by a suffix: this guard is acquired while first still
    // holds the shorter name.
    EXPECT_TRUE(SingleInstance(name + " other").Acquire(nullptr));

    first.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_TRUE(second.Acquire(nullptr));
    EXPECT_FALSE(first.Acquire(nullptr));
}

TEST(SingleInstance, DestructionFreesTheName) {
    const AnsiString name = GuardName();
    {
        // No Release here, so only the destructor at the end of the block can free the name.
        SingleInstance holder(name);
        ASSERT_TRUE(holder.Acquire(nullptr));
    }
    SingleInstance next(name);
    EXPECT_TRUE(next.Acquire(nullptr));
}

TEST(SingleInstance, RequestReachesTheHolderWithTheTitleAndReturnsItsAnswer) {
    const AnsiString name = GuardName();
    FakeWindows windows({"Gadulinki Kwadro Splash", "Zażółć"});
    SingleInstance holder(name);
    ASSERT_TRUE(holder.Acquire(windows.Handler()));

    EXPECT_TRUE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro Splash"));
    // The fake compares whole titles, so this prefix of a known one is refused.
    EXPECT_FALSE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro"));
    EXPECT_TRUE(SingleInstance::RequestActivate(name, "Zażółć"));
    EXPECT_FALSE(SingleInstance::RequestActivate(name, ""));
    EXPECT_EQ(windows.Asked(), (std::vector<AnsiString>{"Gadulinki Kwadro Splash", "Gadulinki Kwadro", "Zażółć", ""}));
}

TEST(SingleInstance, FailingHandlerAnswersNoAndKeepsServing) {
    const AnsiString name = GuardName();
    FakeWindows windows({"Gadulinki Kwadro"});
    SingleInstance holder(name);
    ASSERT_TRUE(holder.Acquire(windows.Handler()));
    // The handler's exception has to come back as a plain false; the next request shows the holder
    // still answers.
    EXPECT_FALSE(SingleInstance::RequestActivate(name, "throw"));
    EXPECT_TRUE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro"));
}

TEST(SingleInstance, NoHolderMeansNoWindow) {
    const AnsiString name = GuardName();
    EXPECT_FALSE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro"));
    FakeWindows windows({"Gadulinki Kwadro"});
    {
        SingleInstance holder(name);
        ASSERT_TRUE(holder.Acquire(windows.Handler()));
        holder.Release();
    }
    EXPECT_FALSE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro"));
    EXPECT_TRUE(windows.Asked().empty());
}

// The test binary has a scope of its own; the program's is the empty one.
TEST(SingleInstance, GuardsOfOneNameInTwoScopesNeitherStopNorHearEachOther) {
    const AnsiString name = GuardName();
    FakeWindows own({"Gadulinki Kwadro Splash"}), program({"Gadulinki Kwadro"});
    SingleInstance inOwn(name);
    ASSERT_TRUE(inOwn.Acquire(own.Handler()));
    // SetScope returns the scope it replaces, which is put back below before the remaining
    // request.
    const AnsiString ownScope = SingleInstance::SetScope("");
    SingleInstance inProgram(name);
    const bool bothHeld = inProgram.Acquire(program.Handler());
    const bool programAnswers = SingleInstance::RequestActivate(name, "Gadulinki Kwadro");
    SingleInstance::SetScope(ownScope);
    EXPECT_TRUE(bothHeld);
    EXPECT_TRUE(programAnswers);
    // inProgram still holds the name here, but only own knows this title, so true means inOwn
    // answered.
    EXPECT_TRUE(SingleInstance::RequestActivate(name, "Gadulinki Kwadro Splash"));
    EXPECT_EQ(program.Asked(), std::vector<AnsiString>{"Gadulinki Kwadro"});
    EXPECT_EQ(own.Asked(), std::vector<AnsiString>{"Gadulinki Kwadro Splash"});
}

}  // namespace
}  // namespace plat
