/*
 * Gives out ports to new sounds under the limits of their labels, groups and categories, and finds
 * the port behind an instance id. The ports stay put in m_ports; only pointers to them move
 * between the free and the used list. portControll first frees the ports of finished sounds, then
 * applies the label's limit, the group and the category's limit in that order. New sounds go to
 * the end of m_usedPorts, so findOldestPort can stop at the first match.
 */
#include "rurered/core/SoundManager.h"

#include <algorithm>

namespace rurered_private {

using namespace rurered;

// Checks only that the port exists. It may by now belong to another sound, so callers compare
// instanceId as well.
const SoundPort* SoundManager::portOf(InstanceId id) const {
    const int index = HandleSerial::indexOf(id);
    return isIndexOf(m_ports, index) ? &m_ports[index] : nullptr;
}

int SoundManager::withInstance(InstanceId id, const std::function<int(SoundPort&)>& command) {
    // A suspended core is accepted here, unlike in checkIndex, so single instances can still be
    // stopped or paused. An outdated id gives Ok without running the command.
    if (!m_running && !m_suspended)
        return WrongState;
    if (!portOf(id))
        return NotFound;
    SoundPort& port = m_ports[HandleSerial::indexOf(id)];
    if (!isIndexOf(m_labels, port.label))
        return WrongState;
    return port.instanceId == id ? command(port) : Ok;
}

SoundManager::PortTest SoundManager::portsOfLabel(int label) {
    return [label](const SoundPort& port) { return port.label == label; };
}

SoundManager::PortTest SoundManager::portsOfCategory(int category) {
    return [category](const SoundPort& port) { return port.category == category; };
}

SoundManager::PortTest SoundManager::portsOfMaster(int master) {
    return [master](const SoundPort& port) { return port.master == master; };
}

void SoundManager::forEachPort(const PortTest& which, const std::function<void(SoundPort&)>& action) {
    // The action must not move a port to the other list, or the loop would go on in that list.
    for (SoundPort* port : m_usedPorts) {
        if (which(*port))
            action(*port);
    }
}

SoundPort* SoundManager::findOldestPort(const PortTest& which) const {
    const auto found = std::ranges::find_if(m_usedPorts, [&](const SoundPort* port) { return which(*port); });
    return found == m_usedPorts.end() ? nullptr : *found;
}

// A sound on its way out still has its port in the list but does not count. With a limit of 3, two
// playing and one stopping leave room for one more.
int SoundManager::countOccupiedPorts(const PortTest& which) const {
    return static_cast<int>(
        std::ranges::count_if(m_usedPorts, [&](const SoundPort* port) { return port->isOccupied() && which(*port); }));
}

/// Finds a port for the label, making room where its limits call for it. Null when the play is refused.
SoundPort* SoundManager::portControll(int label, bool& reuse) {
    // Comes first, so that finished sounds neither count against a limit nor keep a port.
    controllStopInstance();
    SoundPort* port = nullptr;
    if (!controllLabelMaxPlaybacks(label))
        return nullptr;
    if (!controllSingleGroup(label) && !controllCategoryMaxPlaybacks(label, port))
        return nullptr;

    reuse = port != nullptr;
    if (reuse) {
        m_usedPorts.splice(m_usedPorts.end(), m_usedPorts, std::ranges::find(m_usedPorts, port));
    } else if (!m_freePorts.empty()) {
        // All but the index is reset, so nothing of the last sound carries over. When no port is
        // free, port stays null and the play is refused.
        port = m_freePorts.front();
        *port = {.index = port->index};
        m_usedPorts.splice(m_usedPorts.end(), m_freePorts, m_freePorts.begin());
    }
    return port;
}

void SoundManager::controllStopInstance() {
    for (auto place = m_usedPorts.begin(); place != m_usedPorts.end();) {
        SoundPort& port = **place;
        const int status = getInstanceStatus(port.instanceId);
        if (status == InstanceNone || status == InstanceStopped) {
            port.state = State::Released;
            place = orderPortAndGetNextPort(place);
        } else {
            ++place;
        }
    }
}

/// Moves a used port to the head of the free list.
SoundManager::PortList::iterator SoundManager::orderPortAndGetNextPort(PortList::iterator place) {
    setDuckingEnd(**place);
    // Taken before the splice, after which place belongs to the free list. portControll takes
    // ports from the head of that list, so one just freed is the next given out.
    const auto next = std::next(place);
    m_freePorts.splice(m_freePorts.begin(), m_usedPorts, place);
    return next;
}

/// False when the label's own limit refuses the play.
bool SoundManager::controllLabelMaxPlaybacks(int label) {
    if (countOccupiedPorts(portsOfLabel(label)) < m_labels[label].maxPlaybacks)
        return true;
    if (m_labels[label].limitRule == Label::RefuseAtLimit)
        return false;
    if (SoundPort* oldest =
            findOldestPort([label](const SoundPort& port) { return port.isOccupied() && port.label == label; }))
        takeOver(*oldest);
    return true;
}

/// True when another sound of the label's group has made way.
bool SoundManager::controllSingleGroup(int label) {
    const std::string& group = m_labels[label].group;
    if (group.empty())
        return false;
    SoundPort* const oldest =
        findOldestPort([&](const SoundPort& port) { return port.isOccupied() && m_labels[port.label].group == group; });
    if (oldest)
        takeOver(*oldest);
    return oldest != nullptr;
}

/// False when the category's limit refuses the play. `reused` is set when the label is to wait in an occupied port.
bool SoundManager::controllCategoryMaxPlaybacks(int labelIndex, SoundPort*& reused) {
    const Label& label = m_labels[labelIndex];
    const _SoundCategory_& category = m_categories[label.categoryIndex];
    if (countOccupiedPorts(portsOfCategory(label.categoryIndex)) < category.maxPlaybacks) {
        if (!m_freePorts.empty())
            return true;
        // The category has room but no port is free. The higher or equal number yields: a category
        // of priority 2 can take a port from 2 or 3, not from 1. If none yields, the result is
        // still true, and portControll then finds no port.
        const auto yields = [&](const SoundPort& port) {
            return m_categories[port.category].priority >= category.priority;
        };
        if (SoundPort* const oldest = findOldestPort(yields))
            takeOver(*oldest);
        return true;
    }

    // At the limit only sounds of the same category can give way, and here the labels' priorities
    // are compared, by the same rule.
    SoundPort* const oldest = findOldestPort([&](const SoundPort& port) {
        return port.isOccupied() && port.category == label.categoryIndex &&
               m_labels[port.label].priority >= label.priority;
    });
    if (!oldest)
        return false;
    if (label.reserve)
        reused = oldest;
    else
        takeOver(*oldest);
    return true;
}

/// The old sound fades out in its port if another port is free, and is cut off if not.
void SoundManager::takeOver(SoundPort& port) {
    if (!m_freePorts.empty()) {
        stopPort(port, {});
        return;
    }
    stopPort(port, {.useVolume = true, .fadeOutTime = 0});
    orderPortAndGetNextPort(std::ranges::find(m_usedPorts, &port));
}

InstanceId SoundManager::createInstanceId(int label, SoundPort& port) {
    port.label = label;
    port.category = m_labels[label].categoryIndex;
    port.master = m_categories[port.category].masterIndex;
    // The label goes above bit 32 and the handle below: label 3 gives 3 * 4294967296 plus the
    // handle. The cast must come before the shift, since a 32-bit int cannot be shifted by 32.
    port.instanceId = static_cast<InstanceId>(label) << LabelShift | m_serial.nextHandle(port.index);
    return port.instanceId;
}

int SoundManager::getInstanceStatus(InstanceId id) const {
    const SoundPort* const port = portOf(id);
    if (id == 0 || !port)
        return InstanceNone;
    if (port->instanceId != id)
        return InstanceStopped;
    // Asked before the device layer, because a voice in a waiting port is not the waiting sound's.
    if (port->isWaiting())
        return port->state == State::Playing ? InstancePlaying : InstancePaused;

    switch (m_bridge.getStatus(port->voice)) {
    // A voice made but not yet started counts as playing; otherwise controllStopInstance would
    // take its port away.
    case rurered_sdlib::PlayerCreated:
        return InstancePlaying;
    case rurered_sdlib::PlayerPaused:
        return InstancePaused;
    case rurered_sdlib::PlayerPlaying:
        if (port->state == State::Pausing)
            return InstancePausing;
        return port->state == State::Stopping ? InstanceStopping : InstancePlaying;
    default:
        return InstanceStopped;
    }
}

bool SoundManager::isPlaying(InstanceId id) const {
    return getInstanceStatus(id) == InstancePlaying;
}

bool SoundManager::isPlayingLabel(int label) const {
    // A sound that is pausing or stopping does not count. One that waits to start does, unless it
    // is paused.
    return findOldestPort([&](const SoundPort& port) { return port.label == label && isPlaying(port.instanceId); });
}

} // namespace rurered_private
