#include "tables/LevelTemplate.h"

namespace velmora {

// Each row starts with the frame's empty part.
std::vector<LevelTemplate> LevelTemplate::Rows() {
    // clang-format off
    return {
        {{}, "1001", "Levels/Level_01", "Wave_S_Rainbow|Wave_Pink_01|Wave_Purple_01", "G|G|G", 0, 0, 1},
        {{}, "1002", "Levels/B_Level_02", ";Flower_Gray_01|Flower_Purple_01|Flower_S_Pink_01", ";D|D|D", 0, 2, 1},
        {{}, "1003", "Levels/B_Level_03", ";Gold_Green_02|Gold_Pink_01|Gold_Blue_01;Sugar_Sticks_01|"
             "Sugar_Raspberry_01|Sugar_Blueberry_01", ";G|G|G;H|H|H", 0, 0, 1},
        {{}, "1004", "Levels/Level_04", "Rose_S_Blue_01|Rose_S_Purple_01|Rose_S_Yellow_01;Sugar_Snow_01|"
             "Sugar_Pearl_01|Sugar_Goldfoil_01", "B|B|B;H|H|H", 0, 0, 1},
        {{}, "1005", "Levels/Level_05", ";Wave_Purple_05|Wave_Yellow_01|Wave_S_Rainbow_02", ";G|G|G", 0, 3, 1},
        {{}, "1006", "Levels/Level_06", "Paper_White_01|Paper_Beige_01|Paper_Black_01", "C|C|C", 0, 0, 2},
        {{}, "1007", "Levels/Level_07", "Paint_S_purple_01|Paint_S_Pinkching_02|Paint_S_Starrysky_03;Sugar_Star_01|"
             "Sugar_Pearl_02|Sugar_Marshmallow_01", "F|F|F;H|H|H", 0, 0, 2},
        {{}, "1008", "Levels/Level_08", ";Wave_Purple_06|Wave_Pink_01|Wave_Ching_03", ";G|G|G", 0, 0, 2},
        {{}, "1009", "Levels/Level_09", "Paint_Purple_01|Paint_Gray_01|Paint_S_Blue_01;Rose_Yellow_01|Rose_Blue_01|"
             "Rose_Purple_02", "F|F|F;B|B|B", 0, 4, 2},
        {{}, "1010", "Levels/Level_10", ";Floret_Pink_01|Floret_Beige_01|Floret_Purple_01", ";E|E|E", 0, 0, 2},
        {{}, "1011", "Levels/Level_11", "Paint_S_Pumpkin_01|Paint_S_Pumpkin_02|Paint_S_Pumpkin_03", "F|F|F", 0, 0, 2},
        {{}, "1012", "Levels/Level_12", ";Paint_S_IceCream_01|Paint_S_IceCream_02|Paint_S_IceCream_03;"
             "Sugar_Raspberry_01|Sugar_Pearl_02|Sugar_Marshmallow_Pink_01", ";F|F|F;H|H|H", 0, 0, 2},
        {{}, "1013", "Levels/Level_13", ";Catears_Green_03|Catears_Purple_02|CatEars_Pink_02", ";I|I|I", 0, 5, 2},
        {{}, "1014", "Levels/Level_14", ";Wave_Purple_01|Wave_Purple_02|Wave_Yellow_04", ";G|G|G", 0, 0, 2},
        {{}, "1015", "Levels/Level_15", "Paint_S_Watermelon_01|Paint_S_Watermelon_02|Paint_S_Watermelon_03;"
             "Paint_WatermelonSeedse_01|Paint_WatermelonSeedse_02|Paint_WatermelonSeedse_03", "F|F|F;F|F|F", 0, 0, 2},
        {{}, "1016", "Levels/Level_16", "Rose_Purple_01|Rose_S_Blue_02|Rose_Ching_01;Sugar_Heart_01|Sugar_Candy_07|"
             "Sugar_Rainbow_01", "B|B|B;H|H|H", 0, 6, 2},
        {{}, "1017", "Levels/Level_17", ";Wave_Blue_01|Wave_white_01|Wave_S_Rainbow_01", ";G|G|G", 0, 0, 2},
        {{}, "1018", "Levels/Level_18", "Wave_Blue_04|Wave_Pink_07|Wave_Green_04;Wave_Pink_08|Wave_Yellow_02|"
             "Wave_Purple_03", "G|G|G;G|G|G", 0, 0, 2},
        {{}, "1019", "Levels/Level_19", "Wave_S_Rainbow_04|Wave_Pink_01|Wave_Red_01;Sugar_Heart_01|Sugar_Candy_10|"
             "Sugar_Marshmallow_Yellow_01", "G|A|G;H|H|H", 0, 7, 2},
        {{}, "1020", "Levels/Level_20", "Wool_White_01|Wool_Pink_01|Wool_Purple_01;Sugar_Candy_02|Sugar_Candy_06|"
             "Sugar_Candy_09", "J|J|J;H|H|H", 0, 0, 2},
        {{}, "1021", "Levels/Level_21", "Wave_Yellow_02|Wave_Yellow_01|Wave_Orange_05;Wave_Green_03|Wave_Yellow_02|"
             "Wave_Green_01", "G|G|A;G|G|A", 0, 8, 2},
        {{}, "1022", "Levels/Level_22", "Paint_Pink_01|Paint_Purple_01|Paint_Pink_02;Wave_Orange_03|Wave_Pink_07|"
             "Wave_white_02;Wave_white_01|Wave_Ching_01|Wave_Pink_09", "F|F|F;G|G|A;G|G|A", 0, 0, 2},
        {{}, "1023", "Levels/Level_23", "Paint_S_Blue_02|Paint_S_purple_01|Paint_S_Pinkching_01", "F|F|F", 0, 0, 2},
        {{}, "1024", "Levels/Level_24", ";Wave_Green_03|Wave_Yellow_01|Wave_Orange_01", ";G|G|A", 0, 9, 2},
        {{}, "1025", "Levels/Level_25", "CatEars_Pink_03|CatEars_Pink_05|Catears_Green_01;Sugar_Snow_01|"
             "Sugar_Raspberry_01|Sugar_Candy_04", "I|I|I;H|H|H", 0, 0, 2},
        {{}, "1026", "Levels/Level_26", ";Paint_S_Leopard_03|Paint_S_Leopard_01|Paint_S_Leopard_02", ";F|F|F", 0, 0, 2},
        {{}, "1027", "Levels/Level_27", ";Catears_Green_03|Catears_Purple_02|CatEars_Pink_04", ";I|I|I", 0, 10, 2},
        {{}, "1028", "Levels/Level_28", ";Wave_S_Rainbow_03|Gold_Orange_01|Gold_Green_01;Sugar_Strip_Yellow|"
             "Sugar_Strip_Red|Sugar_Strip_Green", ";G|A|G;H|H|H", 0, 0, 2},
        {{}, "1029", "Levels/Level_29", "Floret_Beige_01|Floret_Pink_01|Floret_Blue_01", "E|E|E", 0, 0, 2},
        {{}, "1030", "Levels/Level_30", ";Wave_Ching_04|Wave_white_03|Wave_Pink_03;Sugar_Candy_07|Sugar_Candy_02|"
             "Sugar_Candy_03", ";G|G|A;H|H|H", 0, 11, 2},
        {{}, "2001", "Levels/Level_VIP_01", "", "F|F|F;G|G|A", 1004, 0, 0},
        {{}, "2002", "Levels/Level_VIP_02", "", "F|F|F;B|B|B", 1008, 0, 0},
        {{}, "2003", "Levels/Level_VIP_03", "", ";F|F|F", 1011, 0, 0},
        {{}, "2004", "Levels/Level_VIP_04", "", ";F|F|F", 1013, 0, 0},
        {{}, "2005", "Levels/Level_VIP_05", "", ";F|F|F", 1016, 0, 0},
        {{}, "2006", "Levels/Level_VIP_06", "", ";F|F|F", 1023, 0, 0},
    };
    // clang-format on
}

} // namespace velmora
