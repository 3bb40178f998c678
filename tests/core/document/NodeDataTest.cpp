/*
 * Drives a small document tree of maps, layers and areas through creating, renaming, activating,
 * moving, replacing and deleting, and checks what each operation does to the nodes and to the view
 * that follows them. Hooks of the test nodes write to a shared log, so a single string shows which
 * hooks ran and in what order. A recording tree stands in for the visible tree and is compared
 * with the document after changes. Setup leaves traces in the same log, so tests that compare it
 * after preparing an active node clear it just before the action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/Doc.h"
#include "document/NodeData.h"
#include "document/TestNodes.h"
#include "fakes/RecordingTreeMirror.h"
#include "fakes/ScriptedMessageUi.h"
#include "platform/Platform.h"

using namespace zonemap;
using namespace zonemap::testnodes;

namespace {

// The names of the selected items, in order.
std::string SelectionNames(const TRecordingTreeMirror& tree, std::size_t from = 0) {
  // Passing the number of selections made so far as from leaves out those of the setup. An item
  // that is no longer in the tree, or that has no node, shows as "?" instead of failing here.
  std::string text;
  for (std::size_t i = from; i < tree.Selections.size(); ++i) {
    const auto* item = tree.Find(tree.Selections[i]);
    text += (text.empty() ? "" : " ") + (item && item->Node ? item->Node->Name() : "?");
  }
  return text;
}

}  // namespace

TEST(NodeData, GeneratedNamesAreUniqueAcrossTheWholeDocument) {
  // Setup prepares the document. Make then creates one more node and returns the name it was
  // given.
  struct TCase {
    const char* Title;
    std::function<void(TWorld&)> Setup;
    std::function<std::string(TWorld&)> Make;
    std::string Expected;
  };
  const auto newMap = [](TWorld& w) { return w.Map().Name(); };
  const TCase cases[] = {
      {"first map", [](TWorld&) {}, newMap, "Map1"},
      {"after two unnamed maps", [](TWorld& w) { w.Map(), w.Map(); }, newMap, "Map3"},
      {"a deleted name is free again",
       [](TWorld& w) {
         // These become Map1, Map2 and Map3. With Map2 deleted, the next map takes the lowest free
         // number, 2, and not 4.
         w.Map(), w.Map(), w.Map();
         w["Map2"].DeleteTree(1);
       },
       newMap, "Map2"},
      {"a layer's name counts too",
       [](TWorld& w) {
         // Two maps here and a third as the layer's parent use up Map1 to Map3. The layer holds
         // Map4, so the next map has to skip to Map5.
         w.Map(), w.Map();
         w.Layer(w.Map(), "Map4");
       },
       newMap, "Map5"},
      {"names compare without case", [](TWorld& w) { w.Map("MAP1"); }, newMap, "Map2"},
      {"layers count across maps",
       [](TWorld& w) { w.Layer(w.Map()); },
       [](TWorld& w) { return w.Layer(w.Map()).Name(); }, "Layer2"},
      {"areas get no name", [](TWorld& w) { w.Layer(w.Map(), "l"); },
       [](TWorld& w) { return w.Area(w["l"]).Name(); }, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    // A new document for each case, as the expected numbers count from 1 in an empty one.
    TWorld world;
    c.Setup(world);
    EXPECT_EQ(c.Make(world), c.Expected);
    ExpectMirrors(world.Doc, world.Tree);
  }
}

TEST(NodeData, DocumentIsTheRootNamedDoc1) {
  TWorld world;
  EXPECT_EQ(world.Doc.Name(), "Doc1");
  EXPECT_EQ(world.Doc.Level(), 0);
  EXPECT_EQ(&world.Doc.Root(), &world.Doc);
  EXPECT_EQ(world.Doc.TreeItem(), TRecordingTreeMirror::Root);
  ExpectMirrors(world.Doc, world.Tree);
}

TEST(NodeData, ChildrenKeepTheirPlacesAndTheTreeFollows) {
  // The standard world holds m1 with the layers l1 (areas a1, a2) and l2 (area a3), and m2 with
  // the layer l3 (area a4).
  TStandardWorld world;
  // Without appendLast the new node goes in front of its siblings, so l0 comes before l1. The
  // unnamed area likewise takes index 0 in l1 and moves a1 to index 1.
  world.Layer(world["m1"], "l0", /*appendLast=*/false);
  world.Area(world["l1"], "", /*appendLast=*/false);
  EXPECT_EQ(world.Children("m1"), "l0 l1 l2");
  EXPECT_EQ(world.Children("l1"), "[TestArea] a1 a2");
  ExpectMirrors(world.Doc, world.Tree);

  TNodeData& l1 = world["l1"];
  TNodeData& a1 = world["a1"];
  // Levels count from the document at 0: map 1, layer 2, area 3.
  EXPECT_EQ(a1.Level(), 3);
  EXPECT_EQ(&a1.Root(), &world.Doc);
  EXPECT_EQ(a1.IndexInParent(), 1);
  EXPECT_EQ(a1.NextSibling(), &world["a2"]);
  EXPECT_EQ(l1.FirstChild()->PrevSibling(), nullptr);
  EXPECT_EQ(l1.LastChild(), &world["a2"]);
  EXPECT_EQ(world["a2"].NextSibling(), nullptr);
  // l1 now has three children at 0 to 2, so 3 is the first index past the end. An index out of
  // range on either side gives null.
  EXPECT_EQ(l1.ChildAt(3), nullptr);
  EXPECT_EQ(l1.ChildAt(-1), nullptr);
  // The root has no parent, and so no index in one.
  EXPECT_EQ(world.Doc.IndexInParent(), -1);
}

