// The SDL renderer backend: canvas-to-output letterbox, picture textures (plain and nine-sliced),
// SDL_ttf text through an LRU of textures, and a clip stack.
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/decode_queue.h"
#include "engine/sdl/font_scale.h"
#include "engine/sdl/nine_slice_cache.h"
#include "engine/sdl/picture_decode.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>

#include "engine/log.h"
#include "engine/shaper.h"
#include "engine/text_layout.h"

namespace {


// Every renderer gets its own serial, so a cache slot can tell whose texture it holds.
std::atomic<uint64_t> nextSerial{1};

// Measured widths kept before the width cache starts over.
constexpr size_t WIDTH_CACHE_LIMIT = 8192;

Uint8 ToByte(float v) {
    // Written as a negated test because NaN compares false with everything; v <= 0 would let it
    // through to lround. The two early returns also keep the narrowing cast in range: 1.7 gives
    // 255, and 0.5 becomes 127.5 and rounds to 128.
    if (!(v > 0.0f)) return 0;  // negatives and NaN
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(v * 255.0f));
}

// Seconds since a performance counter reading.
double SecondsSince(Uint64 start) {
    // The difference is taken in whole ticks before the conversion to double, so a large counter
    // reading costs no precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The size sits between newlines and is all digits, so size 1 with text "2a" and size 12 with text
// "a" stay different keys, even if the text holds newlines itself. The font goes in by its file,
// so two Font objects on one file share cache entries.
std::string TextKey(const engine::Font& font, int size, const std::string& utf8) {
    std::string key = font.File().string();
    key += '\n';
    key += std::to_string(size);
    key += '\n';
    key += utf8;
    return key;
}

}  // namespace

// Decoded pictures are large blocks that come and go with the scenes. The C library would start
// serving such blocks from its heap after the first one is freed, where freed memory mostly stays
// with the process; fixing the threshold keeps every large block mapped on its own, so freeing a
// picture gives its memory back.
static void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    // A function-local static runs its initialiser once per process, however many renderers are
    // made.
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        return true;
    }();
    (void)done;
#endif
}

// The SDL_Renderer is borrowed: the destructor destroys the textures made from it but not the
// renderer itself, which therefore has to outlive this object. Serials start at 1, so an owner of
// 0 can mean that no renderer holds a slot.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), serial_(nextSerial++) {
    KeepLargeBlocksMapped();
    InitPictureDecoding();
    // A failure leaves the renderer usable for pictures and rectangles. ttfReady_ keeps OpenFont
    // and FontScale from calling into SDL_ttf later, and pairs a successful TTF_Init with the
    // TTF_Quit in the destructor.
    if (TTF_Init() == 0) {
        ttfReady_ = true;
    } else {
        engine::Log(std::string("Text cannot be drawn: TTF_Init failed (") + TTF_GetError() + ")");
    }
    // Works out the letterbox now, so that OutputToCanvas and CanvasToOutput have a transform
    // before the first frame begins.
    RefreshOutputSize();
    SDL_RendererInfo info{};
    // Composing is turned on here only for a software renderer that can also draw into textures.
    // Elsewhere DrawNineSlice copies the cells one by one unless SetComposeNineSlices(true) is
    // called.
    if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
        (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        SetComposeNineSlices(true);
    }
}

// Turning it on twice keeps the cache that is there, and without a renderer it stays off. Turning
// it off drops the composed textures, and DrawNineSlice goes back to single cells with its next
// call.
void SdlRenderer::SetComposeNineSlices(bool on) {
    if (on && !nineSlices_ && renderer_ != nullptr) nineSlices_ = std::make_unique<NineSliceCache>(renderer_);
    if (!on) nineSlices_.reset();
}

size_t SdlRenderer::ComposedNineSliceCount() const { return nineSlices_ ? nineSlices_->Count() : 0; }

// The SDL_Renderer must still be alive here, since the textures destroyed below belong to it.
// ReleaseText closes the fonts before TTF_Quit, because a font must not be closed after SDL_ttf
// has shut down.
SdlRenderer::~SdlRenderer() {
    // Pictures keep pointing at their slots; orphaned slots are picked up again by the next
    // renderer that draws the picture, or freed by any renderer's ReleaseAll. Decodes on their
    // way are stopped first (their surfaces freed).
    decodes_.reset();
    for (PictureSlot* slot : slots_) {
        if (slot->texture) SDL_DestroyTexture(slot->texture);
        *slot = PictureSlot{};
    }
    slots_.clear();
    // These slots live by value in the map and no picture points at them, so they go with clear()
    // once their textures are destroyed.
    for (auto& [picture, slot] : foreign_) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    }
    foreign_.clear();
    ReleaseText();
    if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
    if (ttfReady_) TTF_Quit();
}

// ---------------------------------------------------------------- letterbox

LetterboxTransform SdlRenderer::ComputeLetterbox(int outW, int outH, engine::Vec2 canvas) {
    LetterboxTransform t;
    if (outW <= 0 || outH <= 0 || !(canvas.x > 0.0f) || !(canvas.y > 0.0f)) return t;
    const float scale = std::min(outW / canvas.x, outH / canvas.y);
    t.scale = scale;
    t.viewportW = std::clamp(static_cast<int>(std::lround(canvas.x * scale)), 1, outW);
    t.viewportH = std::clamp(static_cast<int>(std::lround(canvas.y * scale)), 1, outH);
    t.viewportX = (outW - t.viewportW) / 2;
    t.viewportY = (outH - t.viewportH) / 2;
    t.offsetX = static_cast<float>(t.viewportX);
    t.offsetY = static_cast<float>(t.viewportY);
    return t;
}

void SdlRenderer::RefreshOutputSize() {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = 0;
        h = 0;
    }
    if (w == outW_ && h == outH_ && CanvasSize() == transformCanvas_ && transform_.scale > 0.0f) return;
    outW_ = w;
    outH_ = h;
    transformCanvas_ = CanvasSize();
    transform_ = ComputeLetterbox(w, h, transformCanvas_);
}

engine::Vec2 SdlRenderer::OutputToCanvas(int x, int y) const {
    return OutputToCanvas(static_cast<float>(x), static_cast<float>(y));
}

