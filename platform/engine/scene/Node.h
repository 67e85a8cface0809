#pragma once

#include "engine/core/Color.h"
#include "engine/core/Create.h"
#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Scheduler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Action;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Touch;
struct ActionList;

/// An element of the scene graph: a place, a look that may cascade, children, actions and timers.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    /// In the flags of `draw`: the world transform or the size differs from the last time.
    static constexpr std::uint32_t FLAG_TRANSFORM_CHANGED = 1;

    static Node* create() { return createObject<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }
    virtual std::string getDescription() const;

    // Identity

    virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    /// The member that a scene file bound this node to; for tools.
    const std::string& getMemberName() const { return m_memberName; }
    void setMemberName(const std::string& name) { m_memberName = name; }
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(Ref* object) { m_userObject = object; }
    std::intptr_t getUserData() const { return m_userData; }
    void setUserData(std::intptr_t data) { m_userData = data; }

    // Geometry. Rotation and skew are in degrees, clockwise.

    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(x, m_position.y); }
    void setPositionY(float y) { setPosition(m_position.x, y); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    /// When set, the position is that of the bottom-left corner; scaling and turning still use the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return m_contentSize; }
    /// The content rectangle in the parent's coordinates.
    virtual Rect getBoundingBox() const;

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToWorldSpace(const Vec2& point) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    /// The "AR" forms measure node space from the anchor.
    Vec2 convertToWorldSpaceAR(const Vec2& point) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Look

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    bool hasVisibleParents() const;

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    /// Whether opacity also darkens the colour, as premultiplied pictures need.
    virtual void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }

    /// Null returns to the stock program.
    virtual void setGLProgramState(GLProgramState* state);
    /// The stock textured program's state unless another was set.
    GLProgramState* getGLProgramState() const;
    /// Uses the program's shared state.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    // Order: global z, then local z (negative is behind the parent), then arrival.

    /// Also renews the arrival, even for the same z.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    /// For this node alone; children keep their own.
    virtual void setGlobalZOrder(float z) { m_globalZOrder = z; }
    float getGlobalZOrder() const { return m_globalZOrder; }
    int getOrderOfArrival() const { return m_orderOfArrival; }
    void setOrderOfArrival(int order);

    // Tree

    /// The two short forms call the form with a tag. Null is ignored; a child that has a parent is moved.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// A removed node lives at least to the end of the frame. Clean-up stops actions and timers and keeps listeners.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    virtual void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder) { child->setLocalZOrder(localZOrder); }
    void sortAllChildren() const;

    Node* getParent() const { return m_parent; }
    /// A copy in drawing order, so children may be added and removed while it is walked.
    std::vector<Node*> getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    // Life in the scene

    virtual void onEnter();
    /// After the whole subtree has entered.
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    /// Stops the actions and timers of the subtree.
    virtual void cleanup();
    bool isRunning() const { return m_stage != Stage::None; }
    /// Holds this node's actions, timers and listeners, not its children's, until `resume` or until it leaves
    /// the scene. A pause made before it enters is kept.
    virtual void pause() { m_paused = true; }
    virtual void resume() { m_paused = false; }
    Stage activeStage() const final { return m_paused ? Stage::None : m_stage; }

    // Actions. They advance from the next frame on, while the node is in the scene.

    /// Null is ignored.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    /// Stops the first action with the tag.
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers; see `Scheduler::schedule`.

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds);
    void schedule(const TimerKey& key, Scheduler::Callback callback, float interval = 0,
                  unsigned repeat = Scheduler::REPEAT_FOREVER, float delay = 0);
    void scheduleOnce(const TimerKey& key, Scheduler::Callback callback, float delay);
    /// `schedule(&Clock::tick, 1.f)`: the member function is also the key.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0, unsigned repeat = Scheduler::REPEAT_FOREVER,
                  float delay = 0) {
        schedule(method, std::bind_front(method, static_cast<T*>(this)), interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        scheduleOnce(method, std::bind_front(method, static_cast<T*>(this)), delay);
    }
    bool isScheduled(const TimerKey& key) const;
    void unschedule(const TimerKey& key);
    void unscheduleAllCallbacks();

    static Scheduler* getScheduler();
    static EventDispatcher* getEventDispatcher();

    // Drawing

    /// Draws the subtree. An override that wraps it calls `updateModelView`, then `visitContent`.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    /// Draws the subtree as if it had no parent: for use between a render texture's `begin` and `end`.
    void visitAlone();
    /// Draws this node only; `transform` takes its coordinates to the world's.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags);

protected:
    /// Refreshes `m_modelView` and gives the flags for `draw`.
    std::uint32_t updateModelView(const AffineTransform& parentTransform);
    /// The children behind, this node, the other children.
    void visitContent(Renderer& renderer, std::uint32_t flags);
    /// The displayed colour or opacity, or the opacity-modifies-colour switch, has changed.
    virtual void updateColor() {}
    /// The displayed colour and opacity as a vertex carries them.
    Color4B getVertexColor() const;
    /// Adds a child without passing through any override of `addChild`.
    void attachChild(Node* child, int localZOrder);
    void reserveChildren(std::size_t count) { m_children.reserve(count); }
    /// For a subclass that writes a geometry member directly.
    void markTransformDirty();

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    AffineTransform m_modelView;

    int m_localZOrder = 0;
    int m_orderOfArrival = 0;
    float m_globalZOrder = 0;
    int m_tag = INVALID_TAG;

    Color3B m_color = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    std::uint8_t m_opacity = OPAQUE;
    std::uint8_t m_displayedOpacity = OPAQUE;
    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    bool m_opacityModifyRGB = false;
    bool m_ignoreAnchorPointForPosition = false;

    Node* m_parent = nullptr;
    /// Null while the stock program is used.
    Handle<GLProgramState> m_programState;
    std::string m_name;

private:
    friend class ActionManager;
    friend class Director;
    friend class EventDispatcher;

    void enterScene();
    void detachChild(Node* child, bool cleanup);
    void refreshDisplayedOpacity();
    void refreshDisplayedColor();

    mutable std::vector<Handle<Node>> m_children;
    mutable AffineTransform m_nodeToParent;
    mutable bool m_transformDirty = true;
    mutable bool m_childrenUnsorted = false;
    bool m_geometryChanged = true;
    bool m_paused = false;
    /// `onEnterTransitionDidFinish` has run since the node entered.
    bool m_settled = false;
    bool m_hasTimers = false;
    bool m_hasListeners = false;
    Stage m_stage = Stage::None;
    ActionList* m_actionList = nullptr;
    Handle<Ref> m_userObject;
    std::intptr_t m_userData = 0;
    std::string m_memberName;
};

} // namespace engine
