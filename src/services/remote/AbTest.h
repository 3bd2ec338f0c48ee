#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

/// An older grouping of players by device id into test groups. It is switched off: nothing calls it, and its login
/// step returns at once while `IsOpenABTest` is clear. Static, for the run.
class AbTest {
public:
    static constexpr std::string_view ABTESTSIGN = "A_BTEST1.0.0";
    static constexpr int a_ASCII = 97;
    static constexpr int z_ASCII = 122;

    static void InstallInit();
    static bool IsGrouping();
    static void LoginInit();
    /// The letter of the code, or "a" outside the letters.
    static std::string ASCIIToChar(int asciiCode);

    static inline bool IsOpenABTest = false;
    static inline std::array<float, 1> GroupNumProbability{1.f};
    static inline int originalConfVersion = 0;
    static inline std::string confVersion;
    static inline std::string ABTYPE;

private:
    static void Group(int index);
};

} // namespace velmora
