#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <vector>

/// A point of a path, the control point of the curve that leaves it, and the path's width there.
struct BezierNode {
    engine::Vec2 point;
    engine::Vec2 control;
    float width = 0;
};

/// A prototype ribbon of water whose texture flows along a curved path.
class FluidFlow : public engine::Node {
public:
    struct FlowVertex {
        engine::Vec3 position;
        engine::Color4F color;
        engine::Vec2 texCoord;
    };

    static FluidFlow* create() { return engine::createObject<FluidFlow>(); }
    static engine::Vec2 quadraticBezier(engine::Vec2 start, engine::Vec2 end, engine::Vec2 control, float t);
    static engine::Vec2 calculateLineNormal(engine::Vec2 a, engine::Vec2 b, bool normalise);

    bool init() override;
    void update(float seconds) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

    /// Builds the mesh anew. Fewer than two nodes give none.
    void addNodes(const std::vector<BezierNode>& nodes, float samplesPerSegment, bool debug);
    void addDebugSprite(engine::Vec2 position, float radius, float opacity, engine::Color3B color);

    const std::vector<FlowVertex>& getVertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& getIndices() const { return m_indices; }

private:
    std::vector<engine::Vec2> sampleEdge(const std::vector<BezierNode>& edge);
    void buildFaces(const std::vector<engine::Vec2>& left, const std::vector<engine::Vec2>& right);
    void addVertex(engine::Vec2 point, float u, float v);

    bool m_debug = false;
    float m_elapsed = 0;
    float m_samplesPerSegment = 6;
    std::vector<FlowVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    engine::Handle<engine::Texture> m_texture;
    engine::BlendFunc m_blendFunc = engine::BlendFunc::ADDITIVE;
    engine::CustomCommand m_command;
};
