#include "shell/popups/Shade.h"

#include "engine/Host.h"
#include "shell/util/Utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

/// How far, in design units, a shade may fall short of another's edge and still count as covering it.
constexpr float EDGE_TOLERANCE = 1;

/// A shade put in the drawing order of the pass being drawn, in the order the renderer keeps.
struct Queued {
    const Shade* shade;
    float globalZ;
    std::size_t arrival;
    float darkness;
    Rect area;
    /// Empty unless the dimming leaves one.
    Rect hole;
    bool drawn;
};

/// How dark the dimmings above a shade make its area: all of it, and in the hole that one of them leaves.
struct Above {
    float outside = 0;
    float inside = 0;
    Rect hole;
};

/// The shades of the pass being drawn: filled while the nodes are visited, read as each one's turn comes, and
/// emptied when the last has drawn.
std::vector<Queued>& queue() {
    static std::vector<Queued> shades;
    return shades;
}

std::size_t& arrivals() {
    static std::size_t counted = 0;
    return counted;
}

/// Every shade that exists, for those on the overlay, which is drawn in a pass after the scene's.
std::vector<const Shade*>& everyShade() {
    static std::vector<const Shade*> shades;
    return shades;
}

bool covers(const Rect& upper, const Rect& lower) {
    return upper.getMinX() <= lower.getMinX() + EDGE_TOLERANCE && upper.getMinY() <= lower.getMinY() + EDGE_TOLERANCE &&
           upper.getMaxX() >= lower.getMaxX() - EDGE_TOLERANCE && upper.getMaxY() >= lower.getMaxY() - EDGE_TOLERANCE;
}

void toScreen(Vertex& vertex, const AffineTransform& transform) {
    const Vec2 point = transform.apply(Vec2(vertex.position.x, vertex.position.y));
    vertex.position.x = point.x;
    vertex.position.y = point.y;
}

Rect areaOf(const Quad& quad) {
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        left = std::min(left, vertex->position.x);
        right = std::max(right, vertex->position.x);
        bottom = std::min(bottom, vertex->position.y);
        top = std::max(top, vertex->position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

/// The darkest of the shades drawn after the queued one at `index` that cover it; where the darkest that leaves a hole
/// is darker than the rest, its hole, in which only the rest count.
Above darkestAbove(std::size_t index, const Shade* shade) {
    const Queued& own = queue()[index];
    Above above;
    float darkestHoled = 0;
    for (const Queued& other : queue()) {
        const bool later = std::pair(other.globalZ, other.arrival) > std::pair(own.globalZ, own.arrival);
        if (!later || !covers(other.area, own.area))
            continue;
        if (other.hole.size.width > 0 && other.hole.size.height > 0) {
            if (other.darkness > darkestHoled) {
                darkestHoled = other.darkness;
                above.hole = other.hole;
            }
        } else {
            above.inside = std::max(above.inside, other.darkness);
        }
    }
    if (!shade->isOnOverlay()) {
        for (const Shade* other : everyShade()) {
            if (other->isOnOverlay() && other->isShown() && covers(other->screenArea(), own.area))
                above.inside = std::max(above.inside, other->darkness());
        }
    }
    above.outside = std::max(above.inside, darkestHoled);
    if (darkestHoled <= above.inside)
        above.hole = Rect::ZERO;
    return above;
}

/// How dark a shade is drawn under dimmings as dark as `above`, so that the two together are as dark as the darker.
float givingWay(float own, float above) {
    // What the shades above let through, times what this one lets through, is what the darkest lets through.
    return above >= own ? 0 : 1 - (1 - own) / (1 - above);
}

Quad pieceOf(const Quad& whole, const Rect& area) {
    Quad piece = whole;
    piece.topLeft.position.x = piece.bottomLeft.position.x = area.getMinX();
    piece.topRight.position.x = piece.bottomRight.position.x = area.getMaxX();
    piece.bottomLeft.position.y = piece.bottomRight.position.y = area.getMinY();
    piece.topLeft.position.y = piece.topRight.position.y = area.getMaxY();
    return piece;
}

Color4B blackAt(float darkness) {
    return Color4B(0, 0, 0, static_cast<std::uint8_t>(std::lround(darkness * 255)));
}

/// Marks the queued entry as drawn, and empties the queue once the last has drawn.
void markDrawn(Queued& queued) {
    queued.drawn = true;
    auto& shades = queue();
    if (std::all_of(shades.begin(), shades.end(), [](const Queued& one) { return one.drawn; })) {
        shades.clear();
    }
}

} // namespace

Shade* Shade::create(const Color4B& color, const Size& size) {
    return createInit<Shade>(color, size);
}

bool Shade::init(const Color4B& color, const Size& size) {
    if (color.rgb() != Color3B::BLACK) {
        return false;
    }
    Utils::addWhitePixelTexture();
    Texture* pixel = TextureCache::getInstance()->getTextureForKey(Utils::WHITE_PIXEL_KEY);
    if (!pixel || !initWithTexture(pixel)) {
        return false;
    }
    Utils::stretchAsShade(this, color, size);
    everyShade().push_back(this);
    return true;
}

Shade::~Shade() {
    std::erase(everyShade(), this);
    for (Queued& queued : queue()) {
        if (queued.shade == this) {
            queued.shade = nullptr;
            queued.drawn = true;
        }
    }
}

float Shade::darkness() const {
    return getDisplayedOpacity() / 255.f;
}

bool Shade::isOnOverlay() const {
    const Node* root = this;
    while (root->getParent()) {
        root = root->getParent();
    }
    return root == &host::overlay();
}

bool Shade::isShown() const {
    if (!isRunning() || getDisplayedOpacity() == 0) {
        return false;
    }
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

Rect Shade::screenArea() const {
    Quad quad = m_quad;
    const AffineTransform transform = getNodeToWorldTransform();
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        toScreen(*vertex, transform);
    }
    return areaOf(quad);
}

void Shade::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t /*flags*/) {
    const Size drawn(m_quad.topRight.position.x, m_quad.topRight.position.y);
    if (m_displayedOpacity == 0 || m_textureRect.size == Size::ZERO || !renderer.checkVisibility(transform, drawn)) {
        return;
    }
    m_screenQuad = m_quad;
    for (Vertex* vertex :
         {&m_screenQuad.topLeft, &m_screenQuad.bottomLeft, &m_screenQuad.topRight, &m_screenQuad.bottomRight}) {
        toScreen(*vertex, transform);
    }
    m_material = getMaterial();
    queue().push_back({this, m_globalZOrder, arrivals()++, darkness(), areaOf(m_screenQuad), Rect::ZERO, false});
    m_command.globalZ = m_globalZOrder;
    m_command.function = [this, &renderer] {
        drawGivingWay();
        if (m_pieceCount > 0) {
            renderer.drawQuads(m_material, {m_pieces.data(), m_pieceCount});
        }
    };
    renderer.addCommand(m_command);
}

