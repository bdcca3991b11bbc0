// Where viewer and shop links go, and which local files a viewer may load.
#include "platform/link_target.h"

#include <gtest/gtest.h>

#include "platform/data_file.h"
#include "support/temp_folder.h"

namespace lumena {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A link leaves the viewer for the desktop only with an http, https or mailto scheme, matched
// ignoring case and surrounding spaces, with http needing "//" after the scheme. A name ending in
// .avi or .mpg, even with a fragment, is a clip. Anything else stays in the viewer, the empty link
// included.
TEST(LinkTarget, OnlyWebAndMailAddressesLeaveTheViewer) {
  const struct {
    const char* link;
    LinkTarget target;
  } cases[] = {
      {"http://example.com/", LinkTarget::Desktop},
      {"HTTPS://EXAMPLE.COM/shop", LinkTarget::Desktop},
      {"  mailto:sales@example.com ", LinkTarget::Desktop},
      {"http://example.com/clip.avi", LinkTarget::Desktop},  // a web address goes out whatever it names
      {"x.desktop#http:", LinkTarget::Viewer},               // "http:" inside is no address
      {"http:page.htm", LinkTarget::Viewer},
      {"javascript:alert(1)", LinkTarget::Viewer},
      {"file:///etc/passwd", LinkTarget::Viewer},
      {"ftp://example.com/", LinkTarget::Viewer},
      {"Clips/Show.MPG", LinkTarget::Clip},
      {"intro.avi#start", LinkTarget::Clip},
      {"page.htm", LinkTarget::Viewer},
      {"", LinkTarget::Viewer},
  };
  for (const auto& c : cases) EXPECT_EQ(ClassifyLink(c.link), c.target) << c.link;
}

// Builds a base folder Catalog and a data root HD inside one temporary folder, plus a second
// temporary folder outside both. It also adds links from the base folder to a file inside it, to a
// file outside it and to a device.
class ViewerFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Catalog/Page.htm", "page");
    dir.Write("Catalog/Pics/a.jpg", "a");
    dir.Write("HD/Hair/h.jpg", "h");
    elsewhere.Write("secret.htm", "secret");
    fs::create_symlink(base / "Page.htm", base / "in.htm");
    fs::create_symlink(elsewhere / "secret.htm", base / "out.htm");
    fs::create_symlink("/dev/zero", base / "zero.htm");
  }

  std::optional<fs::path> Resolve(const std::string& target) const {
    // Only the first data root is given; the other two are empty.
    return ResolveViewerFile(target, base, DataRoots(dir / "HD", {}, {}));
  }

  TempFolder dir, elsewhere;
  // Declared after dir, so dir exists when this path is built from it.
  fs::path base = dir / "Catalog";
};

TEST_F(ViewerFile, LoadsFilesBelowTheBaseFolderOrADataRoot) {
  EXPECT_EQ(Resolve("page.htm"), base / "Page.htm");
  // Names match regardless of case and with backslashes as separators, and the file's real
  // spelling is returned.
  EXPECT_EQ(Resolve("PICS\\A.JPG"), base / "Pics" / "a.jpg");
  EXPECT_EQ(Resolve((base / "Pics" / "a.jpg").string()), base / "Pics" / "a.jpg");
  // A relative name not found below the base folder is looked up below the data root.
  EXPECT_EQ(Resolve("Hair/h.jpg"), dir / "HD" / "Hair" / "h.jpg");
  EXPECT_EQ(Resolve((dir / "HD" / "Hair" / "h.jpg").string()), dir / "HD" / "Hair" / "h.jpg");
  EXPECT_EQ(Resolve("in.htm"), base / "in.htm");  // a link that stays inside
}

TEST_F(ViewerFile, RefusesWhateverLeavesItsFolders) {
  const std::string refused[] = {
      "../secret.htm",
      "Pics/../Page.htm",  // no ".." at all, even one that comes back
      "Pics\\..\\..\\Catalog\\Page.htm",
      (elsewhere / "secret.htm").string(),
      (dir / "Catalog" / ".." / "HD" / "Hair" / "h.jpg").string(),
      "/etc/passwd",
      "out.htm",
      "zero.htm",
      "/dev/zero",
      "Pics",
      "missing.htm",
      "",
  };
  for (const std::string& target : refused) EXPECT_EQ(Resolve(target), std::nullopt) << target;
}

TEST_F(ViewerFile, RefusesFilesBeyondTheDataFileCap) {
  const fs::path big = dir.Write("Catalog/big.htm", "");
  // One byte over the cap is enough to refuse the file.
  fs::resize_file(big, kDataFileSizeLimit + 1);
  EXPECT_EQ(Resolve("big.htm"), std::nullopt);
}

}  // namespace
}  // namespace lumena
