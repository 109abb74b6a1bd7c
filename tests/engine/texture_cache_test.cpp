/*
 * Checks how textures for labels and sprites are made, shared, prepared ahead and replaced for a
 * while by others, and how the rasterizer, the worker pool and hidden objects kept ready support
 * this. The cache tests draw with a software renderer into a small surface and compare the
 * addresses of entries to tell a shared texture from a new one. Direct calls of the rasterizer
 * give the expected sizes and positions. The last tests look at the drawn result, as calls to a
 * painter or as pixels of an offscreen picture.
 */
#include <gmock/gmock.h>

#include "engine/desktop/offscreen.h"
#include "engine/desktop/texture_cache.h"
#include "engine/engine.h"

namespace pg {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF;

// The attributes go into the svg element itself, which is how a test turns the same red square
// into a nine-slice.
Sprite Square(const std::string& name, const std::string& attributes = "") {
  return Sprite::FromSvg(name, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" {}>
    <rect width="100" height="100" fill="#ff0000"/></svg>)",
                                           attributes));
}

class TextureCacheTest : public testing::Test {
 protected:
  Engine engine;
  // The order of these three members matters: they are destroyed in reverse, the cache before the
  // renderer that it was given, and the renderer before the surface it draws into.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
  TextureCache cache{sdl.get()};

  TextureCache::Entry& Shown(const Label& label) { return cache.ForLabel(label, 1); }
};

TEST_F(TextureCacheTest, ALabelMadeAheadIsTheOneShownAndAChangedTextIsMadeAgain) {
  Label& label = Stage::Get().root().AddChild("label", {}, {400, 80}).Add<Label>("Hello");
  for (const std::string text : {"Hello", "Bonjour tout le monde"}) {
    SCOPED_TRACE(text);
    label.text = text;
    EXPECT_FALSE(cache.Holds(label, 1));
    // The first call starts the work and has nothing to give yet. The loop below asks again until
    // the entry is ready.
    EXPECT_EQ(cache.PrepareLabel(label, 1), nullptr);
    TextureCache::Entry* made = nullptr;
    while (!made) made = cache.PrepareLabel(label, 1);
    EXPECT_TRUE(cache.Holds(label, 1));

    const TextBitmap expected = RasterizeText(text, label.style, label.color, label.object().rect(), 1);
    const TextureCache::Entry& shown = cache.ForLabel(label, 1);
    // The same address proves that drawing takes the entry made ahead and does not make a second
    // one.
    EXPECT_EQ(&shown, made);
    EXPECT_EQ(shown.rect, expected.rect);
    EXPECT_EQ(std::pair(shown.width, shown.height), std::pair(expected.bitmap.width, expected.bitmap.height));
    EXPECT_TRUE(shown.texture);
  }
  // Another scale, as after the window has been resized, is another texture, and so is another font, as after the
  // language has changed.
  EXPECT_FALSE(cache.Holds(label, 2));
  label.style.font = "Noto Sans JP";
  EXPECT_FALSE(cache.Holds(label, 1));
  // Going back to the first font finds its texture at once, so trying another font has not thrown
  // it away.
  label.style.font = TextStyle{}.font;
  EXPECT_TRUE(cache.Holds(label, 1));

  // A text that changes while its old one is being made ahead shows the new one, then and later.
  label.text = "Hi";
  // Starts work on "Hi", which the change on the next line makes out of date.
  cache.PrepareLabel(label, 1);
  label.text = "A much longer line";
  const Rect expected = RasterizeText(label.text, label.style, label.color, label.object().rect(), 1).rect;
  EXPECT_EQ(cache.ForLabel(label, 1).rect, expected);
  // Gives the work begun for "Hi" time to finish, so that the second look would notice if the late
  // result took the place of the new text.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(cache.ForLabel(label, 1).rect, expected);
}

