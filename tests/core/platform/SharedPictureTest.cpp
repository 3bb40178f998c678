#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "fakes/ScratchFolder.h"
#include "platform/GifWriter.h"
#include "platform/Picture.h"
#include "platform/SharedPicture.h"

using namespace zonemap;

namespace {

std::string WriteGif(const TScratchFolder& folder, const std::string& name, int w, int h) {
  const std::string path = folder.File(name);
  SaveBitmapAsGif(TPicture::MakeIndexed(w, h, {{0, 0, 0}, {255, 255, 255}}), path);
  return path;
}

}  // namespace

TEST(SharedPicture, OneFileIsDecodedOnceForAllWhoHoldIt) {
  TScratchFolder folder;
  const std::string a = WriteGif(folder, "a.gif", 30, 20);
  const std::string b = WriteGif(folder, "b.gif", 30, 20);
  const auto first = LoadSharedPicture(a).Picture;
  const auto again = LoadSharedPicture(a).Picture;
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(first->Width(), 30);
  // Another file of the same contents is another picture.
  EXPECT_NE(LoadSharedPicture(b).Picture.get(), first.get());

  // A file changed on the disk is decoded anew; those who hold the old one keep it.
  std::filesystem::remove(a);
  WriteGif(folder, "a.gif", 40, 10);
  std::filesystem::last_write_time(a, std::filesystem::last_write_time(b) + std::chrono::seconds(5));
  const auto changed = LoadSharedPicture(a).Picture;
  EXPECT_NE(changed.get(), first.get());
  EXPECT_EQ(changed->Width(), 40);
  EXPECT_EQ(first->Width(), 30);

  // A file that cannot be read gives an empty picture, every time anew.
  const TSharedPicture missing = LoadSharedPicture(folder.File("missing.gif"));
  EXPECT_TRUE(missing.Picture->Empty());
  EXPECT_EQ(missing.Load.Problem, TPictureProblem::NotFound);
  const TSharedPicture bad = LoadSharedPicture(folder.Write("bad.gif", "GIF89a"));
  EXPECT_TRUE(bad.Picture->Empty());
  EXPECT_EQ(bad.Load.Problem, TPictureProblem::Damaged);
  // The shared picture keeps what loading found.
  EXPECT_EQ(LoadSharedPicture(a).Load.Problem, TPictureProblem::None);
}

TEST(PictureSerial, TellsPicturesApartWithoutTheirPixels) {
  TPicture picture = TPicture::MakeIndexed(4, 4, {{0, 0, 0}});
  const TPicture other = TPicture::MakeIndexed(4, 4, {{0, 0, 0}});
  EXPECT_NE(picture.Serial(), 0u);
  EXPECT_NE(picture.Serial(), other.Serial());
  EXPECT_EQ(TPicture().Serial(), 0u);
  // A copy holds the same pixels; a writable row may change them.
  const TPicture copy = picture;
  EXPECT_EQ(copy.Serial(), picture.Serial());
  picture.Row(1)[2] = 1;
  EXPECT_NE(copy.Serial(), picture.Serial());
}
