#pragma once
// Small nodes at the three levels below the document, for the tests of the tree: they
// log their hooks and their release as "Activated(m1)", "Released(a2)" and so on.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "document/Doc.h"
#include "document/NodeData.h"
#include "fakes/RecordingMainHooks.h"
#include "fakes/RecordingTreeMirror.h"

namespace zonemap::testnodes {

struct TLog {
  std::vector<std::string> Entries;
  void Add(std::string entry) { Entries.push_back(std::move(entry)); }
  std::string Text() const {
    std::string text;
    for (const std::string& entry : Entries) text += (text.empty() ? "" : " ") + entry;
    return text;
  }
  void Clear() { Entries.clear(); }
};

class TTestNode : public TNodeData {
public:
  TTestNode(TKey key, TNodeData& parent, std::string_view name, TLog& log, int activeImage,
            int image, std::string baseName, bool appendLast)
      : TNodeData(key, parent, name, activeImage, image, std::move(baseName), appendLast),
        Log(log) {}
  TTestNode(TKey key, TTestNode& old) : TNodeData(key, old), Log(old.Log) {}
  ~TTestNode() override { Log.Add("Released(" + Name() + ")"); }

  std::string Label() const { return Name().empty() ? DisplayName() : Name(); }

  bool CanMoveTo(TNodeData&) override {
    Log.Add("CanMoveTo(" + Label() + ")");
    return AllowMove;
  }
  void Activated() override { Log.Add("Activated(" + Label() + ")"); }
  void Deactivated() override { Log.Add("Deactivated(" + Label() + ")"); }
  void NameChanged(const std::string& oldName) override {
    Log.Add("NameChanged(" + oldName + "->" + Name() + ")");
  }
  void BeforeDelete() override { Log.Add("BeforeDelete(" + Label() + ")"); }
  void AfterDelete() override { Log.Add("AfterDelete(" + Label() + ")"); }

  bool AllowMove = true;

protected:
  TLog& Log;
};

class TTestMap final : public TTestNode {
public:
  TTestMap(TKey key, TNodeData& doc, std::string_view name, TLog& log)
      : TTestNode(key, doc, name, log, 1, 2, "Map", true) {}
};

class TTestLayer final : public TTestNode {
public:
  TTestLayer(TKey key, TNodeData& map, std::string_view name, TLog& log, bool appendLast)
      : TTestNode(key, map, name, log, 3, 4, "Layer", appendLast) {}
};

class TTestArea final : public TTestNode {
public:
  TTestArea(TKey key, TNodeData& layer, std::string_view name, TLog& log, bool appendLast)
      : TTestNode(key, layer, name, log, 5, 5, "Area", appendLast) {}
  std::string DisplayName() const override { return "[TestArea]"; }
};

// A node of another class that takes an old node's place.
class TReplacer final : public TTestNode {
public:
  TReplacer(TKey key, TTestNode& old) : TTestNode(key, old) {}
  std::string DisplayName() const override { return "[Replacer]"; }
};

// A document over a recording tree and recording main hooks.
struct TWorld {
  TLog Log;  // first: the nodes log into it while the document goes
  TRecordingTreeMirror Tree;
  TRecordingMainHooks Main;
  TDoc Doc{TDocViews{.ObjectTree = &Tree, .Main = &Main}};

  TTestMap& Map(std::string_view name = {}) {
    return TNodeData::Create<TTestMap>(Doc, name, Log);
  }
  TTestLayer& Layer(TNodeData& map, std::string_view name = {}, bool appendLast = true) {
    return TNodeData::Create<TTestLayer>(map, name, Log, appendLast);
  }
  TTestArea& Area(TNodeData& layer, std::string_view name = {}, bool appendLast = true) {
    return TNodeData::Create<TTestArea>(layer, name, Log, appendLast);
  }

  // The node of that name, or null.
  TTestNode* Find(std::string_view name) { return Find(Doc, name); }
  TTestNode& operator[](std::string_view name) {
    TTestNode* node = Find(name);
    if (!node) ADD_FAILURE() << "no node " << name;
    return *node;
  }

  // The names of the children of a node, joined with blanks.
  std::string Children(std::string_view name) {
    std::string text;
    const TNodeData& node = (*this)[name];
    for (int i = 0; i < node.ChildCount(); ++i)
      text += (i ? " " : "") + static_cast<const TTestNode*>(node.ChildAt(i))->Label();
    return text;
  }

private:
  static TTestNode* Find(const TNodeData& node, std::string_view name) {
    for (int i = 0; i < node.ChildCount(); ++i) {
      auto* child = static_cast<TTestNode*>(node.ChildAt(i));
      if (child->Name() == name) return child;
      if (TTestNode* found = Find(*child, name)) return found;
    }
    return nullptr;
  }
};

// m1: l1 (a1, a2), l2 (a3); m2: l3 (a4). Nothing is active and the log is empty.
struct TStandardWorld : TWorld {
  TStandardWorld() {
    TTestMap& m1 = Map("m1");
    TTestLayer& l1 = Layer(m1, "l1");
    Area(l1, "a1");
    Area(l1, "a2");
    Area(Layer(m1, "l2"), "a3");
    TTestMap& m2 = Map("m2");
    Area(Layer(m2, "l3"), "a4");
  }
};

// Every active node below the document has an active parent whose ActiveChild it is,
// and no activation is left in progress.
inline ::testing::AssertionResult ActivePathIsWhole(const TNodeData& node) {
  if (&node == &node.Root() && node.Doc().ActivatingNode())
    return ::testing::AssertionFailure() << "an activation is still in progress";
  if (const TNodeData* child = node.ActiveChild()) {
    if (child->Parent() != &node || !child->Active() || !node.Active())
      return ::testing::AssertionFailure() << node.Name() << " has a broken active child";
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    const TNodeData& child = *node.ChildAt(i);
    if (child.Active() && node.ActiveChild() != &child)
      return ::testing::AssertionFailure()
             << child.Name() << " is active but not the active child of " << node.Name();
    if (auto result = ActivePathIsWhole(child); !result) return result;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zonemap::testnodes
