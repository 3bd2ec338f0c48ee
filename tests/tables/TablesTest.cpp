/*
 * Checks the game's data tables against known rows, counts and the links between them. Each table
 * type is read through the same three static calls: Tem finds one row by key or gives null, Lis
 * lists rows by leading key parts, and Dic gives the whole table in order. Some tests pin exact
 * values of chosen rows, others walk a whole table to check a rule or to follow a key into another
 * table. The first test must run before anything else in the process reads LevelTemplate, because
 * it also checks that the table is not loaded until it is asked for.
 */
#include "tables/BuildTemplate.h"
#include "tables/CharactersTemplate.h"
#include "tables/LevelTemplate.h"
#include "tables/ScrollItemBTemplate.h"
#include "tables/ScrollItemTemplate.h"
#include "tables/SoundTemplate.h"
#include "tables/StringsTemplate.h"
#include "tables/UnlockTemplate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora {
namespace {

using testing::ElementsAre;

// Turns the row pointers that Lis returns into their keys, so that a failed match prints names
// instead of addresses.
template <class Table>
std::vector<std::string> Keys(const std::vector<const Table*>& rows) {
    std::vector<std::string> keys;
    for (const Table* row : rows)
        keys.push_back(row->key);
    return keys;
}

// Does the same for a whole table, keeping the order of Dic, so a test can check both which rows
// there are and how they are ordered.
template <class Table>
std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (const Table& row : Table::Dic())
        keys.push_back(row.key);
    return keys;
}

// Always gives at least one part, and keeps empty ones: an empty text gives one empty part, and
// "a;" split at ';' gives "a" and an empty part. Callers therefore have to skip empty parts
// themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back().push_back(letter);
    }
    return parts;
}

TEST(TablesTest, KeyPartsJoinWithColonsWhateverTheirKind) {
    // This holds only while nothing in the process has touched LevelTemplate; the Tem call on the
    // next line is what loads it.
    EXPECT_FALSE(LevelTemplate::msIsInit);
    const LevelTemplate* first = LevelTemplate::Tem("1001");
    EXPECT_TRUE(LevelTemplate::msIsInit);
    ASSERT_NE(first, nullptr);
    // A number, a literal and a std::string all lead to the same row object, not merely to equal
    // rows.
    EXPECT_EQ(LevelTemplate::Tem(1001), first);
    EXPECT_EQ(LevelTemplate::Tem(std::string("1001")), first);
    EXPECT_EQ(LevelTemplate::Tem(1031), nullptr);
    // The parts join to "1001:x", which is no row; a surplus part is not ignored.
    EXPECT_EQ(LevelTemplate::Tem("1001", "x"), nullptr);
    EXPECT_EQ(SoundTemplate::Tem("Common", "button"), SoundTemplate::Tem("Common:button"));
    // The number 2 gives the key "P001:2", without the zeros of "P001:002", so numbers can't stand
    // in for padded parts.
    EXPECT_NE(SoundTemplate::Tem("P001", 2), SoundTemplate::Tem("P001:002")) << "a number is written as it is";
    // Dic hands out the same table at each call, so addresses of rows taken from it can be
    // compared and kept.
    EXPECT_EQ(&LevelTemplate::Dic(), &LevelTemplate::Dic());
    EXPECT_EQ(LevelTemplate::Dic().size(), 36u);
}

TEST(TablesTest, ListingTakesWholeLeadingComponentsInTableOrder) {
    EXPECT_THAT(Keys(LevelTemplate::Lis("1001")), ElementsAre("1001"));
    // "100" begins the text of many keys but is not a whole part of any, so nothing matches. A
    // plain prefix comparison would list 1001 and its neighbours here.
    EXPECT_TRUE(LevelTemplate::Lis(100).empty());
    const auto all = Keys(LevelTemplate::Lis());
    ASSERT_EQ(all.size(), 36u);
    EXPECT_EQ(all.front(), "1001");
    EXPECT_EQ(all.back(), "2006");
    EXPECT_THAT(Keys(SoundTemplate::Lis("P000")), ElementsAre("P000:014", "P000:015", "P000:016", "P000:017",
                                                              "P000:018", "P000:019", "P000:020", "P000:021"));
    // The number 14 becomes "14", which differs from the part "014", so the list is empty; the
    // padded text on the next line finds the row.
    EXPECT_THAT(Keys(SoundTemplate::Lis("P000", 14)), ElementsAre());
    EXPECT_THAT(Keys(SoundTemplate::Lis("P000", "014")), ElementsAre("P000:014"));
}

