#pragma once

#include <filesystem>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/survey.h"

namespace tt {

class Registry;

void registerRender(Registry& registry);

// Draws the running engine's world on a surface: the stage as large as fits, and margins around it.
class Renderer {
public:
    // `content` is the baked content's folder.
    Renderer(std::shared_ptr<Surface> surface, const std::filesystem::path& content);

    void draw();
    // Draws, and reads the picture back.
    Pixels picture();
    // Has the next draw gather its pictures afresh, as it does after a change of scene.
    void forgetPictures() { sceneName_.clear(); }

    Surface& surface() const { return *surface_; }
    int drawCalls() const { return drawCalls_; }  // of the last draw

private:
    // A texture to draw on, made again whenever another size is wanted.
    struct Sheet {
        std::unique_ptr<Texture> texture;
        PixelSize size;
    };

    Texture* sized(Sheet& sheet, PixelSize size);
    void drawMargins(const Rect& stage, Rgba top, Rgba bottom);
    void drawStage(const Rect& stage, const Rect& above);
    void drawMasked(std::span<const Survey::Item> items, const Masking& masking);
    void paint(std::span<const Survey::Item> items, DrawList& list);
    void drawBlock(Texture* texture, Blend blend, const Rect& area, const Rect& whole,
                   Rgba tint = {255, 255, 255, 255});
    void send(DrawList& list, Blend blend) { drawCalls_ += list.send(*surface_, blend); }

    std::shared_ptr<Surface> surface_;
    Atlas atlas_;
    Font font_;
    std::string sceneName_;  // whose pictures the atlas holds

    Survey survey_;
    DrawList plain_, masked_, masks_;
    Sheet coarse_, layer_, cover_;
    Texture* target_ = nullptr;
    PixelSize targetSize_;
    int drawCalls_ = 0;
};

}  // namespace tt
