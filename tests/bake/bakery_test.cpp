/*
 * Runs the whole bake on small sources written to a temporary folder and checks the files and
 * errors that come out. A test calls Author to write sources, Run to bake them, and Baked, Wav or
 * Png to look at the result. Source, output and cache share one root for the length of a test, so
 * a second Run sees what the first left behind. Several tests depend on that to check what is
 * redone, replaced or reported again.
 */
#include "bake/bakery.hpp"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <cstring>

#include "bake/files.hpp"

namespace bake {
namespace {

struct Png {
  // Asks for four channels whatever the file stores, so At can count on RGBA. If decoding fails,
  // rgba stays empty and At throws instead of reading past the end.
  explicit Png(const std::string& bytes) {
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, nullptr, 4);
    if (data) rgba.assign(data, data + 4 * width * height);
    stbi_image_free(data);
  }
  std::vector<int> At(int x, int y) const {
    const size_t i = static_cast<size_t>(4 * (y * width + x));
    return {rgba.at(i), rgba.at(i + 1), rgba.at(i + 2), rgba.at(i + 3)};
  }

  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

class Bakery : public testing::Test {
 protected:
  void SetUp() override {
    // The name is overwritten in place by mkdtemp, which needs a writable string ending in six
    // X's; root is taken only after that.
    std::string pattern = fs::temp_directory_path() / "bakeXXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }

  void Author(const std::string& file, const std::string& text) { WriteFile(root / "source" / file, text); }
  Report Run() { return Bake({root / "source", root / "out", root / "cache"}); }
  // A missing file reads as "absent", which sets it apart from one baked empty.
  std::string Baked(const std::string& file) { return ReadFile(root / "out" / file).value_or("absent"); }

  std::vector<int16_t> Wav(const std::string& file) {
    // Skips the 44 bytes of header before the samples. For a missing file the text "absent" is
    // shorter than that, so substr throws and the test fails.
    const std::string data = Baked(file).substr(44);
    std::vector<int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
  }

  fs::path root;
};

TEST_F(Bakery, RedoesOnlyWhatChangedAndForgetsWhatIsGone) {
  Author("a.sounds", "sound one\n noise 440\nsound two\n sine 440\n");
  Author("levels/1.json", "[1]");
  Run();
  const std::string one = Baked("one.wav"), two = Baked("two.wav");
  EXPECT_EQ(Baked("levels/1.json"), "[1]");
  EXPECT_EQ(Run().written, 0);

  // The remark moves the lines of both sounds, but only the second has a new recipe. One written
  // file therefore shows that sounds are compared one by one, not by their source file as a whole.
  Author("a.sounds", "# A remark.\nsound one\n noise 440\nsound two\n sine 880\n");
  fs::remove(root / "source/levels/1.json");
  EXPECT_EQ(Run().written, 1);
  EXPECT_NE(Baked("two.wav"), two);
  EXPECT_EQ(Baked("levels/1.json"), "absent");

  // With both the output and the cache gone the sound has to be made afresh, so equal bytes show
  // that even noise comes out the same each time.
  fs::remove(root / "out/one.wav");
  fs::remove_all(root / "cache");
  Run();
  EXPECT_EQ(Baked("one.wav"), one);
}

TEST_F(Bakery, SheetsAndVariantsGiveOnePictureEach) {
  Author("art/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-sheet="1">
    <variant name="red" face="#f00"/><variant name="blue" face="#00f"/>
    <g id="dot"><rect width="10" height="10" fill="${face}"/></g>
    <g id="bar" data-size="40 10" data-scale="2" data-border="1 2 3 4"><use href="#dot" x="30"/></g></svg>)");
  ASSERT_TRUE(Run().errors.empty());
  // Each output is named after its group and variant. The dot sets no scale of its own and comes
  // out at 30 pixels for 10 units, while the bar asks for 2 and gets 80 for 40. The square reused
  // at x=30 covers pixels 60 to 80, so (70, 5) is blue and (5, 5) is transparent.
  const Png dot(Baked("art/dot_red.png")), bar(Baked("art/bar_blue.png"));
  EXPECT_EQ(dot.width, 30);
  EXPECT_EQ(dot.At(5, 5), (std::vector{255, 0, 0, 255}));
  EXPECT_EQ(bar.width, 80);
  EXPECT_EQ(bar.At(70, 5), (std::vector{0, 0, 255, 255}));
  EXPECT_EQ(bar.At(5, 5)[3], 0);
  EXPECT_EQ(Baked("art/bar_blue.meta"), "{\"scale\": 2, \"border\": [1, 2, 3, 4]}\n");
}

TEST_F(Bakery, EmojiKeepTheirColours) {
  Author("a.emoji", "heart ❤️");
  Run();
  // High red with low blue rules out a glyph drawn in plain black, white or grey.
  const auto middle = Png(Baked("heart.png")).At(68, 68);
  EXPECT_GT(middle[0], 200);
  EXPECT_LT(middle[2], 100);
}

TEST_F(Bakery, TexturesTileWithoutASeam) {
  for (const std::string kind : {"noise", "ridges", "marble", "cells", "cracks"}) {
    Author("a.textures", "t " + kind + " size=128 octaves=2");
    Run();
    const Png png(Baked("t.png"));
    const auto difference = [&](int a, int b) {
      int sum = 0;
      for (int i = 0; i < 128; ++i)
        sum += std::abs(png.At(a, i)[0] - png.At(b, i)[0]) + std::abs(png.At(i, a)[0] - png.At(i, b)[0]);
      return sum;
    };
    // Compares the step across the joining edge with the steps just inside it on both sides, over
    // rows and columns together. If those are 300 and 320, the edge must stay under 620; a texture
    // that doesn't wrap would jump further.
    EXPECT_LT(difference(127, 0), difference(126, 127) + difference(0, 1)) << kind;
  }
}

TEST_F(Bakery, PhrasesMergeIntoEscapedTables) {
  Author("phrases/a.tsv", "# A remark.\nok\tOK\tДа\n");
  // Repeats a phrase with the same texts, which is allowed, and ends its first line with a
  // carriage return, which must not count as part of the Russian text. The doubled backslash puts
  // a literal \n in the source, expected back as a line break entity.
  Author("phrases/b.tsv", "ok\tOK\tДа\r\nmix\t\"A\" & B\\nC\tА\n");
  ASSERT_TRUE(Run().errors.empty());
  EXPECT_NE(Baked("Languages/Russian.xml").find(R"(<phrase key="ok" text="Да")"), std::string::npos);
  EXPECT_NE(Baked("Languages/English.xml").find("&quot;A&quot; &amp; B&#10;C"), std::string::npos);
}

TEST_F(Bakery, NotesAreInTuneAndEquallyLoud) {
  // The first sound is authored a hundred times quieter, yet both must reach the same level, so
  // the final loudness can't depend on gain.
  Author("a.sounds",
         "sound low loop=1\n sine A4 len=1 release=0 gain=0.01\nsound high loop=1\n sine C#6 len=1 release=0");
  Run();
  for (const auto& [file, hertz] : {std::pair{"low.wav", 440}, {"high.wav", 1109}}) {
    const auto samples = Wav(file);
    ASSERT_EQ(samples.size(), 44100u);
    int rises = 0;
    double energy = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
      // Each upward crossing of zero is one cycle, and the sound lasts one second, so the count is
      // the pitch in hertz. The margin of 2 allows for rounding and for a cycle cut at the ends.
      rises += samples[i - 1] < 0 && samples[i] >= 0;
      energy += std::pow(samples[i] / 32768.0, 2);
    }
    EXPECT_NEAR(rises, hertz, 2);
    EXPECT_NEAR(10 * std::log10(energy / 44100), -24, 0.5);
  }
}

TEST_F(Bakery, FaultsNameTheirFileAndLineOnEveryRun) {
  const struct {
    const char *file, *text, *says;
  } faults[] = {
      {"a.sounds", "sound a\n sine 440 lenght=1", "unknown option 'lenght'"},
      {"a.sounds", "sound a\n kazoo 440", "unknown voice"},
      {"a.sounds", "sound a\n sine H4", "not a number"},
      {"a.sounds", "\nsound a\n sine 440 gain=0", "silent"},
      {"a.sounds", "\nsound ../a\n sine 440", "cannot name a file"},
      {"a.emoji", "a 🍓\na 🍒", "also made by a.emoji:1"},
      {"a.emoji", "\nletter Ж", "has no U+416"},
      {"a.textures", "\nt noise size=99999", "must be in"},
      {"a.svg", "<svg>\n<g></svg>", "mismatch"},
      {"a.svg", "<svg>\n<feDropShadow/></svg>", "feGaussianBlur"},
      {"a.svg", "<svg><variant name='v'/>\n<g fill='${face}'/></svg>", "has no 'face'"},
      {"phrases/a.tsv", "k\ta\tb\nk\ta\tc", "other texts at phrases/a.tsv:1"},
      {"phrases/a.tsv", "\nk\tEnglish only\t", "Russian"},
  };
  for (const auto& fault : faults) {
    Author(fault.file, fault.text);
    // The second run has the same unchanged source, so a fault must not be remembered as work
    // already done.
    for (int run = 0; run < 2; ++run) {
      const Report report = Run();
      ASSERT_EQ(report.errors.size(), 1u) << fault.text;
      EXPECT_TRUE(report.errors[0].starts_with(fault.file + std::string(":2:"))) << report.errors[0];
      EXPECT_NE(report.errors[0].find(fault.says), std::string::npos) << report.errors[0];
    }
    // Removed so that the next source is baked alone and exactly one error is expected again.
    fs::remove(root / "source" / fault.file);
  }
}

}  // namespace
}  // namespace bake