TEST(TablesTest, EveryTableHasItsRowsWithUniqueKeys) {
    // Each pair holds the actual count first and the expected one second. A failure names the
    // table by its place in this list, counted from 0, so "table 4" is UnlockBTemplate. Adding or
    // removing a row in a table means changing its number here.
    const std::pair<size_t, size_t> sizes[] = {
        {LevelTemplate::Dic().size(), 36},       {ScrollItemTemplate::Dic().size(), 250},
        {ScrollItemBTemplate::Dic().size(), 57}, {UnlockTemplate::Dic().size(), 26},
        {UnlockBTemplate::Dic().size(), 26},     {BuildTemplate::Dic().size(), 21},
        {CharactersTemplate::Dic().size(), 8},   {StringsTemplate::Dic().size(), 90},
        {SoundTemplate::Dic().size(), 27},
    };
    for (size_t table = 0; table < std::size(sizes); ++table)
        EXPECT_EQ(sizes[table].first, sizes[table].second) << "table " << table;
}

TEST(TablesTest, LevelsRunInIdOrderWithTheirVipSlotsAndDays) {
    std::vector<std::string> expected;
    // The levels come as two runs, 1001 to 1030 and 2001 to 2006, which make up the 36 rows. The
    // comparison is of ordered lists, so a row out of place fails as well.
    for (int id = 1001; id <= 1030; ++id)
        expected.push_back(std::to_string(id));
    for (int id = 2001; id <= 2006; ++id)
        expected.push_back(std::to_string(id));
    EXPECT_EQ(AllKeys<LevelTemplate>(), expected);

    std::vector<int> slots, days;
    // Zero means that a level has no slot or day, so only the other values are gathered, in table
    // order.
    for (const LevelTemplate& level : LevelTemplate::Dic()) {
        if (level.VIPLevelSlot != 0)
            slots.push_back(level.VIPLevelSlot);
        if (level.DaySlot != 0)
            days.push_back(level.DaySlot);
        // A level with a VIP slot unlocks no rooms, one before 1006 unlocks one, and the rest
        // unlock two: without a slot, 1003 must give 1 and 1010 must give 2. Comparing the keys as
        // text agrees with their numeric order only because all of them have four digits.
        EXPECT_EQ(level.UnlockRoomCount, level.VIPLevelSlot ? 0 : level.key < "1006" ? 1 : 2) << level.key;
    }
    EXPECT_THAT(slots, ElementsAre(1004, 1008, 1011, 1013, 1016, 1023));
    EXPECT_THAT(days, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    const LevelTemplate& twentySecond = *LevelTemplate::Tem(1022);
    EXPECT_EQ(twentySecond.LevelPath, "Levels/Level_22");
    // A semicolon separates the groups and a bar the choices within one. This level has three
    // groups of three, and SlotSelectIds follows the same shape with pool letters in place of item
    // keys.
    EXPECT_EQ(twentySecond.SelectIds, "Paint_Pink_01|Paint_Purple_01|Paint_Pink_02;Wave_Orange_03|Wave_Pink_07|"
                                      "Wave_white_02;Wave_white_01|Wave_Ching_01|Wave_Pink_09");
    EXPECT_EQ(twentySecond.SlotSelectIds, "F|F|F;G|G|A;G|G|A");
    // The path has to come from the row, since it can't be built from the id: 1022 leads to
    // Level_22, but 1003 to B_Level_03.
    EXPECT_EQ(LevelTemplate::Tem("1003")->LevelPath, "Levels/B_Level_03");
    const LevelTemplate& vip = *LevelTemplate::Tem("2001");
    EXPECT_EQ(vip.LevelPath, "Levels/Level_VIP_01");
    EXPECT_EQ(vip.SelectIds, "");
    EXPECT_EQ(vip.SlotSelectIds, "F|F|F;G|G|A");
}

TEST(TablesTest, EveryItemThatALevelNamesHasARowAndEveryPoolItExists) {
    // The pools are gathered from the items first, so that the letters in the levels can be looked
    // up against what items really carry.
    std::set<std::string> pools;
    for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic())
        pools.insert(item.PoolType);
    for (const LevelTemplate& level : LevelTemplate::Dic()) {
        // A level may leave SelectIds empty, as 2001 does. Split then gives one empty key, which
        // is let through; any other key must find an item row.
        for (const std::string& segment : Split(level.SelectIds, ';'))
            for (const std::string& key : Split(segment, '|'))
                EXPECT_TRUE(key.empty() || ScrollItemTemplate::Tem(key)) << level.key << " names " << key;
        // Here an empty group is let through as a whole, while the letters of any other group are
        // looked up among the pools.
        for (const std::string& segment : Split(level.SlotSelectIds, ';'))
            for (const std::string& pool : Split(segment, '|'))
                EXPECT_TRUE(segment.empty() || pools.contains(pool)) << level.key << " draws from " << pool;
    }
}

