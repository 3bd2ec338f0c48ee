/*
 * Checks two helpers of the tracking code with small fixed inputs: how lists of format numbers
 * become text, and how fields are copied between two types that share only some names.
 */
#include "services/tracking/DeviceProperties.h"
#include "engine/core/Fields.h"
#include "services/tracking/BrightcaskHelper.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DevicePropertiesTest, TextureFormatsAreWrittenAsHexadecimalRuns) {
    // Each run is its first value, a dash and its length, all in hexadecimal: 10 to 26 is 17
    // values, so "A-11". A lone value has no length.
    const std::vector<std::pair<std::vector<int>, std::string>> cases{
        {{}, ""},
        {{0, 1}, "0-2"},
        {{3}, "3"},
        {{1, 2, 3, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, "1-3|7|A-11"}};
    for (const auto& [formats, text] : cases)
        EXPECT_EQ(DeviceProperties::FormatRuns(formats), text);
}

struct Wide {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("count", count);
        fields("extra", extra);
    }
    std::string name = "cake";
    int count = 3;
    float extra = 1.5f;
};

// The defaults of `name` and `count` differ from `Wide`'s, so equality after the copy proves they
// were carried over.
struct Narrow {
    void Describe(Fields& fields) {
        fields("name", name);
        fields("count", count);
        fields("only", only);
    }
    std::string name;
    int count = 0;
    bool only = true;
};

TEST(DevicePropertiesTest, CopyingSameNamedFieldsLeavesTheOthersAtTheirDefaults) {
    Wide wide;
    const Narrow narrow = BrightcaskHelper::CopySameFieldsObject<Narrow>(wide);
    EXPECT_EQ(narrow.name, "cake");
    EXPECT_EQ(narrow.count, 3);
    EXPECT_TRUE(narrow.only);
}

} // namespace
} // namespace velmora
