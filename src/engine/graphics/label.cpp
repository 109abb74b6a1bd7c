#include "engine/graphics/label.h"

#include <pango/pangocairo.h>

#include <charconv>

#include "engine/graphics/canvas.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/typesetting.h"

namespace pg {
namespace {

// Shares of the font size. They are fixed, rather than taken from the fonts, whose line heights differ widely between
// scripts; this way a text sits in the same place in every language.
constexpr float kLinePitch = 1.22f;
constexpr float kCapHeight = 0.76f;

// The fonts that stand in for other scripts are heavier to begin with, and their finer shapes clog sooner.
constexpr float kFallbackEmboldenShare = 0.36f;

constexpr float kShrinkStep = 0.94f;
constexpr int kEvenOutSteps = 4;
constexpr float kSmallestSize = 10;

using Attributes = std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)>;

/// Takes the span marks out of `text`, adding what they stand for to `attributes` if that is given.
std::string ParseSpans(std::string_view text, PangoAttrList* attributes) {
  constexpr std::string_view kColorMark = "<color=#";
  std::string plain;
  std::vector<PangoAttribute*> open;
  const auto close = [&] {
    if (open.empty()) return;
    open.back()->end_index = static_cast<guint>(plain.size());
    attributes ? pango_attr_list_insert_before(attributes, open.back()) : pango_attribute_destroy(open.back());
    open.pop_back();
  };
  const auto begin = [&](PangoAttribute* attribute) {
    attribute->start_index = static_cast<guint>(plain.size());
    open.push_back(attribute);
  };
  while (!text.empty()) {
    const std::string_view mark = text[0] == '<' ? text.substr(0, text.find('>') + 1) : "";
    if (mark == "<u>") {
      begin(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    } else if (mark == "</u>" || mark == "</color>") {
      close();
    } else if (mark.starts_with(kColorMark) && mark.size() > kColorMark.size() + 6) {
      unsigned rgb = 0;
      std::from_chars(&mark[kColorMark.size()], &mark[kColorMark.size() + 6], rgb, 16);
      begin(pango_attr_foreground_new((rgb >> 16 & 255) * 257, (rgb >> 8 & 255) * 257, (rgb & 255) * 257));
    } else {
      plain += text[0];
      text.remove_prefix(1);
      continue;
    }
    text.remove_prefix(mark.size());
  }
  while (!open.empty()) close();
  return plain;
}

/// Kerning would tuck the point of "847.0" in under the 7, where it is easily missed.
void KeepDecimalMarksClear(std::string_view text, PangoAttrList* attributes) {
  for (std::size_t mark = 1; mark + 1 < text.size(); ++mark) {
    if (text[mark] != '.' && text[mark] != ',') continue;
    if (!g_ascii_isdigit(text[mark - 1]) || !g_ascii_isdigit(text[mark + 1])) continue;
    PangoAttribute* unkerned = pango_attr_font_features_new("kern 0");
    unkerned->start_index = static_cast<guint>(mark - 1);
    unkerned->end_index = static_cast<guint>(mark + 2);
    pango_attr_list_insert(attributes, unkerned);
  }
}

void KeepPhrasesWhole(std::string_view plain, PangoAttrList* attributes) {
  for (const std::string_view phrase : UnbreakablePhrases(plain)) {
    PangoAttribute* whole = pango_attr_allow_breaks_new(false);
    whole->start_index = static_cast<guint>(phrase.data() - plain.data());
    whole->end_index = whole->start_index + static_cast<guint>(phrase.size());
    pango_attr_list_insert(attributes, whole);
  }
}

/// One context for each direction, as changing a context's direction throws its caches away, and for each thread, as
/// labels are also made ahead on other threads.
PangoContext* Context(bool rightToLeft) {
  const auto make = [](PangoDirection direction) {
    GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Without hinting, a layout made in canvas pixels holds at every window size.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_base_dir(context.get(), direction);
    return context;
  };
  thread_local const GObjectPtr<PangoContext> contexts[] = {make(PANGO_DIRECTION_LTR), make(PANGO_DIRECTION_RTL)};
  return contexts[rightToLeft].get();
}

Rect ToRect(const PangoRectangle& r) {
  return {Vec2{r.x, r.y} / PANGO_SCALE, Vec2{r.x + r.width, r.y + r.height} / PANGO_SCALE};
}

/// A stretch of one line in one font and colour.
struct GlyphRun {
  PangoGlyphItem* glyphs;
  /// The left end of its baseline.
  Vec2 origin;
  bool inFirstFamily;
};

Color SpanColor(const GlyphRun& run, Color outsideSpans) {
  for (const GSList* node = run.glyphs->item->analysis.extra_attrs; node; node = node->next) {
    auto* attribute = static_cast<PangoAttribute*>(node->data);
    if (attribute->klass->type != PANGO_ATTR_FOREGROUND) continue;
    constexpr float kFull = 65535;
    const PangoColor& span = pango_attribute_as_color(attribute)->color;
    return {span.red / kFull, span.green / kFull, span.blue / kFull, 1};
  }
  return outsideSpans;
}

/// A text shaped, wrapped and shrunk until it fits its box.
class FittedText {
 public:
  FittedText(const std::string& text, const TextStyle& style, Vec2 box) : style_(style) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    const bool rightToLeft = style.rightToLeft && HasRightToLeftLetters(valid.get());
    const std::string plain = ParseSpans(rightToLeft ? IsolateNumbers(valid.get()) : valid.get(), spans_.get());
    KeepDecimalMarksClear(plain, spans_.get());
    KeepPhrasesWhole(plain, spans_.get());
    layout_.reset(pango_layout_new(Context(rightToLeft)));
    // Thickened letters inside an outline would run into each other; joined scripts are meant to.
    spacesLetters_ = style.outline > 0 && style.embolden > 0 && !HasRightToLeftLetters(plain);
    pango_layout_set_auto_dir(layout(), false);
    pango_layout_set_text(layout(), plain.c_str(), -1);
    pango_layout_set_alignment(layout(), style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                         : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                       : PANGO_ALIGN_CENTER);
    if (style.wrap && box.x > 0) pango_layout_set_width(layout(), static_cast<int>(box.x * PANGO_SCALE));

    const float lowest = std::min(style.minSize, style.size);
    const auto overflows = [&] {
      return (box.x > 0 && metrics.size.x > box.x + 1) ||
             (box.y > 0 && metrics.size.y > std::max(box.y + 1, metrics.lines == 1 ? lowest : 0));
    };
    for (SetSize(style.size); overflows() && metrics.fontSize > kSmallestSize;) {
      const float smaller = std::floor(metrics.fontSize * kShrinkStep);
      SetSize(metrics.fontSize > lowest ? std::max(smaller, lowest) : smaller);
    }
    metrics.fits = !overflows() && metrics.fontSize >= lowest;
    metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout());
    metrics.rightToLeft =
        pango_layout_line_get_resolved_direction(pango_layout_get_line_readonly(layout(), 0)) == PANGO_DIRECTION_RTL;
    if (style.align == Align::Center && metrics.lines > 1 && pango_layout_is_wrapped(layout())) EvenOutLines();
  }