TEST_F(TextureCacheTest, LabelsThatShowTheSameShareATextureAndOthersDoNot) {
  Object& root = Stage::Get().root();
  const auto add = [&](std::string text, Vec2 size = {300, 60}) -> Label& {
    // The labels made here have the same object name, box and outline, so two with one text differ
    // in nothing that is drawn.
    return root.AddChild("amount", {}, size).Add<Label>(std::move(text), TextStyle{.outline = 4});
  };
  Label& first = add("49.7ah");
  Label& again = add("49.7ah");
  const TextureCache::Entry* shared = &Shown(first);
  // Found ready before it is first drawn, so that it is not put off as a texture still to be made.
  EXPECT_TRUE(cache.Holds(again, 1));
  EXPECT_EQ(&Shown(again), shared);
  EXPECT_TRUE(cache.Holds(again, 1));

  // Each case changes one property of a label that would otherwise share the texture, and must get
  // another entry while the first label keeps its own.
  const struct {
    const char* what;
    std::function<void(Label&)> change;
  } cases[] = {
      {"another text", [](Label& label) { label.text = "49.8ah"; }},
      {"another colour", [](Label& label) { label.color = Color::Hex(0xFFCC00); }},
      {"another outline", [](Label& label) { label.style.outline = 5; }},
      {"another box",
       [](Label& label) {
         // One unit of height is enough to make it a different texture.
         label.object().SetSize({300, 61});
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Label& other = add("49.7ah");
    each.change(other);
    EXPECT_FALSE(cache.Holds(other, 1));
    EXPECT_NE(&Shown(other), shared);
    EXPECT_EQ(&Shown(first), shared);
  }
  // A label that changes leaves the texture to the others that still show it.
  again.text = "1.1ai";
  EXPECT_NE(&Shown(again), shared);
  EXPECT_EQ(&Shown(first), shared);
  EXPECT_EQ(Shown(first).rect, RasterizeText("49.7ah", first.style, first.color, first.object().rect(), 1).rect);
}

TEST_F(TextureCacheTest, OnlyAFinishedTextureOfThePictureItselfStandsIn) {
  const Sprite square = Square("square");
  TextureCache::Entry& small = cache.ForSprite(square, {100, 100}, 0.5f, false);
  cache.Finish(small, true);
  // Only the first case may use the small texture. The third draws the very same square under
  // another name, so it is not the look of a picture that counts.
  const struct {
    const char* what;
    Sprite sprite;
    bool grayscale;
    bool standsIn;
  } cases[] = {
      {"the same picture", square, false, true},
      {"its grey variant", square, true, false},
      {"another picture", Square("other"), false, false},
      {"a nine-slice, whose borders would stretch", Square("panel", R"(data-slice="10 10 10 10")"), false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    if (each.sprite.slices()) cache.Finish(cache.ForSprite(each.sprite, {100, 100}, 0.5f, false), true);
    TextureCache::Entry& large = cache.ForSprite(each.sprite, {100, 100}, 2, each.grayscale);
    EXPECT_EQ(cache.StandIn(large), each.standsIn ? &small : nullptr);
    cache.Finish(large, true);
  }
}

/// A picture with a shape of partial opacity, which is drawn in a layer of its own, and whose every pixel differs.
Sprite Sky(const std::string& name, const std::string& attributes = "") {
  // The raw string needs a delimiter of its own, because the gradient's reference contains a
  // bracket followed by a quote, which would end a plain one.
  return Sprite::FromSvg(name, fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" {}>
    <defs><linearGradient id="g" x2="1" y2="1"><stop stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>
    </linearGradient></defs><rect width="100" height="100" fill="url(#g)"/>
    <circle cx="40" cy="60" r="30" fill="#ffffff" opacity=".5"/></svg>)svg",
                                           attributes));
}

/// The largest difference of a channel between the part and the same pixels of the whole.
int Difference(const Bitmap& whole, const Bitmap& part, const PixelRect& at) {
  int most = 0;
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const std::uint32_t a = whole.pixels[(at.top + y) * whole.width + at.left + x],
                          b = part.pixels[y * part.width + x];
      // Each byte is compared by itself and as a signed number; the difference of two unsigned
      // values would wrap around when the second is larger.
      for (const int shift : {0, 8, 16, 24}) {
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
      }
    }
  }
  return most;
}