void Shade::queueHoledDimming(Renderer& renderer, CustomCommand& command, float globalZ, float darkness,
                              const Rect& area, const Rect& hole) {
    if (darkness <= 0) {
        return;
    }
    queue().push_back({nullptr, globalZ, arrivals()++, darkness, area, hole, false});
    const std::size_t arrival = arrivals() - 1;
    command.globalZ = globalZ;
    command.function = [arrival] {
        for (Queued& queued : queue()) {
            if (queued.shade == nullptr && queued.arrival == arrival && !queued.drawn) {
                markDrawn(queued);
                return;
            }
        }
    };
    renderer.addCommand(command);
}

void Shade::drawGivingWay() {
    auto& shades = queue();
    std::size_t index = shades.size();
    for (std::size_t at = 0; at < shades.size(); ++at) {
        if (shades[at].shade == this && !shades[at].drawn) {
            index = at;
            break;
        }
    }
    const Rect area = areaOf(m_screenQuad);
    m_pieceCount = 0;
    const auto addPiece = [this](const Rect& part, float darkness) {
        if (darkness > 0 && part.size.width > 0 && part.size.height > 0) {
            m_pieces[m_pieceCount] = pieceOf(m_screenQuad, part);
            m_pieces[m_pieceCount++].setColor(blackAt(darkness));
        }
    };
    if (index == shades.size()) {
        addPiece(area, darkness());
        return;
    }
    const float own = shades[index].darkness;
    const Above above = darkestAbove(index, this);
    const Rect hole = area.intersection(above.hole);
    markDrawn(shades[index]);
    if (hole.size.width <= 0 || hole.size.height <= 0) {
        addPiece(area, givingWay(own, above.outside));
        return;
    }
    // Under a dimming with a hole, a spotlight's, the shade gives way around the hole and in it too, so that what the
    // spotlight lights is the lightest place on the screen and its soft rim the only shade at the hole's edge.
    const float around = givingWay(own, above.outside);
    addPiece({area.getMinX(), hole.getMaxY(), area.size.width, area.getMaxY() - hole.getMaxY()}, around);
    addPiece({area.getMinX(), area.getMinY(), area.size.width, hole.getMinY() - area.getMinY()}, around);
    addPiece({area.getMinX(), hole.getMinY(), hole.getMinX() - area.getMinX(), hole.size.height}, around);
    addPiece({hole.getMaxX(), hole.getMinY(), area.getMaxX() - hole.getMaxX(), hole.size.height}, around);
}
