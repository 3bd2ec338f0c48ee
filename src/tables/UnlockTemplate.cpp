/*
 * Builds the 26 level reward rows, keyed 1001 to 1026, from ten rewards written out once each.
 * `Step` joins a reward's shared columns with one level's key and percentages, `RewardRows` lists
 * the steps in level order, and `RowsOf` wraps them in the row type asked for. Both tables run
 * this chain on each call, so their rows hold equal values but share no storage.
 */
#include "tables/UnlockTemplate.h"

namespace velmora {
namespace {

/// The columns that every level of one reward shares.
struct Reward {
    std::string name;
    std::string Item;
    std::string Outline;
    std::string Silhouette;
    std::string Model;
    int UnlockEffectType = 0;
};

// Fills `RewardColumns` by position, so the order here must follow its fields; two swapped strings
// would still compile. `IsAngle`, the last field, is left out and stays false. The reward is
// copied because up to three levels use it.
RewardColumns Step(std::string key, const Reward& reward, float start, float unlock) {
    return {std::move(key),
            reward.name,
            reward.Item,
            start,
            unlock,
            reward.Outline,
            reward.Silhouette,
            reward.Model,
            reward.UnlockEffectType};
}

std::vector<RewardColumns> RewardRows() {
    constexpr int video = 3, object = 1, cake = 2;
    // clang-format off
    const Reward scraper{"Scraper", "Blade", "Icon/Account_Plan01", "Icon/Account_Grogress01", "Unlock/Blade", video};
    const Reward blowkiss{"Blowkiss", "Action_AirKiss", "Icon/Account_Plan014", "Icon/Account_Grogress014",
                          "Unlock/Action_S5_05", object};
    const Reward spray{"Spray", "Spray_Gun", "Icon/Account_Plan04", "Icon/Account_Grogress04", "Unlock/Spray_Gun",
                       video};
    const Reward princess{"ElegantPrincess", "Action_Princess", "Icon/Account_Plan012", "Icon/Account_Grogress012",
                          "Unlock/Action_Princess", object};
    const Reward iceCream{"IcecreamCake", "Cakeshape_iceCream", "Icon/Account_Plan010", "Icon/Account_Grogress010",
                          "Unlock/Cakeshape_iceCream", cake};
    const Reward hippy{"Hippy", "Action_New_New", "Icon/Account_Plan08", "Icon/Account_Grogress08",
                       "Unlock/Action_New_New", object};
    const Reward cactus{"CactusCake", "Cakeshape_Cactus", "Icon/Account_Plan011", "Icon/Account_Grogress011",
                        "Unlock/Cakeshape_Cactus", cake};
    const Reward shrug{"Shrug", "Action_Tamberlyne_Shrug", "Icon/Account_Plan09", "Icon/Account_Grogress09",
                       "Unlock/Action_Tamberlyne_Shrug", object};
    const Reward hamburger{"HamburgerCake", "Cakeshape_Hamburger", "Icon/Account_Plan06", "Icon/Account_Grogress06",
                           "Unlock/Cakeshape_Hamburger", cake};
    const Reward liberty{"Liberty", "Action_Freedom", "Icon/Account_Plan03", "Icon/Account_Grogress03",
                         "Unlock/Action_Freedom", object};
    // Each level of a reward starts at the percentage where the one before ended, and the last
    // ends at 100, past the 99 that counts as won. Blowkiss passes 33 and 66 at levels 1002 and
    // 1003 and is won at 1004.
    return {
        Step("1001", scraper, 0.f, 100.f),
        Step("1002", blowkiss, 0.f, 33.f), Step("1003", blowkiss, 33.f, 66.f), Step("1004", blowkiss, 66.f, 100.f),
        Step("1005", spray, 0.f, 50.f), Step("1006", spray, 50.f, 100.f),
        Step("1007", princess, 0.f, 50.f), Step("1008", princess, 50.f, 100.f),
        Step("1009", iceCream, 0.f, 33.f), Step("1010", iceCream, 33.f, 66.f), Step("1011", iceCream, 66.f, 100.f),
        Step("1012", hippy, 0.f, 33.f), Step("1013", hippy, 33.f, 66.f), Step("1014", hippy, 66.f, 100.f),
        Step("1015", cactus, 0.f, 33.f), Step("1016", cactus, 33.f, 66.f), Step("1017", cactus, 66.f, 100.f),
        Step("1018", shrug, 0.f, 33.f), Step("1019", shrug, 33.f, 66.f), Step("1020", shrug, 66.f, 100.f),
        Step("1021", hamburger, 0.f, 33.f), Step("1022", hamburger, 33.f, 66.f), Step("1023", hamburger, 66.f, 100.f),
        Step("1024", liberty, 0.f, 33.f), Step("1025", liberty, 33.f, 66.f), Step("1026", liberty, 66.f, 100.f),
    };
    // clang-format on
}

template <class Table>
std::vector<Table> RowsOf() {
    std::vector<Table> rows;
    // The returned vector lives until the loop ends, so its strings can be moved out. The empty
    // braces initialize the `GeneratedTable` base, which precedes `RewardColumns`.
    for (RewardColumns& columns : RewardRows())
        rows.push_back({{}, std::move(columns)});
    return rows;
}

} // namespace

std::vector<UnlockTemplate> UnlockTemplate::Rows() {
    return RowsOf<UnlockTemplate>();
}

std::vector<UnlockBTemplate> UnlockBTemplate::Rows() {
    return RowsOf<UnlockBTemplate>();
}

} // namespace velmora
