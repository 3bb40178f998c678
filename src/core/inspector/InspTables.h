#pragma once
// The row tables of the Area Inspector's grids: which rows each page shows, in which
// order. Built on first use and never changed afterwards; the inspector's lists take
// deep copies of them.
//
// Row names are those the grids show (without their prefixes); a row with sub-rows
// keeps them as its Children, and its Flag is its Expanded mark in a copy.

#include "text/TreeList.h"

namespace zonemap {

// Alt, Class, Coords, Href, Id, Lang, Language, Shape, Style, Target, Title.
const TTreeList& BasePropTable();
// The same with Left, Top, Right, Bottom under Coords.
const TTreeList& RectPropTable();
// The same with CentreX, CentreY, Radius under Coords.
const TTreeList& CircPropTable();
// By an area's Kind: 1 rectangle, 2 circle; a polygon (and anything else) gets the
// base table, whose Coords row has no sub-rows.
const TTreeList& PropTableFor(int kind);
// The fifteen On... event rows.
const TTreeList& EventTable();
// Hint, Status.
const TTreeList& DataTable();

}  // namespace zonemap
