// The connection notice on the fixed clock with a probe the test switches: a warning at once on a
// lost connection and every 55 s while it lasts, none once back online, the first one after 55 s
// for a device offline from the start. The scene has no toast, so notices are read from the log.
#include "game/hud/screens/ConnectionManager.h"
#include "engine/core/GameObject.h"
#include "framework/DummyAlertService.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class ConnectionNotice : public Testing::WorldFixture {
protected:
    void Start(bool online) {
        _online = online;
        Engine::GameObject::Create("Connection")->AddComponent<ConnectionManager>([this] { return _online; });
        RunFrames(1);
    }
    size_t Warnings() const { return _log.Count("No Internet connection"); }

    bool _online = true;
    Testing::LogCapture _log;
};

TEST_F(ConnectionNotice, WarnsAtOnceThenEveryCooldownWhileOffline) {
    Start(true);
    EXPECT_EQ(Warnings(), 0u);
    _online = false;
    RunFrames(1);
    EXPECT_EQ(Warnings(), 1u);
    RunSeconds(54.5f);
    EXPECT_EQ(Warnings(), 1u);
    RunSeconds(1);
    EXPECT_EQ(Warnings(), 2u);
    RunSeconds(55);
    EXPECT_EQ(Warnings(), 3u);
}

TEST_F(ConnectionNotice, BackOnlineStopsAndLosingItAgainWarnsAtOnce) {
    Start(true);
    _online = false;
    RunSeconds(30);
    _online = true;
    RunSeconds(120);
    EXPECT_EQ(Warnings(), 1u);
    _online = false;
    RunFrames(1);
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(ConnectionNotice, OfflineAtStartWarnsFirstAfterTheCooldown) {
    Start(false);
    EXPECT_EQ(Warnings(), 0u);
    RunSeconds(54.5f);
    EXPECT_EQ(Warnings(), 0u);
    RunSeconds(1);
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(ConnectionNotice, WarnsAsAWarningInTheLanguageInUse) {
    Start(false);
    RunSeconds(56);
    EXPECT_TRUE(_log.Contains("No Internet connection - Type: Warning"));
}

} // namespace
