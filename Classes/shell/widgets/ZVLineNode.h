/*
 * Declares a node that collects shapes through its add methods and draws them through one render
 * command. Each add method has a version without a colour and one taking AnyColor, and rectangles
 * are broken down into lines. Lines and points share one record type but sit in separate lists, so
 * each kind can be cleared or recoloured alone.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <vector>

/// Draws coloured lines, rectangles and points: a debugging aid. Where no colour is given they are magenta.
class ZVLineNode : public engine::Node {
public:
    struct LineData {
        engine::Vec2 start;
        engine::Vec2 end;
        engine::Color4F color;
        int size = 1;
    };

    /// A colour of any of the three kinds.
    struct AnyColor : engine::Color4F {
        // These constructors are deliberately not explicit: a caller can pass any of the three
        // colour types straight to an add method, without an overload for each.
        AnyColor(const engine::Color4F& color) : Color4F(color) {}
        AnyColor(const engine::Color4B& color) : Color4F(color) {}
        AnyColor(const engine::Color3B& color) : Color4F(fromColor3B(color)) {}
    };

    static ZVLineNode* create() { return engine::createObject<ZVLineNode>(); }
    static engine::Color4F fromColor3B(const engine::Color3B& color) { return engine::Color4F(color); }
    bool init() override;
    std::string getDescription() const override;

    void addLine(const engine::Vec2& from, const engine::Vec2& to, int size);
    void addLine(const engine::Vec2& from, const engine::Vec2& to, const AnyColor& color, int size);
    void addRect(const engine::Rect& rect, bool diagonals, int size);
    void addRect(const engine::Rect& rect, const AnyColor& color, bool diagonals, int size);
    void addPoint(const engine::Vec2& point, int size);
    void addPoint(const engine::Vec2& point, const AnyColor& color, int size);
    void overrideAllLineColors(const engine::Color4F& color);
    void overrideAllPointColors(const engine::Color4F& color);
    void clearLines() { m_lines.clear(); }
    void clearPoints() { m_points.clear(); }
    void clearAll();

    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, std::uint32_t flags) override;

private:
    void render();
    void renderOne(const LineData& data, engine::Primitive primitive);

    std::vector<LineData> m_lines;
    std::vector<LineData> m_points;
    // Kept as a member since the renderer runs it after draw() has returned; init() gives it its
    // function once.
    engine::CustomCommand m_renderCommand;
};
