/*
 * Fills a non-editable combo box from a table of names and reads or sets the selection by name
 * instead of by index.
 */
#include "dialogs/LookCombo.h"

#include "platform/QtText.h"
#include "shell/Utils.h"

namespace zonemap {

TLookCombo::TLookCombo(std::span<const std::string_view> names, QWidget* parent)
    : QComboBox(parent) {
  setEditable(false);
  for (std::string_view name : names) addItem(ToQString(name));
}

TLookCombo* TLookCombo::Colors(QWidget* parent) { return new TLookCombo(ColorNames(), parent); }

TLookCombo* TLookCombo::PenStyles(QWidget* parent) {
  return new TLookCombo(PenStyleNames(), parent);
}

TLookCombo* TLookCombo::BrushStyles(QWidget* parent) {
  return new TLookCombo(BrushStyleNames(), parent);
}

std::string TLookCombo::Name() const { return currentIndex() < 0 ? std::string() : ToBytes(currentText()); }

void TLookCombo::SetName(std::string_view name) {
  // The match is exact, including case. findText gives -1 for an unknown name, which clears the
  // selection, and Name then returns an empty string.
  setCurrentIndex(findText(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace zonemap
