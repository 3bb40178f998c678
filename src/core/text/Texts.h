#pragma once
// The HTML text engine: item lists, tag attributes and the HTML scanner.

#include "text/AttrList.h"
#include "text/HtmlText.h"
#include "text/ParList.h"
#include "text/Text.h"
#include "text/TextHelpers.h"
#include "text/TextRange.h"
#include "text/TreeList.h"
