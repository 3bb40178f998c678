#pragma once
// TLookCombo: a drop-down list of the names of one table — the sixteen colours, the pen
// styles or the brush styles, in table order — without free typing. The dialogs that set
// the look of areas and lines carry colours and styles by these names.

#include <QComboBox>

#include <span>
#include <string>
#include <string_view>

namespace zonemap {

class TLookCombo final : public QComboBox {
  Q_OBJECT

public:
  TLookCombo(std::span<const std::string_view> names, QWidget* parent = nullptr);

  static TLookCombo* Colors(QWidget* parent = nullptr);
  static TLookCombo* PenStyles(QWidget* parent = nullptr);
  static TLookCombo* BrushStyles(QWidget* parent = nullptr);

  // The selected name; empty when none is.
  std::string Name() const;
  // Selects the entry of that name; a name that is none of the list's selects nothing.
  void SetName(std::string_view name);
};

}  // namespace zonemap
