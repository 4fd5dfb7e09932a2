#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

class UIFont;
class Texture;

// Shows text inside its rectangle: font and size, colour, alignment, what to do when the text
// does not fit (overflow) and a shadow or outline effect. Sizes are canvas units.
class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };

    UILabel();

    const std::string& text() const { return text_; }
    void text(const std::string& t);
    // Shared reference font; when null the label uses trueTypeFont.
    const std::shared_ptr<UIFont>& font() const { return font_; }
    void font(std::shared_ptr<UIFont> f);
    const std::string& trueTypeFont() const { return trueTypeFont_; }
    void trueTypeFont(const std::string& name);
    // The render font name drawn with now.
    std::string finalFontName() const;

    int fontSize() const { return fontSize_; }
    void fontSize(int s);
    // Size after shrinking to fit.
    int finalFontSize();
    Alignment alignment() const { return alignment_; }
    void alignment(Alignment a);
    Overflow overflowMethod() const { return overflow_; }
    void overflowMethod(Overflow o);
    Effect effectStyle() const { return effect_; }
    void effectStyle(Effect e);
    // Set before the label is first drawn; a later change shows once MarkAsChanged() is called.
    Color effectColor = Color::black();
    Vector2 effectDistance{1, 1};
    int spacingY() const { return spacingY_; }
    void spacingY(int s);
    bool multiLine() const { return multiLine_; }
    void multiLine(bool on);
    // 0: as many lines as fit.
    int maxLineCount = 0;

    // Lines as they are drawn, after wrapping and overflow.
    const std::vector<std::string>& processedLines();
    // Size of the drawn text in canvas units.
    Vector2 printedSize();

    // Text measurement (canvas units). Installed with the render fonts by default; tests can
    // replace it. Returns the wrapped lines and the size of the block.
    using Measurer = std::function<Vector2(const std::string& font, int size, const std::string& text, float maxWidth,
                                           float spacing, std::vector<std::string>* lines)>;
    static void SetMeasurer(Measurer m);

    void MakePixelPerfect() override;
    void Draw(UIDrawContext& ctx) override;
    void Update() override;

protected:
    void OnSizeChanged() override;

private:
    void ProcessText();
    void Invalidate();

    std::string text_;
    std::shared_ptr<UIFont> font_;
    std::string trueTypeFont_ = "DejaVuSans";
    int fontSize_ = 24;
    Alignment alignment_ = Alignment::Automatic;
    Overflow overflow_ = Overflow::ShrinkContent;
    Effect effect_ = Effect::None;
    int spacingY_ = 0;
    bool multiLine_ = true;

    bool dirty_ = true;
    bool processing_ = false;
    std::string lastFont_;
    int finalSize_ = 24;
    std::vector<std::string> lines_;
    Vector2 printed_;
};

}  // namespace Engine
