#include "engine/system/SystemInfo.h"
#include "engine/system/NetworkRoutes.h"
#include "tests/engine/EnvironmentValue.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Engine::SystemInfo;
using Engine::SystemLanguage;

TEST(SystemLanguageTest, LocaleNamesMapToTheLanguageNumbering) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    } cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_AT.UTF-8", SystemLanguage::German},
        {"fr", SystemLanguage::French},
        {"pt_BR.utf8", SystemLanguage::Portuguese},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"he_IL", SystemLanguage::Hebrew},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"tlh_QO", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::LanguageFromLocale(c.locale), c.expected) << c.locale;
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
}

TEST(SystemLanguageTest, DeviceLanguageFollowsLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        SystemLanguage expected;
    } cases[] = {
        {"ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", SystemLanguage::Japanese},
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", SystemLanguage::German},
        {"", "", "fr_FR.UTF-8", SystemLanguage::French},
        {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EnvironmentValue all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages), lang("LANG", c.lang);
        EXPECT_EQ(SystemInfo::Language(), c.expected) << (c.lang ? c.lang : "none");
    }
}

constexpr const char* Ipv4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(NetworkRoutesTest, DefaultRoutesOutsideLoopbackCount) {
    struct Case {
        const char* name;
        std::string ipv4;
        std::string ipv6;
        std::vector<std::string> expected;
    } cases[] = {
        {"ipv4 default via eth0",
         std::string(Ipv4Heading) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
                                    "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         "",
         {"eth0"}},
        {"only a local network route",
         std::string(Ipv4Heading) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
         "",
         {}},
        {"default route that is down",
         std::string(Ipv4Heading) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         "",
         {}},
        {"ipv6 default via wlan0, unreachable default on lo",
         Ipv4Heading,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fd000000000000000000000000000001 "
         "00000400 00000002 00000000 00000003     wlan0\n"
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200200       lo\n",
         {"wlan0"}},
        {"rejecting default route",
         Ipv4Heading,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200201     eth1\n",
         {}},
        {"unreadable tables", "", "garbage", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::NetworkRoutes::DefaultRouteInterfaces(c.ipv4, c.ipv6), c.expected) << c.name;
}

TEST(SystemInfoTest, ReachabilityCanBeFixedForTests) {
    SystemInfo::SetReachabilityForTests(Engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(SystemInfo::IsInternetReachable());
    SystemInfo::SetReachabilityForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(SystemInfo::IsInternetReachable());
    SystemInfo::SetReachabilityForTests(std::nullopt);
    SystemInfo::InternetReachability(); // the live look must not fail, whatever this machine has
}

TEST(SystemInfoTest, KeepScreenAwakeIsRememberedWithoutVideo) {
    SystemInfo::SetKeepScreenAwake(true);
    EXPECT_TRUE(SystemInfo::KeepScreenAwake());
    SystemInfo::SetKeepScreenAwake(false);
    EXPECT_FALSE(SystemInfo::KeepScreenAwake());
}

TEST(SystemInfoTest, VersionComesFromTheBuild) {
    EXPECT_EQ(SystemInfo::Version(), QUILLO_VERSION);
    EXPECT_FALSE(SystemInfo::Version().empty());
}

TEST(SystemInfoTest, OnlyPlainWebUrlsAreOpened) {
    struct Case {
        std::string url;
        bool web;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.vesk.quillo", true},
        {"http://example.com", true},
        {"HTTPS://Example.COM:8443/a#b", true},
        {"https://[::1]:8080/x", true},
        {"https://example.com/a%20b?q=1&r=$(x);y", true},
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"--help", false},
        {"http:/example.com", false},
        {" https://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https://ex\xC3\xA9.com", false},
        {"https://user:password@example.com", false},
        {"https://example.com:99999", false},
        {"https://example.com:/", false},
        {"https://-flag.example.com", false},
        {"https://" + std::string(9000, 'a') + ".com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemInfo::IsWebUrl(c.url), c.web) << c.url;
}

class OpenUrlTest : public testing::Test {
protected:
    void SetUp() override {
        // Stands in for xdg-open: writes its argument count and first argument.
        std::ofstream(_script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << _out.string()
                               << ".part'\nmv '" << _out.string() << ".part' '" << _out.string() << "'\n";
        chmod(_script.c_str(), 0755);
        SystemInfo::SetUrlOpenerForTests(_script.string());
    }
    void TearDown() override { SystemInfo::SetUrlOpenerForTests(""); }

    // The opener runs on its own; wait (boundedly) for what it wrote.
    std::string WhatTheOpenerGot() {
        for (int i = 0; i < 500 && !fs::exists(_out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(_out);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    TempFolder _folder;
    fs::path _script = _folder.Path() / "opener";
    fs::path _out = _folder.Path() / "opened";
};

TEST_F(OpenUrlTest, UrlReachesTheOpenerAsOneArgumentUntouchedByAnyShell) {
    const std::string url = "https://example.com/a?q=1;touch${IFS}pwned&x=$(id)`id`'\"|<>";
    ASSERT_TRUE(SystemInfo::OpenUrl(url));
    EXPECT_EQ(WhatTheOpenerGot(), "1\n" + url);
}

TEST_F(OpenUrlTest, OtherUrlsAndMissingOpenersAreRefused) {
    LogCapture log;
    EXPECT_FALSE(SystemInfo::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(SystemInfo::OpenUrl("-e https://example.com"));
    EXPECT_EQ(log.Warnings.size(), 2u);
    SystemInfo::SetUrlOpenerForTests((_folder.Path() / "no such opener").string());
    EXPECT_FALSE(SystemInfo::OpenUrl("https://example.com"));
    EXPECT_EQ(log.Warnings.size(), 3u);
    EXPECT_FALSE(fs::exists(_out));
}

} // namespace
