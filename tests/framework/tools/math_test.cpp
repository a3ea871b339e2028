/*
 * Checks the numeric helpers mostly at their edges: infinities, empty counts, the sign bit, points
 * at their target. Results that must be exact are compared exactly, the others within a tolerance.
 * Some checks rest on the engine's frame time, platform profile or random source.
 */
#include <climits>

#include "framework/tools/angle_tools.h"
#include "framework/tools/grid_point.h"
#include "framework/tools/line_tools.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/motion_tools.h"
#include "framework/tools/number_tools.h"
#include "framework/tools/random_tools.h"
#include "framework/tools/spring_math.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using MathTest = EngineTest;
using namespace MathTools;

TEST_F(MathTest, WrapsReturnForAnyInput) {
  // Both ends of the range occur: 540 wraps to 180 and -540 to -180.
  EXPECT_EQ(WrapAngle180(540), 180);
  EXPECT_EQ(WrapAngle180(-540), -180);
  EXPECT_EQ(WrapAngle180(-INFINITY), -180);
  EXPECT_LE(std::abs(WrapAngle180(1e30f)), 180);
  // The short way from 350 to 10 leads up through 360, so a step of 5 gives 355.
  EXPECT_EQ(RotateAngleTowards(350, 10, 5), 355);
  EXPECT_EQ(RotateAngleTowards(0, INFINITY, 5), 5);
  EXPECT_EQ(CommonTools::WrapAngle360(-30), 330);
  // The remainder of INT_MIN by 3 is -2, which wraps to 1. With a count of 0, wrapping gives 0 but
  // clamping gives -1.
  EXPECT_EQ(WrapToCount(INT_MIN, 3), 1);
  EXPECT_EQ(WrapToCount(7, 0), 0);
  EXPECT_EQ(ClampToCount(5, 0), -1);
}

TEST_F(MathTest, SpringsDoNotDependOnTheFrameRate) {
  EXPECT_EQ(SpringFactor(10, 0.0004f), 0);
  // Times above one second count as one second, so a long stall cannot throw the spring far.
  EXPECT_EQ(SpringFactor(1, 5), SpringFactor(1, 1));
  EXPECT_EQ(SpringApproach(SpringApproach(0, 8, 10, 0.01f), 8, 10, 0.02f),
            SpringApproach(0, 8, 10, 0.03f));
  struct Case {
    float strength, moved, kept;
  };
  // Velocity counts per sixtieth of a second: undamped, 1 over 0.1 s moves 1 * 60 * 0.1 = 6.
  // Strength 10 keeps 0.99 per millisecond, and 0.99 to the power of 100 is 0.366. From 1000 on,
  // motion stops at once.
  for (const Case& c : {Case{0, 6, 1}, {10, 3.7848f, 0.366f}, {1000, 0, 0}, {5000, 0, 0}}) {
    Vector2 velocity{1, 0};
    EXPECT_NEAR(SpringDecay(velocity, c.strength, 0.1f).x, c.moved, 1e-3f);
    EXPECT_NEAR(velocity.x, c.kept, 1e-3f);
  }
}

TEST_F(MathTest, BitsAndColoursArePackedWithoutOverflow) {
  EXPECT_EQ(ToHex8(ColorToRgba32({1, 0.5f, 0, 1})), "FF8000FF");
  EXPECT_EQ(ToHex8(ColorToRgba32({0, 0, 2, 0})), "0001FE00");
  EXPECT_EQ(Rgba32ToColor(-1), Color::kWhite);
  EXPECT_EQ(ToBinaryText(0x105, 16), " 00000001 00000101");
  EXPECT_EQ(HexDigitValue('g'), 15);
  // Bits are numbered from 1, so 32 is the sign bit, and 33 comes round to the first: 3 becomes 2.
  // Layers are numbered from 0.
  EXPECT_EQ(CommonTools::SetBit(0, 32), INT_MIN);
  EXPECT_EQ(CommonTools::ClearBit(3, 33), 2);
  EXPECT_FALSE(CommonTools::IsLayerInMask(31, -1));
  EXPECT_EQ(CommonTools::RemoveLayerFromMask(CommonTools::AddLayerToMask(1, 5), 0), 32);
}

