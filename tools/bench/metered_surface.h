#pragma once

#include <cmath>

#include "platform/surface.h"

namespace tt {

// Passes drawing on to another surface and counts it. A dry run only counts, which costs next to nothing.
class MeteredSurface final : public Surface {
public:
    struct Reading {
        int calls = 0;
        double stagesFilled = 0;   // the triangles' area, about: 1 covers the stage once
        double stagesSampled = 0;  // of which textured

        // What the fill costs, about, in stages sampled: software GL fills plain colour in a third of the
        // time.
        double cost() const { return stagesSampled + (stagesFilled - stagesSampled) / 3; }
    };

    explicit MeteredSurface(std::unique_ptr<Surface> real) : real_(std::move(real)) {}

    bool dryRun = false;
    Reading reading;

    PixelSize size() const override { return real_->size(); }
    int largestTexture() const override { return real_->largestTexture(); }
    std::unique_ptr<Texture> makeTexture(PixelSize size) override { return real_->makeTexture(size); }
    std::unique_ptr<Texture> makeTarget(PixelSize size) override { return real_->makeTarget(size); }
    void setTarget(Texture* target) override { real_->setTarget(target); }
    void setClip(std::optional<PixelRect> clip) override { real_->setClip(clip); }
    void finish() override { real_->finish(); }
    std::vector<Rgba> read() override { return real_->read(); }

    void clear(Rgba color) override {
        if (!dryRun) real_->clear(color);
    }

    void draw(Texture* texture, Blend blend, std::span<const Vertex> vertices) override {
        ++reading.calls;
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const Vertex a = onStage(vertices[i]), b = onStage(vertices[i + 1]), c = onStage(vertices[i + 2]);
            const double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            reading.stagesFilled += area / (kStageWidth * kStageHeight);
            if (texture) reading.stagesSampled += area / (kStageWidth * kStageHeight);
        }
        if (!dryRun) real_->draw(texture, blend, vertices);
    }

private:
    static Vertex onStage(const Vertex& vertex) {
        return {std::clamp<float>(vertex.x, 0, kStageWidth), std::clamp<float>(vertex.y, 0, kStageHeight)};
    }

    std::unique_ptr<Surface> real_;
};

}  // namespace tt
