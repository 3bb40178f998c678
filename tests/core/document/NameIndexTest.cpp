// The document answers "is this name in use?" and makes generated names from an index
// of its names, not from a walk of the tree: after any sequence of creations, renames,
// replacements, moves and deletes it must answer as the walk does.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/Doc.h"
#include "document/NodeData.h"
#include "document/TestNodes.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "text/TextHelpers.h"

using namespace zonemap;
using namespace zonemap::testnodes;

namespace {

// Refusals of a rename are answered and forgotten.
class TQuietMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest&) override { return TMsgResult::OK; }
};

const std::vector<std::string> Names = {"m",      "M",      "a",     "A",    "Map1", "MAP2", "map3",
                                        "Layer1", "layer2", "Area1", "Doc1", "x",    "X1",   ""};

void CollectNodes(TNodeData& node, std::vector<TNodeData*>& nodes) {
  nodes.push_back(&node);
  for (int i = 0; i < node.ChildCount(); ++i) CollectNodes(*node.ChildAt(i), nodes);
}

// The first BaseName + n that no node of the document has, found by walking the tree.
std::string WalkedUniqueName(const TNodeData& node) {
  for (int n = 1;; ++n) {
    const std::string candidate = node.BaseName() + std::to_string(n);
    if (!node.Root().ContainsName(UpperCase(candidate))) return candidate;
  }
}

::testing::AssertionResult IndexAgreesWithTheTree(TWorld& world) {
  std::vector<std::string> probes = Names;
  for (const char* base : {"Map", "Layer", "Area", "Doc"})
    for (int n = 1; n <= 8; ++n) probes.push_back(base + std::to_string(n));
  for (const std::string& name : probes) {
    const bool walked = !name.empty() && world.Doc.ContainsName(UpperCase(name));
    if (world.Doc.NameInUse(name) != walked)
      return ::testing::AssertionFailure() << "\"" << name << "\" in use: " << !walked;
  }
  std::vector<TNodeData*> nodes;
  CollectNodes(world.Doc, nodes);
  for (const TNodeData* node : nodes)
    if (node->MakeUniqueName() != WalkedUniqueName(*node))
      return ::testing::AssertionFailure() << "generated name under " << node->Name();
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(NameIndex, FollowsCreationsRenamesReplacementsMovesAndDeletes) {
  TQuietMessageUi ui;
  TPlatformScope scope(&ui);
  std::mt19937 random(5);
  std::uniform_int_distribution<std::size_t> pickName(0, Names.size() - 1);
  for (int round = 0; round < 40; ++round) {
    TWorld world;
    for (int step = 0; step < 60; ++step) {
      std::vector<TNodeData*> nodes;
      CollectNodes(world.Doc, nodes);
      TNodeData& node =
          *nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
      const std::string name = Names[pickName(random)];
      // A given name is taken as it is (duplicates too, as an import's area IDs).
      const bool given = !name.empty() && random() % 2 == 0;
      switch (random() % 6) {
        case 0:
          if (node.Level() == 0) world.Map(given ? name : "");
          if (node.Level() == 1) world.Layer(node, given ? name : "", random() % 2 == 0);
          if (node.Level() == 2) world.Area(node, given ? name : "", random() % 2 == 0);
          break;
        case 1:
        case 2:
          node.Rename(name);
          break;
        case 3:
          if (node.Level() > 0) node.DeleteTree(node.Level());
          break;
        case 4:
          // The old node holds the name no longer: releasing it frees nothing.
          if (node.Level() > 0)
            TNodeData::CreateReplacing<TReplacer>(static_cast<TTestNode&>(node)).Old.reset();
          break;
        case 5:
          if (node.Level() == 3 && node.Parent()->Parent()->ChildCount() > 1)
            node.MoveAfter(*node.Parent()->Parent()->LastChild(), nullptr);
          break;
      }
      ASSERT_TRUE(IndexAgreesWithTheTree(world)) << "round " << round << " step " << step;
    }
    // Emptied as opening another document empties it: only the document's name stays.
    while (TNodeData* map = world.Doc.LastChild()) map->DeleteTree(1);
    EXPECT_TRUE(IndexAgreesWithTheTree(world));
    const bool docIsMap1 = UpperCase(world.Doc.Name()) == "MAP1";
    EXPECT_EQ(world.Map().Name(), docIsMap1 ? "Map2" : "Map1");
  }
}
