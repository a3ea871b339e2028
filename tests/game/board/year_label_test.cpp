/*
 * Checks the text that a year label shows for a mode and a level index, and the shape that its
 * warp gives the mesh. Show writes the shared level index before it calls Refresh. Shape then
 * reads the vertex positions by which two labels, or two states of one label, are compared.
 */
#include "game/board/year_label.h"

#include "engine/text/text_mesh_pro.h"
#include "game/board/text_mesh_warp.h"
#include "game/flow/level_flow_manager.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class YearLabels : public EngineTest {
 protected:
  Ref<YearLabel> Show(const std::string& mode, int index) {
    const auto label = Spawn(R"(
rect: {size: [4, 1]}
components:
  TextMeshPro:
  TextMeshWarp: {text: ., topEnd: [0, 0.5]}
  YearLabel: {texts: [.], warp: ., mode: )" +
                             mode + "}")
                           ->GetComponent<YearLabel>();
    *LevelFlowManager::CurrentLevelIndex = index;
    label->Refresh();
    return label;
  }

  static std::vector<Vector3> Shape(const Ref<YearLabel>& label) {
    std::vector<Vector3> points;
    for (const Vertex& vertex : label->texts[0]->GetMesh().vertices)
      points.push_back(vertex.position);
    return points;
  }
};

TEST_F(YearLabels, EachModeCountsItsOwnWay) {
  EXPECT_EQ(Show("Previous", 0)->texts[0]->GetColor().a, 0);
  EXPECT_EQ(Show("Previous", 5)->texts[0]->text, "1984");
  EXPECT_EQ(Show("Plain", 10)->texts[0]->text, "1986");
}

TEST_F(YearLabels, TheWarpFollowsTheTextAndNeverAddsUp) {
  const Ref<YearLabel> label = Show("Previous", 1);
  *LevelFlowManager::CurrentLevelIndex = 20;
  // By now the mesh has been shaped at index 1, and two refreshes at 20 follow; a warp laid on
  // points already warped would differ from a label shown once at 20.
  label->Refresh();
  label->Refresh();
  EXPECT_EQ(Shape(label), Shape(Show("Previous", 20)));

  const std::vector<Vector3> warped = Shape(label);
  label->warp->topEnd = {};
  label->warp->Warp();
  EXPECT_NE(Shape(label)[1], warped[1]);
  EXPECT_EQ(Shape(label)[0], warped[0]);
}

}  // namespace
}  // namespace tl
