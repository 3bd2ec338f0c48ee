/*
 * Builds the consent scene's text table, mixing fixed wording with link lines made from the
 * configured addresses. Gdpr finds a row by the name of the scene object that shows it, and
 * GDPRCheak reads the link rows for its comparison, so a changed key must be changed in those
 * places too.
 */
#include "services/consent/GDPRTemplate.h"

namespace velmora {
namespace {

// The line break depends on whether any text exists yet, not on the position in the list. So "a",
// "" and "b" give two lines with one break between them, and a leading empty entry adds no blank
// line. Nothing but empty entries gives empty text.
std::string LinkLines(const std::vector<std::string>& links) {
    std::string text;
    for (const std::string& link : links)
        if (!link.empty())
            text += (text.empty() ? "" : "\n") + ("<link=\"" + link + "\">" + link + "</link>");
    return text;
}

// Both strings arrive by value and are moved into the row, so each text from Rows is copied only
// once here.
GDPRTemplate Row(std::string key, std::string text) {
    GDPRTemplate row;
    row.key = std::move(key);
    row.text = std::move(text);
    return row;
}

} // namespace

// The addresses are read at the time of the call, so rows built earlier do not follow a later
// change to privacyLinks or privacyLinkIos.
std::vector<GDPRTemplate> GDPRTemplate::Rows() {
    // Neighbouring literals join with nothing between them, so a text continued on the next line
    // must carry its own space at the break.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"@1001", "Make <color=#ff5590>Velmora</color> better and keep it free!"},
        {"@1002", "Hi! We hope you’re excited to play <Velmora>. Before you get started, we want to let you know that "
                  "upon getting your consent, we’re going to improve our game with your data. Specifically, we will be "
                  "using your data to optimize the gameplay mechanics, performance, and relevant advertising. "},
        {"@1003", "Awesome! I support that!"},
        {"@1004", "Manage Data Settings"},
        {"@1005", "How your data makes <color=#ff5590>Velmora</color> better!"},
        {"@1006", "Thanks for learning more.  Here’s what sharing your data will help us do:"},
        {"@1007", "Figure out which level(s) people can’t pass which can cause them to quit the application and then "
                  "optimize those bad experiences out of the game. "},
        {"@1008", "Allow us to fix bugs and problems that occur on people’s devices with ease"},
        {"@1009", "Deliver more relevant advertisements"},
        {"@1010", "Next"},
        {"@1011", "Here's the controls below to adjust which data we can utilize:"},
        {"@1012", "<       Analytics & Support"},
        {"@1013", "Firebase and Adjust and Talvesk"},
        {"@1014", "<       Advertising"},
        {"@1015", "AppLovin and AdMob"},
        {"@1016", "Here's a link to our partners' privacy policy:"},
        {"@1017", LinkLines(privacyLinks)},
        {"@1018", "Accept"},
        {"@1019", "Back"},
        {"@1020", "If you don't give us consent to use your data, you will be making our ability to support the "
                  "application harder. We may not be able to discover what's causing issues within the game, and will "
                  "even need to show more ads since our ad partners are paying us less."},
        {"@1021", "Let me update my settings"},
        {"@1022", "I understand."},
        {"@1023", "You are limiting our ability to maintain the game. If you want to fix this issue, please tap here."},
        {"@1024", LinkLines({privacyLinkIos})},
        {"@1025", ""},
    };
    std::vector<GDPRTemplate> rows;
    for (const auto& [key, text] : texts)
        rows.push_back(Row(key, text));
    return rows;
}

} // namespace velmora
