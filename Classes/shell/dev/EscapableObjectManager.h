#pragma once

#include "shell/DeviceBackButtonListener.h"

#include <string>
#include <vector>

class EscapableObject;

/// The outline of a manager of back-key targets. Buttons take the back key themselves, so it does
/// nothing but offer the exit dialog.
class EscapableObjectManager {
public:
    void init() {}
    void escapeBtnDetected() {}
    void addObject(EscapableObject* /*object*/) {}
    void removeObject(EscapableObject* /*object*/) {}
    void dumpAllStuckEscapableObj() {}
    bool checkTargetObjectExist(const EscapableObject* /*object*/) const { return false; }
    bool executeHudLayerEscape() { return false; }
    std::string getEscapableObjName(const EscapableObject* /*object*/) const { return {}; }
    void clearAllObjects() { m_objects.clear(); }
    void showExitDialog() { DeviceBackButtonListener::showExitConfirmation(); }

private:
    std::vector<EscapableObject*> m_objects;
};