TEST(TablesTest, ItemRowsHoldTheirLockPriceAndObject) {
    const ScrollItemTemplate& locked = *ScrollItemTemplate::Tem("Flower_S_Pink_01");
    EXPECT_TRUE(locked.IsLocked && locked.IsLocked_cn);
    EXPECT_FALSE(locked.CanGetFree);
    EXPECT_EQ(locked.Costed, 70);
    EXPECT_EQ(locked.Costed1, 10);
    EXPECT_EQ(locked.ResUrl, "DefineData/Placement/Flower_S_Pink_01");
    const ScrollItemTemplate& free = *ScrollItemTemplate::Tem("Flower_Gray_01");
    EXPECT_FALSE(free.IsLocked);
    EXPECT_EQ(free.Costed + free.Costed1, 0);

    const ScrollItemTemplate& pooled = *ScrollItemTemplate::Tem("S5_Paper_Blue_02");
    EXPECT_EQ(pooled.Type, "Placement");
    EXPECT_EQ(pooled.PoolType, "C");
    EXPECT_EQ(pooled.UnlockKey, "Blue_03");
    EXPECT_TRUE(pooled.IsLocked && pooled.CanGetFree && pooled.CanGetFree_cn);
    EXPECT_EQ(pooled.Costed, 200);
    EXPECT_EQ(pooled.SortIndex, 2);
    EXPECT_EQ(ScrollItemTemplate::Tem("S5_Wave_S_Rainbow_LV1")->Costed1, 0);
    EXPECT_EQ(ScrollItemTemplate::Tem("S5_Wave_Purple_03")->SortIndex, 18);

    // An item's object need not bear the item's own name: Gold_Green_01 uses Gold_Orange_01,
    // Table_Chair_03 uses Table_Chair_02, and Blade has none. The paths are compared letter for
    // letter, so "Bulid" has to stay spelled as it is in the table.
    const std::pair<const char*, const char*> objects[] = {
        {"Gold_Green_02", "DefineData/Placement/Gold_Green_02"},
        {"Gold_Green_01", "DefineData/Squeeze/Gold_Orange_01"},
        {"Table_Chair_03", "Bulid/Prefab/Table_Chair_02"},
        {"Blade", ""},
        {"S5_Sugar_Heart_01", "DefineData/Sprinkle/S5_Sugar_Heart_01"},
    };
    for (const auto& [key, object] : objects)
        EXPECT_EQ(ScrollItemTemplate::Tem(key)->ResUrl, object) << key;
    const ScrollItemTemplate& cupboard = *ScrollItemTemplate::Tem("Cupboard");
    EXPECT_EQ(cupboard.ParticalResUrl, "");
    EXPECT_TRUE(cupboard.IsLocked && cupboard.CanGetFree);
    EXPECT_EQ(cupboard.Costed, 850);
    EXPECT_EQ(ScrollItemTemplate::Tem("Blade")->Type, "");
    EXPECT_EQ(ScrollItemTemplate::Tem("Blade")->Costed, 0);
}