engine::Vec2 SdlRenderer::OutputToCanvas(float x, float y) const {
    // Without a scale there is nothing to divide by, so the answer is a default Vec2. Otherwise
    // the result is not held to the canvas: with an offset of 100 and a scale of 2, an output x of
    // 50, inside the left bar, gives -25.
    if (transform_.scale <= 0.0f) return {};
    return {(x - transform_.offsetX) / transform_.scale, (y - transform_.offsetY) / transform_.scale};
}

engine::Vec2 SdlRenderer::CanvasToOutput(engine::Vec2 canvas) const {
    return {transform_.offsetX + canvas.x * transform_.scale, transform_.offsetY + canvas.y * transform_.scale};
}

// ---------------------------------------------------------------- frame and clips

void SdlRenderer::SetKeepFrame(bool keep) {
    keepFrame_ = keep;
    // Cleared whether keeping is turned on or off: a frame counts as kept only after EndFrame has
    // finished one in the texture.
    frameKept_ = false;
    if (!keep && frameTexture_ != nullptr) {
        SDL_DestroyTexture(frameTexture_);
        frameTexture_ = nullptr;
    }
}

// Sends the frame's drawing into frameTexture_ when frames are kept. drawingKept_ tells EndFrame
// whether there is a target to take back and copy. A failure turns keepFrame_ off, so it is logged
// once instead of every frame, and drawing goes straight to the output.
void SdlRenderer::StartKeptFrame() {
    drawingKept_ = false;
    if (!keepFrame_ || outW_ <= 0 || outH_ <= 0) return;
    if (frameTexture_ == nullptr || frameW_ != outW_ || frameH_ != outH_) {
        if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
        // A new texture holds no earlier frame, so nothing in it may be built on by a partial
        // frame.
        frameKept_ = false;
        frameTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        if (frameTexture_ == nullptr) {
            engine::Log(std::string("Renderer: cannot keep frames (") + SDL_GetError() + "); every frame is drawn whole");
            keepFrame_ = false;
            return;
        }
        frameW_ = outW_;
        frameH_ = outH_;
        // The texture has the size of the output and replaces what is there, so the copy in
        // EndFrame needs neither filtering nor blending.
        SDL_SetTextureScaleMode(frameTexture_, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, frameTexture_) != 0) {
        engine::Log(std::string("Renderer: cannot draw into the kept frame (") + SDL_GetError() +
                    "); every frame is drawn whole");
        SDL_DestroyTexture(frameTexture_);
        frameTexture_ = nullptr;
        keepFrame_ = false;
        frameKept_ = false;
        return;
    }
    drawingKept_ = true;
}