TEST(RasterizeTest, APartAndBandsStackedHaveTheWholesPixelsThere) {
  const Sprite sky = Sky("sky");
  const Bitmap whole = RasterizeSprite(sky, 300, 200, 3, false);
  // Columns 40 to 239 and rows 30 to 179, so the part lies inside the 300 by 200 pixels on all
  // sides.
  const PixelRect part{40, 30, 200, 150};
  const Bitmap made = RasterizeSprite(sky, 300, 200, 3, false, part);
  ASSERT_EQ(std::pair(made.width, made.height), std::pair(part.width, part.height));
  // A difference of 2 in 255 leaves room for rounding, while a part shifted against the gradient
  // or a layer put in the wrong place should show as more.
  EXPECT_LE(Difference(whole, made, part), 2);

  std::vector<Bitmap> bands;
  // Three bands of 50 rows, from 30, 80 and 130, meet without gap or overlap and end at row 179,
  // just like the part above.
  for (const int top : {30, 80, 130}) bands.push_back(RasterizeSprite(sky, 300, 200, 3, false, {40, top, 200, 50}));
  const Bitmap stacked = StackBands(bands);
  ASSERT_EQ(std::pair(stacked.width, stacked.height), std::pair(part.width, part.height));
  EXPECT_LE(Difference(whole, stacked, part), 2);
}