  PangoLayout* layout() const { return layout_.get(); }
  const Rect& ink() const { return ink_; }

  /// Where the layout's origin goes to align the text in `box`.
  Vec2 OriginIn(const Rect& box) const {
    const Vec2 share{static_cast<int>(style_.align) / 2.0f, static_cast<int>(style_.verticalAlign) / 2.0f};
    const Vec2 corner = box.min + (box.size() - metrics.size) * share;
    const float baseline = static_cast<float>(pango_layout_get_baseline(layout())) / PANGO_SCALE;
    return {corner.x - logical_.min.x, corner.y + metrics.fontSize * (1 + kCapHeight) / 2 - baseline};
  }

  std::vector<GlyphRun> Runs() const {
    std::vector<GlyphRun> runs;
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> at(pango_layout_get_iter(layout()),
                                                                                 pango_layout_iter_free);
    do {
      PangoGlyphItem* glyphs = pango_layout_iter_get_run_readonly(at.get());
      if (!glyphs || !glyphs->item->analysis.font) continue;
      PangoRectangle logical;
      pango_layout_iter_get_run_extents(at.get(), nullptr, &logical);
      PangoFontDescription* font = pango_font_describe(glyphs->item->analysis.font);
      runs.push_back({glyphs, Vec2{logical.x, pango_layout_iter_get_run_baseline(at.get())} / PANGO_SCALE,
                      style_.font.starts_with(pango_font_description_get_family(font))});
      pango_font_description_free(font);
    } while (pango_layout_iter_next_run(at.get()));
    return runs;
  }

  TextMetrics metrics;

 private:
  /// Wraps at about the least width that needs no further line, so that no word is left alone on the last one.
  void EvenOutLines() {
    int enough = pango_layout_get_width(layout()), tooNarrow = enough / 2;
    for (int step = 0; step < kEvenOutSteps; ++step) {
      const int width = (enough + tooNarrow) / 2;
      pango_layout_set_width(layout(), width);
      int taken = 0;
      pango_layout_get_size(layout(), &taken, nullptr);
      (pango_layout_get_line_count(layout()) == metrics.lines && taken <= width ? enough : tooNarrow) = width;
    }
    pango_layout_set_width(layout(), enough);
    SetSize(metrics.fontSize);
  }