void SdlRenderer::BeginPartialFrame(engine::Color clear, const engine::Rect& area) {
    RefreshOutputSize();
    if (!KeepsLastFrame() || frameW_ != outW_ || frameH_ != outH_) {
        BeginFrame(clear);
        return;
    }
    StartKeptFrame();
    if (!drawingKept_) {
        BeginFrame(clear);
        return;
    }
    ++frame_;
    waiting_ = 0;
    aheadUploaded_ = 0;
    costs_ = FrameCosts{};
    clips_.clear();
    clipEmpty_ = false;
    frameArea_ = area.Intersect({0.0f, 0.0f, CanvasSize().x, CanvasSize().y});
    ApplyClip();
    // The area is cleared inside the clip; everything outside it stays as the last frame left it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    const LetterboxTransform& t = transform_;
    const SDL_Rect canvas{t.viewportX, t.viewportY, t.viewportW, t.viewportH};
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(engine::Color clear) {
    ++frame_;
    waiting_ = 0;
    aheadUploaded_ = 0;
    costs_ = FrameCosts{};
    RefreshOutputSize();
    StartKeptFrame();
    frameArea_ = {0.0f, 0.0f, CanvasSize().x, CanvasSize().y};
    clips_.clear();
    clipEmpty_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const LetterboxTransform& t = transform_;
    const bool bars = t.viewportW < outW_ || t.viewportH < outH_;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, ToByte(barColor.r), ToByte(barColor.g), ToByte(barColor.b), 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect canvas{t.viewportX, t.viewportY, t.viewportW, t.viewportH};
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderFillRect(renderer_, &canvas);
    } else {
        SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyClip();
}

// Finishes the frame, then does the housekeeping. KeepToBudget comes after all drawing because it
// judges by frame_ which textures and decodes this frame used; run earlier, it could free one that
// is still to be drawn.
void SdlRenderer::EndFrame() {
    outputHeld_ = false;
    if (drawingKept_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        // The clip still covers at most the viewport, while the kept frame includes the bars, so
        // it has to come off before the copy.
        SDL_RenderSetClipRect(renderer_, nullptr);
        // waiting_ counts the DrawPicture calls of this frame whose decode is still open. The
        // frame texture is marked as kept in either case, so a later partial frame can build on
        // it.
        if (holdIncomplete_ && waiting_ > 0) {
            outputHeld_ = true;  // the output keeps what it shows
        } else {
            // The kept frame goes to the output whole.
            SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
        }
        drawingKept_ = false;
        frameKept_ = true;
    }
    SDL_RenderFlush(renderer_);  // queued draws reach the output (offscreen images are read right after)
    // A queue without workers gets its decoding time here, on the calling thread and after the
    // frame's drawing, with PUMP_SECONDS as its allowance.
    if (decodes_ && decodes_->Workers() == 0) {
        const Uint64 start = SDL_GetPerformanceCounter();
        costs_.pumped += decodes_->Pump(PUMP_SECONDS);
        costs_.decode += SecondsSince(start);
    }
    KeepToBudget();
    if (nineSlices_) nineSlices_->Trim(frame_);
}

void SdlRenderer::PushClip(const engine::Rect& clip) {
    // An empty stack stands for frameArea_, so during a partial frame no pushed clip can open up
    // anything outside the area being redrawn. Nested clips can only get smaller.
    const engine::Rect below = clips_.empty() ? frameArea_ : clips_.back();
    clips_.push_back(below.Intersect(clip));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        // Reported once per renderer, since an unbalanced pair would otherwise write a line every
        // frame.
        if (!warnedPop_) engine::Log("Renderer: PopClip without a matching PushClip (ignored)");
        warnedPop_ = true;
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    const LetterboxTransform& t = transform_;
    SDL_Rect rect{t.viewportX, t.viewportY, t.viewportW, t.viewportH};
    const bool wholeFrame = frameArea_.x <= 0.0f && frameArea_.y <= 0.0f && frameArea_.w >= CanvasSize().x &&
                            frameArea_.h >= CanvasSize().y;
    if (!clips_.empty() || !wholeFrame) {
        const engine::Rect& c = clips_.empty() ? frameArea_ : clips_.back();
        const long x0 = std::lround(t.offsetX + c.x * t.scale);
        const long y0 = std::lround(t.offsetY + c.y * t.scale);
        const long x1 = std::lround(t.offsetX + (c.x + c.w) * t.scale);
        const long y1 = std::lround(t.offsetY + (c.y + c.h) * t.scale);
        const long vx0 = t.viewportX, vy0 = t.viewportY;
        const long vx1 = vx0 + t.viewportW, vy1 = vy0 + t.viewportH;
        rect.x = static_cast<int>(std::clamp(x0, vx0, vx1));
        rect.y = static_cast<int>(std::clamp(y0, vy0, vy1));
        rect.w = static_cast<int>(std::clamp(x1, vx0, vx1)) - rect.x;
        rect.h = static_cast<int>(std::clamp(y1, vy0, vy1)) - rect.y;
    }
    clipEmpty_ = rect.w <= 0 || rect.h <= 0;
    if (clipEmpty_) {
        rect.w = 0;
        rect.h = 0;
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

// ---------------------------------------------------------------- pictures

SdlRenderer::PictureSlot* SdlRenderer::SlotFor(const engine::Picture& picture) {
    // A picture has room for one backendData pointer, so the first renderer to need the picture
    // puts its slot there and the owner serial tells whose it is. Another live renderer must not
    // touch that slot and keeps its own in foreign_.
    auto* slot = static_cast<PictureSlot*>(picture.backendData);
    if (slot == nullptr) {
        slot = new PictureSlot;
        slot->owner = serial_;
        picture.backendData = slot;
        // slots_ is the list that KeepToBudget and the destructor walk. The slot is a plain
        // allocation, deleted only in Release.
        slots_.push_back(slot);
        return slot;
    }
    if (slot->owner == serial_) return slot;
    if (slot->owner == 0) {  // left behind by a renderer that is gone
        *slot = PictureSlot{};
        slot->owner = serial_;
        slots_.push_back(slot);
        return slot;
    }
    // Found by the picture's address, so Release has to run before a picture goes away, or a later
    // one at the same address would find the old entry.
    PictureSlot& mine = foreign_[&picture];  // another live renderer caches this picture
    mine.owner = serial_;
    return &mine;
}

namespace {

// A picture drawn larger than its texture by this much is decoded again, at twice the need, so
// that a zoom in reloads a few times at most.
constexpr float GROW_ABOVE = 1.15f;

}  // namespace

void SdlRenderer::LoadTexture(const engine::Picture& picture, PictureSlot& slot, int needW, int needH) {
    // Decoded at the size it is drawn when the file is larger (nine-sliced pictures keep their rims).
    const Uint64 start = SDL_GetPerformanceCounter();
    // Runs on the calling thread and holds up the frame until the picture is there. Submit is the
    // counterpart that leaves the work to the queue.
    DecodedPicture decoded = DecodePicture(picture.File().string(), needW, needH, !picture.slice.Empty());
    costs_.decode += SecondsSince(start);
    ++costs_.decoded;
    Upload(picture, slot, decoded);
}

// Turns a decoded surface into the slot's texture and takes over the surface. Any failure sets
// slot.failed, after which DrawPicture and Prepare return early, so the file is neither tried nor
// logged again until the slot is released.
void SdlRenderer::Upload(const engine::Picture& picture, PictureSlot& slot, DecodedPicture& decoded) {
    const std::string file = picture.File().string();
    if (decoded.surface == nullptr) {
        slot.failed = true;
        engine::Log("Picture " + picture.Path() + ": cannot load '" + file + "' (" + decoded.error + "); it is not drawn");
        return;
    }
    // The file's own size is kept beside the texture's, because DrawPicture decodes again only
    // while the file has more pixels than the texture.
    slot.fileWidth = decoded.fileWidth;
    slot.fileHeight = decoded.fileHeight;
    slot.opaque = decoded.opaque;
    SDL_Surface* surface = decoded.surface;
    // Ownership moves here: the decoded picture lets go, and the surface is freed below whether or
    // not a texture came of it.
    decoded.surface = nullptr;
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    costs_.upload += SecondsSince(start);
    // Read before the surface is freed; the slot needs them afterwards.
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        slot.failed = true;
        engine::Log("Picture " + picture.Path() + ": cannot make a texture of '" + file + "' (" + SDL_GetError() +
                    "); it is not drawn");
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    slot.texture = texture;
    slot.width = w;
    slot.height = h;
    // Four bytes a pixel, so 512 by 256 counts as 524288. Only slots this renderer owns are
    // counted, and FreeTexture subtracts under the same condition; changing one without the other
    // would let the total drift.
    if (slot.owner == serial_) textureBytes_ += static_cast<size_t>(w) * static_cast<size_t>(h) * 4u;
}

// Fetches the result of the slot's decode and uploads it. True means that the job is over, even if
// it failed; false means that there was none or that it is still open. With now set, neither the
// upload limit nor an unfinished decode puts it off.
bool SdlRenderer::TakeDecoded(const engine::Picture& picture, PictureSlot& slot, bool now) {
    if (slot.job == 0 || !decodes_) return false;
    std::optional<DecodedPicture> decoded;
    if (now) {
        const Uint64 start = SDL_GetPerformanceCounter();
        decoded = decodes_->TakeNow(slot.job);
        costs_.decode += SecondsSince(start);
    } else {
        // Uploads of pictures decoded ahead are spread over frames.
        if (aheadUploaded_ >= AHEAD_UPLOAD_BYTES) return false;
        // The limit is tested before the size is known, so one picture may carry aheadUploaded_
        // past it and the next then waits for another frame. That also lets through a picture
        // larger than the whole limit.
        decoded = decodes_->TakeIfDone(slot.job);
        if (!decoded) return false;
        if (decoded->surface != nullptr) {
            aheadUploaded_ += static_cast<size_t>(decoded->surface->w) * static_cast<size_t>(decoded->surface->h) * 4u;
        }
    }
    // The job is spent once its result is taken. The callers read a nonzero job as still waiting.
    slot.job = 0;
    if (slot.texture != nullptr) {
        if (decoded->surface == nullptr) return true;  // the larger decode failed: the smaller one stays
        FreeTexture(slot);                             // a larger decode replaces the texture
    }
    Upload(picture, slot, *decoded);
    return true;
}

// Also fits a slot with no decode on its way: 0 stands for no job.
void SdlRenderer::DropJob(PictureSlot& slot) {
    if (slot.job != 0 && decodes_) decodes_->Cancel(slot.job);
    slot.job = 0;
}

bool SdlRenderer::DecodesInFlight() const { return decodes_ && decodes_->Open() > 0; }

void SdlRenderer::FreeTexture(PictureSlot& slot) {
    if (slot.texture == nullptr) return;
    SDL_DestroyTexture(slot.texture);
    if (slot.owner == serial_) {
        const size_t bytes = static_cast<size_t>(slot.width) * static_cast<size_t>(slot.height) * 4u;
        // The total is unsigned, so subtracting more than it holds would wrap to a huge number and
        // make KeepToBudget empty the cache.
        textureBytes_ -= std::min(textureBytes_, bytes);
    }
    slot.texture = nullptr;
    slot.width = 0;
    slot.height = 0;
}

// Runs once a frame from EndFrame. Textures drawn in this frame are left alone even when they
// exceed the budget together, so the budget is a goal rather than a hard limit.
void SdlRenderer::KeepToBudget() {
    // A decode ahead no frame waits for any more (its scene is gone) is dropped.
    for (PictureSlot* slot : slots_) {
        if (slot->job != 0 && slot->lastWanted != frame_) DropJob(*slot);
    }
    for (auto& [picture, slot] : foreign_) {
        if (slot.job != 0 && slot.lastWanted != frame_) DropJob(slot);
    }
    std::vector<PictureSlot*> idle;
    for (PictureSlot* slot : slots_) {
        if (slot->texture == nullptr || slot->lastDrawn == frame_) continue;
        const size_t bytes = static_cast<size_t>(slot->width) * static_cast<size_t>(slot->height) * 4u;
        // A large texture goes as soon as one frame passes without it, even within budget; smaller
        // ones stay as candidates for the pass below.
        if (bytes >= LARGE_TEXTURE_BYTES) {
            FreeTexture(*slot);
        } else {
            idle.push_back(slot);
        }
    }
    if (textureBytes_ <= textureBudget_) return;
    // The longest unused go first, and only until the total fits. With a budget of 100 MB, 120 MB
    // held and idle textures of 15 MB each, two are freed: 105, then 90.
    std::sort(idle.begin(), idle.end(), [](const PictureSlot* a, const PictureSlot* b) { return a->lastDrawn < b->lastDrawn; });
    for (PictureSlot* slot : idle) {
        if (textureBytes_ <= textureBudget_) break;
        FreeTexture(*slot);
    }
}

std::pair<int, int> SdlRenderer::TextureSize(const engine::Picture& picture) const {
    // Looked up first, because when this renderer has an entry there, the slot on the picture
    // belongs to another one. A size of 0 by 0 means that this renderer holds no texture.
    auto foreign = foreign_.find(&picture);
    if (foreign != foreign_.end()) return {foreign->second.width, foreign->second.height};
    const auto* slot = static_cast<const PictureSlot*>(picture.backendData);
    if (slot == nullptr || slot->owner != serial_ || slot->texture == nullptr) return {0, 0};
    return {slot->width, slot->height};
}

void SdlRenderer::DrawPicture(const engine::Picture& picture, const engine::Rect& destination, engine::Color tint,
                              float sliceScale) {
    if (clipEmpty_ || transform_.scale <= 0.0f || !(tint.a > 0.0f)) return;
    if (!(destination.w > 0.0f) || !(destination.h > 0.0f)) return;
    // A stand-in for a missing file has nothing to decode, and often dies before the renderer: it
    // gets no slot (one would outlive it, in no picture's hands).
    if (picture.File().empty()) return;
    PictureSlot* slot = SlotFor(picture);
    if (slot->failed) return;
    const LetterboxTransform& lt = transform_;
    const int needW = static_cast<int>(std::ceil(destination.w * lt.scale));
    const int needH = static_cast<int>(std::ceil(destination.h * lt.scale));
    if (slot->job != 0) {
        // Decoding ahead: uploaded once it is there. A screen that can be seen takes it at once.
        TakeDecoded(picture, *slot, !decodeAhead_);
        if (slot->job != 0) {
            slot->lastWanted = frame_;
            ++waiting_;
            if (slot->texture == nullptr) return;  // else the smaller one shows meanwhile
        }
        if (slot->failed) return;
    }
    if (slot->texture != nullptr && slot->job == 0 && (slot->width < slot->fileWidth || slot->height < slot->fileHeight) &&
        (needW > slot->width * GROW_ABOVE || needH > slot->height * GROW_ABOVE)) {
        // Drawn larger now (a zoom, a bigger window, a thumbnail's picture on a new screen): decoded
        // again, with room to grow; ahead of time, the smaller texture standing in, when covered.
        if (decodeAhead_) {
            Submit(picture, *slot, needW * 2, needH * 2);
            ++waiting_;
        } else {
            FreeTexture(*slot);
            LoadTexture(picture, *slot, needW * 2, needH * 2);
        }
    }
    if (slot->texture == nullptr && decodeAhead_) {
        Submit(picture, *slot, needW, needH);
        ++waiting_;
        return;
    }
    if (slot->texture == nullptr) LoadTexture(picture, *slot, needW, needH);
    if (slot->texture == nullptr) return;
    slot->lastDrawn = frame_;
    SDL_SetTextureColorMod(slot->texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(slot->texture, ToByte(tint.a));
    if (!picture.slice.Empty()) {
        DrawNineSlice(picture, *slot, destination, sliceScale);
        return;
    }
    const LetterboxTransform& t = transform_;
    const SDL_FRect dst{t.offsetX + destination.x * t.scale, t.offsetY + destination.y * t.scale,
                        destination.w * t.scale, destination.h * t.scale};
    // Opaque pictures at full strength are copied, not blended.
    SDL_SetTextureBlendMode(slot->texture, slot->opaque && tint.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A texture decoded at the drawn size goes 1:1 to whole pixels (no resampling of the copy; a
    // pixel the decode's rounding added is left out).
    const long w = std::lround(dst.w);
    const long h = std::lround(dst.h);
    if (mirrorPicture_) {
        SDL_RenderCopyExF(renderer_, slot->texture, nullptr, &dst, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
        return;
    }
    if (w > 0 && h > 0 && w <= slot->width && h <= slot->height && slot->width - w <= 1 && slot->height - h <= 1) {
        const SDL_Rect src{0, 0, static_cast<int>(w), static_cast<int>(h)};
        const SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), src.w, src.h};
        SDL_RenderCopy(renderer_, slot->texture, &src, &whole);
        return;
    }
    SDL_RenderCopyF(renderer_, slot->texture, nullptr, &dst);
}

void SdlRenderer::DrawPictureMirrored(const engine::Picture& picture, const engine::Rect& destination, engine::Color tint) {
    mirrorPicture_ = true;
    DrawPicture(picture, destination, tint);
    mirrorPicture_ = false;
}

// The new job number overwrites the old one, so the slot must not have a decode open, or that one
// could no longer be taken or cancelled. The callers make sure of it. The queue itself is made on
// first use.
void SdlRenderer::Submit(const engine::Picture& picture, PictureSlot& slot, int needW, int needH) {
    if (!decodes_) decodes_ = std::make_unique<DecodeQueue>(DecodeQueue::WorkersHere());
    slot.job = decodes_->Submit(picture.File().string(), needW, needH, !picture.slice.Empty());
    slot.lastWanted = frame_;
}

void SdlRenderer::Prepare(const engine::Picture& picture, const engine::Rect& destination) {
    if (!prepareAhead_ || transform_.scale <= 0.0f || !(destination.w > 0.0f) || !(destination.h > 0.0f)) return;
    if (picture.File().empty()) return;  // a stand-in: nothing to decode
    PictureSlot* slot = SlotFor(picture);
    if (slot->failed) return;
    if (slot->job != 0) {
        TakeDecoded(picture, *slot, false);
        if (slot->job != 0) slot->lastWanted = frame_;
    }
    if (slot->texture != nullptr) slot->lastDrawn = frame_;  // kept as if it were shown
    if (slot->texture != nullptr || slot->job != 0) return;
    Submit(picture, *slot, static_cast<int>(std::ceil(destination.w * transform_.scale)),
           static_cast<int>(std::ceil(destination.h * transform_.scale)));
}

// Works out four cut lines per axis twice, in texture pixels (sx, sy) and in output pixels (dx,
// dy), and copies each of the nine cells from one to the other. The corners take their size from
// the insets and sliceScale; the cells between them stretch to fill the rest.
void SdlRenderer::DrawNineSlice(const engine::Picture& picture, const PictureSlot& slot,
                                const engine::Rect& destination, float sliceScale) {
    if (!std::isfinite(sliceScale) || sliceScale < 0.0f) sliceScale = 1.0f;
    const float texW = static_cast<float>(slot.width);
    const float texH = static_cast<float>(slot.height);
    // Insets are in picture pixels; the texture normally has the same size.
    const float kx = picture.Width() > 0 ? texW / picture.Width() : 1.0f;
    const float ky = picture.Height() > 0 ? texH / picture.Height() : 1.0f;
    // With a picture 100 wide and a texture decoded at 50, kx is 0.5 and a left inset of 20
    // becomes 10 texture pixels. Negative insets count as 0.
    float sl = std::max(0.0f, picture.slice.left * kx), sr = std::max(0.0f, picture.slice.right * kx);
    float st = std::max(0.0f, picture.slice.top * ky), sb = std::max(0.0f, picture.slice.bottom * ky);
    // Insets that overlap are shrunk in proportion until they just meet: 30 and 30 in a texture 40
    // wide become 20 and 20, and the middle column is empty. Otherwise the second cut would lie
    // before the first.
    if (sl + sr > texW) {
        const float f = texW / (sl + sr);
        sl *= f;
        sr *= f;
    }
    if (st + sb > texH) {
        const float f = texH / (st + sb);
        st *= f;
        sb *= f;
    }
    // Rims on the canvas: insets times sliceScale, shrunk together when the rectangle is smaller.
    float dl = std::max(0.0f, picture.slice.left) * sliceScale, dr = std::max(0.0f, picture.slice.right) * sliceScale;
    float dt = std::max(0.0f, picture.slice.top) * sliceScale, db = std::max(0.0f, picture.slice.bottom) * sliceScale;
    // Rims of 30 and 50 in a rectangle 40 wide are halved to 15 and 25, so the corners meet
    // instead of overlapping.
    if (dl + dr > destination.w) {
        const float f = destination.w / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (dt + db > destination.h) {
        const float f = destination.h / (dt + db);
        dt *= f;
        db *= f;
    }
    const LetterboxTransform& t = transform_;
    auto ox = [&](float canvasX) { return static_cast<int>(std::lround(t.offsetX + canvasX * t.scale)); };
    auto oy = [&](float canvasY) { return static_cast<int>(std::lround(t.offsetY + canvasY * t.scale)); };
    // Snapped to whole output pixels so neighbouring cells share their edges (no seams).
    const int dx[4] = {ox(destination.x), ox(destination.x + dl), ox(destination.x + destination.w - dr),
                       ox(destination.x + destination.w)};
    const int dy[4] = {oy(destination.y), oy(destination.y + dt), oy(destination.y + destination.h - db),
                       oy(destination.y + destination.h)};
    const int sx[4] = {0, static_cast<int>(std::lround(sl)), static_cast<int>(std::lround(texW - sr)), slot.width};
    const int sy[4] = {0, static_cast<int>(std::lround(st)), static_cast<int>(std::lround(texH - sb)), slot.height};
    // The destination cuts are taken relative to the panel's corner, so the cuts stay the same
    // when it moves by whole pixels.
    if (nineSlices_) {
        // Copied whole, 1:1, from the cells stretched once (no temporary surface per cell and frame).
        const NineSliceCache::Cuts cuts{{sx[0], sx[1], sx[2], sx[3]},
                                        {sy[0], sy[1], sy[2], sy[3]},
                                        {0, dx[1] - dx[0], dx[2] - dx[0], dx[3] - dx[0]},
                                        {0, dy[1] - dy[0], dy[2] - dy[0], dy[3] - dy[0]}};
        // Without a composed texture the cells are copied one by one below, from the same cuts.
        if (SDL_Texture* whole = nineSlices_->Composed(slot.texture, cuts, frame_)) {
            // DrawPicture put the tint on the picture's own texture. The composed one is a
            // separate texture with its own mods, so the tint is carried over.
            Uint8 r = 255, g = 255, b = 255, a = 255;
            SDL_GetTextureColorMod(slot.texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(slot.texture, &a);
            SDL_SetTextureColorMod(whole, r, g, b);
            SDL_SetTextureAlphaMod(whole, a);
            const SDL_Rect dst{dx[0], dy[0], cuts.dx[3], cuts.dy[3]};
            SDL_RenderCopy(renderer_, whole, nullptr, &dst);
            return;
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // An inset of 0, or rims that use up the whole rectangle, leave cells without width or
            // height, and those have nothing to copy.
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopy(renderer_, slot.texture, &src, &dst);
        }
    }
}

void SdlRenderer::DrawRect(const engine::Rect& destination, engine::Color color) {
    if (clipEmpty_ || transform_.scale <= 0.0f || !(color.a > 0.0f)) return;
    if (!(destination.w > 0.0f) || !(destination.h > 0.0f)) return;
    const LetterboxTransform& t = transform_;
    const SDL_FRect dst{t.offsetX + destination.x * t.scale, t.offsetY + destination.y * t.scale,
                        destination.w * t.scale, destination.h * t.scale};
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderFillRectF(renderer_, &dst);
}

// Gives up what this renderer holds for the picture: its entry in foreign_, and the slot on the
// picture if it is its own or left behind. A slot of another live renderer stays as it is.
void SdlRenderer::Release(const engine::Picture& picture) {
    auto foreign = foreign_.find(&picture);
    if (foreign != foreign_.end()) {
        DropJob(foreign->second);
        if (foreign->second.texture) SDL_DestroyTexture(foreign->second.texture);
        foreign_.erase(foreign);
    }
    auto* slot = static_cast<PictureSlot*>(picture.backendData);
    if (slot == nullptr || (slot->owner != serial_ && slot->owner != 0)) return;  // another renderer's
    // A slot left behind was reset by its renderer's destructor, so it has no texture or job and
    // only the struct itself remains to be deleted.
    if (slot->owner == serial_) {
        DropJob(*slot);
        FreeTexture(*slot);
    }
    // Taken off the list before it is deleted, since KeepToBudget follows these pointers every
    // frame.
    std::erase(slots_, slot);
    delete slot;
    // The next draw then finds no slot and starts afresh, so a picture that had failed is tried
    // once more.
    picture.backendData = nullptr;
}

void SdlRenderer::ReleaseAll(engine::Resources& resources) {
    // The composed textures were made from picture textures that are destroyed next, so they go
    // first.
    if (nineSlices_) nineSlices_->Clear();
    resources.ForEachPicture([this](const engine::Picture& picture) { Release(picture); });
    ReleaseText();
}

// ---------------------------------------------------------------- text

void SdlRenderer::SetFallbackFont(const engine::Font* font) {
    // Compared by address and kept as a pointer, so the font must live as long as it is set here.
    if (font == fallback_) return;
    // Sizes opened against the old reference are stale.
    ReleaseText();
    // Cleared separately because ReleaseText keeps the scales: they depend on the font files and
    // the reference, not on which sizes are open.
    fontScales_.clear();
    fallback_ = font;
}

void SdlRenderer::SetSubstituteFonts(std::vector<const engine::Font*> fonts) {
    ReleaseText();
    std::erase(fonts, nullptr);
    substitutes_ = std::move(fonts);
}

// The factor that brings a font's sizes in line with the fallback font, measured once per file and
// then cached. It stays 1 when there is no fallback or the font is in the same file.
float SdlRenderer::FontScale(const engine::Font& font) {
    const std::string file = font.File().string();
    auto it = fontScales_.find(file);
    if (it != fontScales_.end()) return it->second;
    float scale = 1.0f;
    if (ttfReady_ && fallback_ != nullptr && !file.empty() && fallback_->File() != font.File()) {
        // Font metrics come in whole pixels, so a large size keeps the rounding error small: half
        // a pixel is 0.25 % of 200 but 2.5 % of 20.
        constexpr int MEASURE_PX = 200;
        TTF_Font* own = TTF_OpenFont(file.c_str(), MEASURE_PX);
        TTF_Font* reference = TTF_OpenFont(fallback_->File().string().c_str(), MEASURE_PX);
        scale = FontScaleFactor(own, reference);
        if (own) TTF_CloseFont(own);
        if (reference) TTF_CloseFont(reference);
    }
    fontScales_.emplace(file, scale);
    return scale;
}

TTF_Font* SdlRenderer::OpenFont(const engine::Font& font, int nominalSize) {
    const std::string file = font.File().string();
    const auto key = std::make_pair(file, nominalSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(nominalSize * FontScale(font))));
    TTF_Font* opened = ttfReady_ && !file.empty() ? TTF_OpenFont(file.c_str(), pixelSize) : nullptr;
    if (opened == nullptr) {
        const std::string why = file.empty() ? std::string("no file") : std::string(TTF_GetError());
        // The first substitute that opens draws the font's texts, at its own scale.
        const engine::Font* instead = nullptr;
        for (const engine::Font* other : substitutes_) {
            if (!ttfReady_ || other->File().empty() || other->File() == font.File()) continue;
            const int otherSize = std::max(1, static_cast<int>(std::lround(nominalSize * FontScale(*other))));
            opened = TTF_OpenFont(other->File().string().c_str(), otherSize);
            if (opened != nullptr) {
                instead = other;
                break;
            }
        }
        // One line per font, however many sizes are asked for.
        bool reported = false;
        for (const auto& [k, f] : fonts_) reported = reported || k.first == file;
        if (!reported) {
            engine::Log("Font " + font.Path() + ": cannot open '" + file + "' (" + why + "); " +
                        (instead ? "its text is drawn in " + instead->Path() + " instead" : std::string("its text is not drawn")));
        }
    }
    fonts_.emplace(key, opened);
    return opened;
}

namespace {

// Decodes the code point at byte i and moves i past it.
uint32_t NextCodePoint(const std::string& utf8, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? (c & 0x07u) : extra == 2 ? (c & 0x0Fu) : extra == 1 ? (c & 0x1Fu) : c;
    ++i;
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    return cp;
}

// Letters of the Latin alphabet (with their accents) and the ASCII digits: drawn in the Latin font.
bool IsLatinLetterOrDigit(uint32_t cp) {
    return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
           (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x1E00 && cp <= 0x1EFF);
}

// ASCII signs between words and numbers ("/", ":", "%", "-"): they stay in the run they are in.
bool IsAsciiSign(uint32_t cp) { return cp > ' ' && cp < 0x7F && !IsLatinLetterOrDigit(cp); }

// The script of a run for the shaper: that of its first letter, "Zyyy" (common) when it has none.
const char* ScriptOf(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, i);
        if ((cp >= 0x600 && cp <= 0x6FF) || (cp >= 0x750 && cp <= 0x77F) || (cp >= 0x8A0 && cp <= 0x8FF) ||
            (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) {
            if (cp >= 0x660 && cp <= 0x669) continue;  // Arabic-Indic digits belong to no script of their own
            return "Arab";
        }
        if (cp >= 0x590 && cp <= 0x5FF) return "Hebr";
        if (cp >= 0x400 && cp <= 0x52F) return "Cyrl";
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F)) return "Latn";
        if (cp >= 0x3041 && cp <= 0x309F) return "Hira";
        if ((cp >= 0x30A0 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)) return "Kana";
        if ((cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF)) return "Hani";
    }
    return "Zyyy";
}

std::string RunKey(const engine::Font& font, int size, const std::string& text, bool rightToLeft, const char* script) {
    std::string key = TextKey(font, size, text);
    key += rightToLeft ? "\n<" : "\n>";
    key += script;
    return key;
}

}  // namespace

void SdlRenderer::PrepareShaping(TTF_Font* f, const Run& run) {
    TTF_SetFontDirection(f, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, run.script);
}

std::vector<SdlRenderer::Run> SdlRenderer::SplitRuns(const engine::Font& font, int pixelSize,
                                                    const std::string& utf8) {
    std::vector<engine::BidiRun> directions;
    if (engine::HasRightToLeft(utf8)) {
        directions = engine::VisualRuns(utf8);
    } else {
        directions.push_back({utf8, false});
    }
    TTF_Font* primary = fallback_ ? OpenFont(font, pixelSize) : nullptr;
    const bool oneFont = !primary || fallback_->File() == font.File();
    TTF_Font* latin = oneFont ? nullptr : OpenFont(*fallback_, pixelSize);
    std::vector<Run> runs;
    for (const engine::BidiRun& direction : directions) {
        std::vector<Run> pieces;
        if (oneFont) {
            pieces.push_back({&font, direction.text});
        } else {
            for (size_t i = 0; i < direction.text.size();) {
                const size_t start = i;
                const uint32_t cp = NextCodePoint(direction.text, i);
                const engine::Font* which = nullptr;
                if (cp == ' ' && !pieces.empty()) {
                    which = pieces.back().font;  // a space never starts a texture of its own
                } else if (IsAsciiSign(cp) && !pieces.empty() &&
                           TTF_GlyphIsProvided32(pieces.back().font == fallback_ ? latin : primary, cp)) {
                    which = pieces.back().font;
                } else if (IsLatinLetterOrDigit(cp) && latin != nullptr && TTF_GlyphIsProvided32(latin, cp)) {
                    which = fallback_;
                } else {
                    which = (cp == ' ' || TTF_GlyphIsProvided32(primary, cp)) ? &font : fallback_;
                }
                if (pieces.empty() || pieces.back().font != which) pieces.push_back({which, std::string()});
                pieces.back().text.append(direction.text, start, i - start);
            }
        }
        // A right-to-left stretch shows its pieces from the right: the first read is the rightmost.
        if (direction.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (Run& piece : pieces) {
            piece.rightToLeft = direction.rightToLeft;
            piece.script = ScriptOf(piece.text);
            runs.push_back(std::move(piece));
        }
    }
    return runs;
}

float SdlRenderer::TextWidth(const engine::Font& font, int pixelSize, const std::string& utf8) {
    if (utf8.empty() || pixelSize <= 0) return 0.0f;
    auto it = widthCache_.find(TextKey(font, pixelSize, utf8));
    if (it != widthCache_.end()) return it->second;
    float width = 0.0f;
    for (const Run& run : SplitRuns(font, pixelSize, utf8)) width += RunWidth(run, pixelSize);
    if (widthCache_.size() >= WIDTH_CACHE_LIMIT) widthCache_.clear();
    widthCache_.emplace(TextKey(font, pixelSize, utf8), width);
    return width;
}

float SdlRenderer::RunWidth(const Run& run, int pixelSize) {
    if (run.text.empty() || pixelSize <= 0) return 0.0f;
    std::string key = RunKey(*run.font, pixelSize, run.text, run.rightToLeft, run.script);
    auto it = widthCache_.find(key);
    if (it != widthCache_.end()) return it->second;
    TTF_Font* f = OpenFont(*run.font, pixelSize);
    int w = 0;
    int h = 0;
    if (f != nullptr) PrepareShaping(f, run);
    if (f == nullptr || TTF_SizeUTF8(f, run.text.c_str(), &w, &h) != 0) w = 0;
    if (widthCache_.size() >= WIDTH_CACHE_LIMIT) widthCache_.clear();
    widthCache_.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

namespace {

// The line of a font at a nominal size: its own line distance, held between these shares of the
// size, so that the Japanese fonts (no leading of their own) get some and the Arabic ones (room
// for stacked marks, twice the Latin line) do not push their text apart.
constexpr float LINE_LEAST_SHARE = 1.25f;
constexpr float LINE_MOST_SHARE = 1.5f;

// At size 20 the line is held between 25 and 30: a font's own 22 becomes 25, 27 stays, and 41
// becomes 30.
float LineOf(TTF_Font* f, int nominalSize) {
    return std::clamp(static_cast<float>(TTF_FontLineSkip(f)), LINE_LEAST_SHARE * static_cast<float>(nominalSize),
                      LINE_MOST_SHARE * static_cast<float>(nominalSize));
}

}  // namespace

float SdlRenderer::LineHeight(const engine::Font& font, int pixelSize) {
    if (pixelSize <= 0) return 0.0f;
    TTF_Font* f = OpenFont(font, pixelSize);
    // A layout still gets a plausible line when the font cannot be opened: 24 for size 20.
    if (f == nullptr) return pixelSize * 1.2f;
    return std::round(LineOf(f, pixelSize));
}

const SdlRenderer::TextEntry* SdlRenderer::TextTexture(const Run& run, int outputSize) {
    const engine::Font& font = *run.font;
    const std::string& utf8 = run.text;
    std::string key = RunKey(font, outputSize, utf8, run.rightToLeft, run.script);
    auto it = textCache_.find(key);
    if (it != textCache_.end()) {
        textLru_.splice(textLru_.begin(), textLru_, it->second);
        return &*it->second;
    }
    TextEntry entry;
    entry.key = key;
    if (TTF_Font* f = OpenFont(font, outputSize)) {
        // Rendered white once; the colour and fade come from colour and alpha mod, so a fading
        // label reuses one texture.
        const Uint64 rendering = SDL_GetPerformanceCounter();
        PrepareShaping(f, run);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        costs_.text += SecondsSince(rendering);
        if (surface == nullptr) {
            engine::Log("Font " + font.Path() + ": cannot render text '" + utf8 + "' (" + TTF_GetError() + ")");
        } else {
            const Uint64 uploading = SDL_GetPerformanceCounter();
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            costs_.upload += SecondsSince(uploading);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                textBytes_ += static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4u;
            }
        }
    }
    // Failures are cached too, so a bad string is neither retried nor logged every frame.
    textLru_.push_front(std::move(entry));
    textCache_.emplace(std::move(key), textLru_.begin());
    while (textLru_.size() > TEXT_CACHE_LIMIT || (textBytes_ > TEXT_CACHE_BYTES && textLru_.size() > 1)) {
        TextEntry& last = textLru_.back();
        if (last.texture) {
            SDL_DestroyTexture(last.texture);
            textBytes_ -= std::min(textBytes_, static_cast<size_t>(last.width) * static_cast<size_t>(last.height) * 4u);
        }
        textCache_.erase(last.key);
        textLru_.pop_back();
    }
    return &textLru_.front();
}

void SdlRenderer::DrawText(const engine::Font& font, int pixelSize, const std::string& utf8, engine::Vec2 topLeft,
                           engine::Color color) {
    if (utf8.empty() || pixelSize <= 0 || clipEmpty_ || transform_.scale <= 0.0f || !(color.a > 0.0f)) return;
    const LetterboxTransform& t = transform_;
    // Rasterised at the output size and copied 1:1, so text stays sharp at any window size.
    int outputSize = std::max(1, static_cast<int>(std::lround(pixelSize * t.scale)));
    // Hinting at a small output size can make a line wider than the layout measured at the canvas
    // size. Layouts keep TEXT_WIDTH_SLACK free for that; a line wider still is set a size smaller
    // (and narrowed as a last resort, below), so that it never leaves its box.
    const float measured = TextWidth(font, pixelSize, utf8) * t.scale;
    const float allowed = measured / engine::TEXT_WIDTH_SHARE + 1.0f;
    if (outputSize > 1 && TextWidth(font, outputSize, utf8) > allowed) --outputSize;
    TTF_Font* primary = OpenFont(font, outputSize);
    const int ascent = primary ? TTF_FontAscent(primary) : 0;
    // The glyphs are centred on the line the layout counted with (LineHeight).
    const float inLine = primary ? (LineOf(primary, outputSize) - static_cast<float>(TTF_FontHeight(primary))) * 0.5f : 0.0f;
    int x = static_cast<int>(std::lround(t.offsetX + topLeft.x * t.scale));
    const int y = static_cast<int>(std::lround(t.offsetY + topLeft.y * t.scale + inLine));
    std::vector<std::pair<const Run*, const TextEntry*>> pieces;
    const std::vector<Run> runs = SplitRuns(font, outputSize, utf8);
    int drawnWidth = 0;
    for (const Run& run : runs) {
        const TextEntry* entry = TextTexture(run, outputSize);
        if (entry == nullptr || entry->texture == nullptr) continue;
        pieces.emplace_back(&run, entry);
        drawnWidth += entry->width;
    }
    const float squeeze = drawnWidth > 0 && drawnWidth > allowed ? allowed / static_cast<float>(drawnWidth) : 1.0f;
    float xf = static_cast<float>(x);
    for (const auto& [run, entry] : pieces) {
        // Runs in the fallback font sit on the label font's baseline.
        int dy = 0;
        if (run->font != &font) {
            if (TTF_Font* other = OpenFont(*run->font, outputSize)) dy = ascent - TTF_FontAscent(other);
        }
        SDL_SetTextureColorMod(entry->texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(entry->texture, ToByte(color.a));
        const float w = static_cast<float>(entry->width) * squeeze;
        const SDL_Rect dst{static_cast<int>(std::lround(xf)), y + dy, static_cast<int>(std::lround(w)), entry->height};
        SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
        xf += w;
    }
}

// Drops textures, widths and open fonts together, since the first two were made with the fonts
// closed here. Whatever is needed again is reopened and rendered on demand.
void SdlRenderer::ReleaseText() {
    for (TextEntry& entry : textLru_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textLru_.clear();
    textCache_.clear();
    textBytes_ = 0;
    widthCache_.clear();
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}