TEST(TablesTest, ItemsFallIntoTheirTypesPoolsAndUnlockGroups) {
    std::map<std::string, int> types;
    std::map<std::string, std::vector<std::string>> groups;
    std::vector<std::string> pooled;
    for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic()) {
        // Furniture is told by the folder of its object and counted apart, whatever its Type says.
        // Each item thus falls into exactly one class, and the expected counts, 6 + 58 + 73 + 32 +
        // 59 + 22, add up to the table's 250 rows.
        const bool furniture = item.ResUrl.starts_with("Bulid/");
        ++types[furniture ? "furniture" : item.Type];
        if (!item.PoolType.empty())
            pooled.push_back(item.key);
        if (!item.UnlockKey.empty())
            groups[item.UnlockKey].push_back(item.key);
        // The rule works both ways: a locked item must have a price in Costed, and an item with
        // such a price must be locked.
        EXPECT_EQ(item.Costed > 0, item.IsLocked) << item.key;
    }
    EXPECT_EQ(types,
              (std::map<std::string, int>{
                  {"", 6}, {"Paint", 58}, {"Placement", 73}, {"Sprinkle", 32}, {"Squeeze", 59}, {"furniture", 22}}));
    ASSERT_EQ(pooled.size(), 84u);
    EXPECT_EQ(pooled.front(), "S5_Wave_S_Rainbow_LV1");
    EXPECT_EQ(pooled.back(), "S5_Wool_Blue_02");
    // Index 116 is the 117th row. Together with the check at index 122 this fixes a block of six
    // rows between the decorations and the row Paint_Christmas_01, so inserting a row earlier in
    // the table breaks both.
    EXPECT_EQ(AllKeys<ScrollItemTemplate>()[116], "Blade") << "the rewards follow the first 116 decorations";
    EXPECT_EQ(AllKeys<ScrollItemTemplate>()[122], "Paint_Christmas_01");
    // The number of groups is checked before the lookups below, because operator[] on a map adds
    // an empty entry for a key that it lacks and would change the count.
    EXPECT_EQ(groups.size(), 51u);
    // Of the 51 groups, 9 hold more than one item; the other 42 unlock a single one.
    EXPECT_EQ(std::ranges::count_if(groups, [](const auto& group) { return group.second.size() > 1; }), 9);
    EXPECT_THAT(groups["Blue_01"], ElementsAre("S5_Rose_Blue_01", "S5_Paper_Blue_01", "S5_Flower_Blue_01",
                                               "S5_Floret_Blue_01", "S5_Catears_Blue_01", "S5_Wool_Blue_01"));
    EXPECT_THAT(groups["Pink_01"], testing::Contains("S5_Wool_Pink_02"));
    EXPECT_EQ(groups["Red_01"].size(), 4u);
}

TEST(TablesTest, TheSecondItemListHoldsOnlyItsOwnColumnsAndRows) {
    EXPECT_NE(ScrollItemTemplate::Tem("S5_Rose_Blue_01"), nullptr);
    EXPECT_EQ(ScrollItemBTemplate::Tem("S5_Rose_Blue_01"), nullptr);
    // With 57 rows in this table and 46 of them locked, 11 are left that must cost nothing. Locked
    // ones must cost between 60 and 220, both included, with a second price of exactly 10.
    int locked = 0;
    for (const ScrollItemBTemplate& item : ScrollItemBTemplate::Dic()) {
        EXPECT_EQ(item.Type, "");
        EXPECT_FALSE(item.CanGetFree);
        if (item.IsLocked) {
            ++locked;
            EXPECT_TRUE(item.Costed >= 60 && item.Costed <= 220 && item.Costed1 == 10) << item.key;
        } else {
            EXPECT_EQ(item.Costed, 0) << item.key;
        }
    }
    EXPECT_EQ(locked, 46);
}

