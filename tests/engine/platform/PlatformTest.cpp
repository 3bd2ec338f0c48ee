/*
 * Checks what the engine learns from the machine around it: system and graphics details, web
 * links, time zones, property lists and packaged files. Most checks compare text or numbers with
 * fixed answers. Those that depend on the machine only set bounds, except for the platform, which
 * must be Linux. The calendar tests choose their zone through the TZ environment variable, which
 * the whole process shares.
 */
#include "engine/platform/Browser.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/PackagedFile.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/SystemInfo.h"
#include "support/DrawingTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace velmora {
namespace {

TEST(SystemInfoTest, DescribesTheMachineAndNeedsNoDevice) {
    // The level comes from the number after "OpenGL ES": 3.0 gives 35, 3.1 gives 45, 3.2 gives 50
    // and 2.0 gives 25. A desktop version such as 4.6, or an empty text, gives 0.
    const std::pair<std::string_view, int> versions[] = {
        {"OpenGL ES 3.0 Mesa 22.3.6", 35}, {"OpenGL ES 3.1 Mesa 22.3.6", 45}, {"OpenGL ES 3.2 NVIDIA 535", 50},
        {"OpenGL ES 2.0 Mesa", 25},        {"4.6 (Core Profile) Mesa", 0},    {"", 0}};
    for (const auto& [version, level] : versions)
        EXPECT_EQ(SystemInfo::ShaderLevelOf(version), level) << version;

    // This test opens no window, so there is no graphics device to ask, and the answers must be
    // these neutral ones rather than a failure.
    EXPECT_EQ(SystemInfo::GraphicsShaderLevel(), 0);
    EXPECT_EQ(SystemInfo::GraphicsDeviceType(), "Null");
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "");
    EXPECT_GT(SystemInfo::SystemMemoryMb(), 0);
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    EXPECT_EQ(SystemInfo::PlatformName(), "Linux");
    EXPECT_NE(SystemInfo::OperatingSystem().find("Linux"), std::string::npos) << SystemInfo::OperatingSystem();
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_EQ(SystemInfo::GetDeviceType(), SystemInfo::DeviceType::Desktop);
}

TEST(SystemInfoTest, TheProcessAgeRunsWithTheWallClockFromTheStart) {
    const double first = SystemInfo::SecondsSinceProcessStart();
    // Sleeping uses almost no processor time, so an age measured in processor time would hardly
    // grow here.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const double second = SystemInfo::SecondsSinceProcessStart();
    EXPECT_GT(first, 0.);
    EXPECT_LT(first, 600.) << "a test process is young";
    // Allows 10 to 90 ms, since a sleep can last longer than asked on a busy machine.
    EXPECT_NEAR(second - first, 0.05, 0.04);
}

using SystemInfoWithDeviceTest = DrawingTest;

TEST_F(SystemInfoWithDeviceTest, NamesTheGraphicsDevice) {
    EXPECT_EQ(SystemInfo::GraphicsDeviceType(), "OpenGLES3");
    EXPECT_FALSE(SystemInfo::GraphicsDeviceName().empty());
    EXPECT_GE(SystemInfo::GraphicsShaderLevel(), 35) << SystemInfo::GraphicsDeviceVersion();
    // Ties the level to the version text, so that the two cannot drift apart.
    EXPECT_EQ(SystemInfo::GraphicsShaderLevel(), SystemInfo::ShaderLevelOf(SystemInfo::GraphicsDeviceVersion()));
    EXPECT_GE(SystemInfo::MaxTextureSize(), 2048);
    // Zero is allowed, for drivers that do not tell.
    EXPECT_GE(SystemInfo::GraphicsMemoryMb(), 0);
}

TEST(BrowserTest, OnlyWebLinksAreOpened) {
    const std::pair<std::string_view, bool> links[] = {{"https://example.org/privacy?lang=en", true},
                                                       {"HTTP://example.org", true},
                                                       {"https://例子.测试/页", true},
                                                       {"file:///etc/passwd", false},
                                                       {"javascript:alert(1)", false},
                                                       {"mailto:someone@example.org", false},
                                                       {"https://", false},
                                                       {"https:///etc/passwd", false},
                                                       {"https://example.org/a b", false},
                                                       {"https://example.org/\n--flag", false},
                                                       {"--help", false},
                                                       {"", false}};
    for (const auto& [url, allowed] : links)
        EXPECT_EQ(Browser::IsWebLink(url), allowed) << url;
    // Open must make this check itself and report the refusal, since a caller may not have asked
    // IsWebLink first.
    EXPECT_FALSE(Browser::Open("file:///etc/passwd"));
}

/// Zones written out as rules, so that the test needs no zone database.
class CalendarTest : public testing::Test {
protected:
    // Puts the process back on the system's zone, so that no rule leaks into later tests.
    ~CalendarTest() override { unsetenv("TZ"); }
    // The final 1 replaces a value that is already set. Nothing here calls tzset, so Calendar has
    // to notice the new rule by itself.
    static void Zone(const char* rule) { setenv("TZ", rule, 1); }
};