TEST(NodeData, ContainsNameLooksAtTheNodeAndAllBelowIt) {
  TStandardWorld world;
  // The argument is in upper case while the node is called a4: only the node's side of the
  // comparison is converted.
  EXPECT_TRUE(world.Doc.ContainsName("A4"));
  EXPECT_TRUE(world["m1"].ContainsName("M1"));
  EXPECT_TRUE(world["m1"].ContainsName("A3"));
  EXPECT_FALSE(world["m1"].ContainsName("A4"));
  EXPECT_FALSE(world.Doc.ContainsName("a4"));  // the caller upper-cases
}

TEST(NodeData, RenameRefusesNamesInUseAndEmptyMapOrLayerNames) {
  // The start shared by all the refusals for a name in use. The refused name and the rest of the
  // text are added in each case.
  const std::string inUse = "Cannot rename :\r\nname \"";
  struct TCase {
    const char* Node;
    std::string NewName;
    std::string Message;  // empty: none
    // Not looked at when Message is empty.
    TMsgKind Kind;
    std::string NameAfter;
    std::string ItemText;
    std::string Log;
  };
  // Giving a node exactly its own name does nothing, without a message. A change of case only, m1
  // to M1, is refused, because the search ignores case and finds the node itself. Names are shared
  // by all levels, so an area can take neither a layer's name nor the document's. Only the area
  // may lose its name, and its item then shows the bracketed text.
  const TCase cases[] = {
      {"m1", "m1", "", {}, "m1", "m1", ""},
      {"m1", "Site", "", {}, "Site", "Site", "NameChanged(m1->Site)"},
      {"m1", "M1", inUse + "M1\" is already in use", TMsgKind::Error, "m1", "m1", ""},
      {"a1", "L2", inUse + "L2\" is already in use", TMsgKind::Error, "a1", "a1", ""},
      {"a1", "Doc1", inUse + "Doc1\" is already in use", TMsgKind::Error, "a1", "a1", ""},
      {"a1", "", "", {}, "", "[TestArea]", "NameChanged(a1->)"},
      {"m1", "", "You must input a name!", TMsgKind::Plain, "m1", "m1", ""},
      {"l1", "", "You must input a name!", TMsgKind::Plain, "l1", "l1", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Node) + " to \"" + c.NewName + "\"");
    TScriptedMessageUi ui;
    TPlatformScope scope(&ui);
    // The answer is scripted before the rename, and only where a message is expected.
    if (!c.Message.empty()) ui.Answer(TMsgResult::OK);
    TStandardWorld world;
    // The reference is taken under the old name. After a successful rename, a lookup of m1 would
    // no longer lead to this node.
    TTestNode& node = world[c.Node];

    node.Rename(c.NewName);

    EXPECT_EQ(node.Name(), c.NameAfter);
    EXPECT_EQ(world.Tree.Find(node.TreeItem())->Text, c.ItemText);
    EXPECT_EQ(world.Log.Text(), c.Log);
    // The document counts as modified exactly when a name change was logged. A refused rename and
    // one to the same name leave it unmodified.
    EXPECT_EQ(world.Doc.Modified(), !c.Log.empty());
    if (c.Message.empty()) {
      EXPECT_TRUE(ui.Shown.empty());
    } else if (ui.Shown.size() == 1) {
      EXPECT_EQ(ui.Shown[0].Text, c.Message);
      EXPECT_EQ(ui.Shown[0].Kind, c.Kind);
    }
    ExpectMirrors(world.Doc, world.Tree);
  }
}