TEST(TablesTest, RewardsClimbToAHundredOverTheirLevels) {
    const UnlockTemplate& kiss = *UnlockTemplate::Tem(1004);
    EXPECT_EQ(kiss.name, "Blowkiss");
    EXPECT_EQ(kiss.Item, "Action_AirKiss");
    EXPECT_EQ(kiss.Start_progress, 66.f);
    EXPECT_EQ(kiss.Unlock_progress, 100.f);
    EXPECT_EQ(kiss.Model, "Unlock/Action_S5_05");
    EXPECT_EQ(kiss.Outline, "Icon/Account_Plan014");
    EXPECT_EQ(kiss.Silhouette, "Icon/Account_Grogress014");
    EXPECT_EQ(kiss.UnlockEffectType, 1);
    EXPECT_EQ(UnlockTemplate::Tem(1027), nullptr);
    EXPECT_EQ(UnlockTemplate::Tem(2001), nullptr);
    EXPECT_EQ(UnlockTemplate::Tem("1009")->UnlockEffectType, 2);

    // Neighbouring rows with the same Item form one climb. The first starts at 0, each later one
    // starts where the row before it ended, and the last ends at 100. Row 1004 starts at 66, so
    // the row before it must name the same Item and end at 66. The rows of one Item must therefore
    // stay together and in order.
    const UnlockTemplate* previous = nullptr;
    for (const UnlockTemplate& row : UnlockTemplate::Dic()) {
        const bool continues = previous && previous->Item == row.Item;
        EXPECT_EQ(row.Start_progress, continues ? previous->Unlock_progress : 0.f) << row.key;
        if (previous && !continues)
            EXPECT_EQ(previous->Unlock_progress, 100.f) << previous->key;
        // The name is not shown as it is but is a key into the table of texts, so each one needs a
        // row there.
        EXPECT_NE(StringsTemplate::Tem(row.name), nullptr) << row.name;
        previous = &row;
    }
    // Inside the loop a climb is only checked when another Item follows it, so the last one needs
    // its own check here.
    EXPECT_EQ(previous->Unlock_progress, 100.f);

    const UnlockTemplate& first = *UnlockTemplate::Tem("1018");
    const UnlockBTemplate& second = *UnlockBTemplate::Tem("1018");
    // The two unlock tables are separate types, so their rows are compared column by column
    // through tuples; a difference in any of the ten columns fails the check.
    EXPECT_EQ(std::tie(first.key, first.name, first.Item, first.Start_progress, first.Unlock_progress, first.Outline,
                       first.Silhouette, first.Model, first.UnlockEffectType, first.IsAngle),
              std::tie(second.key, second.name, second.Item, second.Start_progress, second.Unlock_progress,
                       second.Outline, second.Silhouette, second.Model, second.UnlockEffectType, second.IsAngle));
}

TEST(TablesTest, FurnitureAndGuestsKeepTheirRows) {
    // Cupboard is an item in ScrollItemTemplate but has no row among the furniture, so finding a
    // key in one table says nothing about the other.
    EXPECT_EQ(BuildTemplate::Tem("Cupboard"), nullptr);
    const BuildTemplate& chair = *BuildTemplate::Tem("Table_Chair_03");
    EXPECT_EQ(chair.ItemID, "Table_Chair_03");
    // The icon, like an item's object, can't be derived from the key: Table_Chair_03 shows the
    // icon numbered 01.
    EXPECT_EQ(chair.icon, "Icon/FitmentIcon/Icon_Table_Chair_01");
    EXPECT_EQ(chair.unlockLevel, 1006);
    EXPECT_EQ(BuildTemplate::Tem("KitchenCupboard_01")->icon, "Icon/FitmentIcon/Icon_kitchenCupboard_01");
    // Counts the pieces by the level that unlocks them. The sum 3 + 5 + 13 gives the 21 rows of
    // the table, so no piece may name a fourth level.
    std::map<int, int> fromLevel;
    for (const BuildTemplate& piece : BuildTemplate::Dic()) {
        ++fromLevel[piece.unlockLevel];
        EXPECT_NE(ScrollItemTemplate::Tem(piece.ItemID), nullptr) << piece.key;
    }
    EXPECT_EQ(fromLevel, (std::map<int, int>{{1001, 3}, {1002, 5}, {1006, 13}}));

    std::vector<std::string> normal, vip;
    for (const CharactersTemplate& guest : CharactersTemplate::Dic()) {
        (guest.IsVIP ? vip : normal).push_back(guest.key);
        // For guests the model path does follow from the key, so renaming a guest means renaming
        // its path as well.
        EXPECT_EQ(guest.ModelPath, "Prefabs/Guest/" + guest.key);
    }
    EXPECT_THAT(normal, ElementsAre("man_01", "man_03", "man_05", "woman_02", "woman_05", "woman_08"));
    EXPECT_THAT(vip, ElementsAre("man_06", "woman_06"));
    EXPECT_EQ(CharactersTemplate::Tem("man_05")->HeadIconPath, "Icon/Icon_Customer_02");
    EXPECT_EQ(CharactersTemplate::Tem("man_02"), nullptr);
}

