/*
 * Makes the build table's rows from a shorter list that holds only what differs between pieces.
 * The loop in Rows widens each piece to a full row, in list order, which is also the order in
 * which the table is enumerated.
 */
#include "tables/BuildTemplate.h"

namespace velmora {
namespace {

/// Every piece is its own item, placed singly into its slot.
struct Piece {
    // Has to be unique, since the table keeps only the first row of a key.
    std::string key;
    // Pieces may share a picture, as the first two chairs do.
    std::string icon;
    int unlockLevel = 0;
};

} // namespace

std::vector<BuildTemplate> BuildTemplate::Rows() {
    // clang-format off
    const Piece pieces[] = {
        {"Table_Chair_02", "Icon/FitmentIcon/Icon_Table_Chair_01", 1001},
        {"Table_Chair_03", "Icon/FitmentIcon/Icon_Table_Chair_01", 1006},
        {"Carpet_02", "Icon/FitmentIcon/Icon_Carpet_01", 1002},
        {"PottedPlant_01", "Icon/FitmentIcon/Icon_PottedPlant_01", 1002},
        {"Bar_02", "Icon/FitmentIcon/Icon_Bar_02", 1002},
        {"CakeTable_02", "Icon/FitmentIcon/Icon_CakeTable_02", 1002},
        {"MenuPlate_02", "Icon/FitmentIcon/Icon_MenuPlate_01", 1001},
        {"ColuredRibbon_01", "Icon/FitmentIcon/Icon_ColuredRibbon_01", 1002},
        {"SpecialCake_02", "Icon/FitmentIcon/Icon_SpecialCake_01", 1001},
        {"MainScene_SCake", "Icon/FitmentIcon/Icon_MainScene_SCake_04", 1006},
        {"Refrigerator_01", "Icon/FitmentIcon/Icon_Refrigerator_01", 1006},
        {"Plant_02", "Icon/FitmentIcon/Icon_Plant_02", 1006},
        {"Oven_01", "Icon/FitmentIcon/Icon_Oven_01", 1006},
        {"WashBasin_01", "Icon/FitmentIcon/Icon_WashBasin_01", 1006},
        {"WashBasin_02", "Icon/FitmentIcon/Icon_WashBasin_02", 1006},
        {"BigWorkbench_01", "Icon/FitmentIcon/Icon_BigWorkbench_01", 1006},
        {"SmallWorkbench_01", "Icon/FitmentIcon/Icon_SmallWorkbench_01", 1006},
        {"Seasoning_01", "Icon/FitmentIcon/Icon_Seasoning_01", 1006},
        {"KitchenCupboard_01", "Icon/FitmentIcon/Icon_kitchenCupboard_01", 1006},
        {"CookingBench_01", "Icon/FitmentIcon/Icon_CookingBench_01", 1006},
        {"CakeTool", "Icon/FitmentIcon/Icon_CakeTool", 1006},
    };
    // clang-format on
    constexpr int single = 0, create = 0;
    std::vector<BuildTemplate> rows;
    // The values are matched to the row's fields by position, after the empty base part, so a
    // change of field order must be made here too. The key serves twice: "Carpet_02" becomes both
    // key and ItemID, followed by an empty name, its icon, 0, 0 and 1002.
    for (const Piece& piece : pieces)
        rows.push_back({{}, piece.key, piece.key, "", piece.icon, single, create, piece.unlockLevel});
    return rows;
}

} // namespace velmora
