#pragma once
// TQtFileDialogs: the main window's open and save dialogs for documents and the open
// dialog for pictures, with the filters the program has always shown. Each returns the
// chosen file, or nothing when the user cancels.

#include <QPointer>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace zonemap {

class TQtFileDialogs {
public:
  // Filters as "description|patterns|description|patterns ...", patterns joined by ";".
  static constexpr std::string_view DocumentFilter =
      "Zonemap files (*.html,*.htm,*. zon)|*.html;*.htm;*.zon|"
      "Zonemap project file (*.zon)|*.zon|"
      "HTML document  (*.html,*.htm)|*.html;*.htm|"
      "All files (*.*)|*.*";
  static constexpr std::string_view PictureFilter =
      "Pictures (*.gif *.jpg *.jpeg *.png *.webp)|*.gif;*.jpg;*.jpeg;*.png;*.webp|"
      "Gif files(*.gif)|*.gif|"
      "Jpeg Imiges (*.jpg,*.jpeg)|*.jpg;*.jpeg|"
      "PNG files (*.png)|*.png|"
      "WebP files (*.webp)|*.webp|"
      "All files (*.*)|*.*";

  // The dialogs are modal to the owner (null: the whole application).
  explicit TQtFileDialogs(QWidget* owner = nullptr);

  // An existing document, starting in folder.
  std::optional<std::string> OpenDocument(const std::string& folder) const;
  // A name to save the document as, starting in folder: "html" is added to a name typed
  // without an extension, and an existing file is only taken after the user agreed.
  std::optional<std::string> SaveDocument(const std::string& folder) const;
  // An existing picture, starting in folder.
  std::optional<std::string> OpenPicture(const std::string& folder) const;

  // The filters as Qt's name filters. The description is kept as shown (the dialog
  // hides the patterns Qt appends after it); "*.*" means every file, as on the
  // system the filters were written for.
  static QStringList NameFilters(std::string_view filter);

private:
  QPointer<QWidget> Owner_;
};

}  // namespace zonemap
