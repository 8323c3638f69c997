// The SDL renderer backend: draws the canvas onto an SDL_Renderer's output (scaled to fit,
// centred, letterboxed only when their shapes differ), with cached picture textures and cached text textures.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/renderer.h"

class DecodeQueue;
struct DecodedPicture;
struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;
class NineSliceCache;

// Where the canvas lands on an output: canvas point p goes to offset + p * scale (output pixels).
struct LetterboxTransform {
    float scale = 0.0f;    // output pixels per canvas pixel (0 when the output is empty)
    float offsetX = 0.0f;  // output position of the canvas's top-left corner
    float offsetY = 0.0f;
    int viewportX = 0;     // the canvas area in whole output pixels (the rest is bars)
    int viewportY = 0;
    int viewportW = 0;
    int viewportH = 0;
};

class SdlRenderer : public engine::Renderer {
public:
    // Draws through a renderer it does not own (the caller destroys it after this object).
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The letterbox of a canvas on an output of a pixel size: scale = min(w/canvas.x, h/canvas.y),
    // centred (no bars when the canvas has the output's shape, engine::CanvasSizeFor).
    static LetterboxTransform ComputeLetterbox(int outW, int outH,
                                               engine::Vec2 canvas = engine::DEFAULT_CANVAS_SIZE);
    // Re-reads the output size (window resized) and places the canvas (CanvasSize) on it; BeginFrame does it too.
    void RefreshOutputSize();
    const LetterboxTransform& Transform() const { return transform_; }
    int OutputWidth() const { return outW_; }    // output size in pixels, as last read
    int OutputHeight() const { return outH_; }
    // An output pixel (e.g. a mouse position in output pixels) as a canvas point.
    engine::Vec2 OutputToCanvas(int x, int y) const;
    engine::Vec2 OutputToCanvas(float x, float y) const;
    // A canvas point as an output point.
    engine::Vec2 CanvasToOutput(engine::Vec2 canvas) const;

    // ---- engine::TextMeasurer (canvas pixels; measured at the canvas size so layout never depends on the window) ----
    float TextWidth(const engine::Font& font, int pixelSize, const std::string& utf8) override;
    float LineHeight(const engine::Font& font, int pixelSize) override;

    // ---- engine::Renderer ----
    void BeginFrame(engine::Color clear) override;
    void DrawPicture(const engine::Picture& picture, const engine::Rect& destination, engine::Color tint,
                     float sliceScale = 1.0f) override;
    void DrawPictureMirrored(const engine::Picture& picture, const engine::Rect& destination, engine::Color tint) override;
    void DrawRect(const engine::Rect& destination, engine::Color color) override;
    void DrawText(const engine::Font& font, int pixelSize, const std::string& utf8, engine::Vec2 topLeft,
                  engine::Color color) override;
    // With SetPrepareAhead on: decodes the picture off the main thread if it has no texture, then
    // keeps its texture as if drawn every frame. Off (headless runs, tests): nothing.
    void Prepare(const engine::Picture& picture, const engine::Rect& destination) override;
    void PushClip(const engine::Rect& clip) override;
    void PopClip() override;
    void EndFrame() override;
    bool KeepsLastFrame() const override { return keepFrame_ && frameTexture_ != nullptr && frameKept_; }
    void BeginPartialFrame(engine::Color clear, const engine::Rect& area) override;

    // Keeps each frame in a texture of the output's size that is copied to the output at the end
    // of the frame, so that a frame may redraw only what changed (the window does this; an
    // output whose pixels stay between frames, like the headless image, has no need).
    void SetKeepFrame(bool keep);
    // The kept frame is gone (the output's render targets were reset): the next frame is whole.
    void LoseKeptFrame() { frameKept_ = false; }

    // Frees the textures of every picture of the resources and clears their cache slots.
    void ReleaseAll(engine::Resources& resources);
    // Frees one picture's texture and clears its cache slot (pictures made outside the resources).
    void Release(const engine::Picture& picture);
    // Frees every cached text texture and closes the fonts (they reopen when needed).
    void ReleaseText();

    // A font for the characters the label's own font lacks (the Arabic fonts have no "-" or "/").
    // Runs of such characters are measured and drawn in it, on the same baseline.
    // It is also the Latin reference every other font is scaled to (FontScale).
    void SetFallbackFont(const engine::Font* font);
    // Fonts the game ships that stand in, in this order, for a font whose file cannot be opened (a
    // missing Latin font would otherwise blank every Latin text); each must still be openable.
    void SetSubstituteFonts(std::vector<const engine::Font*> fonts);
    // The factor a font is opened larger by at a nominal size (1 for the fallback font itself).
    float FontScale(const engine::Font& font);

