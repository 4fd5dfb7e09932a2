/*
 * Exercises the device services on a Linux desktop: device info, url opening, clipboard, haptics,
 * accelerometer and app info. Most are static classes whose handler, backend or source can be
 * replaced, so a test installs its own, checks what arrives, and puts the default back. That last
 * step matters because the state is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DesktopHaptics.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/UrlLauncher.h"
#include "engine/storage/files_temp_dir.h"

using namespace Engine;

namespace {

TEST(DeviceInfoTest, ModelAndNameAreReported) {
    EXPECT_FALSE(DeviceInfo::Model().empty());
    // One byte is held back so that the zeroed array still ends the text if gethostname cuts a
    // long name without a terminator.
    std::array<char, 256> host{};
    ASSERT_EQ(gethostname(host.data(), host.size() - 1), 0);
    EXPECT_EQ(DeviceInfo::Name(), host[0] ? std::string(host.data()) : "localhost");
    EXPECT_EQ(DeviceInfo::Platform(), PlatformKind::Linux);
}

TEST(DeviceUrlLauncher, HandsTheUrlOverAsOneArgument) {
    std::vector<std::string> opened;
    // The handler refers to the local opened, so it must be removed before this test returns.
    UrlLauncher::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Spaces, semicolons, '&' and "$(" have a meaning in a shell, so the url has to reach the
    // handler unchanged, character for character.
    const std::string tricky = "https://example.org/a b?x=1;rm -rf ~&y=$(id)";
    EXPECT_TRUE(UrlLauncher::Open(tricky));
    {
        LogCapture log;
        EXPECT_FALSE(UrlLauncher::Open(""));
        EXPECT_EQ(log.Count(LogLevel::Warning, "empty url"), 1);
    }
    // A single entry also shows that the empty url was turned down before the handler was called.
    EXPECT_EQ(opened, std::vector<std::string>{tricky});
    UrlLauncher::SetHandler(nullptr);
}

TEST(DeviceClipboard, NeedsVideoAndRoundTripsThroughSdl) {
    // Video may still be running from earlier use. Without it, SetText must fail with a warning
    // and GetText must return empty text.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    {
        LogCapture log;
        EXPECT_FALSE(Clipboard::SetText("x"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "video"), 1);
        EXPECT_EQ(Clipboard::GetText(), "");
    }
    // The dummy driver needs no display. SDL picks its driver when video starts, so the variable
    // has to be set before SDL_InitSubSystem.
    FilesScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    // The three escaped bytes form one UTF-8 character, which shows that text beyond ASCII
    // survives the round trip.
    EXPECT_TRUE(Clipboard::SetText("crate \xE2\x9C\x93 42"));
    EXPECT_EQ(Clipboard::GetText(), "crate \xE2\x9C\x93 42");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DeviceHaptics, DesktopCountsAndLogsRecordingKeepsOrder) {
    Haptics::SetBackend(nullptr);
    // A null backend selects DesktopHaptics. The cast gives null for another type, and the ASSERT
    // then stops the test before the pointer is used.
    auto* desktop = dynamic_cast<DesktopHaptics*>(&Haptics::backend());
    ASSERT_NE(desktop, nullptr);
    {
        LogCapture log;
        Haptics::Play(HapticPattern::HeavyImpact);
        Haptics::Play(HapticPattern::HeavyImpact);
        Haptics::Cancel();
        EXPECT_EQ(log.Count(LogLevel::Debug, "HeavyImpact"), 2);
        EXPECT_EQ(log.Count(LogLevel::Debug, "Cancel"), 1);
    }
    EXPECT_EQ(desktop->playCount(HapticPattern::HeavyImpact), 2);
    EXPECT_EQ(desktop->playCount(HapticPattern::Success), 0);
    EXPECT_EQ(desktop->cancelCount(), 1);
    // Cancel leaves the last pattern in place, so HeavyImpact is still reported after it.
    EXPECT_EQ(desktop->last(), HapticPattern::HeavyImpact);

    // Shared ownership lets the test read the recorded calls while Haptics uses the same object.
    auto rec = std::make_shared<RecordingHaptics>();
    Haptics::SetBackend(rec);
    Haptics::Play(HapticPattern::Success);
    Haptics::Cancel();
    Haptics::Play(HapticPattern::Selection);
    using Call = RecordingHaptics::Call;
    // The first field of a Call is true for a cancel, which has no pattern of its own and is
    // recorded with Default.
    EXPECT_EQ(rec->calls, (std::vector<Call>{{false, HapticPattern::Success}, {true, HapticPattern::Default},
                                             {false, HapticPattern::Selection}}));
    Haptics::SetBackend(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&Haptics::backend()), nullptr);
}

TEST(DeviceAccelerometer, ReadsZeroOnDesktopAndTheSourceOtherwise) {
    EXPECT_EQ(Accelerometer::Read().sqrMagnitude(), 0.0f);
    Accelerometer::SetSource([] { return Vector3{0.5f, -1.0f, 0.25f}; });
    EXPECT_EQ(Accelerometer::Read().y, -1.0f);
    // Clearing the source brings back the zero reading, so the values above do not reach other
    // tests.
    Accelerometer::SetSource(nullptr);
    EXPECT_EQ(Accelerometer::Read().sqrMagnitude(), 0.0f);
}

TEST(DeviceAppInfo, InstalledPackagesComeFromTheSettingsList) {
    FilesTempDir content;
    // IsInstalled finds this list through the content root, so the file is written before the root
    // is switched to the temporary directory.
    FilesWrite(content / "settings/InstalledPackages.json", R"({"packages": ["com.other.game", "org.friend"]})");
    const std::string oldRoot = Resources::contentRoot();
    // Resources are cleared here and again at the end, so that content loaded under one root does
    // not answer for the other.
    Resources::Clear();
    Resources::contentRoot(content.path().string());
    AppInfo::Set("com.test.self", "Self", "2.3.4");

    EXPECT_EQ(AppInfo::Id(), "com.test.self");
    EXPECT_EQ(AppInfo::Label(), "Self");
    EXPECT_EQ(AppInfo::Version(), "2.3.4");
    EXPECT_TRUE(AppInfo::IsInstalled("com.other.game"));
    EXPECT_TRUE(AppInfo::IsInstalled("org.friend"));
    // The app's own id counts as installed although the list does not name it.
    EXPECT_TRUE(AppInfo::IsInstalled("com.test.self"));
    // Ids must match in full: "com.other" is merely the start of a listed one.
    EXPECT_FALSE(AppInfo::IsInstalled("com.other"));
    EXPECT_FALSE(AppInfo::IsInstalled(""));

    Resources::Clear();
    // The old root comes back because the temporary directory is meant for this test alone.
    Resources::contentRoot(oldRoot);
}

}  // namespace