TEST(TablesTest, TextsKeepTheirExactCharacters) {
    const StringsTemplate& connect = *StringsTemplate::Tem("ConnectUs");
    EXPECT_EQ(connect.text_en, "CONNECT WITH US!");
    EXPECT_EQ(connect.text_fr, "");
    EXPECT_EQ(connect.text_de, "Setze dich mit uns in Verbindung!");
    EXPECT_EQ(connect.text_cht, "與我們連結！");
    const StringsTemplate& unnamed = *StringsTemplate::Tem("");
    EXPECT_EQ(unnamed.text_zh, "钞票不足");
    EXPECT_EQ(unnamed.text_en, "NOT ENOUGH CASH");
    EXPECT_EQ(StringsTemplate::Tem("nextday"), nullptr);
    // The bytes C2 A0 are a no-break space in UTF-8, which keeps words on one line. The literal is
    // broken before BE and FOREVER because a hex escape swallows all hex digits that follow it: B,
    // E and F would otherwise become part of the escape.
    EXPECT_EQ(StringsTemplate::Tem("MISS")->text_en, "ONCE\xC2\xA0YOU\xC2\xA0MISS\xC2\xA0IT,\nIT MAY\xC2\xA0"
                                                     "BE\xC2\xA0GONE\xC2\xA0"
                                                     "FOREVER!");
    // The space before the line break belongs to the text and must survive, as in the NotReady
    // text below.
    EXPECT_EQ(StringsTemplate::Tem("MISS")->text_zh, "错过本次机会 \n将再也无法获得此物品！");
    // The bytes E2 80 A6 are one ellipsis character in UTF-8, so the text ends in two of them and
    // not in six dots.
    EXPECT_EQ(StringsTemplate::Tem("LoadingLabel")->text_en, "Loading\xE2\x80\xA6\xE2\x80\xA6");
    EXPECT_EQ(StringsTemplate::Tem("NotReady")->text_en, "Ads are not ready yet. \nPlease try again in a few seconds.");
    for (const StringsTemplate& text : StringsTemplate::Dic()) {
        EXPECT_FALSE(text.text_zh.empty() || text.text_en.empty()) << text.key;
        // Joining the six columns lets one comparison show that all of them are empty. Only
        // ConnectUs may fill them.
        if (text.key != "ConnectUs")
            EXPECT_EQ(text.text_jp + text.text_kr + text.text_de + text.text_ru + text.text_es + text.text_cht, "");
    }
}

TEST(TablesTest, SoundsKeepTheirClipsAndExclusions) {
    const SoundTemplate& music = *SoundTemplate::Tem("BGM:001");
    EXPECT_TRUE(music.IsLoop);
    EXPECT_EQ(music.Volume, 0.5f);
    EXPECT_EQ(music.Name, "BGM_01");
    EXPECT_EQ(SoundTemplate::Tem("Common:fly")->Volume, 0.5f);
    std::vector<std::string> selfExclusive;
    for (const SoundTemplate& sound : SoundTemplate::Dic()) {
        EXPECT_EQ(sound.PlayMode, "NoRepetitionRandom");
        // One comparison covers three columns. std::to_string writes a floating-point zero as
        // "0.000000", so the result matches only if the text before it is empty and the duration
        // and delay add up to zero.
        EXPECT_EQ(sound.MutexAndStopSoundID + std::to_string(sound.Duration + sound.Delay), "0.000000");
        // Rows fall into three kinds by what they exclude. Those under P000 all carry the same
        // list of eight keys, which includes their own; some others name just themselves and are
        // gathered for the check after the loop; the rest must name nothing.
        if (sound.key.starts_with("P000:")) {
            EXPECT_EQ(sound.Type, "VO");
            EXPECT_EQ(sound.MutexSoundID, "P000:014,P000:015,P000:016,P000:017,P000:018,P000:019,P000:020,P000:021");
        } else if (sound.MutexSoundID == sound.key) {
            selfExclusive.push_back(sound.key);
        } else {
            EXPECT_EQ(sound.MutexSoundID, "") << sound.key;
        }
    }
    EXPECT_THAT(selfExclusive, ElementsAre("P001:002", "P001:003", "P001:004", "P001:008"));
}

} // namespace
} // namespace velmora
