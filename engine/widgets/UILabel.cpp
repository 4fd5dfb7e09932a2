/*
 * Turns a label's text into wrapped lines and draws them as one textured quad, with extra quads
 * behind it for the effect. Setters that affect layout only mark the label dirty; ProcessText does
 * the work later, called from Update, from Draw and from the getters that report layout results.
 * Text is measured through one function shared by all labels, and the default one remembers its
 * results. Depending on the overflow mode, layout changes the label's size, drops lines or lowers
 * the font size.
 */
#include "engine/widgets/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/RenderError.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UIDrawContext.h"
#include "engine/widgets/TextMeasureMemo.h"
#include "engine/widgets/UIFont.h"

namespace Engine {
namespace {

// One memo for all labels, created on first use. The key holds everything FontMeasure's result
// depends on: face, size, text, width and spacing.
TextMeasureMemo& Measured() {
    static TextMeasureMemo memo;
    return memo;
}

// Returns the block's size and, when lines is not null, its wrapped lines. A failed measurement is
// not remembered, so a face that becomes available later is picked up by the next call.
Vector2 FontMeasure(const std::string& font, int size, const std::string& text, float maxWidth, float spacing,
                    std::vector<std::string>* lines) {
    if (const auto* known = Measured().Find(font, size, text, maxWidth, spacing)) {
        if (lines) *lines = known->lines;
        return known->size;
    }
    try {
        auto f = Font::Get(font);
        auto wrapped = f->WrapLines(text, size, maxWidth);
        float w = 0;
        for (auto& l : wrapped) w = std::max(w, f->Measure(l, size).x);
        float n = static_cast<float>(wrapped.size());
        // Spacing goes between lines only: three lines of height 20 with spacing 5 give 3 * 20 + 2
        // * 5 = 70.
        float h = n > 0 ? n * f->LineHeight(size) + (n - 1) * spacing : 0.0f;
        // Must come before Add, which is handed the wrapped lines by move.
        if (lines) *lines = wrapped;
        Measured().Add(font, size, text, maxWidth, spacing, {{w, h}, std::move(wrapped)});
        return {w, h};
    } catch (const RenderError&) {
        // Unknown face: the label shows nothing rather than failing the frame.
        if (lines) lines->clear();
        return {};
    }
}

UILabel::Measurer& MeasurerSlot() {
    static UILabel::Measurer m = FontMeasure;
    return m;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}
}  // namespace

UILabel::UILabel() { rawPivot(Pivot::Center); }

// An empty function brings back the default measurer, so the slot is never left uncallable.
void UILabel::SetMeasurer(Measurer m) { MeasurerSlot() = m ? std::move(m) : Measurer(FontMeasure); }

void UILabel::Invalidate() {
    dirty_ = true;
    MarkAsChanged();
}

void UILabel::text(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    Invalidate();
}
void UILabel::font(std::shared_ptr<UIFont> f) {
    if (f == font_) return;
    font_ = std::move(f);
    Invalidate();
}
void UILabel::trueTypeFont(const std::string& name) {
    if (name == trueTypeFont_) return;
    trueTypeFont_ = name;
    Invalidate();
}
std::string UILabel::finalFontName() const { return font_ ? font_->finalFontName() : trueTypeFont_; }

// Clamped before the comparison, so asking for 0 on a label already at size 1 causes no new
// layout.
void UILabel::fontSize(int s) {
    s = std::clamp(s, 1, 512);
    if (s == fontSize_) return;
    fontSize_ = s;
    Invalidate();
}
void UILabel::alignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    Invalidate();
}
void UILabel::overflowMethod(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    Invalidate();
}
// The effect does not alter the lines or their size, so a redraw is enough and the text is not
// laid out again.
void UILabel::effectStyle(Effect e) {
    if (e == effect_) return;
    effect_ = e;
    MarkAsChanged();
}
void UILabel::spacingY(int s) {
    if (s == spacingY_) return;
    spacingY_ = s;
    Invalidate();
}
void UILabel::multiLine(bool on) {
    if (on == multiLine_) return;
    multiLine_ = on;
    Invalidate();
}

