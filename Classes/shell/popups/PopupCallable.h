#pragma once

class PopupBouncer;

/// Carries a popup session number. Every push or stack of a screen opens a new session.
class PopupCallableSession {
public:
    virtual ~PopupCallableSession() = default;

    int getSessionId() const { return m_sessionId; }

protected:
    int m_sessionId = 0;
};

/// An object that may ask for popups for as long as its session is the current one.
class PopupCallable : public PopupCallableSession {
public:
    /// Joins the bouncer's session. Null changes nothing.
    void resynchronizeSession(const PopupBouncer* bouncer);
};

/// Holds the current session and turns away callers of an older one.
class PopupBouncer : public PopupCallableSession {
public:
    void incrementCallableSession();
    bool validate(const PopupCallableSession* caller) const;
};
