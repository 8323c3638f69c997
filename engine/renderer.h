// What the world draws through: a backend-neutral renderer in design-canvas pixels (1080x1920,
// y down). Backends map the canvas onto the window (letterboxed) or an offscreen image.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/resources.h"

namespace engine {

// Text measurement, used by the label layout (the renderer provides it; tests may fake it).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in canvas pixels of one line of UTF-8 text at a pixel size.
    virtual float TextWidth(const Font& font, int pixelSize, const std::string& utf8) = 0;
    // Distance between two baselines at a pixel size.
    virtual float LineHeight(const Font& font, int pixelSize) = 0;
};

class Renderer : public TextMeasurer {
public:
    // The canvas the frames are drawn on (canvas pixels); the world sets it before every frame, a
    // window backend as soon as its output changes shape (so that input maps onto the new canvas).
    void SetCanvasSize(Vec2 size) { canvasSize_ = size; }
    Vec2 CanvasSize() const { return canvasSize_; }
    // Starts a frame cleared to a colour.
    virtual void BeginFrame(Color clear) = 0;
    // Draws a picture stretched into a rectangle (nine-sliced when the picture has insets;
    // sliceScale scales the rims), tinted and faded by the colour's alpha.
    virtual void DrawPicture(const Picture& picture, const Rect& destination, Color tint, float sliceScale = 1.0f) = 0;
    // The picture flipped left to right (an arrow of a right-to-left screen); by default as it is.
    virtual void DrawPictureMirrored(const Picture& picture, const Rect& destination, Color tint) {
        DrawPicture(picture, destination, tint);
    }
    // A filled rectangle.
    virtual void DrawRect(const Rect& destination, Color color) = 0;
    // One line of text with its top-left corner at a point.
    virtual void DrawText(const Font& font, int pixelSize, const std::string& utf8, Vec2 topLeft, Color color) = 0;
    // Restricts drawing to a rectangle until the matching PopClip (clips nest by intersection).
    virtual void PushClip(const Rect& clip) = 0;
    virtual void PopClip() = 0;
    // Ends the frame (the window backend presents it).
    virtual void EndFrame() = 0;
    // True when the output still holds the last frame this renderer drew (a backend that keeps
    // it), so that the next frame may draw only the part that changed.
    virtual bool KeepsLastFrame() const { return false; }
    // Starts a frame that draws only inside an area (canvas pixels) of the kept last frame: the
    // area is cleared and every draw of the frame is clipped to it, the rest stays as it was.
    // Without a kept frame it starts a whole frame.
    virtual void BeginPartialFrame(Color clear, const Rect& area) {
        (void)area;
        BeginFrame(clear);
    }
    // A picture not shown now that will be drawn in a rectangle later (a curtain's, before it first
    // closes): a backend may decode it ahead of time and keep it. Draws nothing.
    virtual void Prepare(const Picture& picture, const Rect& destination) {
        (void)picture;
        (void)destination;
    }

private:
    Vec2 canvasSize_ = DEFAULT_CANVAS_SIZE;
};

// A renderer that draws nothing and measures text roughly (for runs and tests without a backend).
class NullRenderer : public Renderer {
public:
    float TextWidth(const Font&, int pixelSize, const std::string& utf8) override;
    float LineHeight(const Font&, int pixelSize) override { return pixelSize * 1.2f; }
    void BeginFrame(Color) override { ++frames; }
    void DrawPicture(const Picture&, const Rect&, Color, float) override { ++pictures; }
    void DrawRect(const Rect&, Color) override { ++rects; }
    void DrawText(const Font&, int, const std::string&, Vec2, Color) override { ++texts; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    int frames = 0, pictures = 0, rects = 0, texts = 0;
};

}  // namespace engine