TEST_F(TextureCacheTest, OfALargePictureOnlyWhatShowsIsMade) {
  constexpr Rect kWhole = TextureCache::kWholePicture;
  // A quarter of the width and a fifth of the height, which is a twentieth of the picture.
  const Rect corner{{0.25f, 0.4f}, {0.5f, 0.6f}};
  // The five cases vary scale, visible part and slicing. Each has a sprite with its own name, so
  // that no case finds an entry left by another.
  const struct {
    const char* what;
    Sprite sprite;
    float scale;
    Rect shown;
    bool whole;
  } cases[] = {
      {"a large picture that shows whole", Sky("a"), 12, kWhole, true},
      {"a large picture that shows in part", Sky("b"), 12, corner, false},
      {"a large picture that shows almost whole", Sky("c"), 12, {{0.05f, 0.05f}, {0.95f, 0.95f}}, true},
      {"a small picture that shows in part", Sky("d"), 4, corner, true},
      {"a large nine-slice, whose borders are at its edges", Sky("e", R"(data-slice="10 10 10 10")"), 12, corner, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    TextureCache::Entry& entry = cache.ForSprite(each.sprite, {100, 100}, each.scale, false, each.shown);
    // At scale 12 the side is 1200 pixels, at scale 4 it is 400.
    const int side = static_cast<int>(100 * each.scale);
    if (each.whole) {
      EXPECT_EQ(entry.part, kWhole);
      EXPECT_EQ(std::pair(entry.width, entry.height), std::pair(side, side));
    } else {
      // A little more than shows, so that the filtering at its edges reads the pixels beyond them.
      EXPECT_LT(entry.part.min.x, each.shown.min.x);
      EXPECT_LT(entry.part.min.y, each.shown.min.y);
      EXPECT_GT(entry.part.max.x, each.shown.max.x);
      EXPECT_GT(entry.part.max.y, each.shown.max.y);
      // For the one partial case the limit is 1200 * 1200 / 8 = 180,000 pixels. What shows takes
      // 300 * 240 = 72,000, so there is room for the margin but not for the whole picture.
      EXPECT_LT(entry.width * entry.height, side * side / 8);
      EXPECT_NEAR(entry.width, entry.part.size().x * side, 0.01);
      EXPECT_NEAR(entry.height, entry.part.size().y * side, 0.01);
    }
    cache.Finish(entry, true);
    EXPECT_TRUE(entry.texture);
  }
}

TEST_F(TextureCacheTest, APartStandsInOnlyForWhatItCovers) {
  const Sprite sky = Sky("sky");
  // Covers the corner up to 0.3 both ways. The requests below use scale 14, so they get entries of
  // their own and not this one.
  TextureCache::Entry& left = cache.ForSprite(sky, {100, 100}, 12, false, {{0, 0}, {0.3f, 0.3f}});
  cache.Finish(left, true);
  EXPECT_EQ(cache.StandIn(cache.ForSprite(sky, {100, 100}, 14, false, {{0.05f, 0.05f}, {0.2f, 0.2f}})), &left);
  // Begins at 0.5, outside what the finished part covers. The whole picture on the next line is
  // covered only in its corner, which is not enough either.
  EXPECT_EQ(cache.StandIn(cache.ForSprite(sky, {100, 100}, 14, false, {{0.5f, 0}, {0.7f, 0.3f}})), nullptr);
  EXPECT_EQ(cache.StandIn(cache.ForSprite(sky, {100, 100}, 14, false)), nullptr);
}

TEST(WorkerPoolTest, WorkWantedNowGoesBeforeWorkDoneAhead) {
  // With a single worker the tasks run one after another, so the order can be observed and the
  // vector needs no lock.
  WorkerPool pool(1);
  std::promise<void> release;
  std::vector<std::string> order;
  // Keeps the worker occupied until the other two are queued; otherwise the one submitted first
  // might already have run. Sharing the future makes the closure copyable.
  auto busy = pool.Submit([opened = release.get_future().share()] { opened.wait(); });
  auto ahead = pool.Submit([&] { order.push_back("ahead"); }, true);
  auto now = pool.Submit([&] { order.push_back("now"); });
  release.set_value();
  // Both have to be waited for before the vector is read, since the worker writes to it.
  ahead.wait();
  now.wait();
  EXPECT_THAT(order, testing::ElementsAre("now", "ahead"));
}

/// Notes the pictures that a graphic draws.
class NotingPainter final : public Painter {
 public:
  explicit NotingPainter(bool rehearsing) : rehearsing_(rehearsing) {}
  void DrawSprite(const Sprite& sprite, const Rect& rect, const Placement&, const Paint&) override {
    drawn.emplace_back(sprite.name(), rect.size());
  }
  void DrawLabel(const Label&, const Placement&) override {}
  void FillRect(const Rect&, const Placement&, Color) override {}
  Rect Screen() const override { return kCanvas; }
  // Tells a graphic whether this pass only rehearses. The burst below draws nothing in a real pass
  // but names its pictures in a rehearsal.
  bool Rehearsing() const override { return rehearsing_; }

  std::vector<std::pair<std::string, Vec2>> drawn;

 private:
  bool rehearsing_;
};

TEST(KeptReadyTest, AHiddenBurstHasEachOfItsPicturesMadeAtTheSizeItsParticlesShare) {
  const Engine engine;
  // No particle has been emitted, so a real pass has nothing to draw. Sizes range from 20 to 40,
  // and the rehearsal is expected to use 40, the largest, once for each sprite.
  const ParticleSystem& burst = Stage::Get().root().AddChild("burst").Add<ParticleSystem>(
      ParticleSettings{.sprites = {Square("petal"), Square("leaf")}, .size = {20, 40}});
  for (const bool rehearsing : {false, true}) {
    NotingPainter painter(rehearsing);
    burst.Draw(painter, {});
    using Drawn = decltype(painter.drawn);
    const Drawn expected = rehearsing ? Drawn{{"petal", {40, 40}}, {"leaf", {40, 40}}} : Drawn{};
    EXPECT_EQ(painter.drawn, expected);
  }
}

TEST(KeptReadyTest, AHiddenObjectKeptReadyShowsNothingUntilShown) {
  Engine engine;
  // The pixel read below is the centre of this screen, where the red window lies over the white
  // shade that fills the canvas.
  Offscreen screen{540, 960};
  Object& root = Stage::Get().root().AddChild("Test", {}, kCanvasSize);
  root.Add<Shade>(Color{});
  Object& window = root.AddChild("window", {}, {100, 100});
  window.Add<Image>(Square("window"));
  window.AddChild("title", {0, 200}, {400, 80}).Add<Label>("Title");
  window.Hide();
  Stage::Get().KeepReady(window);
  // Looks at several frames, as getting the pictures ready may take more than one and none of them
  // may let the hidden window through.
  for (int frame = 0; frame < 3; ++frame) {
    screen.Draw();
    EXPECT_EQ(screen.PixelAt(270, 480), kWhite);
  }
  window.Show();
  // One draw after Show must already have the red picture, with no frame lost to making it.
  screen.Draw();
  EXPECT_EQ(screen.PixelAt(270, 480), kRed);
  // The window is destroyed while it is still kept ready; later draws must do without it.
  Destroy(window);
  engine.Step();
  screen.Draw();
  EXPECT_EQ(screen.PixelAt(270, 480), kWhite);
}

}  // namespace
}  // namespace pg
