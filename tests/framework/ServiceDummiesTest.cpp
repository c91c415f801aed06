/*
 * Runs the dummy audio, alert and vibration services and compares what they log with exact text. A
 * table pairs each call with its expected line, and a LogCapture collects the output while the
 * call runs. The mute and enabled flags are tested apart, because they must hold their values
 * without logging. The last test pins the numbers behind AlertType and the error raised for a
 * number outside it.
 */
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/AlertType.h"
#include "framework/DummyAlertService.h"
#include "framework/DummyAudioService.h"
#include "framework/DummyVibrationService.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Engine::LogLevel;

namespace {

// Bundles the three services so that all table entries can share one function signature and the
// lambdas need no captures.
struct Dummies {
    Vesk::DummyAudioService audio;
    Vesk::DummyAlertService alert;
    Vesk::DummyVibrationService vibration;
};

struct LineCase {
    const char* name;
    std::function<void(Dummies&)> call;
    // The complete expected text. It is compared for equality, so punctuation and the presence or
    // absence of a final full stop count.
    std::string line;
};

TEST(ServiceDummies, EachOperationLogsItsOneInfoLine) {
    const LineCase cases[] = {
        {"audio Play", [](Dummies& d) { d.audio.Play(12); }, "DummyAudioService Play index = 12."},
        {"audio PlaySfx", [](Dummies& d) { d.audio.PlaySfx(3); }, "DummyAudioService PlaySfx index = 3."},
        {"audio PlaySfx negative", [](Dummies& d) { d.audio.PlaySfx(-1); },
         "DummyAudioService PlaySfx index = -1."},
        {"audio Destruct", [](Dummies& d) { d.audio.Destruct(); }, "DummyAudioService Play Destroy."},
        {"alert with sprite", [](Dummies& d) { d.alert.Show("Level 3 is loaded.", nullptr); },
         "Dummy Alert Show. Message: Level 3 is loaded."},
        // The message is text, not a pattern: placeholders in it stay as they are.
        {"alert with sprite, braces", [](Dummies& d) { d.alert.Show("{0} and {1}", nullptr); },
         "Dummy Alert Show. Message: {0} and {1}"},
        {"alert Warning", [](Dummies& d) { d.alert.Show("No Videos", Vesk::AlertType::Warning); },
         "Dummy Alert Show. Message: No Videos - Type: Warning"},
        {"alert Error", [](Dummies& d) { d.alert.Show("m", Vesk::AlertType::Error); },
         "Dummy Alert Show. Message: m - Type: Error"},
        {"alert Info", [](Dummies& d) { d.alert.Show("m", Vesk::AlertType::Info); },
         "Dummy Alert Show. Message: m - Type: Info"},
        {"alert Success",
         [](Dummies& d) { d.alert.Show("Admin mode is activated.", Vesk::AlertType::Success); },
         "Dummy Alert Show. Message: Admin mode is activated. - Type: Success"},
        {"alert type outside the enum",
         [](Dummies& d) { d.alert.Show("m", static_cast<Vesk::AlertType>(7)); },
         "Dummy Alert Show. Message: m - Type: 7"},
        {"alert type message with braces", [](Dummies& d) { d.alert.Show("{1}", Vesk::AlertType::Info); },
         "Dummy Alert Show. Message: {1} - Type: Info"},
        {"alert Destruct", [](Dummies& d) { d.alert.Destruct(); }, "Dummy Alert Destruct"},
        {"Vibrate", [](Dummies& d) { d.vibration.Vibrate(); }, "Dummy Vibration Vibrate"},
        {"Selection", [](Dummies& d) { d.vibration.Selection(); }, "Dummy Vibration Selection"},
        {"Success", [](Dummies& d) { d.vibration.Success(); }, "Dummy Vibration Success"},
        {"Warning", [](Dummies& d) { d.vibration.Warning(); }, "Dummy Vibration Warning"},
        {"Failure", [](Dummies& d) { d.vibration.Failure(); }, "Dummy Vibration Failure"},
        {"LightImpact", [](Dummies& d) { d.vibration.LightImpact(); }, "Dummy Vibration LightImpact"},
        {"MediumImpact", [](Dummies& d) { d.vibration.MediumImpact(); }, "Dummy Vibration MediumImpact"},
        {"HeavyImpact", [](Dummies& d) { d.vibration.HeavyImpact(); }, "Dummy Vibration HeavyImpact"},
        {"vibration Destruct", [](Dummies& d) { d.vibration.Destruct(); }, "Dummy Vibration Destruct"},
    };
    for (const LineCase& c : cases) {
        // New services for each case keep a Destruct in one entry from affecting the entries after
        // it. They are made before the capture, so anything logged by their construction stays out
        // of the comparison.
        Dummies dummies;
        Testing::LogCapture log;
        c.call(dummies);
        // This looks at Info lines only, and the next check counts lines of every level. Together
        // they also catch an extra line logged at another level, which this one would miss.
        EXPECT_EQ(log.Lines(LogLevel::Info), std::vector<std::string>{c.line}) << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
}

TEST(ServiceDummies, FlagsAreKeptAndLogNothing) {
    // Here the capture comes before the services, the reverse of the table test, so their
    // construction has to be silent too.
    Testing::LogCapture log;
    Dummies d;
    EXPECT_FALSE(d.audio.MuteSfx());
    EXPECT_FALSE(d.audio.MuteMaster());
    EXPECT_FALSE(d.vibration.IsEnabled());
    // Only one flag is changed before both are read. The pair is then set to opposite values, so
    // two flags sharing one storage could not pass.
    d.audio.SetMuteSfx(true);
    EXPECT_TRUE(d.audio.MuteSfx());
    EXPECT_FALSE(d.audio.MuteMaster());
    d.audio.SetMuteMaster(true);
    d.audio.SetMuteSfx(false);
    EXPECT_FALSE(d.audio.MuteSfx());
    EXPECT_TRUE(d.audio.MuteMaster());
    d.vibration.SetIsEnabled(true);
    EXPECT_TRUE(d.vibration.IsEnabled());
    EXPECT_TRUE(log.Lines().empty());
}

// Inserting or reordering enumerators would shift these numbers, and anything stored under an old
// number would then mean another type.
TEST(AlertTypes, KeepTheirStoredNumbers) {
    EXPECT_EQ(Engine::ToUnderlying(Vesk::AlertType::Warning), 0);
    EXPECT_EQ(Engine::ToUnderlying(Vesk::AlertType::Error), 1);
    EXPECT_EQ(Engine::ToUnderlying(Vesk::AlertType::Info), 2);
    EXPECT_EQ(Engine::ToUnderlying(Vesk::AlertType::Success), 3);
    // EXPECT_THROW checks the exception's type but not its text. The inner catch checks the
    // message and then rethrows; without the rethrow the outer check would see no exception and
    // fail.
    EXPECT_THROW(
        {
            try {
                // 4 is the first number after Success, which is 3. This lookup throws for an
                // unlisted value, whereas the dummy alert above prints such a value as a plain
                // number.
                Engine::GetEnumEntry(static_cast<Vesk::AlertType>(4));
            } catch (const Engine::EnumNotFound& e) {
                EXPECT_STREQ(e.what(), "AlertType not found.");
                throw;
            }
        },
        Engine::EnumNotFound);
}

} // namespace
