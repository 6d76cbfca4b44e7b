/*
 * Draws with SDL's renderer in a GLES window. openSdlWindow() sets hints and GL attributes and
 * then makes the window; SdlSurface adds a renderer, which makes the textures and targets.
 * Failures to open a window or make a texture are thrown, while the results of drawing calls are
 * not checked. One class serves both a visible window, shown by present(), and an offscreen one,
 * whose pixels come back through read().
 */
#include "platform/sdl/sdl_surface.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/hush.h"

namespace tt {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// Passes the pointer through or throws with SDL's reason, so that it can stand inside an
// initializer list.
template <class T>
T* required(T* made, const char* what) {
    if (!made) fail(what);
    return made;
}

SDL_Rect toSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// The same factors serve colour and alpha: the result is incoming times the first plus present
// times the second.
SDL_BlendMode blendOf(SDL_BlendFactor incoming, SDL_BlendFactor present) {
    return SDL_ComposeCustomBlendMode(incoming, present, SDL_BLENDOPERATION_ADD, incoming, present,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode toSdl(Blend blend) {
    switch (blend) {
        // The incoming colour is added at full strength, so it must be premultiplied:
        // half-transparent white is 128, 128, 128, 128 and gives mid-grey over black.
        case Blend::Over: return blendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        // Keep and Erase add no colour. They scale what is there, Keep by the incoming alpha and
        // Erase by one minus it, so an opaque pixel keeps or wipes it entirely.
        case Blend::Keep: return blendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
        case Blend::Erase: return blendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::Replace: break;
    }
    return SDL_BLENDMODE_NONE;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, PixelSize size, SDL_TextureAccess access)
        : texture_(
              required(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.width, size.height),
                       "make a texture"),
              SDL_DestroyTexture) {}

    void write(PixelRect area, const Rgba* pixels) override {
        const SDL_Rect rect = toSdl(area);
        // The row length is that of the area, so the pixels must be packed without gaps between
        // rows.
        SDL_UpdateTexture(texture_.get(), &rect, pixels, area.width * static_cast<int>(sizeof(Rgba)));
    }

    // The cast is unchecked, so the texture must come from an SdlSurface. Null stays null, which
    // SDL takes as the window when setting a target and as plain colour when drawing.
    static SDL_Texture* of(Texture* texture) {
        return texture ? static_cast<SdlTexture*>(texture)->texture_.get() : nullptr;
    }

private:
    // Destroying a renderer frees its textures too, so a texture must be dropped before its
    // surface.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
};

}  // namespace

std::shared_ptr<SDL_Window> openSdlWindow(const char* title, PixelSize size, Uint32 flags) {
    // GLES everywhere, so that a desktop draws exactly as a tablet does.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a driver is named, so it is asked for here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The Hush lives for this statement alone, so later messages reach standard error again.
    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("open a display");
    // GL attributes affect only windows made after they are set.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, flags | SDL_WINDOW_OPENGL);
    return {required(window, "open a window"), SDL_DestroyWindow};
}

SdlSurface::SdlSurface(std::shared_ptr<SDL_Window> window, bool waitsForDisplay)
    : window_(std::move(window)),
      renderer_(required(SDL_CreateRenderer(window_.get(), -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
                         "draw with GL"),
                SDL_DestroyRenderer) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_.get(), &info);
    // Either side of a texture may be the long one, so the smaller limit counts.
    largestTexture_ = std::min(info.max_texture_width, info.max_texture_height);
}

PixelSize SdlSurface::size() const {
    PixelSize size;
    // This counts real pixels, which can be more than the window's own units on a dense display.
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

std::unique_ptr<Texture> SdlSurface::makeTexture(PixelSize size) {
    return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<Texture> SdlSurface::makeTarget(PixelSize size) {
    return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
}

void SdlSurface::setTarget(Texture* target) {
    SDL_SetRenderTarget(renderer_.get(), SdlTexture::of(target));
    // A change of target drops the clip, so a caller must set the clip after the target.
    setClip({});
}

void SdlSurface::setClip(std::optional<PixelRect> clip) {
    const SDL_Rect rect = toSdl(clip.value_or(PixelRect{}));
    SDL_RenderSetClipRect(renderer_.get(), clip ? &rect : nullptr);
}

void SdlSurface::clear(Rgba color) {
    SDL_SetRenderDrawColor(renderer_.get(), color[0], color[1], color[2], color[3]);
    SDL_RenderClear(renderer_.get());
}

void SdlSurface::draw(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    // SDL keeps the blend mode on the texture, or on the renderer for plain colour, so it is set
    // afresh before drawing.
    if (texture) {
        SDL_SetTextureBlendMode(SdlTexture::of(texture), toSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), toSdl(blend));
    }
    const Vertex& first = vertices.front();
    constexpr int kStride = sizeof(Vertex);
    // Without indices, every three vertices make a triangle. Position, colour and texture
    // coordinates are read from the same array, in steps of a whole Vertex.
    SDL_RenderGeometryRaw(renderer_.get(), SdlTexture::of(texture), &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.u, kStride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

// Reading a pixel back forces the batched drawing to be sent and completed before this returns;
// the pixel itself is not used.
void SdlSurface::finish() {
    Rgba pixel;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::vector<Rgba> SdlSurface::read() {
    // The size is the window's but SDL reads from the current target, so the window should be the
    // target here.
    const auto [width, height] = size();
    std::vector<Rgba> pixels(static_cast<std::size_t>(width * height));
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         width * static_cast<int>(sizeof(Rgba)));
    return pixels;
}

void SdlSurface::present() {
    SDL_RenderPresent(renderer_.get());
}

std::unique_ptr<Surface> openOffscreenSurface(PixelSize size) {
    // The override priority wins even over an environment variable that names another driver. It
    // must be set before openSdlWindow() starts the video system.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL would turn an interrupt into an event that no tool reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return std::make_unique<SdlSurface>(openSdlWindow("", size, 0), false);
}

}  // namespace tt
