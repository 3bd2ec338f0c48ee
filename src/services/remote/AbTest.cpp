/*
 * Sorts a player into a lettered group, using the end of the device id so that the same id and
 * settings give the same group. InstallInit leaves a mark in the preferences, and LoginInit later
 * reads it to tell marked players from the rest. The outcome is a letter and a number, held in
 * static fields for the run.
 */
#include "services/remote/AbTest.h"

#include "engine/platform/Preferences.h"
#include "framework/native/QVUtils.h"
#include "framework/text/Common.h"

#include <charconv>

namespace velmora {
namespace {

constexpr size_t idDigits = 6;
constexpr int hexadecimal = 16;
constexpr int percent = 100;

int64_t IdNumber() {
    const std::string id = QVUtils::GetDeviceUID();
    const std::string_view tail = std::string_view(id).substr(id.size() > idDigits ? id.size() - idDigits : 0);
    int64_t value = 0;
    // Reading stops at the first character that is not hexadecimal: "0000ff" gives 255, while a
    // tail that starts with another letter leaves 0.
    std::from_chars(tail.data(), tail.data() + tail.size(), value, hexadecimal);
    return value;
}

} // namespace

void AbTest::InstallInit() {
    if (IsOpenABTest)
        Preferences::SetInt(ABTESTSIGN, 1);
}

bool AbTest::IsGrouping() {
    return !Common::IsAuditPackage();
}

std::string AbTest::ASCIIToChar(int asciiCode) {
    return asciiCode >= a_ASCII && asciiCode <= z_ASCII ? std::string(1, static_cast<char>(asciiCode)) : "a";
}

void AbTest::Group(int index) {
    // Index 2 gives "c" and "2". From 26 on the letter falls back to "a", while the number keeps
    // the index.
    ABTYPE = ASCIIToChar(a_ASCII + index);
    confVersion = std::to_string(index);
}

void AbTest::LoginInit() {
    if (!IsOpenABTest || !ABTYPE.empty())
        return;
    const bool tested = Preferences::GetInt(ABTESTSIGN) != 0;
    const bool single = GroupNumProbability.size() == 1 && GroupNumProbability[0] >= 1.f;
    if (tested && IsGrouping()) {
        const int64_t id = IdNumber();
        if (single) {
            // A single entry of 1 or more is a count of groups, not a share: 3 spreads the ids
            // over 0 to 2, and 1 puts them all in group 0.
            Group(static_cast<int>(id % static_cast<int64_t>(GroupNumProbability[0])));
            return;
        }
        float sum = 0.f;
        for (size_t i = 0; i < GroupNumProbability.size(); ++i) {
            sum += GroupNumProbability[i];
            // Here the entries are shares, added up until they reach the id's last two decimal
            // digits: 37 becomes 0.37 and falls within a first share of 0.5.
            if (sum >= static_cast<float>(id % percent) * 0.01f) {
                Group(static_cast<int>(i));
                return;
            }
        }
        return;
    }
    if (!tested && IsGrouping()) {
        // Unmarked players get the index just past the tested groups: with a count of 1 that is
        // index 1, letter "b".
        Group(single ? static_cast<int>(GroupNumProbability[0]) : static_cast<int>(GroupNumProbability.size()));
        return;
    }
    Group(0);
}

} // namespace velmora