// Wrapping and fitting depend on the rectangle, so an outside resize requires a new layout.
// Resizes made by ProcessText itself are ignored; otherwise the label would become dirty again
// each time it fits its size to the text.
void UILabel::OnSizeChanged() {
    if (!processing_) dirty_ = true;
}

// Brings lines_, finalSize_ and printed_ up to date, and returns early when nothing has changed.
// In the two resize modes it also changes the label's dimensions.
void UILabel::ProcessText() {
    std::string fontName = finalFontName();
    // The resolved name is compared on each call because a shared font can get a new replacement
    // without any label being told.
    if (!dirty_ && fontName == lastFont_) return;
    lastFont_ = fontName;
    dirty_ = false;
    processing_ = true;
    auto& measure = MeasurerSlot();
    std::string src = text_;
    // Newlines become spaces on a copy, so text() still returns what was set and turning multiLine
    // back on restores the breaks.
    if (!multiLine_) std::replace(src.begin(), src.end(), '\n', ' ');
    float spacing = static_cast<float>(spacingY_);
    float w = static_cast<float>(width()), h = static_cast<float>(height());
    lines_.clear();
    finalSize_ = fontSize_;
    auto trimLines = [&](std::vector<std::string>& ls) {
        if (maxLineCount > 0 && static_cast<int>(ls.size()) > maxLineCount) ls.resize(static_cast<size_t>(maxLineCount));
    };
    switch (overflow_) {
        case Overflow::ResizeFreely: {
            printed_ = measure(fontName, finalSize_, src, 0.0f, spacing, &lines_);
            trimLines(lines_);
            // Rounded up, so the rectangle is never a fraction smaller than the text.
            SetDimensions(static_cast<int>(std::ceil(printed_.x)), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ResizeHeight: {
            printed_ = measure(fontName, finalSize_, src, multiLine_ ? w : 0.0f, spacing, &lines_);
            trimLines(lines_);
            SetDimensions(width(), static_cast<int>(std::ceil(printed_.y)));
            break;
        }
        case Overflow::ClampContent: {
            std::vector<std::string> all;
            measure(fontName, finalSize_, src, multiLine_ ? w : 0.0f, spacing, &all);
            trimLines(all);
            // Keep the lines that fit the height.
            for (auto& l : all) {
                // Lines are added one at a time until the block gets too tall. With height 50 and
                // lines of 20, two lines (40) fit and the third (60) ends the loop. If even the
                // first is too tall, lines_ stays empty and Draw shows nothing.
                std::vector<std::string> trial = lines_;
                trial.push_back(l);
                Vector2 s = measure(fontName, finalSize_, Join(trial), 0.0f, spacing, nullptr);
                if (s.y > h + 0.5f) break;
                lines_ = std::move(trial);
            }
            printed_ = measure(fontName, finalSize_, Join(lines_), 0.0f, spacing, nullptr);
            break;
        }
        case Overflow::ShrinkContent: {
            // Tries sizes downwards from fontSize_ and stops at the first that fits the width, the
            // height and maxLineCount. If none fits, size 1 remains and surplus lines are trimmed.
            for (int s = fontSize_; s >= 1; --s) {
                finalSize_ = s;
                printed_ = measure(fontName, s, src, multiLine_ ? w : 0.0f, spacing, &lines_);
                bool linesOk = maxLineCount <= 0 || static_cast<int>(lines_.size()) <= maxLineCount;
                // The half unit of slack keeps a fractional overshoot from costing a whole font
                // size.
                if (printed_.x <= w + 0.5f && printed_.y <= h + 0.5f && linesOk) break;
                // One line is about as wide as its size: sizes well above the one that just fits
                // cannot fit either, and each size tried costs a face opened and the text shaped.
                if (!multiLine_ && s == fontSize_ && printed_.x > w + 0.5f && w > 0) {
                    // The factor 1.1 and the extra 2 start the search above the estimate, since
                    // width does not scale exactly with size. At size 40, a text 400 wide in a
                    // width of 100 gives ceil(11.055) + 2 = 14, so sizes 39 to 15 are skipped.
                    int guess = static_cast<int>(std::ceil(static_cast<float>(s) * (w + 0.5f) / printed_.x * 1.1f)) + 2;
                    if (guess < s - 1) s = guess + 1;  // the loop steps down to the guess
                }
            }
            trimLines(lines_);
            break;
        }
    }
    processing_ = false;
    MarkAsChanged();
}

int UILabel::finalFontSize() {
    ProcessText();
    return finalSize_;
}

const std::vector<std::string>& UILabel::processedLines() {
    ProcessText();
    return lines_;
}

Vector2 UILabel::printedSize() {
    ProcessText();
    return printed_;
}

// Gives the label the natural size of its text by running one layout as ResizeFreely. The real
// mode is then restored and the label marked dirty again, because the lines just computed belong
// to the temporary mode.
void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (overflow_ == Overflow::ResizeFreely) return;
    auto old = overflow_;
    overflow_ = Overflow::ResizeFreely;
    dirty_ = true;
    ProcessText();
    overflow_ = old;
    dirty_ = true;
}

void UILabel::Update() {
    UIWidget::Update();
    ProcessText();
}

void UILabel::Draw(UIDrawContext& ctx) {
    ProcessText();
    if (lines_.empty()) return;
    float ppu = ctx.pixelsPerUnit();
    if (ppu <= 0) return;
    int align = 0;
    Alignment a = alignment_;
    float px = pivotOffset().x;
    // Automatic follows the pivot: a label anchored at its left edge reads from the left, one
    // anchored at its right edge ends there.
    if (a == Alignment::Automatic) a = px < 0.25f ? Alignment::Left : (px > 0.75f ? Alignment::Right : Alignment::Center);
    float ax = 0.0f;
    if (a == Alignment::Center) align = 1, ax = 0.5f;
    if (a == Alignment::Right) align = 2, ax = 1.0f;
    // The text is rendered at its on-screen pixel size, then scaled back to canvas units below, so
    // texture pixels match screen pixels.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(finalSize_) * ppu)));
    auto tex = ctx.TextTexture(Join(lines_), finalFontName(), pixelSize, align, static_cast<float>(spacingY_) * ppu);
    if (!tex) return;
    float tw = static_cast<float>(tex->width()) / ppu, th = static_cast<float>(tex->height()) / ppu;
    Vector2 po = pivotOffset();
    float rw = static_cast<float>(width()), rh = static_cast<float>(height());
    // The slack between rectangle and text is shared out by ax. With a left pivot, width 200, text
    // 120 wide and centre alignment, x0 is 80 * 0.5 = 40.
    float x0 = -po.x * rw + (rw - tw) * ax;
    float y0 = -po.y * rh + (rh - th) * po.y;
    // Whole pixels keep glyphs sharp.
    x0 = std::round(x0 * ppu) / ppu;
    // At 2 pixels per unit, 10.3 becomes round(20.6) / 2 = 10.5.
    y0 = std::round(y0 * ppu) / ppu;
    // One scratch geometry for every label: its room is kept, so a frame allocates nothing here.
    static thread_local UIGeometry geo;
    geo.Clear();
    float fa = finalAlpha();
    // The effect fades along with the label, since its own alpha is multiplied by the final alpha.
    Color32 ec(Color(effectColor.r, effectColor.g, effectColor.b, effectColor.a * fa));
    auto addAt = [&](float dx, float dy, Color32 c) { geo.AddRect(x0 + dx, y0 + dy, x0 + dx + tw, y0 + dy + th, 0, 0, 1, 1, c); };
    float ex = effectDistance.x, ey = effectDistance.y;
    switch (effect_) {
        case Effect::Shadow: addAt(ex, -ey, ec); break;
        case Effect::Outline:
            addAt(ex, ey, ec), addAt(-ex, ey, ec), addAt(ex, -ey, ec), addAt(-ex, -ey, ec);
            break;
        case Effect::Outline8:
            addAt(ex, ey, ec), addAt(-ex, ey, ec), addAt(ex, -ey, ec), addAt(-ex, -ey, ec);
            addAt(ex, 0, ec), addAt(-ex, 0, ec), addAt(0, ey, ec), addAt(0, -ey, ec);
            break;
        case Effect::None: break;
    }
    // Added last, so the text itself is drawn over its shadow or outline copies.
    addAt(0, 0, Color32(drawingColor()));
    ctx.DrawGeometry(*this, geo, tex.get());
}

}  // namespace Engine
