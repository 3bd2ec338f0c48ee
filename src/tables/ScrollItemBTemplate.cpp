/*
 * Fills the table from two local lists, first the decorations with their prices and then the
 * rewards named by key alone. Both passes append in list order, so the decorations keep their
 * places ahead of the rewards. Fields that neither pass sets keep the defaults of the row type.
 */
#include "tables/ScrollItemBTemplate.h"

namespace velmora {
namespace {

constexpr int lockedCosted1 = 10;

struct Priced {
    std::string key;
    int price = 0;
};

} // namespace

std::vector<ScrollItemBTemplate> ScrollItemBTemplate::Rows() {
    // clang-format off
    const Priced decorations[] = {
        {"Wave_S_Rainbow", 60}, {"Wave_Pink_01", 60}, {"Wave_Purple_01", 60}, {"Wave_Purple_05", 80},
        {"Wave_Yellow_01", 80}, {"Wave_S_Rainbow_02", 80}, {"Wave_Purple_06", 100}, {"Wave_Ching_03", 100},
        {"Wave_Purple_02", 100}, {"Wave_Yellow_04", 120}, {"Wave_Blue_01", 120}, {"Wave_white_01", 120},
        {"Flower_Gray_01", 60}, {"Flower_Purple_01", 60}, {"Flower_S_Pink_01", 60}, {"Rose_S_Blue_01", 80},
        {"Rose_S_Purple_01", 80}, {"Rose_S_Yellow_01", 80}, {"Paper_White_01", 100}, {"Paper_Beige_01", 100},
        {"Paper_Black_01", 100}, {"Rose_Yellow_01", 140}, {"Rose_Blue_01", 140}, {"Rose_Purple_02", 140},
        {"Paint_S_purple_01", 60}, {"Paint_S_Pinkching_02", 60}, {"Paint_S_Starrysky_03", 60}, {"Paint_Purple_01", 100},
        {"Paint_Gray_01", 100}, {"Paint_S_Blue_01", 100}, {"Paint_S_Pumpkin_01", 160}, {"Paint_S_Pumpkin_02", 160},
        {"Paint_S_Pumpkin_03", 160}, {"Paint_S_IceCream_01", 220}, {"Paint_S_IceCream_02", 220},
        {"Sugar_Sticks_01", 60}, {"Sugar_Raspberry_01", 60}, {"Sugar_Blueberry_01", 60}, {"Sugar_Snow_01", 80},
        {"Sugar_Pearl_01", 80}, {"Sugar_Goldfoil_01", 80}, {"Sugar_Star_01", 180}, {"Sugar_Pearl_02", 180},
        {"Sugar_Marshmallow_01", 180}, {"Sugar_Heart_01", 200}, {"Sugar_Candy_07", 200},
    };
    const char* const rewards[] = {
        "Blade", "Candy", "Action_Heart", "Spray_Gun", "Action_Princess", "Cakeshape_Sandwich", "Action_AirKiss",
        "Cakeshape_iceCream", "Action_New_New", "Cakeshape_Cactus", "Action_Tamberlyne_Shrug",
    };
    // clang-format on
    std::vector<ScrollItemBTemplate> rows;
    for (const Priced& item : decorations) {
        // The reference holds only until the next emplace_back, which may move the rows, so it is
        // used up within one pass.
        ScrollItemBTemplate& row = rows.emplace_back();
        row.key = item.key;
        // Both flags are set without a look at the price, which is above 0 throughout the list; an
        // item added at price 0 would still come out locked.
        row.IsLocked = row.IsLocked_cn = true;
        row.Costed1 = lockedCosted1;
        row.Costed = item.price;
    }
    // Just the key is written, so a reward stays unlocked with both prices at 0.
    for (const char* reward : rewards)
        rows.emplace_back().key = reward;
    return rows;
}

} // namespace velmora
