/*
 * Checks list, number and clock helpers at their edges: empty and null lists, destroyed objects,
 * negative numbers and pauses that overlap. The clock helper reads its time from a function, so
 * the test moves now by hand and needs no waiting.
 */
#include "framework/helpers/ArrayExtention.h"
#include "framework/helpers/ExtentionHelper.h"
#include "framework/helpers/TimeRecordOverlap.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ArrayExtentionTest, RandomPicksWithAndWithoutRepeats) {
    Random::Seed(3);
    const std::vector<int> three{1, 2, 3};
    EXPECT_THAT(*ArrayExtention::RandomListObject(&three, 3, false), UnorderedElementsAre(1, 2, 3));
    // Four of three cannot be had without repeats, so nothing is returned; a count of 0 below
    // gives an empty list instead, which is a result.
    EXPECT_FALSE(ArrayExtention::RandomListObject(&three, 4, false));
    EXPECT_EQ(ArrayExtention::RandomListObject(&three, 4, true)->size(), 4u);
    EXPECT_TRUE(ArrayExtention::RandomListObject(&three, 0, false)->empty());
    const std::vector<int> none;
    EXPECT_FALSE(ArrayExtention::RandomListObject(&none, 1, true));
    EXPECT_FALSE(ArrayExtention::RandomListObject<int>(nullptr, 1, true));
    EXPECT_EQ(ArrayExtention::RandomObject(std::vector<int>{9}), 9);
    EXPECT_EQ(ArrayExtention::RandomObject(none), 0);
    EXPECT_EQ(ArrayExtention::LastObject(three), 3);
    // The difference goes both ways: what only the first list has, then what only the second has.
    // Both 2s go, and the repeated 5 stays twice.
    EXPECT_THAT(ArrayExtention::Diff(std::vector<int>{1, 2, 2, 4}, std::vector<int>{2, 5, 5}), ElementsAre(1, 4, 5, 5));
}

class ObjectListsTest : public EngineTest {};

TEST_F(ObjectListsTest, ObjectsCompareByIdentityAndDestroyedOnesAreNull) {
    SceneObject& a = SceneObject::Create("a");
    SceneObject& b = SceneObject::Create("b");
    SceneObject& doomed = SceneObject::Create("doomed");
    const std::vector<Ref<SceneObject>> list{&a, &doomed};
    doomed.DestroyNow();
    EXPECT_TRUE(ArrayExtention::ArrayContains(&list, &a));
    // The list holds a destroyed object, which reads as null, yet a search for null finds nothing.
    EXPECT_FALSE(ArrayExtention::ArrayContains(&list, nullptr));
    EXPECT_FALSE(ArrayExtention::ArrayContains(nullptr, &a));
    const std::vector<Ref<SceneObject>> withNull{nullptr, &b};
    const std::vector<Ref<SceneObject>> other{&a, &b};
    EXPECT_TRUE(ArrayExtention::ArrayEqual(&withNull, &other)) << "null in the first list matches anything";
    EXPECT_FALSE(ArrayExtention::ArrayEqual(&other, &withNull));
    EXPECT_FALSE(ArrayExtention::ArrayEqual(&list, nullptr));
}

TEST(ExtentionHelperTest, ModfGivesTheFractionAboveTheFloor) {
    for (const auto& [source, fraction] :
         std::vector<std::pair<float, float>>{{-0.25f, 0.75f}, {2.5f, 0.5f}, {3.f, 0.f}})
        EXPECT_EQ(ExtentionHelper::Modf(source), fraction) << source;
}

TEST(TimeRecordOverlapTest, OverlappingPausesStopTheClockUntilTheLastIsRecovered) {
    double now = 100.0;
    TimeRecordOverlap record([&now] { return now; });
    record.StartRecord();
    now += 2.0;
    record.PauseRecord("advert");
    // Pausing twice under one name counts once, as a single recover frees it. The clock stops at
    // 102 with 2 s, stays held by menu when advert is recovered, and runs on from 112, giving 3
    // and then 4.
    record.PauseRecord("advert");
    record.PauseRecord("menu");
    now += 5.0;
    record.RecoverRecord("advert");
    now += 5.0;
    EXPECT_EQ(record.EndRecourd(), 2.0);
    record.RecoverRecord("menu");
    now += 1.0;
    EXPECT_EQ(record.EndRecourd(), 3.0);
    now += 1.0;
    EXPECT_EQ(record.EndRecourd(), 4.0) << "it keeps counting";
}

} // namespace
} // namespace velmora
