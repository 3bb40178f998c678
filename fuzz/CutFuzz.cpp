// A map is cut (CutMap) with any picture, any cutlines and any names and texts:
// no file is written outside the picture's folder, and every part page written reads
// back with the map and its part picture. The files go to a scratch folder of the
// process, emptied for each input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "FuzzSupport.h"
#include "document/Cutting.h"
#include "document/Doc.h"
#include "document/Import.h"
#include "model/Lines.h"
#include "model/Map.h"
#include "platform/FileError.h"
#include "platform/GifWriter.h"
#include "platform/MessageUi.h"
#include "platform/Picture.h"
#include "platform/Platform.h"
#include "platform/SafeFile.h"
#include "shell/State.h"

using namespace zonemap;
using zonemap::fuzz::Printable;

namespace {

// Yes to the question, OK to everything else.
class TYesMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override {
    return (request.Buttons & mbYes) ? TMsgResult::Yes : TMsgResult::OK;
  }
};

namespace fs = std::filesystem;

// The scratch folder: the picture and its parts go to Pictures, which lies in Root; any
// other file under Root is one that left the folder.
struct TScratch {
  fs::path Root = fs::temp_directory_path() / ("zonemap-fuzz-cut-" + std::to_string(::getpid()));
  fs::path Pictures = Root / "a" / "pics";
  TScratch() { Reset(); }
  void Reset() const {
    std::error_code error;
    fs::remove_all(Root, error);
    fs::create_directories(Pictures);
  }
};

std::vector<fs::path> FilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (!it->is_directory()) files.push_back(it->path());
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TScratch scratch;
  scratch.Reset();
  TStateScope settings{std::string()};
  settings.Get().Load();
  TYesMessageUi ui;
  TPlatformScope scope(&ui);
  fuzz::TFuzzInput input(data, size);

  // A small picture of any size and pixels.
  const int width = 1 + input.Byte() % 24;
  const int height = 1 + input.Byte() % 24;
  TPicture picture = TPicture::MakeIndexed(width, height, {TRgb{0, 0, 0}, TRgb{255, 255, 255},
                                                           TRgb{255, 0, 0}, TRgb{0, 0, 255}});
  for (int y = 0; y < height; ++y)
    for (std::uint8_t& pixel : picture.Row(y)) pixel = input.Byte() % 4;
  const std::string pictureFile = (scratch.Pictures / "pic.gif").string();
  SaveBitmapAsGif(picture, pictureFile);

  TDoc doc;
  State().HtmlDir = scratch.Pictures.string() + "/";
  const std::string name(input.Text(12));
  const std::string prefix(input.Text(12));
  const std::string suffix(input.Text(8));
  const std::string alt(input.Text(12));
  const int vertical = input.Byte() % 4;
  const int horizontal = input.Byte() % 4;
  std::vector<int> cutV, cutH;
  for (int i = 0; i < vertical; ++i) cutV.push_back(input.Byte() % (width + 2));
  for (int i = 0; i < horizontal; ++i) cutH.push_back(input.Byte() % (height + 2));
  const std::uint8_t switches = input.Byte();
  ImportHtmlText(doc, "<HTML>\r\n<BODY>\r\n<P>" + std::string(input.Text(16)) + "</P>\r\n</BODY>\r\n</HTML>\r\n");

  TMap& map = TNodeData::Create<TMap>(doc, name);
  map.SetImageSrc(pictureFile);
  map.EnsureActiveLayer();
  map.Prefix = prefix;
  map.Suffix = suffix;
  map.CrossAlt = alt;
  map.CrossAltName = (switches & 1) != 0;
  map.HorzLetter = (switches & 2) != 0;
  map.CrossSize = switches >> 4;
  map.CutType = (switches & 4) ? "All" : (switches & 8) ? "Full" : "Part";
  for (const int x : cutV) map.CutV().AddLine(x);
  for (const int y : cutH) map.CutH().AddLine(y);

  const std::string why = "name " + Printable(name) + " prefix " + Printable(prefix) + " suffix " +
                          Printable(suffix);
  bool cut = false;
  try {
    cut = CutMap(doc);
  } catch (const EFileError&) {
    // A name the file system refuses (too long, say); what was written is still checked.
  }

  for (const fs::path& file : FilesUnder(scratch.Root))
    ZONEMAP_FUZZ_CHECK(file.parent_path() == scratch.Pictures,
                       why + "\n  written outside the folder: " + Printable(file.string()));
  if (!cut) return 0;
  for (int row = 1; row <= PartRows(map); ++row)
    for (int column = 1; column <= PartColumns(map); ++column) {
      const std::string pageFile = PartHtmlName(map, column, row);
      const auto bytes = ReadFileBytes(pageFile, MaxPageFileSize);
      ZONEMAP_FUZZ_CHECK(bytes.has_value(), why + "\n  no part page " + Printable(pageFile));
      TDoc part;
      ImportHtmlText(part, *bytes);
      const TMap* found = nullptr;
      for (int i = 0; i < part.ChildCount() && !found; ++i)
        if (const auto* read = static_cast<const TMap*>(part.ChildAt(i)); read->TagName() == map.Name())
          found = read;
      ZONEMAP_FUZZ_CHECK(found, why + "\n  the part page has no map " + Printable(map.Name()) +
                                    ":\n  " + Printable(*bytes, 2000));
      ZONEMAP_FUZZ_CHECK(found->ImageSrc() == PartFileName(map, column, row),
                         why + "\n  part picture " + Printable(found->ImageSrc()));
    }
  return 0;
}
