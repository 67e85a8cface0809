#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"

#include <string>

/// Counts a label from one number to another, with digit grouping.
class ZVLabelUpdater : public engine::ActionInterval {
public:
    static ZVLabelUpdater* create(float duration, int from, int to, const std::string& prefix = {}) {
        return engine::autoreleased<ZVLabelUpdater>(duration, from, to, prefix);
    }
    ZVLabelUpdater(float duration, int from, int to, std::string prefix)
        : ActionInterval(duration), m_from(from), m_to(to), m_prefix(std::move(prefix)) {}

    void update(float t) override;
    ZVLabelUpdater* clone() const override { return withSameTag(create(m_duration, m_from, m_to, m_prefix)); }

private:
    int m_from;
    int m_to;
    std::string m_prefix;
};

/// Reveals a text byte by byte, always from the smaller fraction of it to the larger.
class ZVLabelTypewriter : public engine::ActionInterval {
public:
    static ZVLabelTypewriter* create(float duration, const std::string& text, float startFraction = 0,
                                     float endFraction = 1);
    ZVLabelTypewriter(float duration, std::string text, unsigned startCount, unsigned endCount)
        : ActionInterval(duration), m_text(std::move(text)), m_startCount(startCount), m_endCount(endCount) {}

    void update(float t) override;
    ZVLabelTypewriter* clone() const override;

private:
    std::string m_text;
    unsigned m_startCount;
    unsigned m_endCount;
};

/// Tints a label's letters: its text colour, or the node colour of a bitmap label.
class ZVLabelTinter : public engine::ActionInterval {
public:
    static ZVLabelTinter* create(float duration, const engine::Color3B& color) {
        return engine::autoreleased<ZVLabelTinter>(duration, color);
    }
    ZVLabelTinter(float duration, const engine::Color3B& color) : ActionInterval(duration), m_to(color) {}

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZVLabelTinter* clone() const override { return withSameTag(create(m_duration, m_to)); }

private:
    engine::Color3B m_to;
    engine::Color3B m_from;
};