TEST(NodeData, ActivationSwitchesTopDownAndDeactivatesDeepestFirst) {
  struct TCase {
    const char* Start;  // the active node at the start, "" for none
    const char* Title;
    std::function<void(TWorld&)> Act;
    std::string Log;
    std::string Selections;  // the items selected by the action, in order
  };
  // Ancestors shared by the old and the new path stay active and log nothing: from a1 to a3, m1
  // stays, l1 goes and l2 comes. The old branch is left from the bottom up before the new one is
  // entered from the top down. In a switch only the newly activated nodes are selected, giving "l2
  // a3". A plain deactivation selects the parent of each node that goes, so deactivating m1 walks
  // up through l1 and m1 to Doc1.
  const TCase cases[] = {
      {"", "activate a1 from nothing", [](TWorld& w) { w["a1"].SetActive(true); },
       "Activated(m1) Activated(l1) Activated(a1)", "Doc1 m1 l1 a1"},
      {"a1", "a sibling area", [](TWorld& w) { w["a2"].SetActive(true); },
       "Deactivated(a1) Activated(a2)", "a2"},
      {"a1", "an area of another layer", [](TWorld& w) { w["a3"].SetActive(true); },
       "Deactivated(a1) Deactivated(l1) Activated(l2) Activated(a3)", "l2 a3"},
      {"a1", "an area of another map", [](TWorld& w) { w["a4"].SetActive(true); },
       "Deactivated(a1) Deactivated(l1) Deactivated(m1) Activated(m2) Activated(l3) "
       "Activated(a4)",
       "m2 l3 a4"},
      {"a1", "another map alone", [](TWorld& w) { w["m2"].SetActive(true); },
       "Deactivated(a1) Deactivated(l1) Deactivated(m1) Activated(m2)", "m2"},
      {"a1", "an active node again", [](TWorld& w) { w["l1"].SetActive(true); }, "", ""},
      {"a1", "deactivate the area", [](TWorld& w) { w["a1"].SetActive(false); },
       "Deactivated(a1)", "l1"},
      {"a1", "deactivate the map", [](TWorld& w) { w["m1"].SetActive(false); },
       "Deactivated(a1) Deactivated(l1) Deactivated(m1)", "l1 m1 Doc1"},
      {"a1", "clear the layer's active child",
       [](TWorld& w) { w["l1"].SetActiveChild(nullptr); }, "Deactivated(a1)", "l1"},
      {"a1", "an inactive node again", [](TWorld& w) { w["a2"].SetActive(false); }, "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    TStandardWorld world;
    if (*c.Start) world[c.Start].SetActive(true);
    world.Log.Clear();
    // The tree's list of selections is not cleared like the log, so its length marks where the
    // action's own selections begin.
    const std::size_t selectionsBefore = world.Tree.Selections.size();

    c.Act(world);

    EXPECT_EQ(world.Log.Text(), c.Log);
    EXPECT_EQ(SelectionNames(world.Tree, selectionsBefore), c.Selections);
    EXPECT_TRUE(ActivePathIsWhole(world.Doc));
    ExpectMirrors(world.Doc, world.Tree);
  }
}

TEST(NodeData, AMapActiveAgainStartsWithoutActiveLayer) {
  TStandardWorld world;
  world["a1"].SetActive(true);
  // Going to m2 clears the active child at each step of the path below m1. Coming back to m1
  // therefore activates the map alone and does not bring back l1 and a1.
  world["m2"].SetActive(true);
  world["m1"].SetActive(true);
  EXPECT_EQ(world["m1"].ActiveChild(), nullptr);
  EXPECT_EQ(world["l1"].ActiveChild(), nullptr);
  EXPECT_FALSE(world["a1"].Active());
  EXPECT_EQ(world.Doc.ActiveChild(), &world["m1"]);
}

TEST(NodeData, DeleteTreeHooksOnlyTheNodeOfTheGivenLevel) {
  struct TCase {
    const char* Start;
    const char* Node;
    int Level;
    std::string Log;
  };
  // BeforeDelete and AfterDelete run only when Level is the node's own level, such as 2 for l1.
  // Children go from last to first and before their parent, so a2 is released before a1. An active
  // node is deactivated once its children are gone and before its own release. AfterDelete still
  // comes before the release of the node.
  const TCase cases[] = {
      {"a1", "l1", 2,
       "BeforeDelete(l1) Released(a2) Deactivated(a1) Released(a1) Deactivated(l1) "
       "AfterDelete(l1) Released(l1)"},
      {"", "a2", 3, "BeforeDelete(a2) AfterDelete(a2) Released(a2)"},
      {"", "m1", 1,
       "BeforeDelete(m1) Released(a3) Released(l2) Released(a2) Released(a1) Released(l1) "
       "AfterDelete(m1) Released(m1)"},
      // The level of another node: a part of a larger delete, no hooks at all.
      {"", "l2", 1, "Released(a3) Released(l2)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string("delete ") + c.Node);
    TStandardWorld world;
    if (*c.Start) world[c.Start].SetActive(true);
    world.Log.Clear();

    world[c.Node].DeleteTree(c.Level);

    EXPECT_EQ(world.Log.Text(), c.Log);
    // The node is destroyed by now, so the check goes by its name and not by a reference kept from
    // before.
    EXPECT_EQ(world.Find(c.Node), nullptr);
    EXPECT_TRUE(ActivePathIsWhole(world.Doc));
    ExpectMirrors(world.Doc, world.Tree);
  }
}

TEST(NodeData, DeleteTreeOfTheDocumentEmptiesItButKeepsIt) {
  TStandardWorld world;
  world["a4"].SetActive(true);
  // Level 0 is the document's own level. The root survives with its item, which is the one left in
  // the count below.
  world.Doc.DeleteTree(0);
  EXPECT_EQ(world.Doc.ChildCount(), 0);
  EXPECT_EQ(world.Tree.Count(), 1u);
  ExpectMirrors(world.Doc, world.Tree);
  // The emptied document still accepts new nodes.
  EXPECT_EQ(world.Map().Name(), "Map1");
}

TEST(NodeData, MoveAfterPlacesTheNodeAndActivatesIt) {
  // The standard world's children, parent by parent.
  const auto shape = [](TWorld& w) {
    // All five child lists go into one string, so that a node left behind in its old parent, or
    // put in twice, also shows up.
    return "m1: " + w.Children("m1") + "; m2: " + w.Children("m2") + "; l1: " +
           w.Children("l1") + "; l2: " + w.Children("l2") + "; l3: " + w.Children("l3");
  };
  const std::string unchanged = "m1: l1 l2; m2: l3; l1: a1 a2; l2: a3; l3: a4";
  struct TCase {
    const char* Title;
    const char* Start;  // the active node at the start, "" for none
    const char* Node;
    const char* NewParent;
    // With no node to follow, the moved one becomes the first child of NewParent.
    const char* After;  // "" for none
    std::string Shape;
    std::string Log;
  };
  // An accepted move logs CanMoveTo first and then the activations that lead to the node's new
  // place. An active area that stays within its layer needs none, so its log ends after the
  // question. In the last three cases the target itself is impossible: it is found out before
  // CanMoveTo is asked, and the log stays empty.
  const TCase cases[] = {
      {"first of its layer", "", "a2", "l1", "", "m1: l1 l2; m2: l3; l1: a2 a1; l2: a3; l3: a4",
       "CanMoveTo(a2) Activated(m1) Activated(l1) Activated(a2)"},
      {"after the last", "", "a1", "l1", "a2", "m1: l1 l2; m2: l3; l1: a2 a1; l2: a3; l3: a4",
       "CanMoveTo(a1) Activated(m1) Activated(l1) Activated(a1)"},
      {"between two of another layer", "", "a3", "l1", "a1",
       "m1: l1 l2; m2: l3; l1: a1 a3 a2; l2: ; l3: a4",
       "CanMoveTo(a3) Activated(m1) Activated(l1) Activated(a3)"},
      {"last of another layer", "", "a3", "l1", "a2",
       "m1: l1 l2; m2: l3; l1: a1 a2 a3; l2: ; l3: a4",
       "CanMoveTo(a3) Activated(m1) Activated(l1) Activated(a3)"},
      {"first of another layer", "", "a1", "l2", "", "m1: l1 l2; m2: l3; l1: a2; l2: a1 a3; l3: a4",
       "CanMoveTo(a1) Activated(m1) Activated(l2) Activated(a1)"},
      {"a layer to another map", "", "l2", "m2", "l3", "m1: l1; m2: l3 l2; l1: a1 a2; l2: a3; l3: a4",
       "CanMoveTo(l2) Activated(m2) Activated(l2)"},
      {"the active area within its layer", "a1", "a1", "l1", "a2",
       "m1: l1 l2; m2: l3; l1: a2 a1; l2: a3; l3: a4", "CanMoveTo(a1)"},
      // The active path leaves the old map before the area arrives in the new one.
      {"the active area to another map", "a1", "a1", "l3", "",
       "m1: l1 l2; m2: l3; l1: a2; l2: a3; l3: a1 a4",
       "CanMoveTo(a1) Deactivated(a1) Deactivated(l1) Deactivated(m1) Activated(m2) "
       "Activated(l3) Activated(a1)"},
      // No moves.
      {"after itself", "", "a1", "l1", "a1", unchanged, ""},
      {"into its own subtree", "", "l1", "a1", "", unchanged, ""},
      {"after a node of another parent", "", "a1", "l2", "a4", unchanged, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    TStandardWorld world;
    if (*c.Start) world[c.Start].SetActive(true);
    // Modified must tell about the move alone, whatever the setup did to it.
    world.Doc.SetModified(false);
    world.Log.Clear();
    TTestNode& node = world[c.Node];

    node.MoveAfter(world[c.NewParent], *c.After ? &world[c.After] : nullptr);

    EXPECT_EQ(shape(world), c.Shape);
    EXPECT_EQ(world.Log.Text(), c.Log);
    // An empty expected log stands for a move turned down before the node was asked.
    const bool moved = !c.Log.empty();
    EXPECT_EQ(world.Doc.Modified(), moved);
    // A moved node ends up active even if nothing was active before. Where a case has a Start, it
    // is the moved node itself, so it is active either way.
    EXPECT_EQ(node.Active(), moved || *c.Start);
    EXPECT_TRUE(ActivePathIsWhole(world.Doc));
    ExpectMirrors(world.Doc, world.Tree);
  }
}

TEST(NodeData, MoveRefusedByTheNodeChangesNothing) {
  TStandardWorld world;
  // Unlike an impossible target, a valid one does reach CanMoveTo, so the question is logged. The
  // refusal then leaves the place, the active path and the modified state alone.
  world["a1"].AllowMove = false;
  world["a1"].MoveAfter(world["l2"], nullptr);
  EXPECT_EQ(world.Log.Text(), "CanMoveTo(a1)");
  EXPECT_EQ(world.Children("l1"), "a1 a2");
  EXPECT_FALSE(world["a1"].Active());
  EXPECT_FALSE(world.Doc.Modified());
  ExpectMirrors(world.Doc, world.Tree);
}

TEST(NodeData, CreateReplacingTakesOverThePlaceAndTheItem) {
  TStandardWorld world;
  world["a1"].SetActive(true);
  // This reference stays usable after the replacement, because the old node lives on in released
  // until the reset below.
  TTestNode& old = world["a1"];
  const TTreeItem item = old.TreeItem();
  // The replacement takes over the existing item, so the count must be the same at the end.
  const std::size_t items = world.Tree.Count();

  // Gives a reference to the new node, which the document holds, and an owning pointer to the old
  // one, now detached.
  auto [fresh, released] = TNodeData::CreateReplacing<TReplacer>(old);

  EXPECT_EQ(released.get(), &old);
  // Without an item of its own, the old node can be destroyed later without taking away the one
  // its successor now uses.
  EXPECT_EQ(old.TreeItem(), NoTreeItem);
  EXPECT_FALSE(old.Active());
  EXPECT_EQ(fresh.TreeItem(), item);
  EXPECT_EQ(fresh.Name(), "a1");
  EXPECT_EQ(fresh.Parent(), &world["l1"]);
  EXPECT_EQ(fresh.IndexInParent(), 0);
  EXPECT_TRUE(fresh.Active());
  EXPECT_EQ(world["l1"].ActiveChild(), &fresh);
  EXPECT_EQ(world.Tree.Find(item)->Node, &fresh);
  ExpectMirrors(world.Doc, world.Tree);

  // Cleared so that the log shows only what the destruction of the old node causes: its release,
  // and no deactivation, since the active state has already passed to the new node.
  world.Log.Clear();
  released.reset();
  EXPECT_EQ(world.Log.Text(), "Released(a1)");
  EXPECT_EQ(world.Tree.Count(), items);
  EXPECT_EQ(world.Find("a1"), &fresh);
  EXPECT_TRUE(ActivePathIsWhole(world.Doc));
  ExpectMirrors(world.Doc, world.Tree);
}

TEST(NodeData, CreateReplacingShowsTheNewDisplayNameAndKeepsTheChildren) {
  TStandardWorld world;
  // Without a name, the item's text comes from the kind of node. It has to change from [TestArea]
  // to [Replacer] although the name stays empty.
  TTestArea& unnamed = world.Area(world["l2"]);
  world["a3"].SetActive(true);

  auto area = TNodeData::CreateReplacing<TReplacer>(unnamed);
  area.Old.reset();
  EXPECT_EQ(world.Tree.Find(area.Node.TreeItem())->Text, "[Replacer]");

  auto layer = TNodeData::CreateReplacing<TReplacer>(world["l2"]);
  // The children have moved to the new layer before the old one is destroyed. Otherwise the reset
  // would release a3 and the unnamed area too, and the log would show more than l2.
  EXPECT_EQ(layer.Old->ChildCount(), 0);
  world.Log.Clear();
  layer.Old.reset();
  EXPECT_EQ(world.Log.Text(), "Released(l2)");
  EXPECT_EQ(world.Children("l2"), "a3 [Replacer]");
  // The parent link of the child and the active child of the new layer must both be set anew, as
  // each would otherwise still lead to the old layer or to nothing.
  EXPECT_EQ(world["a3"].Parent(), &layer.Node);
  EXPECT_EQ(layer.Node.ActiveChild(), &world["a3"]);
  EXPECT_TRUE(ActivePathIsWhole(world.Doc));
  ExpectMirrors(world.Doc, world.Tree);
}

TEST(NodeData, IconsFollowTheActiveState) {
  TStandardWorld world;
  TNodeData& l1 = world["l1"];
  // The layer is inactive, so this icon shows at once. The one for the active state is set while
  // the layer is active and replaces it, 9 becoming 8. Deactivating brings back 9, so the two are
  // kept separately.
  l1.SetImage(9);
  ExpectMirrors(world.Doc, world.Tree);
  l1.SetActive(true);
  l1.SetActiveImage(8);
  EXPECT_EQ(world.Tree.Find(l1.TreeItem())->Icon, 8);
  ExpectMirrors(world.Doc, world.Tree);
  l1.SetActive(false);
  EXPECT_EQ(world.Tree.Find(l1.TreeItem())->Icon, 9);
  ExpectMirrors(world.Doc, world.Tree);
}

TEST(NodeData, ADocumentThatGoesLeavesOnlyTheRootItemPointingNowhere) {
  // The log and the tree are declared before the document and so outlive it, even if the test ends
  // early. Nodes still write to both while they are destroyed.
  TLog log;
  TRecordingTreeMirror tree;
  auto doc = std::make_unique<TDoc>(TDocViews{.ObjectTree = &tree});
  TNodeData& map = TNodeData::Create<TTestMap>(*doc, "m1", log);
  TNodeData::Create<TTestArea>(TNodeData::Create<TTestLayer>(map, "l1", log, true), "a1", log,
                               true)
      .SetActive(true);
  // Drops the entries of the activation, so that only the destruction is compared.
  log.Clear();

  // Unlike DeleteTree, plain destruction runs no delete hooks and logs no deactivation, although
  // a1 is active. The order is also reversed, with parents released before their children.
  doc.reset();

  // A node's own part goes before its children.
  EXPECT_EQ(log.Text(), "Released(m1) Released(l1) Released(a1)");
  EXPECT_EQ(tree.Count(), 1u);
  // The root item stays in the tree, but its link to the document must be cleared, or it would
  // point to a destroyed object.
  EXPECT_EQ(tree.Find(TRecordingTreeMirror::Root)->Node, nullptr);
}
