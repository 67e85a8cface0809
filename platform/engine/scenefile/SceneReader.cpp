/*
 * Turns a loaded scene description into a tree of nodes. For each file, readFile swaps in a new
 * m_scope, has instantiate make the root, lets fill walk the description recursively, and puts the
 * outer scope back. That scope carries the binding target and the animation manager, so everything
 * called during the walk depends on it. A child that cannot be built makes the whole file fail,
 * and every file around it, while an unknown property, track or handler only gives a warning.
 */
#include "engine/scenefile/SceneReader.h"

#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/StandardLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "system/Report.h"

namespace engine {
namespace {

/// Deeper than this, a scene is taken to nest itself.
constexpr int MAX_NESTING = 8;

/// Such a property sets the size that the others start from.
bool isSource(std::string_view name) {
    // The bar in "titleTTF|" matters: "titleTTF|1" is a source, but "titleTTFSize|1" is not and
    // waits for the second pass.
    return name.find("Frame") != name.npos || name == "fntFile" || name == "container" || name.starts_with("titleTTF|");
}

void reportMissing(const std::string& file, const std::string& what) {
    sys::Report::missing(sys::Report::Missing::SceneMember, file + ": " + what);
}

} // namespace

Node* SceneReader::readNodeGraphFromFile(const std::string& file, Ref* owner, const Size& parentSize) {
    // Without an owner, a call made by a loader in the middle of a load inherits the target of the
    // file being read. Outside any load that target is null, and bindings wait for a root that can
    // take them.
    const Built root = readFile(file, owner ? owner : m_scope.target, parentSize);
    if (root.node) {
        announce(root);
    }
    return root.node;
}

SceneReader::Built SceneReader::readFile(const std::string& file, Ref* target, const Size& parentSize) {
    // The depth is 0 outside any load, so eight files can be open inside one another and the ninth
    // is refused. The null result then travels up and fails the outermost load too.
    if (m_scope.depth >= MAX_NESTING) {
        sys::Report::warning(file + ": the scene contains itself");
        return {};
    }
    const auto scene = SceneData::load(file);
    if (!scene) {
        return {};
    }
    // From here to the restoring line at the end there must be no early return, or the caller
    // would go on reading its own file with this file's target, animations and depth.
    const Scope outer = std::exchange(m_scope, {file, target, nullptr, m_scope.depth + 1});
    const ValueMap& description = scene->getMap("root");
    Built root = instantiate(description, parentSize);
    if (root.node) {
        // A root that is not a MemberAssigner leaves the bindings with the target passed in. The
        // switch comes before fill, so that the root's descendants are bound to the new target.
        auto* assigner = dynamic_cast<MemberAssigner*>(root.node);
        m_scope.target = assigner ? root.node : target;
        m_scope.animations = autoreleased<AnimationManager>(root.node);
        root.node->setUserObject(m_scope.animations);
        for (const Value& entry : scene->getVector("timelines")) {
            const ValueMap& timeline = entry.asValueMap();
            m_scope.animations->addTimeline(timeline.getString("name"), timeline.getFloat("duration"),
                                            timeline.getString("next"));
        }
        // A failed fill drops the root, so neither the hook for assigned members nor autoplay runs
        // on a half-built tree.
        if (!fill(root, description, parentSize)) {
            root = {};
        } else if (assigner) {
            assigner->onMembersAssigned(file);
        }
    }
    // Comes after fill, when all tracks have been added and have captured the states they restore.
    if (root.node && !scene->getString("autoplay").empty()) {
        m_scope.animations->autoplay(scene->getString("autoplay"));
    }
    m_scope = outer;
    return root;
}

SceneReader::Built SceneReader::instantiate(const ValueMap& description, const Size& parentSize) {
    const std::string className = description.getString("class");
    NodeLoader* loader = m_library->getNodeLoader(className);
    if (!loader) {
        reportMissing(m_scope.file, "a loader for the class " + className);
        return {};
    }
    // A node that stands for another file is built completely here. The result carries the loader
    // of that file's root, so the properties of its place are later applied by the loader that
    // fits the real node.
    if (dynamic_cast<SceneFileLoader*>(loader)) {
        return readFile(description.getMap("properties").getString("file"), m_scope.target, parentSize);
    }
    return {loader->createNode(), loader};
}

bool SceneReader::fill(const Built& built, const ValueMap& description, const Size& parentSize) {
    Node& node = *built.node;
    // Properties go first: Track::read captures the node's present state as the one to restore,
    // and the children measure their shares against this node's content size.
    applyProperties(built, description, parentSize);
    for (const auto& [timeline, tracks] : description.getMap("tracks")) {
        for (const auto& [property, keys] : tracks.asValueMap()) {
            if (auto track = Track::read(node, *built.loader, {property, keys, parentSize, *this})) {
                m_scope.animations->addTrack(timeline, std::move(*track));
            } else {
                sys::Report::warning(m_scope.file + ": cannot animate " + property + " in " + timeline);
            }
        }
    }
    for (const Value& entry : description.getVector("children")) {
        const Built child = instantiate(entry.asValueMap(), node.getContentSize());
        if (!child.node || !fill(child, entry.asValueMap(), node.getContentSize())) {
            return false;
        }
        // A child is announced once it is filled but before it has a parent. The root of a nested
        // file is announced here as well, after the properties of its place, since readFile does
        // not announce.
        announce(child);
        node.addChild(child.node);
    }
    // The node is bound after its children, so a target receives the members of a subtree from the
    // bottom up.
    bind(node, description);
    return true;
}

void SceneReader::applyProperties(const Built& built, const ValueMap& description, const Size& parentSize) {
    // The root of a nested file has had its own properties, and now gets those of its place.
    const bool nested = dynamic_cast<SceneFileLoader*>(m_library->getNodeLoader(description.getString("class")));
    // A second begin and end would upset loaders that gather values: LabelTTFLoader would replace
    // the nested label's font with a fresh configuration.
    if (!nested) {
        built.loader->beginProperties(*built.node);
    }
    // Two passes make the result independent of the order in the map: "displayFrame" is applied
    // before "contentSize", wherever they stand. The "file" of a nested scene was already used by
    // instantiate and is no property of its root.
    for (const bool sources : {true, false}) {
        for (const auto& [name, value] : description.getMap("properties")) {
            if (isSource(name) == sources && !(nested && name == "file") &&
                !built.loader->applyProperty(*built.node, {name, value, parentSize, *this})) {
                sys::Report::warning(m_scope.file + ": " + description.getString("class") + " has no property " + name);
            }
        }
    }
    if (!nested) {
        built.loader->endProperties(*built.node);
    }
}

void SceneReader::bind(Node& node, const ValueMap& description) const {
    if (auto* assigner = dynamic_cast<MemberAssigner*>(&node)) {
        for (const auto& [name, value] : description.getMap("custom")) {
            assigner->onAssignCCBCustomProperty(&node, name, value);
        }
    }
    if (const std::string member = description.getString("member"); !member.empty()) {
        node.setMemberName(member);
        if (auto* assigner = dynamic_cast<MemberAssigner*>(m_scope.target)) {
            assigner->onAssignCCBMemberVariable(m_scope.target, member, &node);
        }
    }
    for (const Value& selector : description.getVector("selectors")) {
        if (!bindSelector(node, selector.asValueMap())) {
            sys::Report::warning(m_scope.file + ": no handler for " + selector.asValueMap().getString("name"));
        }
    }
}

bool SceneReader::bindSelector(Node& node, const ValueMap& selector) const {
    auto* resolver = dynamic_cast<SelectorResolver*>(m_scope.target);
    // Without a resolver there is nobody to ask, and true keeps the caller from warning about each
    // selector.
    if (!resolver) {
        return true;
    }
    // Guarded, since a button may be moved out of its scene and outlive the root.
    const std::string name = selector.getString("name");
    if (auto* button = dynamic_cast<ControlButton*>(&node)) {
        if (auto handler = resolver->onResolveCCBCCControlSelector(m_scope.target, name)) {
            const int events = selector.getInt("events", static_cast<int>(ControlEvent::TouchUpInside));
            button->addHandler(guarded(m_scope.target, std::move(handler)), static_cast<ControlEvent>(events));
            return true;
        }
    } else if (auto* item = dynamic_cast<MenuItemImage*>(&node)) {
        if (auto handler = resolver->onResolveCCBCCMenuItemSelector(m_scope.target, name)) {
            item->setHandler(guarded(m_scope.target, std::move(handler)));
            return true;
        }
    }
    // Reached when the target knows no such handler, or when the node is neither a button nor a
    // menu item.
    return false;
}

void SceneReader::announce(const Built& built) {
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(built.node)) {
        listener->onNodeLoaded(built.node, built.loader);
    }
}

} // namespace engine
