// SIGTERM and SIGINT turned into quit requests off the signal's context, and the signals'
// previous handling given back.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/sys/QuitSignals.h"

namespace plat {
namespace {

// Counts the requests and remembers the thread they came on.
class Requests {
public:
    QuitSignals::QuitHandler Handler() {
        return [this] {
            std::lock_guard lock(mutex_);
            ++count_;
            thread_ = std::this_thread::get_id();
            changed_.notify_all();
        };
    }
    bool WaitFor(int n) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return count_ >= n; });
    }
    int Count() {
        std::lock_guard lock(mutex_);
        return count_;
    }
    std::thread::id Thread() {
        std::lock_guard lock(mutex_);
        return thread_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
    std::thread::id thread_;
};

using Disposition = void (*)(int);

Disposition Current(int signal) {
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

TEST(QuitSignalsTest, EachSignalIsOneRequestOnTheLayerThreadAndThePreviousHandlingComesBack) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        // Ignored before: ignored again afterwards, not ended by the default.
        std::signal(signal, SIG_IGN);
        Requests requests;
        {
            QuitSignals signals;
            ASSERT_TRUE(signals.Install(requests.Handler()));
            ASSERT_TRUE(::raise(signal) == 0);
            ASSERT_TRUE(requests.WaitFor(1));
            ASSERT_TRUE(::raise(signal) == 0);
            ASSERT_TRUE(requests.WaitFor(2));
            EXPECT_NE(std::this_thread::get_id(), requests.Thread());
            // The signals have one holder at a time.
            QuitSignals second;
            EXPECT_FALSE(second.Install(requests.Handler()));
        }
        EXPECT_EQ(SIG_IGN, Current(signal));
        ASSERT_TRUE(::raise(signal) == 0);  // ignored: the test goes on
        EXPECT_EQ(2, requests.Count());
        std::signal(signal, SIG_DFL);
    }
}

TEST(QuitSignalsTest, UninstalledSignalsCanBeTakenAgain) {
    Requests requests;
    QuitSignals signals;
    ASSERT_TRUE(signals.Install(requests.Handler()));
    signals.Uninstall();
    EXPECT_FALSE(signals.Installed());
    EXPECT_EQ(SIG_DFL, Current(SIGTERM));
    ASSERT_TRUE(signals.Install(requests.Handler()));
    ASSERT_TRUE(::raise(SIGTERM) == 0);
    EXPECT_TRUE(requests.WaitFor(1));
}

}  // namespace
}  // namespace plat