TEST_F(CalendarTest, OffsetsAndNamesOfZones) {
    constexpr int64_t winter = 1704110400; // 2024-01-01 12:00 UTC
    constexpr int64_t summer = 1719835200; // 2024-07-01 12:00 UTC
    struct Case {
        const char* rule;
        int winterMinutes, summerMinutes;
        std::string_view name;
    };
    // These rules count hours west of Greenwich, so their sign is the reverse of the expected
    // offset: IST-5:30 is 5 * 60 + 30 = 330 minutes ahead, and NST3:30 is 210 behind. The CET rule
    // has summer time from the last Sunday of March to the last Sunday of October, hence 60 in
    // January and 120 in July. The name stays that of standard time, and a leading colon is not
    // part of it.
    const Case cases[] = {{"UTC0", 0, 0, "UTC"},
                          {"IST-5:30", 330, 330, "IST"},
                          {"NPT-5:45", 345, 345, "NPT"},
                          {"NST3:30", -210, -210, "NST"},
                          {"CET-1CEST,M3.5.0,M10.5.0/3", 60, 120, "CET"},
                          {":Asia/Kolkata", 330, 330, "Asia/Kolkata"}};
    for (const Case& zone : cases) {
        Zone(zone.rule);
        EXPECT_EQ(Calendar::UtcOffsetMinutes(winter), zone.winterMinutes) << zone.rule;
        EXPECT_EQ(Calendar::UtcOffsetMinutes(summer), zone.summerMinutes) << zone.rule;
        EXPECT_EQ(Calendar::TimeZoneName(), zone.name) << zone.rule;
    }
}

TEST_F(CalendarTest, LocalAndUniversalTimesConvert) {
    Zone("IST-5:30");
    constexpr int64_t leapNoon = 1709208000; // 2024-02-29 12:00:00 UTC, a Thursday
    // The last number is the weekday counted from Sunday as 0, so Thursday is 4.
    EXPECT_EQ(Calendar::UtcTime(leapNoon), (Calendar::DateTime{2024, 2, 29, 12, 0, 0, 4}));
    EXPECT_EQ(Calendar::LocalTime(leapNoon), (Calendar::DateTime{2024, 2, 29, 17, 30, 0, 4}));
    // The weekday is left out, because the date alone settles the moment.
    EXPECT_EQ(Calendar::FromUtc({2024, 2, 29, 12, 0, 0}), leapNoon);
    EXPECT_EQ(Calendar::FromLocal({2024, 2, 29, 17, 30, 0}), leapNoon);
    // Two days after 2024-02-28 22:00 local is 2024-03-01 22:00 local.
    EXPECT_EQ(Calendar::LocalTime(Calendar::FromLocal({2024, 2, 30, 22, 0, 0})),
              (Calendar::DateTime{2024, 3, 1, 22, 0, 0, 5}));
    // The two clocks are read one after the other, and one gives whole seconds, so they may differ
    // by a little over a second.
    EXPECT_NEAR(Calendar::UnixNow(), static_cast<double>(Calendar::UnixSeconds()), 2.0);
}

TEST(PropertyListTest, ReadsEveryKindAndRefusesWhatIsNotOne) {
    // A raw string keeps the quotes and line breaks of the XML as they are. The list covers text
    // outside ASCII, an empty string, a negative number and both truth values.
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<array>
  <dict><key>ConfigId</key><string>confversion</string><key>DefaultValue</key><string>1080</string></dict>
  <dict><key>ConfigId</key><string>名字</string><key>DefaultValue</key><string></string></dict>
  <dict>
    <key>count</key><integer>-12</integer><key>rate</key><real>0.5</real>
    <key>on</key><true/><key>off</key><false/>
    <key>bytes</key><data>AP8=</data><key>when</key><date>2001-01-01T00:01:00Z</date>
  </dict>
</array>
</plist>)";
    // JSON has no kind for bytes or dates, so data stays as its Base64 text and a date becomes
    // Unix seconds: 2001 began at 978307200, and one minute later is 978307260.
    const Json expected = Json::parse(R"([
        {"ConfigId": "confversion", "DefaultValue": "1080"},
        {"ConfigId": "名字", "DefaultValue": ""},
        {"count": -12, "rate": 0.5, "on": true, "off": false, "bytes": "AP8=", "when": 978307260}])");
    EXPECT_EQ(ReadPropertyList(xml), expected);

    // The binary form of ["a", 7]: header, three objects, their offsets, and the trailer that locates them.
    const std::string binary = std::string("bplist00") + "\xA2\x01\x02" +
                               "\x51"
                               "a" +
                               "\x10\x07" + "\x08\x0B\x0D" + std::string(6, '\0') + "\x01\x01" + std::string(7, '\0') +
                               "\x03" + std::string(8, '\0') + std::string(7, '\0') + "\x0F";
    // The zeros above are added as std::string(n, '\0') because a string built from a literal
    // stops at its first zero byte. The "a" stands in a literal of its own because it is a hex
    // digit and would otherwise join the escape before it.
    EXPECT_EQ(ReadPropertyList(binary), Json::parse(R"(["a", 7])"));

    // Empty text, plain text, XML that breaks off and a binary header with nothing after it must
    // all end in JsonError, not in a partial result.
    for (const std::string_view bad : {"", "not a list", "<plist><array><string>open", "bplist00"})
        EXPECT_THROW(ReadPropertyList(bad), JsonError) << bad;
}

using PackagedFileTest = EngineTest;

TEST_F(PackagedFileTest, ReadsRawFilesInsideTheContentOnly) {
    // The control byte shows that the content comes back unchanged.
    WriteContent("store/remoteconfig.plist", "raw \x01 bytes");
    EXPECT_EQ(ReadPackagedFile("store/remoteconfig.plist"), "raw \x01 bytes");
    EXPECT_EQ(ReadPackagedFile("store/missing.plist"), std::nullopt);
    // The file really exists, so the absolute path below is refused for where it leads and not
    // because nothing is there.
    WriteFileSafely(folder / "outside.txt", "secret");
    EXPECT_EQ(ReadPackagedFile("../outside.txt"), std::nullopt);
    EXPECT_EQ(ReadPackagedFile((folder / "outside.txt").string()), std::nullopt);
}

} // namespace
} // namespace velmora
