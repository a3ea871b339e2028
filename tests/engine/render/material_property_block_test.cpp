/*
 * Compares the answer of IsMergeOf with a merge that is really built, for a set of blocks against
 * several bases and overlays, either of which may be null.
 */
#include "engine/render/material_property_block.h"

#include <gtest/gtest.h>

namespace tl {
namespace {

using Block = MaterialPropertyBlock;

Block Of(std::initializer_list<std::pair<const char*, float>> values) {
  Block block;
  for (const auto& [name, value] : values) block.SetFloat(name, value);
  return block;
}

// Batching asks this instead of building the merge for every mesh, so it must agree with it.
TEST(MaterialPropertyBlocks, AMergeIsKnownWithoutBuildingIt) {
  // The set holds the same values added in another order, the same name with another number, and a
  // block with one name more, so that each kind of mismatch turns up.
  const Block blocks[] = {
      {},
      Of({{"a", 1}}),
      Of({{"a", 2}}),
      Of({{"b", 1}}),
      Of({{"a", 1}, {"b", 1}}),
      Of({{"b", 1}, {"a", 1}}),
      Of({{"a", 2}, {"b", 1}}),
      Of({{"a", 1}, {"b", 1}, {"c", 3}}),
  };
  for (const Block& candidate : blocks) {
    for (const Block* base : {static_cast<const Block*>(nullptr), &blocks[1], &blocks[4]}) {
      for (const Block& overBlock : blocks) {
        for (const Block* over : {static_cast<const Block*>(nullptr), &overBlock}) {
          // over is applied last, so {a: 1} under {a: 2} gives {a: 2}.
          Block merged;
          if (base) merged.SetAll(*base);
          if (over) merged.SetAll(*over);
          EXPECT_EQ(candidate.IsMergeOf(base, over), candidate == merged);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tl
