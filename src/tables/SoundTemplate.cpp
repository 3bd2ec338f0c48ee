/*
 * Expands a short list of clips into full sound rows. The list holds only what differs between
 * sounds; the conversion loop adds the values that are the same for all of them, such as the play
 * mode, the empty stop list and the zero delay.
 */
#include "tables/SoundTemplate.h"

namespace velmora {
namespace {

/// A sound of one clip, started at once and picked at random without repeats.
struct Clip {
    std::string key;
    std::string Type;
    // Empty when the sound waits for no other. A sound may name itself, as P001:002 does, so that
    // it does not start a second time while it is still playing.
    std::string MutexSoundID;
    std::string Name;
    bool IsLoop = false;
    float Volume = 1.f;
};

} // namespace

// The eight "VO" rows share one list that includes their own keys, so a guest's line does not
// overlap itself either. A new guest needs both a row and an entry in that list.
std::vector<SoundTemplate> SoundTemplate::Rows() {
    // While one guest speaks, no other starts.
    const std::string guests = "P000:014,P000:015,P000:016,P000:017,P000:018,P000:019,P000:020,P000:021";
    // clang-format off
    const Clip clips[] = {
        {"Common:button", "SFX", "", "Common_Button", false, 1.f},
        {"Common:camera", "SFX", "", "Common_Camera", false, 1.f},
        {"Common:icon", "SFX", "", "Common_Icon", false, 1.f},
        {"Common:fly", "SFX", "", "Common_Fly", false, 0.5f},
        {"Common:moneyfly", "SFX", "", "Common_Moneyfly", false, 1.f},
        {"BGM:001", "SFX", "", "BGM_01", true, 0.5f},
        {"P001:001", "SFX", "", "P001_Finish", false, 1.f},
        {"P001:002", "SFX", "P001:002", "P001_Cake01", true, 1.f},
        {"P001:003", "SFX", "P001:003", "P001_Chocolate", true, 1.f},
        {"P001:004", "SFX", "P001:004", "P001_Cream01", true, 1.f},
        {"P001:005", "SFX", "", "P001_Cream02", false, 1.f},
        {"P001:006", "SFX", "", "P001_Machine", false, 1.f},
        {"P001:007", "SFX", "", "P001_Firework", false, 1.f},
        {"P001:008", "SFX", "P001:008", "P001_Dye", false, 1.f},
        {"BGM:009", "SFX", "", "BGM_P002", true, 1.f},
        {"P002:010", "SFX", "", "P002_Change", false, 1.f},
        {"P002:011", "SFX", "", "P002_Particle_01", false, 1.f},
        {"P002:012", "SFX", "", "P002_Door_01", false, 1.f},
        {"P002:013", "SFX", "", "P002_Door_02", false, 1.f},
        {"P000:014", "VO", guests, "Guest_M_01", false, 1.f},
        {"P000:015", "VO", guests, "Guest_M_02", false, 1.f},
        {"P000:016", "VO", guests, "Guest_M_03", false, 1.f},
        {"P000:017", "VO", guests, "Guest_M_04", false, 1.f},
        {"P000:018", "VO", guests, "Guest_F_01", false, 1.f},
        {"P000:019", "VO", guests, "Guest_F_02", false, 1.f},
        {"P000:020", "VO", guests, "Guest_F_03", false, 1.f},
        {"P000:021", "VO", guests, "Guest_F_04", false, 1.f},
    };
    // clang-format on
    std::vector<SoundTemplate> rows;
    // Values are matched to fields by position, with the empty braces standing for the base part,
    // so their order must follow the struct. Duration and Delay are both 0.f, on either side of
    // the name, and a mix-up between them would compile.
    for (const Clip& clip : clips)
        rows.push_back({{},
                        clip.key,
                        clip.Type,
                        "NoRepetitionRandom",
                        clip.MutexSoundID,
                        "",
                        0.f,
                        clip.Name,
                        0.f,
                        clip.IsLoop,
                        clip.Volume});
    return rows;
}

} // namespace velmora
