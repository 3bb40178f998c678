// The project reader over any bytes (LoadProjectText). A text it takes as a project is
// written again (the project part, then the page) and read back: the second reading
// writes the same project part as the first.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "document/Doc.h"
#include "document/Project.h"
#include "platform/MessageUi.h"
#include "platform/Platform.h"
#include "shell/State.h"

using namespace zonemap;
using zonemap::fuzz::Printable;

namespace {

// Answers every box as the null UI does and notes whether the reader refused the text
// or stopped at a tag out of place.
class TNotingMessageUi final : public TMessageUi {
public:
  TMsgResult Show(const TMessageRequest& request) override {
    if (request.Text.starts_with("It is not a Zonemap project file") ||
        request.Text.starts_with("Error project file"))
      Refused = true;
    return Null.Show(request);
  }
  bool Refused = false;

private:
  TNullMessageUi Null;
};

struct TRead {
  std::string Project;  // the project part as the writer gives it
  std::string Page;
  bool Refused = false;
};

TRead ReadProject(std::string text) {
  TNotingMessageUi ui;
  TPlatformScope scope(&ui);
  TDoc doc;
  LoadProjectText(doc, std::move(text));
  TRead read;
  read.Refused = ui.Refused;
  read.Project = WriteProjectText(doc);
  read.Page = doc.Html.Text;
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStateScope settings{std::string()};
  settings.Get().Load();
  fuzz::UseNeutralSettings();

  const std::string text(reinterpret_cast<const char*>(data), size);
  const TRead first = ReadProject(text);
  if (first.Refused) return 0;
  const TRead second = ReadProject(first.Project + first.Page);
  ZONEMAP_FUZZ_CHECK(!second.Refused, "input: " + Printable(text) + "\n  written: " +
                                          Printable(first.Project + first.Page));
  ZONEMAP_FUZZ_CHECK(second.Project == first.Project,
                     "input: " + Printable(text) + "\n  written project " +
                         zonemap::fuzz::Difference(first.Project, second.Project));
  return 0;
}