  void SetSize(float size) {
    PangoFontDescription* font = pango_font_description_from_string(style_.font.c_str());
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout(), font);
    pango_font_description_free(font);

    const float pitch = size * kLinePitch * style_.lineSpacing;
    const Attributes attributes(pango_attr_list_copy(spans_.get()), pango_attr_list_unref);
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(static_cast<int>(pitch * PANGO_SCALE)));
    if (spacesLetters_) {
      const float spacing = style_.embolden * size / style_.size;
      pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(static_cast<int>(spacing * PANGO_SCALE)));
    }
    pango_layout_set_attributes(layout(), attributes.get());

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout(), &ink, &logical);
    ink_ = ToRect(ink);
    logical_ = ToRect(logical);
    metrics.fontSize = size;
    metrics.lines = pango_layout_get_line_count(layout());
    metrics.size = {logical_.size().x, size + pitch * static_cast<float>(metrics.lines - 1)};
  }

  const TextStyle& style_;
  Attributes spans_{pango_attr_list_new(), pango_attr_list_unref};
  GObjectPtr<PangoLayout> layout_;
  Rect ink_, logical_;
  bool spacesLetters_ = false;
};

void SetColor(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

}  // namespace

Label::Label(std::string content, TextStyle textStyle, Color textColor)
    : text(std::move(content)), style(std::move(textStyle)) {
  color = textColor;
}

TextMetrics Label::Measure() const { return FittedText(text, style, object().size()).metrics; }

std::string Label::PlainText() const { return ParseSpans(text, nullptr); }

void Label::Draw(Painter& painter, const Placement& placement) const {
  if (!text.empty()) painter.DrawLabel(*this, placement);
}

TextBitmap RasterizeText(const std::string& text, const TextStyle& style, Color color, const Rect& box, float scale) {
  const FittedText fitted(text, style, box.size());
  const float shrunk = fitted.metrics.fontSize / style.size;
  const float embolden = style.embolden * shrunk, outline = style.outline * shrunk, shadow = style.shadow * shrunk;

  // The ink, not the line boxes, decides the size: accents stack above the first line.
  const Vec2 origin = fitted.OriginIn(box);
  const Vec2 margin = Vec2::All(outline + embolden + 2 / scale);
  const Vec2 corner = origin + fitted.ink().min - margin;
  const Vec2 extent = (fitted.ink().size() + margin * 2 + Vec2{0, shadow}) * scale;
  const int width = static_cast<int>(std::ceil(extent.x)), height = static_cast<int>(std::ceil(extent.y));

  Canvas canvas(width, height);
  cairo_t* cairo = canvas.context();
  cairo_scale(cairo, scale, scale);
  cairo_translate(cairo, origin.x - corner.x, origin.y - corner.y);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_tolerance(cairo, 0.25);
  const auto paint = [&](const GlyphRun& run, float beyondGlyphs, bool filled) {
    const float reach = embolden * (run.inFirstFamily ? 1 : kFallbackEmboldenShare) + beyondGlyphs;
    cairo_move_to(cairo, run.origin.x, run.origin.y);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    cairo_set_line_width(cairo, 2 * reach);
    if (filled) cairo_fill_preserve(cairo);
    cairo_stroke(cairo);
  };
  const std::vector<GlyphRun> runs = fitted.Runs();
  if (shadow > 0 || outline > 0) {
    // Stroking is most of the work, and the shadow is the outline again, lower down: it is stroked once and painted
    // twice. Its glyphs are filled too, which under the text changes nothing.
    cairo_push_group(cairo);
    SetColor(cairo, style.outlineColor);
    for (const GlyphRun& run : runs) paint(run, outline, shadow > 0);
    cairo_pattern_t* ring = cairo_pop_group(cairo);
    if (shadow > 0) {
      // By whole pixels, which copies the outline's pixels as they are.
      cairo_save(cairo);
      cairo_translate(cairo, 0, std::round(shadow * scale) / scale);
      cairo_set_source(cairo, ring);
      cairo_paint(cairo);
      cairo_restore(cairo);
    }
    if (outline > 0) {
      cairo_set_source(cairo, ring);
      cairo_paint(cairo);
    }
    cairo_pattern_destroy(ring);
  }
  for (const GlyphRun& run : runs) {
    SetColor(cairo, SpanColor(run, color));
    if (embolden > 0) paint(run, 0, false);
  }
  SetColor(cairo, color);
  cairo_move_to(cairo, 0, 0);
  pango_cairo_show_layout(cairo, fitted.layout());
  return {canvas.Finish(), {corner, corner + Vec2{width, height} / scale}};
}

}  // namespace pg