    // Colour of the bars around the canvas.
    engine::Color barColor = engine::Color::Hex(0x101014);
    // Most text textures kept at once (least recently drawn go first), and their most bytes.
    static constexpr size_t TEXT_CACHE_LIMIT = 512;
    static constexpr size_t TEXT_CACHE_BYTES = 4u << 20;
    size_t CachedTextCount() const { return textCache_.size(); }

    // Picture textures: those drawn in the last frame always stay; past the budget the others go,
    // least recently drawn first (they load again when drawn). Textures of at least
    // LARGE_TEXTURE_BYTES (a full-size painting, a backdrop) go as soon as a frame leaves them out.
    static constexpr size_t DEFAULT_TEXTURE_BUDGET = 10u << 20;
    static constexpr size_t LARGE_TEXTURE_BYTES = 4u << 20;
    void SetTextureBudget(size_t bytes) { textureBudget_ = bytes; }
    size_t TextureBudget() const { return textureBudget_; }
    // Bytes of the picture textures held now (4 per texel).
    size_t TextureBytes() const { return textureBytes_; }
    size_t TextTextureBytes() const { return textBytes_; }
    // A picture's texture size now (0x0 when it has none); it is decoded at the largest size it has
    // been drawn at (in output pixels), never above its file's size.
    std::pair<int, int> TextureSize(const engine::Picture& picture) const;

    // Decoding ahead (the window sets it while nothing of the scene can be seen): a picture drawn
    // for the first time is queued for decoding off the main thread and left out until its
    // surface is there; finished ones are uploaded as they are drawn, AHEAD_UPLOAD_BYTES a frame
    // at the most (at least one). Off: pictures still on their way are taken at once (decoded
    // here, or waited for), so nothing is left out of a screen that can be seen.
    void SetDecodeAhead(bool ahead) { decodeAhead_ = ahead; }
    // With a kept frame: a frame that leaves pictures out is kept but not copied to the output,
    // which goes on showing what it showed (the scene before, while the new one's pictures are
    // decoded). OutputHeld says whether the last frame was held back; a held frame is not to be
    // presented.
    void SetHoldIncompleteFrames(bool hold) { holdIncomplete_ = hold; }
    bool OutputHeld() const { return outputHeld_; }
    void SetPrepareAhead(bool prepare) { prepareAhead_ = prepare; }
    bool DecodeAhead() const { return decodeAhead_; }
    static constexpr size_t AHEAD_UPLOAD_BYTES = 8u << 20;
    // Without threads, the longest the decoding ahead of one pass runs on the main thread (at
    // least one picture a pass).
    static constexpr double PUMP_SECONDS = 0.008;
    // Draws of pictures the last frame left out because they were still being decoded.
    int PicturesWaiting() const { return waiting_; }
    // Whether any picture is still on its way (queued, being decoded, or decoded and not uploaded).
    bool DecodesInFlight() const;
    // Where the last frame's time went, in seconds on the main thread: making textures of pictures
    // and texts (the upload), decoding pictures, rasterising text.
    struct FrameCosts {
        double upload = 0.0;
        double decode = 0.0;
        double text = 0.0;
        int decoded = 0;  // pictures decoded on the spot, as they were drawn
        int pumped = 0;   // pictures decoded ahead on the main thread (no threads: PUMP_SECONDS a pass)
    };
    const FrameCosts& Costs() const { return costs_; }

    // Nine-sliced pictures are drawn whole from a texture their cells were stretched into once, on
    // renderers that stretch in software (on by default there; off draws the nine cells each time).
    void SetComposeNineSlices(bool on);
    bool ComposesNineSlices() const { return nineSlices_ != nullptr; }
    size_t ComposedNineSliceCount() const;

