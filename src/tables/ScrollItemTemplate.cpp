/*
 * Builds the item table by turning compact lists into full rows. A row starts from a key, a type
 * and a price; decorations add a path to that, pool items add pool data to a decoration, and
 * furniture takes its path and effect from its own list. The rows are appended in a fixed order:
 * early decorations, rewards, late decorations, pools, furniture. Some rows are then changed by
 * looking up their key, which works only once they have been added.
 */
#include "tables/ScrollItemTemplate.h"

#include <algorithm>

namespace velmora {
namespace {

/// A locked item's second price, which nothing charges.
constexpr int lockedCosted1 = 10;
/// Pool "A" follows the eleven of pool "G" in the item bar, so that the two cream pools show in one order.
constexpr int firstSortIndexOfA = 12;

/// A decoration without a pool; a price marks it locked.
struct Priced {
    std::string key;
    int price = 0;
};

// The type is used twice, as the row's Type and as a folder in its path. One type may have several
// lines, whose rows then lie apart in the table.
struct DecorationLine {
    std::string type;
    std::vector<Priced> items;
};

/// A pool item, which is locked. Its unlock key is its own unless it shares one.
struct Pooled {
    // Written out in full, as this is the key that the finished row is found by; letter case
    // counts.
    std::string key;
    int price = 0;
    // Cannot be worked out from the item's key, as the numbers may differ: S5_Paper_Blue_02
    // carries "Blue_03". Left empty, it makes the item unlock alone.
    std::string unlockKey;
};

// The order of the items is data too, since an item's place in the line decides its SortIndex.
struct PoolLine {
    std::string pool;
    std::string type;
    std::vector<Pooled> items;
};

// The object's path is given in full because it need not follow the key: Table_Chair_02 and
// Table_Chair_03 name the same object but fill different slots. The particle may be empty, as it
// is for Cupboard.
struct Furniture {
    std::string key;
    std::string slot;
    std::string object;
    std::string particle;
    int price = 0;
};

// The common start of all rows, with the lock state drawn from the price alone. A price of 70
// gives a locked row with Costed 70 and Costed1 10; a price of 0 gives an unlocked row with both
// at 0. No pool, path or unlock key is set here, so callers add what they need.
ScrollItemTemplate Item(std::string key, std::string type, int price) {
    ScrollItemTemplate row;
    row.key = std::move(key);
    row.Type = std::move(type);
    // The two flags are set together, so a row from this table never has them differ.
    row.IsLocked = row.IsLocked_cn = price > 0;
    row.Costed1 = price > 0 ? lockedCosted1 : 0;
    row.Costed = price;
    return row;
}

// Builds the path from type and key, so "Squeeze" and "Wave_Pink_01" give
// "DefineData/Squeeze/Wave_Pink_01". Renaming a key therefore also changes where its object is
// looked for. MoveObjects later replaces the path of the few rows that do not fit this pattern.
ScrollItemTemplate Decoration(const std::string& type, const Priced& item) {
    ScrollItemTemplate row = Item(item.key, type, item.price);
    row.ResUrl = "DefineData/" + type + "/" + item.key;
    return row;
}

// Extends a plain decoration, so the lock state and path follow the same rules as there. Unlike a
// plain decoration, the row may also be had for free, and it gets an unlock key in every case.
ScrollItemTemplate PoolItem(const PoolLine& line, const Pooled& item, int sortIndex) {
    ScrollItemTemplate row = Decoration(line.type, {item.key, item.price});
    row.PoolType = line.pool;
    // S5_Rose_Blue_01 gets "Blue_01", which it shares with items of other pools, while
    // S5_Wave_Red_01 names no shared key and gets its own.
    row.UnlockKey = item.unlockKey.empty() ? item.key : item.unlockKey;
    row.CanGetFree = row.CanGetFree_cn = true;
    row.SortIndex = sortIndex;
    return row;
}

// The slot takes the place of the type, and the path comes straight from the list instead of being
// built. Pool, unlock key and sort index stay at their defaults, as these pieces belong to no
// pool.
ScrollItemTemplate FurniturePiece(const Furniture& piece) {
    ScrollItemTemplate row = Item(piece.key, piece.slot, piece.price);
    row.ResUrl = piece.object;
    row.ParticalResUrl = piece.particle;
    row.CanGetFree = row.CanGetFree_cn = true;
    return row;
}

// Appends behind whatever the table already holds, line by line and item by item, so the order of
// the lists becomes the order of the rows.
void AddDecorations(std::vector<ScrollItemTemplate>& rows, const std::vector<DecorationLine>& lines) {
    for (const DecorationLine& line : lines)
        for (const Priced& item : line.items)
            rows.push_back(Decoration(line.type, item));
}

// clang-format off
std::vector<DecorationLine> EarlyDecorations() {
    // An entry with only a key has price 0 and comes out unlocked. A key's prefix does not decide
    // its list: S5_Wave_S_Pink_01_NorM stands here and so gets no pool. Keys are spelled both
    // "Catears" and "CatEars", and since comparison is exact, each must be kept as it is.
    return {
        {"Squeeze",
         {{"Wave_S_Rainbow"}, {"S5_Wave_S_Pink_01_NorM"}, {"Wave_Pink_01"}, {"Wave_Purple_01"}, {"Gold_Green_02"},
          {"Gold_Pink_01"}, {"Gold_Blue_01", 70}, {"Wave_Purple_05"}, {"Wave_Yellow_01"}, {"Wave_S_Rainbow_02", 80},
          {"Wave_Purple_06"}, {"Wave_Ching_03", 90}, {"Wave_Purple_02"}, {"Wave_Yellow_04", 100}, {"Wave_Blue_01"},
          {"Wave_white_01"}, {"Wave_S_Rainbow_01", 120}, {"Wave_Blue_04"}, {"Wave_Pink_07"}, {"Wave_Green_04", 120},
          {"Wave_Pink_08"}, {"Wave_Yellow_02"}, {"Wave_Purple_03", 120}, {"Wave_S_Rainbow_04"}, {"Wave_Red_01", 120},
          {"Wave_Orange_05", 160}, {"Wave_Green_03"}, {"Wave_Green_01", 180}, {"Wave_Orange_03"},
          {"Wave_white_02", 180}, {"Wave_Ching_01"}, {"Wave_Pink_09", 180}, {"Wave_Orange_01", 180},
          {"Wave_S_Rainbow_03"}, {"Gold_Orange_01"}, {"Gold_Green_01", 200}, {"Wave_Ching_04"}, {"Wave_white_03"},
          {"Wave_Pink_03", 200}}},
        {"Placement",
         {{"Flower_Gray_01"}, {"Flower_Purple_01"}, {"Flower_S_Pink_01", 70}, {"Rose_S_Blue_01"}, {"Rose_S_Purple_01"},
          {"Rose_S_Yellow_01", 80}, {"Paper_White_01"}, {"Paper_Beige_01"}, {"Paper_Black_01", 80}, {"Rose_Yellow_01"},
          {"Rose_Blue_01"}, {"Rose_Purple_02", 90}, {"Floret_Pink_01"}, {"Floret_Beige_01"}, {"Floret_Purple_01", 90},
          {"Catears_Green_03"}, {"Catears_Purple_02"}, {"CatEars_Pink_02", 100}, {"Rose_Purple_01"}, {"Rose_S_Blue_02"},
          {"Rose_Ching_01", 120}, {"Wool_White_01"}, {"Wool_Pink_01"}, {"Wool_Purple_01", 120}, {"CatEars_Pink_03"},
          {"CatEars_Pink_05"}, {"Catears_Green_01", 180}, {"CatEars_Pink_04", 200}, {"Floret_Blue_01", 200}}},
        {"Paint",
         {{"Paint_S_purple_01"}, {"Paint_S_Pinkching_02"}, {"Paint_S_Starrysky_03", 80}, {"Paint_Purple_01"},
          {"Paint_Gray_01"}, {"Paint_S_Blue_01", 90}, {"Paint_S_Pumpkin_01"}, {"Paint_S_Pumpkin_02"},
          {"Paint_S_Pumpkin_03", 100}, {"Paint_S_IceCream_01"}, {"Paint_S_IceCream_02"}, {"Paint_S_IceCream_03", 100},
          {"Paint_S_Watermelon_01"}, {"Paint_S_Watermelon_02"}, {"Paint_S_Watermelon_03", 100},
          {"Paint_WatermelonSeedse_01"}, {"Paint_WatermelonSeedse_02"}, {"Paint_WatermelonSeedse_03", 100},
          {"Paint_Pink_01"}, {"Paint_Pink_02", 180}, {"Paint_S_Blue_02"}, {"Paint_S_Pinkching_01", 180},
          {"Paint_S_Leopard_03"}, {"Paint_S_Leopard_01"}, {"Paint_S_Leopard_02", 200}}},
        {"Sprinkle",
         {{"Sugar_Sticks_01"}, {"Sugar_Raspberry_01"}, {"Sugar_Blueberry_01", 70}, {"Sugar_Snow_01"},
          {"Sugar_Pearl_01"}, {"Sugar_Goldfoil_01", 80}, {"Sugar_Star_01"}, {"Sugar_Pearl_02"},
          {"Sugar_Marshmallow_01", 90}, {"Sugar_Marshmallow_Pink_01", 100}, {"Sugar_Heart_01"}, {"Sugar_Candy_07"},
          {"Sugar_Rainbow_01", 120}, {"Sugar_Candy_10"}, {"Sugar_Marshmallow_Yellow_01", 120}, {"Sugar_Candy_02"},
          {"Sugar_Candy_06"}, {"Sugar_Candy_09", 160}, {"Sugar_Candy_04", 200}, {"Sugar_Strip_Yellow"},
          {"Sugar_Strip_Red"}, {"Sugar_Candy_03", 200}, {"Sugar_Strip_Green", 200}}},
    };
}

/// Designed after the reward items.
std::vector<DecorationLine> LateDecorations() {
    // "Paint" has two lines here. Joining them would keep the same rows but change their order,
    // putting Paint_Man_01 ahead of Wave_Green_05.
    return {
        {"Paint",
         {{"Paint_Christmas_01"}, {"Paint_Christmas_02"}, {"Paint_Christmas_03", 500}, {"Paint_Egg_01"},
          {"Paint_Egg_02"}, {"Paint_Egg_03", 500}, {"Paint_Mushroom_01", 500}, {"Paint_Mushroom_02"},
          {"Paint_Mushroom_03"}, {"Paint_Wedding_Cake_01", 500}, {"Paint_Wedding_Cake_02"}, {"Paint_Wedding_Cake_03"}}},
        {"Squeeze", {{"Wave_Green_05", 500}, {"Wave_white_05"}}},
        {"Placement", {{"Rose_Pink_01"}, {"Rose_Yellow_02", 500}}},
        {"Paint",
         {{"Paint_Man_01"}, {"Paint_Man_02"}, {"Paint_Man_03", 500}, {"Paint_S_monster_01"}, {"Paint_S_monster_02"},
          {"Paint_S_monster_03", 500}}},
    };
}

// Each entry needs a price above 0, or its row would come out unlocked. Adding an item in the
// middle of a line raises the sort index of those behind it, so the end of a line is the place
// that leaves the others alone.
std::vector<PoolLine> Pools() {
    // Items that share an unlock key keep their own prices. "Pink_01", for one, stands at 300 on
    // S5_Rose_Pink_01, 500 on S5_Paper_Pink_01 and 100 on S5_Floret_Pink_01, so what the group
    // costs depends on the item through which it is unlocked.
    return {
        {"A", "Squeeze", {{"S5_Wave_S_Rainbow_LV1", 300}, {"S5_Wave_Orange_01", 140}, {"S5_Wave_Purple_01", 500},
          {"S5_Wave_Red_01", 400}, {"S5_Wave_Yellow_01", 100}, {"S5_Wave_Orange_02", 120}, {"S5_Wave_Purple_03", 200}}},
        {"G", "Squeeze", {{"S5_Wave_S_Purple_01", 300}, {"S5_Wave_S_Rainbow_01", 500}, {"S5_Wave_S_Rainbow_02", 200},
          {"S5_WaveRoll_S_Blue_01", 400}, {"S5_WaveRoll_S_Pink_01", 500}, {"S5_WaveRoll_S_Pink_02", 200},
          {"S5_WaveRoll_S_Rainbow_01", 400}, {"S5_WaveRoll_S_Rainbow_02", 600}, {"S5_WaveRoll_S_Rainbow_03", 400},
          {"S5_WaveRoll_S_Rainbow_04", 500}, {"S5_WaveRoll_S_Rainbow_05", 400}}},
        {"B", "Placement", {{"S5_Rose_Blue_01", 120, "Blue_01"}, {"S5_Rose_Blue_03", 140, "Blue_03"},
          {"S5_Rose_Blue_05", 200, "Blue_05"}, {"S5_Rose_Orange_01", 240, "Orange_01"},
          {"S5_Rose_Pink_01", 300, "Pink_01"}, {"S5_Rose_Pink_02", 500, "Pink_02"},
          {"S5_Rose_Pink_03", 400, "Pink_03"}, {"S5_Rose_Purple_01", 100, "Purple_01"},
          {"S5_Rose_Red_01", 120, "Red_01"}}},
        {"C", "Placement", {{"S5_Paper_Blue_01", 140, "Blue_01"}, {"S5_Paper_Blue_02", 200, "Blue_03"},
          {"S5_Paper_Blue_05", 240, "Blue_05"}, {"S5_Paper_Orange_01", 300, "Orange_01"},
          {"S5_Paper_Pink_01", 500, "Pink_01"}, {"S5_Paper_Pink_02", 400, "Pink_02"},
          {"S5_Paper_Pink_03", 100, "Pink_03"}, {"S5_Paper_Purple_01", 120, "Purple_01"},
          {"S5_Paper_Red_01", 140, "Red_01"}}},
        {"D", "Placement", {{"S5_Flower_Blue_01", 200, "Blue_01"}, {"S5_Flower_Blue_03", 240, "Blue_03"},
          {"S5_Flower_Blue_05", 300, "Blue_05"}, {"S5_Flower_Orange_01", 500, "Orange_01"},
          {"S5_Flower_Pink_01", 400, "Pink_01"}, {"S5_Flower_Pink_02", 100, "Pink_02"},
          {"S5_Flower_Pink_03", 120, "Pink_03"}, {"S5_Flower_Purple_01", 140, "Purple_01"},
          {"S5_Flower_Red_01", 200, "Red_01"}}},
        {"E", "Placement", {{"S5_Floret_Blue_01", 240, "Blue_01"}, {"S5_Floret_Blue_03", 300, "Blue_03"},
          {"S5_Floret_Blue_05", 500, "Blue_05"}, {"S5_Floret_Orange_01", 400, "Orange_01"},
          {"S5_Floret_Pink_01", 100, "Pink_01"}, {"S5_Floret_Pink_02", 120, "Pink_02"},
          {"S5_Floret_Pink_03", 140, "Pink_03"}, {"S5_Floret_Purple_01", 200, "Purple_01"},
          {"S5_Floret_Red_01", 240, "Red_01"}}},
        {"F", "Paint", {{"S5_Paint_S_Gold_Bule_01", 300}, {"S5_Paint_S_Gold_Pink_01", 500},
          {"S5_Paint_S_Gold_Pink_02", 100}, {"S5_Paint_S_Gold_Purple_01", 120}, {"S5_Paint_S_Gold_Purple_02", 140},
          {"S5_Paint_S_Gold_Rainbow_01", 200}, {"S5_Paint_S_Gold_Rainbow_02", 240}, {"S5_Paint_S_Gold_Yellow_01", 300},
          {"S5_Paint_S_blue_01", 500}, {"S5_Paint_S_blue_02", 100}, {"S5_Paint_S_Pink_01", 120},
          {"S5_Paint_S_Pink_02", 140}, {"S5_Paint_S_Pink_03", 200}, {"S5_Paint_S_rainbow_01", 240},
          {"S5_Paint_S_StarrySky_01", 300}}},
        {"H", "Sprinkle", {{"S5_Sugar_Candy_01", 500}, {"S5_Sugar_Candy_02", 100}, {"S5_Sugar_Candy_03", 120},
          {"S5_Sugar_Strip_01", 140}, {"S5_Sugar_Strip_02", 200}, {"S5_Sugar_Strip_03", 240},
          {"S5_Sugar_Heart_01", 300}, {"S5_Sugar_Rainbow_01", 500}, {"S5_Sugar_Marshmallow_01", 100}}},
        {"I", "Placement", {{"S5_CatEars_Pink_01", 120, "Pink_01"}, {"S5_Catears_Blue_01", 140, "Blue_01"},
          {"S5_Catears_Blue_02", 200, "Blue_03"}}},
        {"J", "Placement", {{"S5_Wool_Pink_02", 240, "Pink_01"}, {"S5_Wool_Blue_01", 300, "Blue_01"},
          {"S5_Wool_Blue_02", 500, "Blue_03"}}},
    };
}

// The columns are key, slot, object, particle and price. Four of them are strings, so two that
// trade places would still compile.
std::vector<Furniture> FurnitureRows() {
    return {
        {"Table_Chair_02", "Chair", "Bulid/Prefab/Table_Chair_02", "Particles/MainChange_Middle", 200},
        {"Table_Chair_03", "ChairLeft", "Bulid/Prefab/Table_Chair_02", "Particles/MainChange_Middle", 900},
        {"Carpet_02", "Carpet", "Bulid/Prefab/Carpet_02", "Particles/MainChange_Big", 900},
        {"PottedPlant_01", "PottedPlant", "Bulid/Prefab/PottedPlant_01", "Particles/MainChange_Small", 900},
        {"Plant_02", "Plant", "Bulid/Prefab/Plant_02", "Particles/MainChange_Small", 850},
        {"Bar_02", "Bar", "Bulid/Prefab/Bar_02", "Particles/MainChange_Middle", 850},
        {"Cupboard", "Cupboard", "Bulid/Prefab/Cupboard", "", 850},
        {"CakeTable_02", "CakeTable", "Bulid/Prefab/CakeTable_02", "Particles/MainChange_Middle", 800},
        {"MenuPlate_02", "MenuPlate", "Bulid/Prefab/MenuPlate_02", "Particles/MainChange_Big", 800},
        {"ColuredRibbon_01", "ColuredRibbon", "Bulid/Prefab/ColuredRibbon_01", "Particles/MainChange_Middle", 800},
        {"SpecialCake_02", "SpecialCake", "Bulid/Prefab/SpecialCake_02", "Particles/MainChange_Middle", 550},
        {"MainScene_SCake", "MainScene_SCake", "Bulid/Prefab/MainScene_SCake", "Particles/MainChange_Middle", 950},
        {"Refrigerator_01", "Refrigerator", "Bulid/Prefab/Refrigerator_01", "Particles/MainChange_Big", 950},
        {"Oven_01", "Oven", "Bulid/Prefab/Oven_01", "Particles/MainChange_Middle", 950},
        {"WashBasin_01", "WashBasin", "Bulid/Prefab/WashBasin_01", "Particles/MainChange_Big", 1000},
        {"WashBasin_02", "WashBasinB", "Bulid/Prefab/WashBasin_02", "Particles/MainChange_Middle", 1000},
        {"BigWorkbench_01", "BigWorkbench", "Bulid/Prefab/BigWorkbench_01", "Particles/MainChange_Big", 1000},
        {"SmallWorkbench_01", "SmallWorkbench", "Bulid/Prefab/SmallWorkbench_01", "Particles/MainChange_Big", 1200},
        {"Seasoning_01", "Seasoning", "Bulid/Prefab/Seasoning_01", "Particles/MainChange_Middle", 1200},
        {"KitchenCupboard_01", "KitchenCupboard", "Bulid/Prefab/KitchenCupboard_01", "Particles/MainChange_Big", 1200},
        {"CookingBench_01", "CookingBench", "Bulid/Prefab/CookingBench_01", "Particles/MainChange_Middle", 1200},
        {"CakeTool", "CakeTool", "Bulid/Prefab/CakeTool", "Particles/MainChange_Small", 1200},
    };
}
// clang-format on

/// Rows whose object lies elsewhere than their type and key say.
void MoveObjects(std::vector<ScrollItemTemplate>& rows) {
    // The three keys sent to the Placement folder are still "Squeeze" items, because only the path
    // changes and not the type. Gold_Green_01 takes the object of Gold_Orange_01, so those two
    // rows share one path.
    const std::pair<std::string_view, std::string_view> moved[] = {
        {"Gold_Green_02", "DefineData/Placement/Gold_Green_02"},
        {"Gold_Pink_01", "DefineData/Placement/Gold_Pink_01"},
        {"Gold_Blue_01", "DefineData/Placement/Gold_Blue_01"},
        {"Gold_Green_01", "DefineData/Squeeze/Gold_Orange_01"},
    };
    // The result of the search is used without a check, so each key listed above must already be
    // in the rows. Whoever renames or removes such a decoration must change this list as well.
    for (const auto& [key, object] : moved)
        std::ranges::find(rows, key, &ScrollItemTemplate::key)->ResUrl = object;
}

} // namespace

// Each search by key below comes after the step that adds its row. The change to
// S5_Wave_S_Rainbow_LV1 clears only its second price; the row stays locked, with its Costed of
// 300.
std::vector<ScrollItemTemplate> ScrollItemTemplate::Rows() {
    std::vector<ScrollItemTemplate> rows;
    AddDecorations(rows, EarlyDecorations());
    // An empty type and a price of 0 give unlocked rows without a path. They go through Item
    // directly, since Decoration would build a path from the empty type.
    for (const char* reward : {"Blade", "Candy", "Action_Heart", "Spray_Gun", "Action_Princess", "Cakeshape_Sandwich"})
        rows.push_back(Item(reward, "", 0));
    AddDecorations(rows, LateDecorations());
    for (const PoolLine& line : Pools()) {
        // Numbering starts anew for each pool. "G" has eleven items and takes 1 to 11, and "A"
        // goes on from 12 to 18 although its rows come first in the table. A twelfth item in "G"
        // would get 12 as well and tie with the first of "A", unless the constant is raised too.
        int sortIndex = line.pool == "A" ? firstSortIndexOfA : 1;
        for (const Pooled& item : line.items)
            rows.push_back(PoolItem(line, item, sortIndex++));
    }
    // The first level's own extra cream.
    std::ranges::find(rows, "S5_Wave_S_Rainbow_LV1", &ScrollItemTemplate::key)->Costed1 = 0;
    // Needs the early decorations, which hold all four keys that it looks up.
    MoveObjects(rows);
    for (const Furniture& piece : FurnitureRows())
        rows.push_back(FurniturePiece(piece));
    return rows;
}

} // namespace velmora
