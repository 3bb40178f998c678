#pragma once
// The command layer: one function per edit a user makes to the document. Windows and
// dialogs call these, and each is one step of the document's history (History.h),
// which records what it changed so that Undo takes it back and Redo does it again.
// The mouse editing of the Images page records its own steps through the document's
// edit log (a whole drag is one step); a dialog that changes a map's or layer's
// settings wraps its changes in one TEditStep.
//
// The functions do what the model's own operations do (messages, refusals, the views
// following), and nothing when there is nothing to do.

#include <string>

#include "model/Layer.h"
#include "text/TextRange.h"

namespace zonemap {

class TArea;
class TDoc;
class TMap;
class TNodeData;

// The captions the history shows for its steps ("&Undo " + caption).
std::string StepCaption(const TNodeData& node, const char* verb);

// A node with its subtree, after its delete hooks ran; the active map stays or the
// first one becomes active.
void DeleteMap(TMap& map);
void DeleteLayer(TLayer& layer);
void DeleteArea(TArea& area);
// A new first layer of the map, active.
TLayer& NewLayer(TMap& map);
// The rename of a map, layer or area, refused with its message as TNodeData::Rename.
void RenameNode(TNodeData& node, const std::string& name);
// TNodeData::MoveAfter as one step.
void MoveNode(TNodeData& node, TNodeData& newParent, TNodeData* after);
// One attribute of an area (TArea::SetAttr; the ID renames it).
void SetAreaAttr(TArea& area, int index, const std::string& text);
// The Data helpers of the Area Inspector: TArea::ApplyStatus and TArea::ApplyHint.
void ApplyAreaStatus(TArea& area, const std::string& text);
void ApplyAreaHint(TArea& area, const std::string& text);
// Order and Convert on the layer's active area (ReorderArea, ConvertArea).
void OrderArea(TLayer& layer, TAreaOrder how);
void ConvertAreaShape(TLayer& layer, TAreaShape to);
// New Map: for a picture file, or for an IMG tag of the page (AddMapForImage,
// CreateMapFromImgTag).
// A width or height below 0 leaves the picture's own.
TMap& NewMapForImage(TDoc& doc, const std::string& imageFile, int width = -1,
                     int height = -1);
TMap* NewMapFromImgTag(TDoc& doc, TTextRange range);

}  // namespace zonemap
