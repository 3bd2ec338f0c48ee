/*
 * Checks that settings survive a restart unchanged, that a value of the wrong kind gives the
 * caller's default, and which feature switches start on. Values are written with SetConfig() and
 * read back through a getter for the type, which does not convert between types.
 */
#include "flow/settings/GameSetting.h"
#include "flow/FlowTest.h"
#include "flow/settings/GameConfig.h"

#include <limits>

namespace velmora {
namespace {

using GameSettingTest = FlowTest;

TEST_F(GameSettingTest, EveryWriteOutlastsTheRunAndReadsBackAsWritten) {
    // Chosen to lose something if too few digits are written: 1/3 has no exact binary form, and
    // the last two are the largest and the smallest positive float.
    const float floats[] = {0.1f,
                            1.f / 3.f,
                            16777217.f,
                            1e-7f,
                            -2.5e-38f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min()};
    for (size_t index = 0; index < std::size(floats); ++index)
        GameSetting::SetConfig("float" + std::to_string(index), floats[index]);
    GameSetting::SetConfig("GameSetting_voice", "0");
    GameSetting::SetConfig("count", 5);
    Restart();
    // The default of 9 is not among the values, so a lost setting cannot pass for a kept one.
    for (size_t index = 0; index < std::size(floats); ++index)
        EXPECT_EQ(GameSetting::GetConfig_Float("float" + std::to_string(index), 9.f), floats[index]) << index;
    EXPECT_EQ(GameSetting::GetConfig("GameSetting_voice", "1"), "0");
    EXPECT_EQ(GameSetting::GetConfig_Int("count", 0), 5);
}

TEST_F(GameSettingTest, AMissingOrForeignValueGivesTheDefault) {
    GameSetting::SetConfig("text", "loud");
    GameSetting::SetConfig("number", 3);
    // Starts like a number, but the trailing letter makes the whole text invalid; it must not be
    // read as 2.5.
    GameSetting::SetConfig("partly", "2.5x");
    EXPECT_EQ(GameSetting::GetConfig_Int("never", 7), 7);
    EXPECT_EQ(GameSetting::GetConfig_Int("text", 7), 7);
    EXPECT_EQ(GameSetting::GetConfig("number", "none"), "none");
    EXPECT_EQ(GameSetting::GetConfig_Float("never", 0.5f), 0.5f);
    EXPECT_EQ(GameSetting::GetConfig_Float("text", 0.5f), 0.5f);
    EXPECT_EQ(GameSetting::GetConfig_Float("partly", 0.5f), 0.5f);
    // The stored integer 3 is not turned into 3.0, just as it was not turned into text above.
    EXPECT_EQ(GameSetting::GetConfig_Float("number", 0.5f), 0.5f);
}

TEST(GameConfigTest, OnlyRepaintAndFreeAdvertItemsStartSwitchedOff) {
    const bool switches[] = {
        GameConfig::enablePaintFill,
        GameConfig::enableDecorate,
        GameConfig::enableVIPLevel,
        GameConfig::enableAutoNextInPaint,
        GameConfig::enableStepChartBoost,
        GameConfig::enableCoinNotEnoughUseAdUnlock,
        GameConfig::useSelectableUseReferenceAsset,
        GameConfig::enableAdditionSelect,
        GameConfig::enableAutoShape,
        GameConfig::enableBuildSystem,
    };
    // A failure prints the position in the list, counted from 0, so 4 means enableStepChartBoost.
    for (size_t index = 0; index < std::size(switches); ++index)
        EXPECT_TRUE(switches[index]) << index;
    EXPECT_FALSE(GameConfig::enableRepaint);
    EXPECT_FALSE(GameConfig::enableFreeToGetAdSelectItem);
}

} // namespace
} // namespace velmora
