#pragma once

/// A gauge between 0 and 1 that fills in steps and remembers the value before its last change.
class GaugeData {
public:
    static constexpr float DEFAULT_STEP = 0.2f;

    GaugeData() = default;
    explicit GaugeData(float step, float value = 0.0f) : m_step(step), m_current(value), m_previous(value) {}

    void set(float value);
    /// Adds one step, and as many more as are given.
    void increment(float extraSteps = 0.0f);
    void incrementBy(float amount) { set(m_current + amount); }
    void reset() { set(0.0f); }

    int remainingSteps() const;
    bool isFull() const;
    bool wasPreviouslyFull() const;
    bool isEmpty() const;

    float step() const { return m_step; }
    float current() const { return m_current; }
    float prev() const { return m_previous; }

private:
    float m_step = DEFAULT_STEP;
    float m_current = 0.0f;
    float m_previous = 0.0f;
};