    // What a picture's cache slot points to (engine::Picture::backendData).
    struct PictureSlot {
        uint64_t owner = 0;              // serial of the renderer whose texture this is; 0 when orphaned
        SDL_Texture* texture = nullptr;
        int width = 0;                   // texture size in texels (at most the file's size)
        int height = 0;
        int fileWidth = 0;               // the file's size, once decoded
        int fileHeight = 0;
        uint64_t lastDrawn = 0;          // the frame it was last drawn in
        bool opaque = false;             // no pixel lets anything through
        bool failed = false;             // the file could not be loaded (logged once)
        uint64_t job = 0;                // its decode ahead, while one is on its way
        uint64_t lastWanted = 0;         // the frame it was last left out in, waiting for that decode
    };

private:
    struct TextEntry {
        std::string key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    PictureSlot* SlotFor(const engine::Picture& picture);
    void LoadTexture(const engine::Picture& picture, PictureSlot& slot, int needW, int needH);
    void Upload(const engine::Picture& picture, PictureSlot& slot, DecodedPicture& decoded);
    // Takes a slot's decode ahead if it is there (or at once when `now`); true when it was taken.
    bool TakeDecoded(const engine::Picture& picture, PictureSlot& slot, bool now);
    void DropJob(PictureSlot& slot);
    void Submit(const engine::Picture& picture, PictureSlot& slot, int needW, int needH);
    void FreeTexture(PictureSlot& slot);
    void KeepToBudget();
    void DrawNineSlice(const engine::Picture& picture, const PictureSlot& slot, const engine::Rect& destination,
                       float sliceScale);
    // The font at a nominal size: opened FontScale times larger, so that its small letters come out
    // as large as the Latin interface font's (the fallback font) at the same nominal size.
    TTF_Font* OpenFont(const engine::Font& font, int nominalSize);
    // The text cut into runs in display order, each of one direction and one font, shaped as a whole
    // (HarfBuzz through SDL_ttf) with its direction and script. Latin letters and digits go to the
    // Latin font (the fallback) whatever the label's font, and so does any character the label's
    // font lacks; right-to-left stretches come from the bidi order (VisualRuns).
    struct Run {
        const engine::Font* font;
        std::string text;
        bool rightToLeft = false;
        const char* script = "Zyyy";  // ISO 15924 code for the shaper
    };
    std::vector<Run> SplitRuns(const engine::Font& font, int pixelSize, const std::string& utf8);
    float RunWidth(const Run& run, int pixelSize);
    // Sets the direction and script the next measuring or drawing with f shapes by.
    static void PrepareShaping(TTF_Font* f, const Run& run);
    const engine::Font* fallback_ = nullptr;
    std::vector<const engine::Font*> substitutes_;
    const TextEntry* TextTexture(const Run& run, int outputSize);
    void ApplyClip();
    // Points the drawing at the kept frame's texture (made, or made again at the output's size).
    void StartKeptFrame();

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DecodeQueue> decodes_;  // made with the first decode ahead
    bool decodeAhead_ = false;
    bool holdIncomplete_ = false;
    bool outputHeld_ = false;
    bool prepareAhead_ = false;
    int waiting_ = 0;
    size_t aheadUploaded_ = 0;  // bytes of decoded-ahead pictures uploaded this frame
    FrameCosts costs_;
    uint64_t serial_ = 0;
    uint64_t frame_ = 0;
    size_t textureBudget_ = DEFAULT_TEXTURE_BUDGET;
    size_t textureBytes_ = 0;
    size_t textBytes_ = 0;
    bool ttfReady_ = false;
    int outW_ = 0;
    int outH_ = 0;
    LetterboxTransform transform_;
    std::vector<PictureSlot*> slots_;                                // slots this renderer made
    std::unordered_map<const engine::Picture*, PictureSlot> foreign_;  // pictures another live renderer caches
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;         // (file, nominal size); null when it failed
    std::map<std::string, float> fontScales_;                        // file -> FontScale
    std::list<TextEntry> textLru_;                                   // most recently drawn first
    std::unordered_map<std::string, std::list<TextEntry>::iterator> textCache_;
    std::unordered_map<std::string, float> widthCache_;
    std::vector<engine::Rect> clips_;  // canvas rectangles, each already intersected with the one below
    // What the frame may draw on: the whole canvas, or the changed area of a partial frame.
    engine::Rect frameArea_{0.0f, 0.0f, engine::DEFAULT_CANVAS_SIZE.x, engine::DEFAULT_CANVAS_SIZE.y};
    engine::Vec2 transformCanvas_;  // the canvas size transform_ was worked out for
    bool mirrorPicture_ = false;  // the picture being drawn goes flipped left to right
    bool keepFrame_ = false;
    SDL_Texture* frameTexture_ = nullptr;  // the kept frame, at the output's size
    int frameW_ = 0;
    int frameH_ = 0;
    bool frameKept_ = false;  // the texture holds the last frame
    bool drawingKept_ = false;  // this frame draws into it
    bool clipEmpty_ = false;
    bool warnedPop_ = false;
    std::unique_ptr<NineSliceCache> nineSlices_;  // software renderers only (see nine_slice_cache.h)
};
