#pragma once

/// Told by the HUD when the status book opens and closes.
class StatusBookDelegate {
public:
    virtual ~StatusBookDelegate() = default;

    virtual void statusBookEnabled() = 0;
    virtual void statusBookDisabled() = 0;
};
