/*
 * Lists the guests as finished rows, in the order in which the table is enumerated.
 */
#include "tables/CharactersTemplate.h"

namespace velmora {

// Each row starts with the frame's empty part.
std::vector<CharactersTemplate> CharactersTemplate::Rows() {
    // Values go by position: key, head icon, model, VIP flag. Icon numbers do not follow the keys,
    // as man_05 has icon 02, so neither can be worked out from the other.
    return {
        {{}, "man_01", "Icon/Icon_Customer_01", "Prefabs/Guest/man_01", false},
        {{}, "man_03", "Icon/Icon_Customer_03", "Prefabs/Guest/man_03", false},
        {{}, "man_05", "Icon/Icon_Customer_02", "Prefabs/Guest/man_05", false},
        {{}, "man_06", "Icon/Icon_Customer_04", "Prefabs/Guest/man_06", true},
        {{}, "woman_02", "Icon/Icon_Customer_08", "Prefabs/Guest/woman_02", false},
        {{}, "woman_05", "Icon/Icon_Customer_06", "Prefabs/Guest/woman_05", false},
        {{}, "woman_06", "Icon/Icon_Customer_07", "Prefabs/Guest/woman_06", true},
        {{}, "woman_08", "Icon/Icon_Customer_05", "Prefabs/Guest/woman_08", false},
    };
}

} // namespace velmora
