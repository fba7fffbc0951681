#include "engine/assets/files.hpp"
#include "engine/render/texture.hpp"
#include "platform/camera.hpp"
#include "platform/device.hpp"
#include "platform/gallery.hpp"
#include "platform/line_file.hpp"
#include "platform/link_format.hpp"
#include "platform/link_inbox.hpp"
#include "platform/settings.hpp"
#include "support/engine_test.hpp"

namespace platform {

namespace {

using DesktopTest = EngineTest;

// The target and the title both contain characters that separate the parts of an address, such as
// "&", so a form that did not escape them would give back a different target.
TEST(LinkFormat, BothFormsGiveTheTargetBack) {
  const DynamicLinkComponents link{
      .target = "https://host.example/?1_-2&x", .domainUriPrefix = "slimetoy://gift", .title = "A & B"};
  EXPECT_EQ(TargetOfLink(ShortLink(link)), link.target);
  EXPECT_EQ(TargetOfLink(LongLink(link)), link.target);
  EXPECT_FALSE(TargetOfLink("https://host.example/?1"));
  EXPECT_FALSE(TargetOfLink("slimetoy://gift/" + std::string(5000, '1')));
  EXPECT_TRUE(TargetOfLink("slimetoy://"));
}

TEST_F(DesktopTest, TheInboxGivesEachLinkOnceInOrder) {
  const LinkInbox inbox(folder.Path());
  EXPECT_TRUE(inbox.TakeAll().empty());
  ASSERT_TRUE(inbox.Post("b") && inbox.Post("a"));
  EXPECT_EQ(inbox.TakeAll(), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(inbox.TakeAll().empty());
}

TEST_F(DesktopTest, ALineFileKeepsOnlyItsNewestLines) {
  const LineFile file(folder.Path() / "log", 8);
  // Each line takes four bytes with its newline, so two fill the limit of 8. "six" moves the first
  // pair to log.1, and "end" moves "six" and "ten" there in its turn, which drops "one" and "two".
  for (const char* line : {"one", "two", "six", "ten", "end"}) ASSERT_TRUE(file.Append(line));
  EXPECT_EQ(ReadFile(folder.Path() / "log.1"), "six\nten\n");
  EXPECT_EQ(ReadFile(folder.Path() / "log"), "end\n");
}

TEST_F(DesktopTest, ABadSettingIsNamedAndTheGameGoesOnWithTheDefaults) {
  ASSERT_TRUE(WriteFile(folder.Path() / "settings.json", R"({"timeHost": "http://x/", "adsEnabled": "no"})"));
  // One value of the wrong type sets the whole file aside: timeHost is well formed, yet it reads
  // as empty too. Settings are read twice here, but the complaint is logged once.
  EXPECT_TRUE(Settings::Get().adsEnabled && Settings::Get().timeHost.empty());
  EXPECT_EQ(TakeLogged("\"adsEnabled\" has the wrong type"), 1);
}

TEST_F(DesktopTest, OnlyWebAddressesAreOpened) {
  EXPECT_TRUE(OpenUrl("https://host.example/"));
  for (const char* address : {"file:///etc/passwd", "--help", "", "slimetoy://gift"}) EXPECT_FALSE(OpenUrl(address));
}

TEST_F(DesktopTest, TheGalleryListsPicturesOneFolderDeep) {
  for (const char* name : {"a.PNG", "notes.txt", "trip/b.jpg", "trip/deeper/c.png", ".hidden/d.png"}) {
    ASSERT_TRUE(WriteFile(folder.Path() / name, ""));
  }
  // The list runs from newest to oldest. Files written moments apart could tie, so one is made an
  // hour older to fix the order.
  last_write_time(folder.Path() / "a.PNG", std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(ListPictures(folder.Path(), 9), (std::vector{folder.Path() / "trip/b.jpg", folder.Path() / "a.PNG"}));
  EXPECT_TRUE(ListPictures(folder.Path() / "absent", 9).empty());
}

TEST(FamiliarName, IsTheLastFolderAndTheName) {
  for (const auto& [path, name] : {std::pair{"/home/ann/Pictures/SlimeToy", "Pictures/SlimeToy"},
                                   {"/home/ann/Pictures/SlimeToy/a.png", "SlimeToy/a.png"},
                                   {"/a.png", "/a.png"},
                                   {"a.png", "a.png"}}) {
    EXPECT_EQ(platform::FamiliarName(path), name) << path;
  }
}

TEST_F(DesktopTest, APictureStandsInForACamera) {
  ASSERT_TRUE(Image(800, 400, {9, 8, 7}).Save(folder.Path() / "view.png"));
  ASSERT_TRUE(WriteFile(folder.Path() / "settings.json", R"({"cameraPicture": "view.png"})"));
  EXPECT_FALSE(Cameras::Get().Open("another", {400, 300}, 24));

  const auto feed = Cameras::Get().Open("", {400, 300}, 24);
  Texture texture(Image(1, 1));
  EXPECT_FALSE(feed->Update(texture));
  feed->Play();
  EXPECT_TRUE(feed->Update(texture));
  // The 800 by 400 picture is halved to fit within 400 by 300 and keeps its shape, which gives 400
  // by 200.
  EXPECT_EQ(texture.Size(), Vec2(400, 200));
  EXPECT_EQ(texture.Pixels().Get(5, 5).g, 8);
}

}  // namespace

}  // namespace platform
