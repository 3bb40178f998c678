/*
 * Runs a QFileDialog for each request and turns the outcome into a file name or nullopt. The
 * public calls differ only in title, filter and purpose, and all go through Run, which sets the
 * accept and file modes. NameFilters reshapes the bar-separated filter text for Qt, while folder
 * and result cross as file-name bytes.
 */
#include "platform/QtFileDialogs.h"

#include <QFileDialog>

#include "platform/QtText.h"

namespace zonemap {

namespace {

enum class TPurpose { Open, Save };

std::optional<std::string> Run(QWidget* owner, const QString& title, std::string_view filter,
                               TPurpose purpose, const std::string& folder) {
  QFileDialog dialog(owner, title, FileNameToQString(folder));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(TQtFileDialogs::NameFilters(filter));
  if (purpose == TPurpose::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("html"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // constFirst needs a non-empty list, so an accepted dialog without a selection counts as
  // cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileNameFromQString(dialog.selectedFiles().constFirst());
}

}  // namespace

TQtFileDialogs::TQtFileDialogs(QWidget* owner) : Owner_(owner) {}

std::optional<std::string> TQtFileDialogs::OpenDocument(const std::string& folder) const {
  // Owner_ reads as null once its widget is destroyed, and the dialog then opens without a parent.
  return Run(Owner_.data(), QStringLiteral("Open"), DocumentFilter, TPurpose::Open, folder);
}

std::optional<std::string> TQtFileDialogs::SaveDocument(const std::string& folder) const {
  return Run(Owner_.data(), QStringLiteral("Save As"), DocumentFilter, TPurpose::Save, folder);
}

std::optional<std::string> TQtFileDialogs::OpenPicture(const std::string& folder) const {
  return Run(Owner_.data(), QStringLiteral("OpenImage"), PictureFilter, TPurpose::Open, folder);
}

QStringList TQtFileDialogs::NameFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts are taken in pairs, so a last description without patterns is dropped. "All files
  // (*.*)|*.*" becomes "All files (*.*) (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
  }
  return filters;
}

}  // namespace zonemap