TEST_F(MathTest, RectanglesAndQuads) {
  // Pixels count from the top and UVs from the bottom, hence y = 1 - 16/64 = 0.75.
  EXPECT_EQ(PixelRectToUv({0, 0, 32, 16}, 64, 64), (Rect{0, 0.75f, 0.5f, 0.25f}));
  // The edges are rounded, not the size: x runs from 0.4 to 2.8 pixels, which become 0 and 3, a
  // width of 0.75.
  EXPECT_EQ(SnapUvRectToPixels({0.1f, 0.3f, 0.6f, 0.6f}, 4, 4), (Rect{0, 0.25f, 0.75f, 0.75f}));
  // Height 12 does not fit into 10, so the lower edge is the one aligned: 3 - 3 = 0.
  EXPECT_EQ(ConstrainOffset({-1, 3}, {1, 15}, {0, 0}, {10, 10}), (Vector2{1, -3}));
  const std::array<Vector2, 4> quad{{{0, 0}, {0, 4}, {4, 4}, {4, 0}}};
  EXPECT_EQ(DistanceToQuad(quad, {1, 1}), 0);
  EXPECT_EQ(DistanceToQuad(quad, {2, -3}), 3);
  // The nearest corner is (4, 4), 3 across and 4 up, hence 5.
  EXPECT_EQ(DistanceToQuad(quad, {7, 8}), 5);
  for (int pivot = 0; pivot < 9; ++pivot) {
    EXPECT_EQ(PivotFromOffset(PivotOffset(pivot).x, PivotOffset(pivot).y), pivot);
  }
  EXPECT_EQ(PivotOffset(2), Vector2::kOne);
  profile.platform = RuntimePlatform::IPhonePlayer;
  EXPECT_EQ(ScaleForDpi(28), 18);
}

TEST_F(MathTest, AnglesAndLines) {
  EXPECT_FLOAT_EQ(CommonTools::AngleBetween({0, 0}, {-1, 1}), 315);
  EXPECT_FLOAT_EQ(CommonTools::DirectionToAngle(1, -1), -135);
  EXPECT_EQ(CommonTools::DirectionToAngle(0, 0), 0);
  EXPECT_EQ(CommonTools::NearestEquivalentAngle(10, 350), -10);
  EXPECT_FLOAT_EQ(HelperUtils::AngleByTurn({1, 0, 0}, {0, -1, 0}), 450);
  EXPECT_EQ(HelperUtils::ClosestPointOnLine(Vector2::kZero, Vector2::kOne, {2, 0}), Vector2::kOne);
  // The line goes on beyond its two points: (0, 5) lies past the end at (0, 1).
  EXPECT_EQ(HelperUtils::ClosestPointOnLine(Vector2::kZero, Vector2::kUp, {2, 5}), (Vector2{0, 5}));
  EXPECT_EQ(CommonTools::BezierPoints({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 0).at(1),
            Vector3(1, 1, 0));
}

TEST_F(MathTest, MovementAdvancesEvenlyAndNeverPassesItsTarget) {
  // Gives the movement a frame time: speed 6 over a sixtieth of a second is 0.1.
  Step();
  EXPECT_NEAR(HelperUtils::MoveTowards({}, Vector3::kRight, 6).x, 0.1f, 1e-5f);
  EXPECT_EQ(HelperUtils::MoveTowards({0.95f, 0, 0}, Vector3::kRight, 6), Vector3::kRight);
  // At the target there is no direction left to normalise, and the point must stay where it is.
  EXPECT_EQ(HelperUtils::StepTowards(Vector3::kUp, Vector3::kUp, 6), Vector3::kUp);
}

TEST_F(MathTest, GridPointsTruncateAndCompareExactly) {
  // Truncation goes towards zero; rounding down would give -3.
  EXPECT_EQ(GridPoint(-2.9f, 0).X(), -2);
  // Zero and negative zero compare equal, so their hashes have to agree.
  EXPECT_EQ(GridPoint(-0.0f, 1).GetHashCode(), GridPoint(0, 1).GetHashCode());
  EXPECT_NE(GridPoint(NAN, 0), GridPoint(NAN, 0));
  EXPECT_THROW(GridPoint().Equals(3), std::bad_cast);
}

TEST_F(MathTest, RandomNumbersKeepToTheirBoundsAndSeeds) {
  EXPECT_EQ(CommonTools::RandomInt(0, 1000000, 7), CommonTools::RandomInt(0, 1000000, 7));
  EXPECT_EQ(HelperUtils::SecureRandomInt(-1), 0);
  int swaps = 0;
  for (int i = 0; i < 200; ++i) {
    std::vector<int> pair{0, 1};
    swaps += HelperUtils::ShuffleInts(pair).front();
  }
  // An even shuffle swaps about half the pairs, with a standard deviation near 7, so a margin of
  // 40 practically never fails by chance.
  EXPECT_NEAR(swaps, 100, 40);
}

}  // namespace
}  // namespace tl
